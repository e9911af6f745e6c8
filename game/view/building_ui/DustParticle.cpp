#include "view/building_ui/DustParticle.h"

#include <cmath>
#include <deque>

#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"

namespace {

// A speck this slow would only creep on for many frames without being seen to move.
constexpr double kVelocityRest = 0.1;
constexpr double kDrag = 0.7;

std::deque<std::shared_ptr<DustParticle>>& rgdust() {
    static std::deque<std::shared_ptr<DustParticle>> list;
    return list;
}

}  // namespace

std::shared_ptr<DustParticle> DustParticle::create(plat::Color color, double alpha, double x, double y, double vx,
                                                   double vy, plat::DisplayObjectContainer& parent) {
    auto speck = std::make_shared<DustParticle>(color, vx, vy);
    speck->setAlpha(alpha);
    speck->setPosition(x, y);
    parent.addChild(speck);
    auto& list = rgdust();
    list.push_back(speck);
    if (list.size() > cMax) {
        list.front()->destroy();
        list.pop_front();
    }
    if (speck->_fMoving)
        if (plat::Juggler* juggler = AssetHost::juggler()) juggler->add(speck);
    return speck;
}

DustParticle::DustParticle(plat::Color color, double vx, double vy)
    : plat::Quad(4.0 / AssetScale::scale(), 4.0 / AssetScale::scale(), color), _vx(vx), _vy(vy),
      _fMoving(vx != 0 || vy != 0) {
    setTouchable(false);
}

void DustParticle::advanceTime(double) {
    // The flight is counted in frames, so it looks the same at any frame rate the device keeps.
    if (!_fMoving) return;
    setPosition(x() + _vx, y() + _vy);
    _vx *= kDrag;
    _vy *= kDrag;
    if (std::abs(_vx) < kVelocityRest && std::abs(_vy) < kVelocityRest) _fMoving = false;
}

void DustParticle::destroy() {
    _fMoving = false;
    removeFromParent(true);
}

std::size_t DustParticle::cHeld() { return rgdust().size(); }
