/*
 * Two player orders to a ship, each a run of refusals followed by one change. A refused order
 * returns before the ship or the stock is touched, so the order of checks only decides which
 * reason the player sees.
 */
#include "data/ship/ShipCommands.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Player.h"
#include "data/ship/ExploreData.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "helpers/SaveHelper.h"

CommandResult<> ShipCommands::explore(Ship& ship, const std::string& stExplore, double dtickMine, const MapTreasure* map) {
    if (!ship.fResting() || !ship.fPhaseFinished()) return CommandResult<>::refused(LS("explore.not_resting"));
    if (!ship.fCanExploreFor(stExplore)) return CommandResult<>::refused(LS("explore.not_offered"));
    const Player& player = Player::inst();
    double dtick = dtickMine;
    if (stExplore == ExploreData::stTreasure) {
        // The map is matched by address among the player's own maps, so a stale pointer is
        // compared but not dereferenced.
        const auto held = std::find_if(player.rgmap.begin(), player.rgmap.end(), [map](const auto& each) { return each.get() == map; });
        if (!map || held == player.rgmap.end()) return CommandResult<>::refused(LS("explore.no_map"));
    } else if (stExplore != ExploreData::stMine) {
        const double meters = stExplore == ExploreData::stPlunder ? player.meterNearestShip : player.meterNearestCity;
        // Distance over speed, times 1000 for milliseconds: 600 at a speed of 2 gives 300'000.
        dtick = meters / ship.getMps() * 1000;
    }
    ship.setExplore(dtick, stExplore, stExplore == ExploreData::stTreasure ? map : nullptr);
    return CommandResult<>::done();
}

CommandResult<> ShipCommands::useSailingStone(Ship& ship) {
    if (ship.fResting()) return CommandResult<>::refused(LS("ship.refused.resting"));
    if (ship.fTripFinished()) return CommandResult<>::refused(LS("ship.refused.arrived"));
    if (ship.fMaxSailingStoneUsed()) return CommandResult<>::refused(LS("ship.refused.sailing_most"));
    // The last check also spends the stone, so the save below runs only after a stone was used.
    if (!ship.useSailingStone()) return CommandResult<>::refused(Kstone::stNotHeld);
    SaveHelper::save();
    return CommandResult<>::done();
}
