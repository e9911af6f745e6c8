/*
 * Simulates the sheep field and the UFO's hook. tickSupply adds sheep below the field's edge,
 * press and release steer the hook, and advance moves everything by one frame: first the UFO's
 * sweep, then the sheep, then the hook with its catch. When the hook is back, the catch's worth
 * goes to the modifier, the hooked sheep leave the list and their ids go to the caller. Here y
 * grows downwards, and the UFO stands still while its hook is out.
 */
#include "special/halloween/ClickModifierUfoField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "special/halloween/MonsterRandom.h"

namespace {

// Layout units at asset scale 1.
constexpr double dyFieldBelowUfo = 360;
constexpr double dyFieldAboveFoot = 240;
constexpr double dySheepBelowHook = 52;
constexpr double speedSheepBase = 3;
// Each herding level adds 5% of the base speed: level 4 gives 3 + 0.6 = 3.6.
constexpr double speedSheepPerLevel = 3 * 0.05;
constexpr double turnPerSecond = std::numbers::pi / 3;

}  // namespace

UfoFieldLayout UfoFieldLayout::make(double W, double H, double D, double scale, double yUfo, double widthHook,
                                    double heightHook, double widthSheep, double heightSheep, int levelHerding) {
    UfoFieldLayout layout;
    layout.unit = 1 / scale;
    layout.xSweep = W / 2 - D / 2;
    layout.widthSweep = D;
    layout.yUfo = yUfo;
    layout.top = yUfo + dyFieldBelowUfo * layout.unit;
    layout.yTurn = H - dyFieldAboveFoot * layout.unit;
    // On a low screen the turning height can lie above the field's top. The field then shrinks to
    // zero height instead of turning upside down; yTurn itself stays as computed.
    layout.bottom = std::max(layout.top, layout.yTurn);
    layout.widthHook = widthHook;
    layout.heightHook = heightHook;
    layout.dySheepHooked = dySheepBelowHook * layout.unit;
    layout.widthSheep = widthSheep;
    layout.heightSheep = heightSheep;
    layout.speedSheep = (speedSheepBase + speedSheepPerLevel * levelHerding) * layout.unit;
    return layout;
}

UfoField::UfoField(ClickModifierUfo& clickmod, const UfoFieldLayout& layout) : _clickmod(clickmod), _layout(layout) {}

double UfoField::xUfo() const {
    // The sweep's clock covers the way there and back: at 1.5 times secondsSweep the share is 2 -
    // 1.5 = 0.5, halfway on the return.
    const double share = _secondsSweep < secondsSweep ? _secondsSweep / secondsSweep : 2 - _secondsSweep / secondsSweep;
    return _layout.xSweep + _layout.widthSweep * share;
}

const UfoSheep* UfoField::tickSupply(MonsterRandom& random) {
    // Hooked sheep count too, as they stay in the list until cashed in. With a maximum of 5, a
    // sixth sheep is still added and a seventh isn't.
    if (static_cast<int>(_rgsheep.size()) > _clickmod.cSheepMax()) return nullptr;
    UfoSheep sheep;
    sheep.id = _idNext++;
    sheep.worth = _clickmod.rollWorth(random);
    sheep.x = _layout.xSweep + random.unit() * _layout.widthSweep;
    // Centred half a sheep's height below the edge, from where advance raises it into the field.
    sheep.y = _layout.bottom + _layout.heightSheep / 2;
    sheep.heading = -std::numbers::pi / 2;
    _rgsheep.push_back(sheep);
    // Points into the list, so use it before sheep are next added or removed.
    return &_rgsheep.back();
}

bool UfoField::press() {
    if (_hook.fOut()) return false;
    _hook.state = UfoHook::State::Down;
    // The hook's x can be fixed here because the sweep is halted until the hook is back.
    _hook.x = xUfo();
    _hook.y = _layout.yUfo;
    _hook.yStart = _layout.yUfo;
    return true;
}

void UfoField::release() {
    if (_hook.state == UfoHook::State::Down) _hook.state = UfoHook::State::Up;
}

