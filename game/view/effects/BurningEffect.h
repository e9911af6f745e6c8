#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/Geometry.h"

struct SDL_Surface;

namespace plat {
class DisplayObject;
class Image;
class TextureSource;
}  // namespace plat

// Burns a display object away from a point: a ragged front of cPoints points runs outward along
// evenly spread rays, each step longer where a grey noise map is lighter, and everything the front
// has passed is erased. The object is drawn into a picture that takes its place; the burning and
// erasing happen on CPU pixels, so windowed and headless runs show the same picture. When the
// nearest point is farther from the start than half the object's larger side, the picture goes,
// the object is disposed and the callback runs. A picture disposed by its owner meanwhile ends the
// burn quietly.
class BurningEffect : public plat::Animatable, public std::enable_shared_from_this<BurningEffect> {
public:
    // The object must stand in a container; burnOriginX/Y are in its own space.
    static std::shared_ptr<BurningEffect> create(const std::shared_ptr<plat::DisplayObject>& dob, double burnOriginX,
                                                 double burnOriginY, double flameMultiplier = 15,
                                                 std::function<void()> functionOnComplete = {}, int cPoints = 100,
                                                 double perlinSize = 70, bool fClearOnRedraw = false,
                                                 double scaleFactor = 5);
    ~BurningEffect() override;

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _fDone; }

    // The picture shown while burning (null once done).
    const std::shared_ptr<plat::Image>& imageBurning() const { return _imageBurning; }
    // Distances of the front's points from the start, in pixels of the picture.
    const std::vector<double>& radii() const { return _rgradius; }
    // The smallest step a point takes in a frame.
    double stepMin() const { return 0.5 * (_m / 3) * (_m / 3); }

private:
    BurningEffect() = default;
    double greyAt(double x, double y) const;
    void redraw();
    void finish();

    std::shared_ptr<plat::DisplayObject> _dob;
    std::shared_ptr<plat::Image> _imageBurning;
    std::shared_ptr<plat::TextureSource> _sourceBurning;
    SDL_Surface* _surfaceObject = nullptr;
    SDL_Surface* _surfaceBurnt = nullptr;
    SDL_Surface* _surfaceNoise = nullptr;
    plat::Matrix _toPicture;
    plat::Point _origin;
    std::vector<double> _rgradius;
    std::vector<double> _rgangle;
    double _m = 0;
    double _scaleFactor = 5;
    double _distanceEnd = 0;
    bool _fClearOnRedraw = false;
    bool _fDone = false;
    std::function<void()> _functionOnComplete;
};
