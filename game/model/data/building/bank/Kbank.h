#pragma once
#include <deque>

// A bank tier: how much interest a deposit earns, how long it takes to earn all of it and how
// large a deposit may be. The tiers of the base game come first in the registry, then three per
// new-game-plus level; none is ever removed, so a deposit's tier outlives every level change.
class Kbank {
public:
    // The base game's tiers; also the step between the indices of successive copies.
    static constexpr int lengthOriginal = 3;

    Kbank(int ibuildphase, double percentEarnedFull, double daysVest, double cresourcesMax)
        : _ibuildphase(ibuildphase), _percentEarnedFull(percentEarnedFull), _daysVest(daysVest),
          _cresourcesMax(cresourcesMax) {}

    // Every tier in order of creation.
    static const std::deque<Kbank>& rg();
    // The first tier registered with that index; none for an index no tier has.
    static Kbank* fromIndex(int ibuildphase);
    // The copies of the base tiers for a new new-game-plus level; the bank levels copied for that
    // level look their tiers up by index, so this runs before the kinds are copied.
    static void updateNewGamePlus(int iPlus);
    static void divideValues(double num);

    int ibuildphase() const { return _ibuildphase; }
    double percentEarnedFull() const { return _percentEarnedFull; }
    double daysVest() const { return _daysVest; }
    double dtickVest() const;
    double cresourcesMax() const { return _cresourcesMax; }

private:
    static std::deque<Kbank>& registry();
    Kbank makeKbankPlus(int iPlus) const;

    int _ibuildphase;
    double _percentEarnedFull;
    double _daysVest;
    double _cresourcesMax;
};
