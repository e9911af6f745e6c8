#include "data/building/bank/Kbank.h"

#include <cmath>

#include "helpers/TimeHelper.h"

std::deque<Kbank>& Kbank::registry() {
    static std::deque<Kbank> list{{0, 0.5, 0.25, 20'000}, {1, 1, 0.5, 100'000}, {2, 2, 1, 600'000}};
    return list;
}

const std::deque<Kbank>& Kbank::rg() { return registry(); }

Kbank* Kbank::fromIndex(int ibuildphase) {
    for (Kbank& kbank : registry())
        if (kbank._ibuildphase == ibuildphase) return &kbank;
    return nullptr;
}

double Kbank::dtickVest() const { return _daysVest * TimeHelper::dtickDay; }

Kbank Kbank::makeKbankPlus(int iPlus) const {
    // The cost growth of the copied levels, so a deposit keeps its share of what a level costs.
    return {_ibuildphase + lengthOriginal * iPlus, _percentEarnedFull, _daysVest,
            _cresourcesMax * std::pow(2600.0, iPlus)};
}

void Kbank::updateNewGamePlus(int iPlus) {
    // A level made again after its copies were dropped finds the tiers it had.
    if (fromIndex(lengthOriginal * iPlus)) return;
    std::deque<Kbank>& list = registry();
    for (int i = 0; i < lengthOriginal; ++i) list.push_back(list[static_cast<std::size_t>(i)].makeKbankPlus(iPlus));
}

void Kbank::divideValues(double num) {
    for (Kbank& kbank : registry()) kbank._cresourcesMax /= num;
}
