/*
 * Works out what a resource cost requires from its base amount, by compound growth for stacked
 * levels and through NewGamePlus::grow for copies.
 */
#include "data/building/AttrCRes.h"

#include <cmath>

#include "data/Gconst.h"
#include "data/Kresource.h"
#include "data/NewGamePlus.h"

double AttrCRes::getValuePlus(double value, int iPlus) {
    return NewGamePlus::grow(value, Gconst::multiplierNGPResource, iPlus);
}

std::shared_ptr<AttrCRes> AttrCRes::copy() const { return std::make_shared<AttrCRes>(kresource, _value); }

void AttrCRes::addCost(int cBuilt, double multiplier) {
    // With none built the current amount stays as it is, even one given by setValue.
    if (cBuilt == 0) return;
    // Starting from the base keeps repeated calls from compounding: base 100, multiplier 0.5 and 2
    // built give 225 each time.
    _value = _valueOriginal * std::pow(1 + multiplier, cBuilt);
}

std::uint32_t AttrCRes::getColorText() const { return kresource.getColorText(); }

std::uint32_t AttrCRes::getColor() const { return kresource.getColor(); }

std::shared_ptr<AttrC> AttrCRes::makePlus(int iPlus) {
    return std::make_shared<AttrCRes>(kresource, getValuePlus(_valueOriginal, iPlus));
}