std::vector<int> UfoField::advance(double seconds, MonsterRandom& random) {
    if (!_hook.fOut()) _secondsSweep = std::fmod(_secondsSweep + seconds, 2 * secondsSweep);
    for (UfoSheep& sheep : _rgsheep) {
        if (sheep.fHooked) continue;
        if (sheep.fWandering()) {
            wander(sheep, seconds, random);
            continue;
        }
        sheep.secondsRise = std::min(secondsRise, sheep.secondsRise + seconds);
        // The rise covers one sheep's height and ends at bottom - heightSheep / 2, the lowest y
        // that wander allows, so the sheep starts walking without a bounce.
        sheep.y = _layout.bottom + _layout.heightSheep / 2 - _layout.heightSheep * sheep.secondsRise / secondsRise;
    }
    if (!_hook.fOut()) return {};
    moveHook(seconds);
    // The one frame in which ids are returned is that of the hook's return, even if it comes back
    // empty and the list has none.
    if (!_hook.fOut()) return cashIn();
    for (UfoSheep& sheep : _rgsheep) {
        if (!sheep.fHooked) continue;
        sheep.x = _hook.x;
        sheep.y = _hook.y + _layout.dySheepHooked;
    }
    // Tested after the carrying loop, so a sheep caught now moves to the hook in the next frame.
    // On the way up nothing is caught.
    if (_hook.state == UfoHook::State::Down) catchSheep();
    return {};
}

void UfoField::wander(UfoSheep& sheep, double seconds, MonsterRandom& random) const {
    // Drawn once a call whatever the frame's length, unlike the turn below, which scales with the
    // seconds.
    if (random.unit() < chanceTurnSwitch) sheep.fTurnNegative = !sheep.fTurnNegative;
    sheep.heading += (sheep.fTurnNegative ? -1 : 1) * turnPerSecond * seconds;
    // A step a frame, as the herding game's sheep walk.
    double dx = std::cos(sheep.heading) * _layout.speedSheep;
    double dy = std::sin(sheep.heading) * _layout.speedSheep;
    sheep.x += dx;
    sheep.y += dy;
    const double xMin = _layout.xSweep + _layout.widthSheep / 2;
    // In a field smaller than a sheep the bounds would swap, and std::clamp requires the lower one
    // to come first; the same holds for yMin.
    const double xMax = std::max(xMin, _layout.xSweep + _layout.widthSweep - _layout.widthSheep / 2);
    const double yMax = _layout.bottom - _layout.heightSheep / 2;
    const double yMin = std::min(yMax, _layout.top + _layout.heightSheep / 2);
    bool fBounced = false;
    if (sheep.x > xMax || sheep.x < xMin) {
        // Putting the sheep back on the bound and mirroring that part of its step sends it
        // inwards: a step of (2, 1) at the right edge becomes (-2, 1).
        sheep.x = std::clamp(sheep.x, xMin, xMax);
        dx = -dx;
        fBounced = true;
    }
    if (sheep.y > yMax || sheep.y < yMin) {
        sheep.y = std::clamp(sheep.y, yMin, yMax);
        dy = -dy;
        fBounced = true;
    }
    if (fBounced) sheep.heading = std::atan2(dy, dx);
}

void UfoField::moveHook(double seconds) {
    const double step = seconds * stepHookPerSecond * _clickmod.speedHook() * _layout.unit;
    if (_hook.state == UfoHook::State::Down) {
        _hook.y += step;
        // The hook may overshoot yTurn by part of a step; on the way up it is set exactly to
        // yStart.
        if (_hook.y > _layout.yTurn) _hook.state = UfoHook::State::Up;
        return;
    }
    _hook.y -= step;
    if (_hook.y <= _hook.yStart) {
        _hook.y = _hook.yStart;
        _hook.state = UfoHook::State::Hidden;
    }
}

void UfoField::catchSheep() {
    for (UfoSheep& sheep : _rgsheep) {
        // Checked before each sheep, so when several are in reach the earlier ones in the list
        // fill the hook.
        if (static_cast<int>(_hook.rgidSheep.size()) >= _clickmod.cSheepHook()) return;
        if (sheep.fHooked) continue;
        const bool fUnder = std::abs(sheep.x - _hook.x) < _layout.widthHook / 2;
        // With the hook at x 300, y 500, 60 wide and 80 high, a sheep at (320, 530) is caught,
        // while one at y 545 is still too low.
        const bool fInLowerHalf = _hook.y < sheep.y && sheep.y < _hook.y + _layout.heightHook / 2;
        if (!fUnder || !fInLowerHalf) continue;
        sheep.fHooked = true;
        _hook.rgidSheep.push_back(sheep.id);
    }
}

std::vector<int> UfoField::cashIn() {
    int sumWorth = 0;
    for (const UfoSheep& sheep : _rgsheep)
        if (sheep.fHooked) sumWorth += sheep.worth.worth;
    // An empty hook is reported too, with 0, which replaces a catch still waiting from before.
    _clickmod.cashIn(sumWorth);
    std::vector<int> rgid = std::move(_hook.rgidSheep);
    // A moved-from vector's content is unspecified, so it is emptied for the next trip.
    _hook.rgidSheep.clear();
    std::erase_if(_rgsheep, [](const UfoSheep& sheep) { return sheep.fHooked; });
    return rgid;
}
