#include "data/city/CityCommands.h"

#include <algorithm>

#include "data/Kability.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "helpers/SaveHelper.h"
#include "platform/core/Event.h"

CityCommands::Plundered CityCommands::plunder(City& city) {
    Player& player = Player::inst();
    const bool fHeld = std::any_of(player.rgcity.begin(), player.rgcity.end(), [&city](const auto& held) { return held.get() == &city; });
    if (!fHeld || !Kability::CityPlunder.fUnlocked()) return {};
    Plundered plundered{.fDone = true};
    for (Building* building : std::vector<Building*>(player.rgship)) {
        auto* ship = dynamic_cast<Ship*>(building);
        if (!ship || ship->getCityTravel() != &city) continue;
        ship->cancelTrip();
        plundered.rgstRecalled.push_back("Your " + ship->getNameFull() +
                                         " has cancelled its trip to this City and all Resources have been returned.");
    }
    city.events().dispatchEventWith(plat::events::kComplete);
    player.removeCity(city);
    player.addStone(KstoneOther::Gem);
    SaveHelper::save();
    SaveHelper::flush();
    return plundered;
}
