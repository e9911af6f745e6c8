/*
 * Carries out a tap on a monster and the sending or recalling of a fighter, and reports each as a
 * result the screen can show. A tap runs from the modifiers through armor, click rules and hit
 * points to the payout and the rare roll, then back to the modifiers.
 */
#include "special/halloween/MonsterCommands.h"

#include "data/Kresource.h"
#include "helpers/ClickHelper.h"
#include "helpers/ClickResult.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterEvent.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/WorkerTypeHalloween.h"

namespace {

// Its mini game charges with every tap, auto taps too.
bool fHearsEveryTap(const Kmonster& kmonster) { return kmonster.id() == "trex"; }

void openGhostTrapIfDue(Kmonster& kmonster) {
    if (&kmonster != &Kmonster::Ghost()) return;
    auto* player = dynamic_cast<SpecialPlayerHalloween*>(&kmonster.event().specialplayer());
    if (player && player->getSecondsUntilGhost() <= 0) player->resetGhost();
}

// True only when the roll succeeds and the monster has a rare resource to pay; the find is then
// added to the resource and to the player's count alike.
bool rollRare(Kmonster& kmonster) {
    const bool fFound = kmonster.fFoundResourceSpecial(kmonster.event().random());
    if (!fFound || !kmonster.kresourceSpecial()) return false;
    kmonster.kresourceSpecial()->harvestValue(1);
    if (auto* player = dynamic_cast<SpecialPlayerHalloween*>(&kmonster.event().specialplayer()))
        player->addSpecialFound(1);
    return true;
}

}  // namespace

namespace MonsterCommands {

CommandResult<MonsterTap> tap(Kmonster& kmonster, bool fAuto) {
    if (!kmonster.fBound() || !kmonster.kresource() || kmonster.fDead()) return CommandResult<MonsterTap>::refused({});
    const std::vector<ClickModifier*>& rgclickmod = kmonster.getRgClickMod();
    const ClickModifierTap modifiers = ClickModifierTap::before(rgclickmod, fAuto);
    MonsterTap tap;
    tap.power = kmonster.multiplierClick() * modifiers.multiplier;
    tap.pointPopup = modifiers.pointPopup;
    const double armor = kmonster.valueArmor();
    // Zero power can't be divided by, so any armor then counts as a full block (1) and no armor as
    // 0. Power 50 against armor 20 gives 0.4.
    tap.ratioArmor = tap.power > 0 ? armor / tap.power : armor > 0 ? 1 : 0;
    double damage = tap.power - armor;
    openGhostTrapIfDue(kmonster);
    ClickHelper* clickhelper = kmonster.getClickHelper();
    // The click rules are asked only about a tap that gets through the armor. If they refuse,
    // tap.damage stays 0 and the result reads as blocked, though the command itself still
    // succeeds.
    if (damage > 0 && (!clickhelper || clickhelper->onDoAction(1, false).fSuccess())) {
        // From here damage is what was really taken: 30 against 12 hit points left pays 12, in
        // resource and experience alike.
        if (kmonster.fHasHP()) damage = kmonster.removeHp(damage);
        kmonster.kresource()->harvestValue(damage);
        if (clickhelper && !kmonster.fCthulhu() && !kmonster.fSolo()) clickhelper->addXP(damage);
        tap.damage = damage;
        tap.fRareFound = rollRare(kmonster);
    }
    if (!fAuto || fHearsEveryTap(kmonster)) ClickModifierTap::after(rgclickmod);
    return CommandResult<MonsterTap>::done(tap);
}

CommandResult<> setFighter(WorkerTypeHalloween& fighter, Kmonster& kmonster, bool fOn) {
    if (fOn) return fighter.assignToMonster(kmonster);
    // Without this check, unticking a box here would call back a fighter who is busy on another
    // monster.
    if (fighter.kmonsterAssigned() != &kmonster) return CommandResult<>::refused(fighter.name() + " isn't fighting here.");
    fighter.remove(kmonster);
    return CommandResult<>::done();
}

}  // namespace MonsterCommands
