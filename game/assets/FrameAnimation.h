#pragma once
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Image.h"

// A part of a level's picture drawn as a sequence of atlas regions at a frame rate. It moves while
// it sits in the frame animator (the host's juggler); the sprite builder takes it out when the
// part leaves the stage.
class FrameAnimation : public plat::Image, public plat::Animatable {
public:
    // At least one frame; `fps` above 0.
    FrameAnimation(std::vector<std::shared_ptr<plat::Texture>> frames, double fps);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _current; }
    void setCurrentFrame(int frame);
    double fps() const { return _fps; }
    void play() { _fPlaying = true; }
    void pause() { _fPlaying = false; }
    bool isPlaying() const { return _fPlaying; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return isDisposed(); }
    std::string typeName() const override { return "FrameAnimation"; }

private:
    std::vector<std::shared_ptr<plat::Texture>> _frames;
    double _fps;
    int _current = 0;
    double _timeInFrame = 0;
    bool _fPlaying = false;
};
