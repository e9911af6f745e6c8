// The player's save section: what the save container and the account logic read of it, written
// and read through one field table; the rest of the loaded section is carried on untouched.
#include "data/Account.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/SaveFields.h"

namespace {

using Fields = SaveFields<Player>;

const Fields& fields() {
    // The new-game-plus level, the sold levels, the level system and the divide flag are taken
    // back by the save container itself, before and around this section's own load.
    static const Fields table({
        Fields::number("dtickPlayed", &Player::dtickPlayed).atLeast(0).missingReads(0),
        Fields::number("dtickWaited", &Player::dtickWaited).atLeast(0).missingReads(0),
        Fields::integer("iNewGamePlus", 0, 1e9, [](const Player& player) { return double(player.iNewGamePlus()); },
                        nullptr),
        Fields::integer("iNGPSold", 0, 1e9, [](const Player& player) { return double(player.iNGPSold()); },
                        [](Player& player, double sold) { player.setINGPSold(static_cast<int>(sold)); }),
        Fields::flag("fNewLevelSystem", [](const Player& player) { return player.fNewLevelSystem; }, nullptr),
        Fields::flag("fDivideNGP", [](const Player& player) { return player.fDivideNGP(); }, nullptr),
        Fields::flag("fWorkersConverted", &Player::fWorkersConverted),
        Fields::flag("fLoggedIn", &Player::fLoggedIn),
        // Saves written before the events' saves were cleaned carry no such flag.
        Fields::flag("fClearSteamXmas", [](const Player&) { return true; }, nullptr),
        // Only an operator sets it on the server's copy, to make that copy win once.
        Fields::flag("fForceServerLoad", [](const Player&) { return false; }, nullptr),
    });
    return table;
}

}  // namespace

SaveObject Player::getObjectSave() const {
    SaveObject section = _sectionCarried;
    fields().write(*this, section);
    // A written section means the next save may go to the server with it.
    Account::fFloxTransfer = true;
    return section;
}

std::string Player::checkObject(const SaveObject& section) { return fields().check(section); }

void Player::loadFromObject(const SaveObject& section) {
    fields().read(*this, section);
    _sectionCarried = section;
}
