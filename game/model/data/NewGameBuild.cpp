/*
 * Turns one use of a stone into a finished round. buy checks its conditions, charges the listed
 * resources, runs buildRound, and only then advances the new game plus level and triggers the
 * stone. buildRound can also run alone and charges nothing: it completes missing building levels
 * of the current tier, then sees to the ships, and turns both cost totals into experience. The
 * advance has to come after the building, because buildRound picks its kinds by the level that is
 * current when it starts.
 */
#include "data/NewGameBuild.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/LangH.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/building/PlaceBuilding.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"

namespace {

// Compares the original kind, so the plus copies of these two are skipped as well. buildRound
// unhides a kind before it asks this, so they still become visible.
bool fNeverBuilt(const Kbuildable& kbuildable) {
    const Kbuildable* original = kbuildable.getKbuildableOriginal();
    return original == Kbuilding::WholeCity || original == Kbuilding::PaperMill;
}

// buildRound calls this before it compares tiers, so phases of other plus levels are marked too.
void markSeen(BuildPhase& phase) {
    phase.setBlueprintLockedNow(false);
    phase.fBlueprintUnlockedSeen = true;
    phase.fBuildingUnlockedSeen = true;
    phase.setFSecret(false);
}

// Experience is twice the tally: costs adding up to 500 give 1000. On the old level system, or
// while ClickHelper::Game is null, the tally is dropped.
void addExperience(double tally) {
    if (Player::inst().fNewLevelSystem && ClickHelper::Game) ClickHelper::Game->addXP(2 * tally);
}

}  // namespace

double NewGameBuild::price() {
    const Player& player = Player::inst();
    // At level 0 with divisor 0 the exponent is 2, so the price is 10^8 × 6,760,000 = 6.76 ×
    // 10^14. Each step of the divisor takes one factor of 2600 off again.
    const double exponent = NewGamePlus::iNewGamePlus + 2 - player.cDivisor();
    return std::min(100'000'000 * std::pow(2600.0, exponent), std::numeric_limits<double>::max());
}

std::vector<Kresource*> NewGameBuild::rgkresourceCharged() {
    std::vector<Kresource*> list;
    for (Kresource* kresource : Kresource::rgMenu())
        if (kresource != &KresourceConfined::InnCoin) list.push_back(kresource);
    return list;
}

CommandResult<> NewGameBuild::buy(double cost, const std::function<void()>& onPaid) {
    // Every condition before anything is taken: a refusal leaves the resources, the buildings
    // and the stone as they were.
    const auto refused = [](std::string text) {
        // Shown before the move below; after it, text would no longer hold the message.
        PlayerNotices::get().message(text);
        return CommandResult<>::refused(std::move(text));
    };
    if (Player::inst().getStoneValue(KstoneOther::NewGameBuild) <= 0) return refused(Kstone::stNotHeld);
    // Asked ahead of fCanAddNewGamePlus, which posts its own notice for a full window. This way
    // the player gets one notice, and a refusal on the next line can only mean the top level.
    if (NewGamePlus::fWindowFull()) return refused(LS("ngp.window_full"));
    if (!NewGamePlus::fCanAddNewGamePlus()) return refused(LS("ngp.level_max"));
    const std::vector<Kresource*> charged = rgkresourceCharged();
    // The value has to exceed the cost: at a cost of 100, holding 100 is refused and holding 101
    // pays.
    for (Kresource* kresource : charged)
        if (kresource->getValue() <= cost) return refused("Sorry, you don't currently have enough " + kresource->getNameDisplay());
    for (Kresource* kresource : charged) kresource->subtractValue(cost);
    if (onPaid) onPaid();
    buildRound();
    // The stone is triggered only when the level really advanced.
    if (NewGamePlus::addNewGamePlus(true)) KstoneOther::NewGameBuild.trigger();
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}

void NewGameBuild::buildRound() {
    Player& player = Player::inst();
    const int iNGP = player.iNewGamePlus();
    double tally = 0;
    // Benefits may register kinds or ships while the lists are walked: walk copies.
    const std::vector<Kbuilding*> rgkbuilding = Kbuilding::rg();
    for (Kbuilding* kbuilding : rgkbuilding) {
        kbuilding->setHidden(false);
        if (fNeverBuilt(*kbuilding)) continue;
        for (int i = 0; i < kbuilding->levelMax; ++i) {
            if (BuildPhase* phase = kbuilding->getBuildPhaseAt(i)) markSeen(*phase);
            // Only levels of the current tier without a finished building go on; a building merely
            // begun counts as 0 here.
            if (kbuilding->iPlus() != iNGP || player.cKbuildableComplete(*kbuilding, i) != 0) continue;
            // The Mysterium's benefit is the next new game plus, which the callers start themselves
            // once the whole tier stands.
            const bool fTrigger = kbuilding->getKbuildableOriginal() != Kbuilding::Mysterium;
            // One already begun is finished rather than joined by another: a research level never
            // finishes this way, and each run would otherwise add one more unfinished Library.
            Building* begun = player.findBuilding(*kbuilding, i);
            (begun ? *begun : placeBuilding(*kbuilding, i)).autoComplete(1, true, fTrigger);
            tally += kbuilding->getCTotalResource(i);
        }
    }
    addExperience(tally);

    // Cleared so the building costs, already paid out as experience, are not counted a second time
    // with the ships.
    tally = 0;
    for (Kship* kship : Kship::rg())
        if (player.cKbuildableComplete(*kship, 0) == 0) placeBuilding(*kship, 0).autoComplete(1, true, true);
    // Copied after the loop above, so ships placed there are raised too.
    for (Building* ship : std::vector<Building*>(player.rgship)) {
        ship->debugUpgrade();
        const Kbuildable& kship = ship->getKbuildable();
        // A ship kind's levels run on through the tiers: with levelMax 5 at plus level 2, the
        // costs of levels 10 to 14 are added.
        for (int j = 0; j < kship.levelMax; ++j) tally += kship.getCTotalResource(iNGP * kship.levelMax + j);
    }
    addExperience(tally);
}
