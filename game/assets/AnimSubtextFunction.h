#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/AnimSubtextSpec.h"
#include "platform/display/Animatable.h"

class AssetScale;

namespace plat {
class Image;
}

// Moves the images of one named part of a level's layout once a frame: a spin, an orbit, a
// flickering light or a bob. A function is made once per picture set and bound to the part's
// images whenever a full sprite of the level is assembled; while bound it sits in the frame
// animator (the host's juggler). Functions are held by shared pointer because the juggler keeps
// them too.
class AnimSubtextFunction : public plat::Animatable, public std::enable_shared_from_this<AnimSubtextFunction> {
public:
    // The moving function a set's record asks for.
    static std::shared_ptr<AnimSubtextFunction> fromSpec(const AnimSubtextSpec& desc);

    AnimSubtextFunction(std::string nameTexture, std::string idAnim = {});
    ~AnimSubtextFunction() override;
    AnimSubtextFunction(const AnimSubtextFunction&) = delete;
    AnimSubtextFunction& operator=(const AnimSubtextFunction&) = delete;

    const std::string& nameTexture() const { return _nameTexture; }
    const std::string& idAnim() const { return _idAnim; }
    double multiplier() const { return _multiplier; }
    const std::vector<std::shared_ptr<plat::Image>>& rgimage() const { return _rgimage; }
    bool fRegistered() const;

    // Binds an image; it is freed and dropped when it leaves the stage. `scale` is the scale the
    // image was cut at (Large when none).
    virtual void setImage(const std::shared_ptr<plat::Image>& image, const AssetScale* scale = nullptr);
    void setSpeed(double multiplier) { _multiplier = multiplier; }
    void pause();
    void unpause();
    // Leaves the frame animator; bound images stay bound.
    void dispose();

    void advanceTime(double) override {}

protected:
    void join();
    // Listens for the image leaving the stage; the listener ends with the image.
    void dropOnStageExit(const std::shared_ptr<plat::Image>& image);
    virtual void onDropped(const plat::Image*) {}

    std::vector<std::shared_ptr<plat::Image>> _rgimage;

private:
    std::string _nameTexture;
    std::string _idAnim;
    double _multiplier = 1;
};

// Spins its images by `dwRotate` x multiplier radians a frame: a per-frame step, not per second.
class AnimSubtextFunctionRotate : public AnimSubtextFunction {
public:
    AnimSubtextFunctionRotate(std::string nameTexture, double dwRotate = 5, std::string idAnim = {});
    void advanceTime(double seconds) override;
    double dwRotate() const { return _dwRotate; }

private:
    double _dwRotate;
};

// Circles each image about a centre (scale-1 pixels) at the distance it had when bound, starting
// where it stood; the turn is radians a frame.
class AnimSubtextFunctionRotatePoint : public AnimSubtextFunction {
public:
    struct ImageData {
        plat::Image* image = nullptr;
        double cx = 0, cy = 0;
        double _xOrig = 0, _yOrig = 0;
        double _dx = 0, _dy = 0;
        double _dist = 0, _angle = 0;
    };

    AnimSubtextFunctionRotatePoint(std::string nameTexture, double cx, double cy, double turn, std::string idAnim = {});
    void setImage(const std::shared_ptr<plat::Image>& image, const AssetScale* scale = nullptr) override;
    void advanceTime(double seconds) override;
    const std::vector<ImageData>& rgdata() const { return _rgdata; }

private:
    void onDropped(const plat::Image* image) override;

    double _cx, _cy, _turn;
    std::vector<ImageData> _rgdata;
};

// A light: the alpha follows smooth noise, p² + the lowest alpha. One image at a time; a newly
// bound image takes over and the old one keeps the alpha it last had.
class AnimSubtextFunctionFlicker : public AnimSubtextFunction {
public:
    AnimSubtextFunctionFlicker(std::string nameTexture, double alphaLow = 0.4, double speed = 0.4);
    void setImage(const std::shared_ptr<plat::Image>& image, const AssetScale* scale = nullptr) override;
    void advanceTime(double seconds) override;
    std::uint32_t seed() const { return _seed; }

private:
    double _alphaLow, _speed;
    std::uint32_t _seed;
    double _xOffset = 0, _yOffset = 0;
};

// A bob: y = base + sin(phase) x range, the phase growing by `speed` radians a second. The range is
// divided by the device's scale number and cut to a whole number, so small ranges vanish on small
// devices. All images share the phase and the base y of the image bound last.
class AnimSubtextFunctionSine : public AnimSubtextFunction {
public:
    AnimSubtextFunctionSine(std::string nameTexture, double angleStart, int dyRange = 60, double speed = 1);
    void setImage(const std::shared_ptr<plat::Image>& image, const AssetScale* scale = nullptr) override;
    void advanceTime(double seconds) override;
    int dyRange() const { return _dyRange; }
    double angle() const { return _angleStart; }

private:
    double _angleStart;
    int _dyRange;
    double _speed;
    double _dyOrig = 0;
};
