/*
 * Turns a tap on a resource, building, mine, ship or treasure lock into its effect on the game and
 * reports it in a TapResult. A tap first passes the target's own conditions, then the click rules,
 * and only a counted one moves resources or progress. Conditions that fail early return before the
 * rules see the tap, so it is not counted. Collecting the inn's takings is the exception: it
 * bypasses the click rules and returns a plain amount.
 */
#include "helpers/Taps.h"

#include <algorithm>
#include <cmath>

#include "app/LangH.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/ResVal.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "data/mine/Mine.h"
#include "data/ship/Ship.h"
#include "data/stones/KstonePower.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/LootStoneMany.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/Event.h"
#include "helpers/EventStrings.h"
#include "helpers/HubEvent.h"
#include "helpers/PlayerNotices.h"
#include "helpers/Tutorial.h"
#include "platform/core/RandomSource.h"
#include "special/Kspecialevent.h"

namespace {

// The refusal as a bottom notice about the job, unless it is a repeat the player did not make.
TapResult refuse(const std::string& text, bool fSilent, const Workable* workable = nullptr) {
    // A silent refusal carries no text either, so it looks to the caller like a tap that did
    // nothing.
    if (fSilent) return {};
    PlayerNotices::get().bottomNotice(text, false, workable);
    TapResult refused;
    refused.stRefusal = text;
    return refused;
}

// The click rules' verdict on one tap, read before the next tap reuses the result object.
TapResult counted(const ClickResult& result) {
    TapResult tap;
    tap.fCounted = result.fSuccess();
    tap.loot = result.loot();
    tap.cRepeatFloatTween = result.cRepeatFloatTween();
    return tap;
}

// Checks all inputs before the click rules and takes them only after a counted tap, so a recipe
// short of one input takes none of the others. The event multiplier scales both sides: at 2, an
// input of 3 costs 6 and an output of 1 asks for 2.
TapResult refineRecipe(Building& building, const BuildPhaseRefinery& phase) {
    const double m = Kspecialevent::getMultiplierBuilding();
    for (const ResVal& from : phase.rgresvalFrom) {
        const Kresource* input = Kresource::fromName(from.stkresource);
        if (!input || input->getValue() < from.value * m) return {};
    }
    // A tap the click rules refuse turns nothing, as on every other scene.
    ClickHelper* rules = building.getClickHelper();
    if (!rules) return {};
    TapResult tap = counted(rules->onDoAction());
    if (!tap.fCounted) return tap;
    // The lookup needs no null check here, as the first loop has already returned on an unknown
    // input.
    for (const ResVal& from : phase.rgresvalFrom) Kresource::fromName(from.stkresource)->subtractValue(from.value * m);
    for (const ResVal& to : phase.rgresvalTo) {
        if (Kresource* output = Kresource::fromName(to.stkresource)) tap.rggain.push_back({output, output->harvestValue(to.value * m)});
    }
    return tap;
}

}  // namespace

// Adds up the amounts whatever their resource, since a recipe can yield several; 0 when nothing
// was gained.
double TapResult::gained() const {
    double sum = 0;
    for (const Gain& gain : rggain) sum += gain.value;
    return sum;
}

TapResult Taps::harvest(Kresource& kresource, bool fAuto) {
    if (auto* confined = dynamic_cast<KresourceConfined*>(&kresource)) {
        // The regeneration timer is stopped even when the tap then finds less than 1 to harvest.
        confined->disableRegenTimer();
        if (confined->getValueCanHarvest() < 1) {
            // An automatic tap on an empty resource switches the auto clicker off, so it does not
            // go on tapping for nothing.
            if (fAuto) AutoClicker::deactivate();
            return {};
        }
    }
    if (auto* supply = dynamic_cast<KresourceSupply*>(&kresource); supply && supply->getValue() >= supply->valueMaxSupply())
        return refuse(LS("resource.supply.full", supply->getNameDisplay()), AutoClicker::fClickFrame);
    ClickHelper* rules = kresource.getClickHelper();
    if (!rules) return {};
    TapResult tap = counted(rules->onDoAction());
    if (!tap.fCounted) return tap;
    Dispatcher::dispatch(hub::clickObject, {.workable = &kresource});
    const double gained = kresource.harvestValue(Kspecialevent::getMultiplierMining());
    // The tap still counts and keeps its loot, but it brings no XP and no gain entry.
    if (gained == 0) return tap;
    rules->addXP(gained);
    tap.rggain.push_back({&kresource, gained});
    return tap;
}

TapResult Taps::refine(Building& building, int level, bool fAuto) {
    // A recipe phase at this level replaces the plain source-to-product refining below.
    if (const auto* phase = dynamic_cast<const BuildPhaseRefinery*>(building.getBuildPhaseCurrent(level)))
        return refineRecipe(building, *phase);
    Kresource* product = building.getKresourceRefined();
    Kresource* source = building.getKresourceRefinedFrom();
    if (!product || !source) return {};
    const auto* refined = dynamic_cast<const KresourceRefined*>(product);
    if (fAuto && refined && refined->fWorkerOnly()) return {};
    // A ratio below 1 means several products from one source, otherwise several sources for one
    // product: 0.25 takes 1 and makes 4, while 3 takes 3 and makes 1.
    const double r = building.getRatioRefined();
    const double cHarvest = r < 1 ? 1 / r : 1;
    const double cSubtract = r < 1 ? 1 : r;
    ClickHelper* rules = building.getClickHelper();
    if (!rules) return {};
    TapResult tap = counted(rules->onDoAction());
    if (!tap.fCounted) return tap;
    Dispatcher::dispatch(hub::clickObject, {.workable = product});
    Kresource& fuel = *Player::inst().kresourceRefine;
    // Too little source is found only after the click rules, so such a tap still counts and may
    // bring loot.
    if (source->getValue() < cSubtract) return tap;
    // Each unit made takes its share of source and fuel, so no more is made than they allow.
    const double n = std::min({Player::inst().multiplierRefining(), fuel.getValue(), std::floor(source->getValue() / cSubtract)});
    // With ratio 3, multiplier 5, fuel 3.5 and source 10, n is min(5, 3.5, 3) = 3: it takes 9
    // source and 3 fuel and asks for 3 products. Only the source share is rounded down, so scarce
    // fuel can make n a fraction.
    source->subtractValue(n * cSubtract);
    fuel.subtractValue(n);
    const double added = product->harvestValue(n * cHarvest);
    tap.rggain.push_back({product, added});
    rules->addXP(added);
    return tap;
}

