/*
 * Raises the player's building, mining, refining, experience and ship-speed multipliers by a
 * factor and words the gain. The three click kinds read the player's "True" value, multiply it,
 * round up and write it back, and getValue reads that same value so that stPercent can foretell
 * the rounded result. Experience and ship speed are changed without rounding. AttrBMultiplierAll
 * holds one of each click kind and passes its trigger on to them.
 */
#include "data/building/AttrBMultiplier.h"

#include <cmath>
#include <cstdio>

#include "app/AppConfig.h"
#include "app/LangH.h"
#include "data/Player.h"
#include "helpers/Dispatcher.h"
#include "helpers/MathH.h"
#include "helpers/NumberText.h"
#include "helpers/PlayerNotices.h"

namespace {

// The sound hook may be unset; the grant then goes on silently.
void playSound(const std::string& name) {
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound(name);
}

// Halves upward, as the texts have always shown them.
std::string stWholePercent(double fraction) {
    return std::to_string(MathH::toInteger<long long>(std::floor(fraction * 100 + 0.5)));
}

}  // namespace

// Rounding up can add more than the factor says: from 10 a factor of 1.25 gives 12.5, stored as
// 13, so the text reads 30%, while from 100 it reads 25%. The ceil here must match the one in the
// click triggers, and the text changes as the multiplier grows.
std::string AttrBMultiplier::stPercent() const {
    const double current = getValue();
    const double change = (std::ceil(current * _multiplier) - current) / current + 1;
    return stWholePercent(change - 1) + "%";
}

void AttrBMultiplierBuild::trigger() {
    playSound("Mine_Click");
    Player& player = Player::inst();
    player.setMultiplierBuilding(std::ceil(player.multiplierBuildingTrue() * _multiplier));
}

double AttrBMultiplierBuild::getValue() const { return Player::inst().multiplierBuildingTrue(); }

std::string AttrBMultiplierBuild::getStDescriptor() const {
    if (_multiplier >= 2) return "+" + toStNumber(_multiplier) + "x " + LS("attrb.build_per");
    return "+" + stPercent() + " " + LS("attrb.build_per");
}

void AttrBMultiplierMine::trigger() {
    playSound("Mine_Click");
    Player& player = Player::inst();
    player.setMultiplierMining(std::ceil(player.multiplierMiningTrue() * _multiplier));
}

double AttrBMultiplierMine::getValue() const { return Player::inst().multiplierMiningTrue(); }

std::string AttrBMultiplierMine::getStDescriptor() const {
    if (_multiplier >= 2) return LS("attrb.multiplier_mine", toStNumber(_multiplier));
    return LS("attrb.multiplier_mine.percent", stPercent());
}

void AttrBMultiplierRefine::trigger() {
    playSound("Refine_Click");
    Player& player = Player::inst();
    player.setMultiplierRefining(std::ceil(player.multiplierRefiningTrue() * _multiplier));
}

double AttrBMultiplierRefine::getValue() const { return Player::inst().multiplierRefiningTrue(); }

std::string AttrBMultiplierRefine::getStDescriptor() const {
    if (_multiplier >= 2) return LS("attrb.multiplier_refine", toStNumber(_multiplier));
    return LS("attrb.multiplier_refine.percent", stPercent());
}

// Under the new system a factor of 2 turns 3 into 6; under the old one it adds 2 - 1 and gives 4.
// getValue follows the same flag.
void AttrBMultiplierXP::trigger() {
    Player& player = Player::inst();
    if (player.fNewLevelSystem)
        player.setMultiplierXPNew(player.multiplierXPNew() * _multiplier);
    else
        player.setMultiplierXP(player.multiplierXP() + (_multiplier - 1));
}

double AttrBMultiplierXP::getValue() const {
    const Player& player = Player::inst();
    return player.fNewLevelSystem ? player.multiplierXPNew() : player.multiplierXP();
}

std::string AttrBMultiplierXP::getStDescriptor() const {
    if (Player::inst().fNewLevelSystem) return LS("attrb.multiplier_xpNew", stWholePercent(_multiplier - 1));
    // One significant digit, so 1.1 - 1 reads 0.1.
    char digit[32];
    std::snprintf(digit, sizeof digit, "%.1g", _multiplier - 1);
    return LS("attrb.multiplier_xp", std::string(digit));
}

void AttrBMultiplierShipSpeed::trigger() {
    playSound("Ship_Sail");
    if (_multiplier < 1) {
        PlayerNotices::get().message("Error: Ship multiplier cannot be less than one. Contact " +
                                     AppConfig::current().supportAddress);
        return;
    }
    Player::inst().percentShipFaster *= _multiplier;
}

double AttrBMultiplierShipSpeed::getValue() const { return Player::inst().percentShipFaster; }

std::string AttrBMultiplierShipSpeed::getStDescriptor() const { return "+" + stPercent() + " " + LS("attrb.ship_speed"); }

// The ship trigger does not round up, so the gain is the factor itself: 1.25 reads 25% at every
// current speed.
std::string AttrBMultiplierShipSpeed::stPercent() const { return stWholePercent(_multiplier - 1) + "%"; }

AttrBMultiplierAll::AttrBMultiplierAll(double multiplier)
    : _multiplier(multiplier), _refine(multiplier), _build(multiplier), _mine(multiplier) {}

void AttrBMultiplierAll::trigger() {
    _refine.trigger();
    _mine.trigger();
    _build.trigger();
}

std::string AttrBMultiplierAll::getStDescriptor() const {
    if (_multiplier >= 2) return LS("attrb.multiplier_all", toStNumber(_multiplier));
    // Rounding up can give each of the three a different gain, so the percent is taken from the
    // factor alone: 1.5 reads 50%.
    const long long whole = MathH::toInteger<long long>((_multiplier - 1) * 100);
    return LS("attrb.multiplier_all.percent", std::to_string(whole) + "%");
}
