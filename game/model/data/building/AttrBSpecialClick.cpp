/*
 * Multiplies an event player's click power and words the factor for the text and the icon.
 */
#include "data/building/AttrBSpecialClick.h"

#include <cmath>

#include "helpers/MathH.h"
#include "special/SpecialPlayer.h"

// The text is made from the parameter, as _percent is not yet set while the base is built; the
// base gets no action because trigger is overridden.
AttrBSpecialClick::AttrBSpecialClick(double percent, std::function<SpecialPlayer*()> functionSpecialPlayer,
                                     const std::string& stLead)
    : AttrBBasic(stLead + stPercent(percent), nullptr),
      _percent(percent),
      _functionSpecialPlayer(std::move(functionSpecialPlayer)) {}

void AttrBSpecialClick::trigger() {
    SpecialPlayer* specialplayer = _functionSpecialPlayer ? _functionSpecialPlayer() : nullptr;
    // Outside its event there is no click power to raise.
    if (!specialplayer) return;
    specialplayer->setMultiplierBuilding(std::ceil(specialplayer->multiplierBuildingTrue() * _percent));
}

std::string AttrBSpecialClick::stPercent(double percent) {
    if (percent == std::floor(percent)) return std::to_string(MathH::toInteger<long long>(percent)) + "x";
    // Rounded, not cut: 1.15 - 1 comes out just under 0.15 in floating point and must still read
    // 15%.
    return std::to_string(MathH::toInteger<long long>(std::round((percent - 1) * 100))) + "%";
}
