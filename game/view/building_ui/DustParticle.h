#pragma once
#include <memory>

#include "platform/display/Animatable.h"
#include "platform/display/Quad.h"

namespace plat {
class DisplayObjectContainer;
}

// A speck of scratched-off dust: a small square that flies off with a velocity in units per frame,
// slows down by 30 % every frame and then lies where it stopped. Only the newest 400 specks of the
// whole game stay; an older one goes when a new one would pass the limit.
class DustParticle : public plat::Quad, public plat::Animatable {
public:
    static constexpr std::size_t cMax = 400;

    // Placed on the parent at (x, y); moving only with a velocity other than zero.
    static std::shared_ptr<DustParticle> create(plat::Color color, double alpha, double x, double y, double vx,
                                                double vy, plat::DisplayObjectContainer& parent);
    DustParticle(plat::Color color, double vx, double vy);

    void advanceTime(double seconds) override;
    bool isFinished() const override { return !_fMoving || isDisposed(); }
    // Off its parent and disposed; it moves no more.
    void destroy();

    double vx() const { return _vx; }
    double vy() const { return _vy; }
    // How many specks the game keeps, at most cMax.
    static std::size_t cHeld();
    std::string typeName() const override { return "DustParticle"; }

private:
    double _vx;
    double _vy;
    bool _fMoving;
};
