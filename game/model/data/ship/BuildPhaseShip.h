#pragma once
#include <memory>
#include <vector>

#include "data/building/BuildPhase.h"
#include "platform/core/EventDispatcher.h"

class Kresource;
class Kship;

// One level of a ship kind: how fast it sails, how many sailors and how much cargo it takes and
// what fuel it burns. Its benefits are texts only.
class BuildPhaseShip : public BuildPhase {
public:
    BuildPhaseShip(double mps, double cworker, double valueResource, std::vector<std::shared_ptr<AttrC>> rgattrCIn,
                   Kresource* kresourceFuelIn = nullptr, double valueFuelPerSec = 0);

    double mpsDefault;
    double cworkerMax;
    // -1 for a ship without a hold.
    double valueResourceMax;
    Kresource* kresourceFuel;
    double valueFueldUsedPerSec;
    Kship* kship = nullptr;

    bool fFueled() const { return kresourceFuel != nullptr; }
    bool fHasHold() const { return valueResourceMax > -1; }

    // The Battleship's first level, which also needs the Ship in a Bottle.
    static inline const BuildPhase* BattleshipBasic = nullptr;
    // Blueprint locks and prerequisites of the table levels, once the building kinds exist.
    static void init();

    std::unique_ptr<BuildPhase> makeBuildPhasePlus(int n) const override;
    void divideValues(double num) override;

private:
    // The benefit texts use the player's number style, known once the settings have loaded.
    std::vector<std::shared_ptr<AttrB>> makeTexts();

    plat::ScopedListener _subSettings;
};
