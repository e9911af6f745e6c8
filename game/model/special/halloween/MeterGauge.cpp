/*
 * Moves arrows up a bar by accumulated time and turns a tap into a multiplier by the band its
 * arrow is in. advance places the arrows and runs down the rests and marks that a spending
 * getValue starts.
 */
#include "special/halloween/MeterGauge.h"

#include <algorithm>
#include <cmath>

namespace {
double roundHalfUp(double value) { return std::floor(value + 0.5); }
}  // namespace

// At least one arrow exists even for a count of 0 or less, so iArrowNearest has a valid index to
// return.
MeterGauge::MeterGauge(int carrow, double multiplierHotspot, double randomSpeed)
    : _multiplierHotspot(multiplierHotspot), _randomSpeed(randomSpeed), _rgarrow(std::max(carrow, 1)) {}

MeterGauge::Band MeterGauge::bandAt(double y) {
    if (y < yWarmTop || y >= yWarmBottom) return Band::Cool;
    if (y < yHotTop) return Band::WarmUpper;
    if (y < yHotBottom) return Band::Hot;
    return Band::WarmLower;
}

void MeterGauge::advance(double seconds) {
    _seconds += seconds;
    placeArrows();
    for (MeterArrow& arrow : _rgarrow) arrow.secondsRest = std::max(0.0, arrow.secondsRest - seconds);
    for (MeterMark& mark : _rgmark) mark.secondsLeft -= seconds;
    std::erase_if(_rgmark, [](const MeterMark& mark) { return mark.secondsLeft <= 0; });
}

// Arrow i of n sets off i/n of a climb after the others' start and waits at the bottom until then.
void MeterGauge::placeArrows() {
    // Heights come from the total time, so the spacing can't drift with uneven frames. With two
    // arrows at speed 0.5 a climb takes 2 seconds: at 1.5 seconds the first is at 0.25 and the
    // second, 1 second behind, at 0.75.
    const double secondsClimb = getSecondArrow();
    const double count = static_cast<double>(_rgarrow.size());
    for (std::size_t i = 0; i < _rgarrow.size(); ++i) {
        const double secondsOwn = _seconds - secondsClimb * static_cast<double>(i) / count;
        _rgarrow[i].y = secondsOwn < 0 ? 1 : 1 - std::fmod(secondsOwn, secondsClimb) / secondsClimb;
    }
}

std::size_t MeterGauge::iArrowNearest() const {
    std::size_t iNearest = 0;
    for (std::size_t i = 1; i < _rgarrow.size(); ++i) {
        if (std::abs(_rgarrow[i].y - yHotCentre) < std::abs(_rgarrow[iNearest].y - yHotCentre)) iNearest = i;
    }
    return iNearest;
}

double MeterGauge::getValue(bool fSpend) {
    MeterArrow& arrow = _rgarrow[iArrowNearest()];
    if (fSpend) {
        // A resting arrow isn't passed over for the next nearest, and this tap neither prolongs
        // its rest nor adds a mark.
        if (arrow.fSpent()) return 1;
        arrow.secondsRest = secondsRest;
        _rgmark.push_back({arrow.y, secondsMark});
    }
    return valueAt(arrow.y);
}

double MeterGauge::valueAt(double y) const {
    switch (bandAt(y)) {
    case Band::Hot:
        return _multiplierHotspot;
    case Band::WarmUpper:
        // The share tops out at half the multiplier: with 20, y = 0.21 is halfway through the band
        // and gives 0.5 * 20 / 2 = 5.
        return roundHalfUp((y - yWarmTop) / heightWarm * _multiplierHotspot / 2);
    case Band::WarmLower:
        return roundHalfUp((1 - (y - yHotBottom) / heightWarm) * _multiplierHotspot / 2);
    case Band::Cool:
        break;
    }
    return 1;
}
