#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Animatable.h"
#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
class Juggler;
class Texture;
}  // namespace plat
class Workable;

// The current job's workers circling the centre of its picture, one figure each: a new one flies
// in from the start point, a removed one flies back to it. The rotator's origin is the circle's
// centre; the start point is given relative to it.
class SpriteWorkerRotator : public plat::Sprite {
public:
    static constexpr double secondsMove = 0.3;
    // Radians per second the circle turns.
    static constexpr double speedAngle = 0.5;

    static std::shared_ptr<SpriteWorkerRotator> create(plat::Juggler& juggler);
    explicit SpriteWorkerRotator(plat::Juggler& juggler);
    ~SpriteWorkerRotator() override;

    // Drops every figure and follows the workable's workers; none hides the rotator.
    void setWorkable(Workable* workable);
    // The circle's radius and the start point; the figures are spaced anew.
    void setCircle(double radius, double xStart, double yStart);
    void addWorker();
    void removeWorker();
    int getCImage() const { return static_cast<int>(_rgimage.size()); }
    const std::vector<std::shared_ptr<plat::Image>>& rgimage() const { return _rgimage; }
    double angle() const { return _angle; }
    double radius() const { return _radius; }
    void pause();
    void unpause();
    bool fOnJuggler() const;
    std::string typeName() const override { return "SpriteWorkerRotator"; }

private:
    // The frame step, kept on the juggler apart from the rotator so the display tree keeps its owner.
    struct Turn : plat::Animatable {
        SpriteWorkerRotator* rotator = nullptr;
        void advanceTime(double seconds) override;
        bool isFinished() const override { return rotator == nullptr; }
    };
    void advanceTime(double seconds);
    void setupImages(int c);
    void setImagePositions();
    void onWorkerChange();
    plat::Point positionOf(int i) const;
    void joinJuggler();
    void leaveJuggler();

    plat::Juggler* _juggler;
    std::shared_ptr<Turn> _turn;
    bool _fPaused = false;
    std::vector<std::shared_ptr<plat::Image>> _rgimage;
    // This rotator's figure picture: its own grey copy when the workers are shown without colour,
    // so rebinding one rotator never touches another's figures.
    std::shared_ptr<plat::Texture> _textureWorker;
    plat::Color _colorWorker = 0xFFFFFF;
    double _radius = 0;
    double _angle = 0;
    double _xStart = 0, _yStart = 0;
    Workable* _workable = nullptr;
    plat::ScopedListener _listenWorkable;
    int _generation = 0;
};
