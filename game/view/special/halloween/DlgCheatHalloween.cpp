/*
 * Builds a dialog of cheat buttons for trying out the Halloween event. The constructor adds the
 * buttons for monsters and the world, then those for the player, and fits the columns once all are
 * in. Each button carries a small lambda that changes the live event data directly, opens the
 * trade dialog or writes to the log. Most lambdas hold references, so the event data and its
 * player must outlive the dialog.
 */
#include "view/special/halloween/DlgCheatHalloween.h"

#include <limits>

#include "data/daily/LevelBonus.h"
#include "helpers/Rndm.h"
#include "platform/core/Log.h"
#include "special/halloween/ClickHelperHalloween.h"
#include "special/halloween/FighterRoster.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KstoneSpecial.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/special/halloween/DlgCandyTrade.h"

namespace {

void collect(Kmonster& cthulhu) { (void)cthulhu.collectCthulhu(); }

// Without fBosses, monsters for which fSolo() is true keep the lock state they have.
void unlockMonsters(bool fBosses) {
    for (Kmonster* kmonster : Kmonster::rg())
        if (fBosses || !kmonster->fSolo()) kmonster->setLocked(false);
}

// Gives one of each candy, the Surprise Egg included if the list holds it; fBought is passed on
// with every stone.
void addCandies(SpecialDataHalloween& specialdata, bool fBought) {
    for (KstoneSpecial* candy : specialdata.rgcandy()) specialdata.player()->addStone(*candy, 1, fBought);
}

}  // namespace

std::shared_ptr<DlgCheatHalloween> DlgCheatHalloween::show(SpecialDataHalloween& specialdata) {
    auto dlg = std::make_shared<DlgCheatHalloween>(specialdata);
    dlg->showModal();
    return dlg;
}

DlgCheatHalloween::DlgCheatHalloween(SpecialDataHalloween& specialdata) {
    addButtonsMonsters(specialdata);
    addButtonsPlayer(specialdata);
    fitColumns();
}

int DlgCheatHalloween::countOddsHits() {
    int cHit = 1;
    for (int i = 0; i < cDrawOdds; ++i) {
        // The window is 0.00001 wide, so with values spread evenly from 0 to 1 about one draw in
        // 100,000 falls into it. The whole loop runs before the button's press returns.
        const double value = Rndm::shared().random();
        if (value > 0.1 && value < 0.10001) ++cHit;
    }
    return cHit;
}

void DlgCheatHalloween::addButtonsMonsters(SpecialDataHalloween& specialdata) {
    // The player is asked for at the press, not when the button is made, so this acts on whichever
    // player the data holds by then.
    addButton("Enter Ghost", [&specialdata] { specialdata.player()->dtickGhostLastCollect = 0; });
    addButton("Kill Monster", [] {
        // Goes through the whole list with no test of the lock, so locked monsters are hit too.
        for (Kmonster* kmonster : Kmonster::rg()) kmonster->multiplyClick(2147483647);
    });
    addButton("Dialog Trade", [&specialdata] { DlgCandyTrade::show(specialdata); });
    addButton("Add New Game", [&specialdata] { specialdata.addNewGame(); });
    addButton("Lots of Experience", [&specialdata] { specialdata.clickhelper()->addXP(5'000'000); });
    addButton("Add New World", [&specialdata] { specialdata.addNewWorld(); });
    addButton("Collect Cthulhu", [] { collect(Kmonster::Cthulhu()); });
    addButton("Collect Cthulhu Prime", [] { collect(Kmonster::CthulhuPrime()); });
    addButton("Collect Cthulhu Shadow", [] { collect(Kmonster::ShadowCthulhu()); });
    addButton("Unlock Base Monsters", [] { unlockMonsters(false); });
    addButton("Unlock Monsters", [] { unlockMonsters(true); });
}

void DlgCheatHalloween::addButtonsPlayer(SpecialDataHalloween& specialdata) {
    // Needs a player already when the dialog is built. The lambdas below that capture it stay with
    // this very object, even if the event data gets another player later.
    SpecialPlayerHalloween& player = *specialdata.player();
    addButton("Infinite Mult Special",
              [&player] { player.setMultiplierBuilding(std::numeric_limits<double>::max()); });
    addButton("Power Workers", [&player] { player.percentWorkBoostPermanent = 1000; });
    addButton("Add Levelup", [&player] {
        // One bonus for each level from 1 to 10, ten in all per press.
        for (int level = 1; level <= 10; ++level) player.addLevelBonus(level);
    });
    addButton("Add Special Levelup", [&player] {
        for (int i = 0; i < 3; ++i) player.addLevelBonusSpecial();
    });
    // Up to the most a record holds, so the save still loads.
    addButton("Add Max Fighters", [&player] {
        for (std::size_t i = 0; i < FighterRoster::cFighterMaxWard; ++i) player.addPermanentWorker();
    });
    addButton("Add 100k Bones", [&specialdata] {
        specialdata.resources.kresourceBones.harvestValue(100'000);
        specialdata.clickhelper()->addXP(100'000);
    });
    addButton("Add Stones", [&specialdata] { addCandies(specialdata, false); });
    addButton("Add Stones Bought", [&specialdata] { addCandies(specialdata, true); });
    // The result goes to the log only; the dialog shows nothing.
    addButton("Test Odds", [] { plat::log("Times Hit: {}", countOddsHits()); });
}
