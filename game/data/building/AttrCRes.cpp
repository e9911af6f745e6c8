#include "data/building/AttrCRes.h"

#include <cmath>

#include "data/Kresource.h"

// 2600^n alone passes the largest double from n = 91, so the factor is applied in two halves: a
// divided amount then stays finite as long as the result does.
double AttrCRes::getValuePlus(double value, int iPlus) {
    const int half = iPlus / 2;
    return value * std::pow(2600.0, half) * std::pow(2600.0, iPlus - half);
}

std::shared_ptr<AttrCRes> AttrCRes::copy() const { return std::make_shared<AttrCRes>(kresource, _value); }

void AttrCRes::addCost(int cBuilt, double multiplier) {
    if (cBuilt == 0) return;
    _value = _valueOriginal * std::pow(1 + multiplier, cBuilt);
}

std::uint32_t AttrCRes::getColorText() const { return kresource.getColorText(); }

std::uint32_t AttrCRes::getColor() const { return kresource.getColor(); }

std::shared_ptr<AttrC> AttrCRes::makePlus(int iPlus) {
    return std::make_shared<AttrCRes>(kresource, getValuePlus(_valueOriginal, iPlus));
}
