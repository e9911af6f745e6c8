#pragma once
#include <memory>
#include <string>
#include <vector>

class Building;
class Kresource;
class Loot;
class Mine;
class Ship;
class Treasure;

// What one tap did: whether the click rules counted it, what it gained and found, or the notice
// that refused it. A scene shows this and nothing else; the rules were applied already.
struct TapResult {
    struct Gain {
        Kresource* kresource;
        double value;
    };

    // The click rules counted the tap (within the taps a second allowed).
    bool fCounted = false;
    // The resources gained, in the order gained.
    std::vector<Gain> rggain;
    // Build progress paid or meters rowed.
    double progress = 0;
    // A tap that paid a share of a multiplier: the share, to float over the site.
    std::string stCostPercent;
    // Found by the tap and already the player's.
    std::shared_ptr<Loot> loot;
    int cRepeatFloatTween = 8;
    // A tap on a chest that broke one of its locks.
    bool fLockBroken = false;
    // The notice that refused the tap, shown already; empty when none was shown.
    std::string stRefusal;

    double gained() const;
};

// Every tap a player makes on a scene: each checks, changes the state, reports the click on the
// hub and returns one result. fAuto marks the auto clicker's and a held press's repeats.
namespace Taps {

// The tree, the sheep or another harvest scene: harvest by the mining multiplier, with experience.
TapResult harvest(Kresource& kresource, bool fAuto);
// A refinery: a recipe level turns its inputs into its outputs; otherwise the source and the fuel
// become the product, as much as the refining multiplier and the two of them allow.
TapResult refine(Building& building, int level, bool fAuto);
// A building under construction: pays build progress, or finishes a level fully paid.
TapResult build(Building& building, bool fAuto);
// A found mine: mines by the mining multiplier. cTapFindPower counts this visit's taps of the
// first game's find-power step, whose tenth tap finds the first power stone.
TapResult mine(Mine& mine, bool fAuto, int& cTapFindPower);
// A sailing ship: rows it on by the meters a tap is worth.
TapResult row(Ship& ship);
// A chest on the parchment: with fCanBreak, the tap breaks a lock by the kind's chance.
TapResult breakLock(Treasure& treasure, bool fCanBreak);
// The Inn's takings: what its pool holds now becomes coin. Returns the coin.
double collectInn();
// The taps of the first game's find-power step on a mine: the tenth finds the first power stone.
inline constexpr int cTapFindPower = 10;
// A mine with less left does not take the auto clicker's taps.
inline constexpr double cresourcesAutoMin = 0.001;

}  // namespace Taps