// Levels paid by multiplier or stones skip the resource check. For the others, a building that can
// take nothing more is either finished here, left alone, or refused for lack of resources; none of
// these counts as a tap.
TapResult Taps::build(Building& building, bool fAuto) {
    if (building.fWorkerOnly()) return refuse(LS("building.workers.only"), fAuto, &building);
    const bool fPaidOtherwise = building.fHasMultiplierCost() || building.fHasStoneCost();
    if (!building.fCanAdd() && !fPaidOtherwise) {
        if (building.fPercentCompleted()) {
            if (!building.fPhaseFinished()) building.finishBuild();
            return {};
        }
        if (building.fPhaseFinished()) return {};
        return refuse(LS("building.resources.out"), AutoClicker::fClickFrame, &building);
    }
    ClickHelper* rules = building.getClickHelper();
    if (!rules) return {};
    TapResult tap = counted(rules->onDoAction());
    if (!tap.fCounted) return tap;
    Dispatcher::dispatch(hub::clickObject, {.workable = &building});
    // Taken before the payment, which finishes such a level and may move the building on.
    const AttrCMultiplier* attrcMultiplier = building.getAttrCMultiplier();
    const std::string stCost = attrcMultiplier ? attrcMultiplier->getStringPercent() : std::string();
    tap.progress = building.addBuildProgress(Kspecialevent::getMultiplierBuilding());
    // Progress above 0 is reported as a gain when the building names the resource; without
    // progress the result carries the percent text taken earlier, empty if the level has no
    // multiplier.
    if (tap.progress > 0) {
        if (building.kresourceLastAdded) tap.rggain.push_back({building.kresourceLastAdded, tap.progress});
    } else {
        tap.stCostPercent = stCost;
    }
    return tap;
}

// The caller keeps the tap counter, which shares its name with the class constant it is compared
// to and rises only during the FindPower step. Automatic taps stop once fewer than
// cresourcesAutoMin are left, while the player can go on to the last one.
TapResult Taps::mine(Mine& mine, bool fAuto, int& cTapFindPower) {
    const double left = mine.getResourcesCurrent();
    if (mine.fDepleted() || left <= 0 || (fAuto && left < cresourcesAutoMin)) return {};
    ClickHelper* rules = mine.getClickHelper();
    if (!rules) return {};
    // Held by reference, because the tutorial may overwrite the result with a success and its
    // stone before counted() reads it.
    ClickResult& result = rules->onDoAction();
    // The first game's tenth tap here always finds its first power stone, counted or not.
    if (Tutorial::getTutStep() == TutStep::FindPower && ++cTapFindPower == Taps::cTapFindPower) {
        result.setData(true, std::make_shared<LootStoneMany>(KstonePower::CommonPower, 1));
        Tutorial::dispatchEventStepDone(TutStep::FindPower);
    }
    TapResult tap = counted(result);
    if (!tap.fCounted) return tap;
    Dispatcher::dispatch(hub::clickObject, {.workable = &mine});
    const double gained = mine.harvest(Player::inst().multiplierMining());
    mine.events().dispatchEventWith(std::string(EventStrings::UPDATE_TIME_LEFT));
    rules->addXP(gained);
    tap.rggain.push_back({&mine.getKresource(), gained});
    return tap;
}

// Rowing yields no resource: the outcome stands in progress and the gain list stays empty.
TapResult Taps::row(Ship& ship) {
    ClickHelper* rules = ship.getClickHelper();
    if (!rules) return {};
    TapResult tap = counted(rules->onDoAction(1, false));
    if (!tap.fCounted) return tap;
    Dispatcher::dispatch(hub::clickObject, {.workable = &ship});
    Player::inst().addClickShip();
    tap.progress = ship.addProgress(ship.getMeterPerClick(), true);
    return tap;
}

// Uses the game-wide click rules instead of a target's own. With fCanBreak false the tap still
// counts and can bring loot, but no random number is drawn and the lock holds. At a chance of
// 0.25, a draw of 0.1 breaks it and 0.3 does not.
TapResult Taps::breakLock(Treasure& treasure, bool fCanBreak) {
    if (!ClickHelper::Game) return {};
    ClickResult& result = ClickHelper::Game->onDoAction(1, true);
    TapResult tap = counted(result);
    if (!tap.fCounted) return tap;
    Dispatcher::dispatch(hub::clickObject, {.clickresult = &result});
    if (fCanBreak && plat::RandomSource::unit() < treasure.getPercentBreakLock()) {
        treasure.removeLock();
        tap.fLockBroken = true;
    }
    return tap;
}

double Taps::collectInn() {
    KresourceConfined& takings = KresourceConfined::InnCoin;
    // Read once, so the coin added, the amount taken from the inn and the value returned are the
    // same figure. Unlike harvest, there is no minimum of 1 here.
    const double value = takings.getValueCanHarvest();
    KresourceRefined::Coin.addValueDirect(value);
    takings.harvestValue(value);
    return value;
}
