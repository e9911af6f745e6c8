/*
 * Rolls for an offer, holds it as one delayed call, and shows the dialog only when the command
 * that counts the sighting succeeds.
 */
#include "view/special/halloween/CandyUpsell.h"

#include "helpers/DelayedSeconds.h"
#include "platform/core/RandomSource.h"
#include "special/halloween/CandyCommands.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/special/DlgSpecialUpsell.h"

CandyUpsell::CandyUpsell(SpecialDataHalloween& specialdata) : _specialdata(specialdata) {}

bool CandyUpsell::schedule() {
    const SpecialPlayerHalloween* player = _specialdata.player();
    // A roll of 0.39 goes on, one of 0.4 stops here.
    if (fWaiting() || !player || plat::RandomSource::unit() >= chance) return false;
    const double level = _specialdata.clickhelper() ? _specialdata.clickhelper()->getLevel() : 0;
    // The bound itself is refused: level 7 gets nothing, level 8 passes if the player holds no
    // candy and has purchases left.
    if (level <= levelAbove || player->getStoneValueTotal() > 0 || player->cUpsellBought >= CandyCommands::cUpsellMax)
        return false;
    _waiting = DelayedSeconds::call(seconds, [this] { offer(); });
    return true;
}

void CandyUpsell::cancel() { _waiting = {}; }

void CandyUpsell::offer() {
    // Counted and saved before it shows, so a save sees it at most its number of times.
    if (CandyCommands::seeUpsell().fDone) DlgSpecialUpsell::show(_specialdata, {stLine1, stLine2});
}
