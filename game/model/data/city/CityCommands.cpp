/*
 * Gives up one of the player's cities for a gem. Both checks come before the first change, and
 * after them the order matters: ships turn back and listeners are told while the city still
 * exists, then it is removed, and the save comes last so that it holds the removal and the gem
 * together.
 */
#include "data/city/CityCommands.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Kability.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "helpers/SaveHelper.h"
#include "platform/core/Event.h"

CommandResult<CityCommands::Recalled> CityCommands::plunder(City& city) {
    using Result = CommandResult<Recalled>;
    Player& player = Player::inst();
    const bool fHeld = std::any_of(player.rgcity.begin(), player.rgcity.end(), [&city](const auto& held) { return held.get() == &city; });
    if (!fHeld) return Result::refused(LS("city.refused.not_held"));
    if (!Kability::CityPlunder.fUnlocked()) return Result::refused(LS("city.refused.plunder_locked"));
    Recalled recalled;
    // A copy of the list is walked, so a change to the player's ships during cancelTrip does not
    // upset the loop.
    for (Building* building : std::vector<Building*>(player.rgship)) {
        auto* ship = dynamic_cast<Ship*>(building);
        if (!ship || ship->getCityTravel() != &city) continue;
        ship->cancelTrip();
        recalled.push_back("Your " + ship->getNameFull() +
                                         " has cancelled its trip to this City and all Resources have been returned.");
    }
    city.events().dispatchEventWith(plat::events::kComplete);
    // The city may be destroyed here, so nothing below uses the reference.
    player.removeCity(city);
    player.addStone(KstoneOther::Gem);
    SaveHelper::save();
    SaveHelper::flush();
    return Result::done(std::move(recalled));
}
