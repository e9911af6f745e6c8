/*
 * Simulates the falling kids and the basket in stage units, with y growing downward, and draws
 * nothing. The screen steers the basket, drops kids and calls step() once a frame, which moves the
 * kids, removes those that fell past the stage and reports at most one catch. Kids stay in the
 * order they were added, and that order decides which is caught first.
 */
#include "special/halloween/ClickModifierKrampusCatch.h"

#include <algorithm>
#include <cmath>

#include "special/halloween/MonsterRandom.h"

namespace {

constexpr double fractionDropBand = 0.9;

}  // namespace

double FallingKid::widthTurned() const {
    // The absolute values keep both parts positive at any angle, as the angle just keeps growing.
    // A 40 by 100 picture turned a quarter is 100 wide.
    return std::abs(width * std::cos(radians)) + std::abs(height * std::sin(radians));
}

double FallingKid::heightTurned() const {
    return std::abs(width * std::sin(radians)) + std::abs(height * std::cos(radians));
}

// The smaller y is the higher place. With a stage 2000 high, a basket of 200 and unit 1, a bar of
// 300 gives min(1570, 1600) = 1570; a bar of 400 gives 1500, which rests the basket on the bar.
KrampusCatch::KrampusCatch(const KrampusCatchLayout& layout) : _layout(layout) {
    _xBasket = _layout.widthStage / 2 - _layout.widthBasket / 2;
    // Its centre one basket height and 230 u above the bottom, and wholly above a taller bottom bar,
    // where the player can see it.
    _yBasket = std::min(_layout.heightStage - _layout.heightBasket - dyBasketFromBottom * _layout.unit,
                        _layout.heightStage - _layout.heightBarBottom - _layout.heightBasket / 2);
    // A move of 0 only applies the column's bounds to the starting place.
    steer(0);
}

double KrampusCatch::xBasketMin() const { return _layout.widthStage / 2 - _layout.widthColumn / 2 + _layout.widthBasket / 2; }

double KrampusCatch::xBasketMax() const { return _layout.widthStage / 2 + _layout.widthColumn / 2 - _layout.widthBasket / 2; }

void KrampusCatch::pointAt(double x) {
    const double half = _layout.widthColumn / 2;
    // The centre may reach the column's side, so half the basket can stick out; the next steer()
    // pulls it back within its tighter bounds.
    _xBasket = std::clamp(x, _layout.widthStage / 2 - half, _layout.widthStage / 2 + half);
}

void KrampusCatch::steer(double dx) {
    // Tested first because std::clamp is undefined when the lower bound exceeds the upper.
    const double xMin = xBasketMin();
    // A column narrower than the basket holds it in its middle.
    _xBasket = xMin > xBasketMax() ? _layout.widthStage / 2 : std::clamp(_xBasket + dx, xMin, xBasketMax());
}

const FallingKid& KrampusCatch::dropKid(MonsterRandom& random, double width, double height) {
    const int iPicture = random.unit() < 0.5 ? 0 : 1;
    // For a stage of 1000 and a column of 600 this runs from 230 to 770.
    const double x = _layout.widthStage / 2 - fractionDropBand / 2 * _layout.widthColumn
                     + random.unit() * fractionDropBand * _layout.widthColumn;
    placeKid(x, -height, width, height);
    _kids.back().iPicture = iPicture;
    return _kids.back();
}

const FallingKid& KrampusCatch::placeKid(double x, double y, double width, double height) {
    // Ids go on counting after clear(), so none is used twice in one game.
    _kids.push_back({.id = _idNext++, .x = x, .y = y, .width = width, .height = height});
    return _kids.back();
}

bool KrampusCatch::fInBasket(const FallingKid& kid) const {
    const double w = kid.widthTurned();
    const double h = kid.heightTurned();
    // Three quarters of the turned height must be below the basket's top edge, and the middle two
    // thirds of the width between its sides. A box 90 wide fits a basket 100 wide at 500 for x
    // between 470 and 530.
    return kid.y - h / 4 > _yBasket - _layout.heightBasket / 2 && kid.x - w / 3 > _xBasket - _layout.widthBasket / 2
           && kid.x + w / 3 < _xBasket + _layout.widthBasket / 2 && kid.y < _yBasket + _layout.heightBasket / 3;
}

KrampusCatch::Step KrampusCatch::step(double seconds) {
    Step step;
    for (FallingKid& kid : _kids) {
        kid.y += speedFall * _layout.unit * seconds;
        kid.radians += radiansPerSecond * seconds;
    }
    step.cGone = static_cast<int>(std::erase_if(_kids, [this](const FallingKid& kid) { return kid.y > _layout.heightStage; }));
    const auto it = std::find_if(_kids.begin(), _kids.end(), [this](const FallingKid& kid) { return fInBasket(kid); });
    if (it != _kids.end()) {
        // Copied out before the erase destroys the kid. A second kid in the basket waits for the
        // next step.
        step.caught = *it;
        _kids.erase(it);
    }
    return step;
}
