/*
 * Turns a held chest into loot owned by the player. Both ways of opening first check that the
 * chest is held, then that its locks are gone or a stone can be paid, and share one helper that
 * removes the chest, counts it, rolls its loot and grants it. The save comes last, so it records
 * the chest's removal together with the loot.
 */
#include "data/treasure/TreasureCommands.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Player.h"
#include "data/artifacts/Kartifact.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/SaveHelper.h"

namespace {

// Compares addresses, so an equal chest that is another object does not count as held.
bool fHeld(const Treasure& chest) {
    const auto& rg = Player::inst().rgtreasure;
    return std::any_of(rg.begin(), rg.end(), [&chest](const auto& held) { return held.get() == &chest; });
}

CommandResult<TreasureCommands::Opened> takeAndGrant(Treasure& chest) {
    Player& player = Player::inst();
    TreasureCommands::Opened opened;
    // Ownership moves into the result here, which keeps the chest alive for the loot roll below
    // and for the caller.
    opened.chest = player.removeTreasure(chest);
    player.setCTreasureOpened(player.cTreasureOpened() + 1);
    opened.rgloot = opened.chest->generateLoot();
    TreasureCommands::grant(opened.rgloot);
    return CommandResult<TreasureCommands::Opened>::done(std::move(opened));
}

}  // namespace

CommandResult<TreasureCommands::Opened> TreasureCommands::open(Treasure& chest) {
    if (!fHeld(chest)) return CommandResult<Opened>::refused(LS("treasure.refused.not_held"));
    if (chest.getcLockCurrent() > 0) return CommandResult<Opened>::refused(LS("treasure.refused.locked"));
    return takeAndGrant(chest);
}

CommandResult<TreasureCommands::Opened> TreasureCommands::openWithStone(Treasure& chest) {
    if (!fHeld(chest)) return CommandResult<Opened>::refused(LS("treasure.refused.not_held"));
    // Paid only after the held check, so a chest that is not the player's never costs a stone.
    if (!Player::inst().removeStone(KstoneOther::Treasure)) return CommandResult<Opened>::refused(Kstone::stNotHeld);
    return takeAndGrant(chest);
}

void TreasureCommands::grant(const std::vector<std::shared_ptr<Loot>>& rgloot) {
    {
        // One save for all of it, the artifacts' too: a kill finds everything or nothing.
        const Kartifact::GrantBatch batch;
        for (const auto& loot : rgloot) loot->collect();
    }
    SaveHelper::save(true);
    SaveHelper::flush();
}
