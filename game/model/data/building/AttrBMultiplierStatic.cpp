/*
 * Adds a fixed amount to the player's click multipliers, with one add call for each kind. Copies
 * are new objects whose amount comes from AttrCRes::getValuePlus, so the original keeps its own.
 * AttrBMultiplierStaticAll holds the amount in two places: its own _value feeds the text and the
 * copies, while its three parts do the granting.
 */
#include "data/building/AttrBMultiplierStatic.h"

#include "data/Kfont.h"
#include "data/Player.h"
#include "data/building/AttrCRes.h"

void AttrBMultiplierStaticBuild::trigger() { Player::inst().addMultiplierBuilding(_value); }
double AttrBMultiplierStaticBuild::getValue() const { return Player::inst().multiplierBuildingTrue(); }
std::string AttrBMultiplierStaticBuild::getStDescriptor() const {
    return "+" + Kfont::formatInteger(_value) + " Build per Click";
}
std::shared_ptr<AttrB> AttrBMultiplierStaticBuild::makeAttrBPlus(int iPlus) {
    return std::make_shared<AttrBMultiplierStaticBuild>(AttrCRes::getValuePlus(_value, iPlus));
}

void AttrBMultiplierStaticMine::trigger() { Player::inst().addMultiplierMine(_value); }
double AttrBMultiplierStaticMine::getValue() const { return Player::inst().multiplierMiningTrue(); }
std::string AttrBMultiplierStaticMine::getStDescriptor() const {
    return "+" + Kfont::formatInteger(_value) + " Mine per Click";
}
std::shared_ptr<AttrB> AttrBMultiplierStaticMine::makeAttrBPlus(int iPlus) {
    return std::make_shared<AttrBMultiplierStaticMine>(AttrCRes::getValuePlus(_value, iPlus));
}

void AttrBMultiplierStaticRefine::trigger() { Player::inst().addMultiplierRefine(_value); }
double AttrBMultiplierStaticRefine::getValue() const { return Player::inst().multiplierRefiningTrue(); }
std::string AttrBMultiplierStaticRefine::getStDescriptor() const {
    return "+" + Kfont::formatInteger(_value) + " Refine per Click";
}
std::shared_ptr<AttrB> AttrBMultiplierStaticRefine::makeAttrBPlus(int iPlus) {
    return std::make_shared<AttrBMultiplierStaticRefine>(AttrCRes::getValuePlus(_value, iPlus));
}

void AttrBMultiplierStaticAll::trigger() {
    _refine.trigger();
    _mine.trigger();
    _build.trigger();
}

std::string AttrBMultiplierStaticAll::getStDescriptor() const {
    return "Add " + Kfont::formatInteger(_value) + " to all Click Multipliers";
}

// The constructor hands the new amount to all three parts, so the copy's text and grant agree.
std::shared_ptr<AttrB> AttrBMultiplierStaticAll::makeAttrBPlus(int iPlus) {
    return std::make_shared<AttrBMultiplierStaticAll>(AttrCRes::getValuePlus(_value, iPlus));
}

// The parts hold their own amounts, so each is divided along with _value: 600 divided by 3 leaves
// 200 in all four. Were the parts left out, the text would read 200 while the trigger still added
// 600.
void AttrBMultiplierStaticAll::divideNGPSold(double num) {
    _value /= num;
    _refine.divideNGPSold(num);
    _build.divideNGPSold(num);
    _mine.divideNGPSold(num);
}
