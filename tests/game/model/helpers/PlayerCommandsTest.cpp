/*
 * Runs the player's commands, from single taps to building, hiring, sailing and opening chests,
 * through one table and one test body. Each case prepares the world and runs a command in its run
 * function, which reduces the result to an Outcome: done or not, an amount, and the refusal text.
 * The test compares that with the expected values and then lets the case inspect what the command
 * left behind. The fixture puts the game's click rules on whatever is tapped and restores the
 * shared objects afterwards, so cases do not depend on their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/building/BuildingFixture.h"
#include "data/building/TestKinds.h"
#include "app/LangH.h"
#include "data/BagRewards.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NewGameBuild.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/ResVal.h"
#include "data/ShopCommands.h"
#include "data/building/AttrBStone.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/Kability.h"
#include "data/artifacts/KartifactClick.h"
#include "data/artifacts/KartifactPower.h"
#include "data/city/City.h"
#include "data/city/CityCommands.h"
#include "data/city/Kcity.h"
#include "data/commands/BuildCommands.h"
#include "data/daily/DailyReward.h"
#include "data/daily/DictDailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/daily/LevelBonusOffers.h"
#include "data/daily/ResetBonusOffers.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/StoneDrops.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/LootStoneMany.h"
#include "data/treasure/TreasureCommands.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerCommands.h"
#include "data/worker/WorkerType.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/PlatHelper.h"
#include "helpers/Taps.h"
#include "helpers/TimeHelper.h"
#include "helpers/Tutorial.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "support/CaseName.h"

namespace {

// What a command did, in one shape for the whole family: done (a tap counted), what it gained,
// the refusal it told the player.
struct Outcome {
    bool fDone = false;
    // What this measures is up to the case: an amount gained, a stock left over, a level or a
    // count of workers. The case's expected value has to be read together with its run function.
    double gained = 0;
    std::string stRefusal;
};

// A tap's progress and loot do not fit into an Outcome, so cases that care about them check the
// TapResult before converting it.
Outcome of(const TapResult& tap) { return {tap.fCounted, tap.gained(), tap.stRefusal}; }
// gained is read once the command has run.
template <class Changed, class Gained>
Outcome of(const CommandResult<Changed>& result, Gained gained) {
    // The result is already complete when this function is entered, so gained sees the world after
    // the command. The cast lets callers return int, unsigned or double alike.
    return {result.fDone, static_cast<double>(gained()), result.refusal};
}

// Fixture for the table's cases. The cases are lambdas outside the class, so the helpers they call
// are public here and the inherited ones are made public with using declarations.
class PlayerCommandsTest : public BuildingFixture {
public:
    using EconomyTest::fund;
    using EconomyTest::notices;
    using EconomyTest::told;
    using EconomyTest::tick;

protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Kbuildable::rg();
        // The fuel choice belongs to the player and is changed by the refinery cases, so it is
        // remembered here and put back in TearDown.
        fuelBefore = Player::inst().kresourceRefine;
        // Resources are shared objects that keep their click rules between tests. The previous
        // rules are stored in the same order as rgtapped, because TearDown pairs the two lists by
        // index.
        for (Kresource* kresource : rgtapped) {
            rgrulesBefore.push_back(kresource->getClickHelper());
            kresource->setClickHelper(ClickHelper::Game);
        }
        // With the tutorial on, its steps could interfere with ordinary taps. The one case about a
        // tutorial step starts it itself.
        Tutorial::fEnabled = false;
    }
    void TearDown() override {
        for (std::size_t i = 0; i < rgtapped.size(); ++i) rgtapped[i]->setClickHelper(rgrulesBefore[i]);
        Player::inst().kresourceRefine = fuelBefore;
        // Set by the case of the auto clicker's tap. Left on, it would mark the taps of later
        // tests as automatic.
        AutoClicker::fClickFrame = false;
        Tutorial::resetForTests();
        // The ships go while the world they belong to still stands, before the base class takes it
        // down. The build limits of the ship kinds are shared, so they are reset as well.
        ships.clear();
        for (Kship* kship : Kship::rg()) kship->resetMaxCanBuild();
        BuildingFixture::TearDown();
    }

public:
    bool fStepDone = false;  // the tutorial step a case waits on was done
    // A placed building of the kind, tapped under the game's click rules.
    Building& placed(Kbuildable& kind, bool fFinished = false) {
        Building& building = place(kind);
        // Unless it is finished, the building stays a construction site, which is what the cases
        // of Taps::build need. Refining needs a finished one.
        if (fFinished) building.autoComplete(1, true);
        building.setClickHelper(ClickHelper::Game);
        return building;
    }
    Ship& shipAt(Kship& kind) {
        // Ships are held by pointer, so the reference returned for a first ship stays valid when a
        // case asks for a second one.
        ships.push_back(std::make_unique<Ship>(kind, 0));
        ships.back()->autoComplete(1, true);
        ships.back()->setClickHelper(ClickHelper::Game);
        return *ships.back();
    }
    // A found city that far away buying Lumber for 9.
    static City& cityAt(double meters) {
        // A new city's record is taken as the pattern, then its id and prices are overwritten and
        // the city is created from it. That way a sale has a known result: 100 Lumber at 9 each
        // bring 900 coin.
        SaveObject record = City(Kcity::Basic, meters).getObjectSave();
        record["id"] = City::idCurrent;
        record["rgresval"] = SaveObject::array({{{"kresource", "Lumber"}, {"value", 9}}});
        // The list holds pointers, so the reference returned stays valid when another city is
        // added.
        Player::inst().rgcity.push_back(City::createFromObject(record));
        return *Player::inst().rgcity.back();
    }
    static bool fHeld(const City* city) {
        // Compares addresses without looking into the city, so the question can also be asked
        // about one that has already left the player.
        const auto& rg = Player::inst().rgcity;
        return std::any_of(rg.begin(), rg.end(), [city](const auto& held) { return held.get() == city; });
    }
    Kbuilding& kept(std::unique_ptr<Kbuilding> kind) {
        // The buildings placed refer to their kind, so the fixture owns the kinds made for a case.
        // They are released after TearDown, when the fixture itself is destroyed.
        kinds.push_back(std::move(kind));
        return *kinds.back();
    }
    // A flock of the size with no Wool left to take.
    static void shearFlockOf(double size) {
        // The size of the flock is set before what can still be taken from it, so the second value
        // is set against the new total.
        KresourceConfined::Wool.setValueCanHarvestTotal(size);
        KresourceConfined::Wool.setValueCanHarvest(0);
    }
    // The taps of a second used up.
    static void useUpTheSecond() {
        // The number of taps allowed per second depends on whether the platform is mobile, so the
        // limit is asked for and not written as a number. The next ordinary tap in the same second
        // is then over it.
        for (int i = 0; i < ClickHelper::cClickSecondMax(PlatHelper::fMobile()); ++i) ClickHelper::Game->onDoAction();
    }

    // The resources whose harvest taps must pass the real click rules. A case that taps another
    // resource under the cap has to add it here, or it keeps the rules the base fixture gave it.
    const std::vector<Kresource*> rgtapped{&KresourceSupply::Lumber, &KresourceConfined::Wool};
    std::vector<ClickHelper*> rgrulesBefore;
    std::vector<std::unique_ptr<Kbuilding>> kinds;
    std::vector<std::unique_ptr<Ship>> ships;
    Kresource* fuelBefore = nullptr;
};

// One player command: its setting and the command, what it must return (the refusal is read
// once the language is loaded) and what it must leave.
struct CommandCase {
    const char* name;
    // Prepares the world, runs the command and returns what it did. It may hold checks of its own
    // where the evidence is gone once the run is over, such as a local mine or a listener.
    std::function<Outcome(PlayerCommandsTest&)> run;
    bool fDone;
    double gained;
    // Left empty, it means that no refusal text may be given, even when fDone is false. A silent
    // refusal is written that way.
    std::function<std::string()> refusal = {};
    // Runs after the outcome has been compared, for effects on shared state. A few cases also use
    // it to clean up what they changed.
    std::function<void(PlayerCommandsTest&)> check = {};
};

// The table is built during static initialization, before a test has loaded the language.
// Returning a function puts off the lookup of the text until the comparison.
std::function<std::string()> said(std::string key) {
    return [key] { return LS(key); };
}

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class PlayerCommands : public PlayerCommandsTest, public testing::WithParamInterface<CommandCase> {};

double stoneCommonPower() { return Player::inst().getStoneValue(KstonePower::CommonPower); }

// A workshop of the events: 3 Stone make 1 Iron.
std::unique_ptr<Kbuilding> makeWorkshop() {
    Kbuilding::ensureCatalogue();
    std::vector<std::unique_ptr<BuildPhase>> levels;
    // One level with a single recipe. From 7 Stone one tap at multiplier 1 leaves 4 and makes 1
    // Iron, and with 2 Stone the recipe cannot run at all.
    levels.push_back(std::make_unique<BuildPhaseRefinery>(std::vector<std::shared_ptr<AttrB>>{},
                                                          std::vector<std::shared_ptr<AttrC>>{},
                                                          std::vector<ResVal>{{"Stone", 3}}, std::vector<ResVal>{{"Iron", 1}}));
    // The flag is raised only while the kind is constructed and then gets its earlier value back,
    // so kinds made elsewhere are not affected.
    const bool fOverride = Kspecialevent::fOverrideInit;
    Kspecialevent::fOverrideInit = true;
    auto kind = std::make_unique<Kbuilding>("Test Workshop", "kbuilding.farm", &Kbuildcat::Basic, 1, "Building", "",
                                            std::move(levels), Kbuildable::Rules{});
    Kspecialevent::fOverrideInit = fOverride;
    return kind;
}

// A kind whose one level stays busy, as a Library's research keeps it.
std::unique_ptr<Kbuilding> makeBusyKind() {
    // Reports itself busy from the start and for good, so the refusal can be tested without
    // starting and timing real research.
    struct BusyPhase : BuildPhase {
        using BuildPhase::BuildPhase;
        bool fBusy() const override { return true; }
    };
    Kbuilding::ensureCatalogue();
    std::vector<std::unique_ptr<BuildPhase>> levels;
    levels.push_back(std::make_unique<BusyPhase>(std::vector<std::shared_ptr<AttrB>>{}, std::vector<std::shared_ptr<AttrC>>{}));
    const bool fOverride = Kspecialevent::fOverrideInit;
    Kspecialevent::fOverrideInit = true;
    // Room for five is left on purpose: a second build is then refused because the level is busy
    // and not because the limit of the kind is reached.
    auto kind = std::make_unique<Kbuilding>("Test Study", "kbuilding.farm", &Kbuildcat::Basic, 1, "Building", "",
                                            std::move(levels), Kbuildable::Rules{.maxCanBuild = 5});
    Kspecialevent::fOverrideInit = fOverride;
    return kind;
}

// Each entry gives the name, the run function, then the expected fDone and gained, and optionally
// the refusal and the check. The lambdas capture nothing, so building the table touches no game
// state, and each test runs its entry on a freshly set up fixture.
const std::vector<CommandCase> cases{
    // Harvest.
    {"a harvest tap gains the mining multiplier with experience",
     [](PlayerCommandsTest&) {
         // One tap is worth the multiplier, so an empty stock goes from 0 to 3.
         Player::inst().setMultiplierMining(3);
         return of(Taps::harvest(KresourceSupply::Lumber, false));
     },
     true, 3, {},
     [](PlayerCommandsTest&) {
         EXPECT_NEAR(KresourceSupply::Lumber.getValue(), 3, 1e-9);
         EXPECT_GT(Kresource::Experience.getValue(), 0);
     }},
    {"a full supply refuses the harvest and says so",
     [](PlayerCommandsTest&) {
         auto& lumber = KresourceSupply::Lumber;
         // Filled to the very limit, so not even a part of the tap's worth finds room.
         lumber.setValue(lumber.valueMaxSupply());
         return of(Taps::harvest(lumber, false));
     },
     false, 0, [] { return LS("resource.supply.full", KresourceSupply::Lumber.getNameDisplay()); },
     [](PlayerCommandsTest& t) {
         EXPECT_EQ(t.notices(), std::vector<std::string>{LS("resource.supply.full", KresourceSupply::Lumber.getNameDisplay())});
     }},
    {"the auto clicker's tap on a full supply is refused silently",
     [](PlayerCommandsTest&) {
         auto& lumber = KresourceSupply::Lumber;
         lumber.setValue(lumber.valueMaxSupply());
         // The same full supply as in the case before, but within a frame of the auto clicker. The
         // tap is refused as well, yet without a text or a notice, since otherwise an idle player
         // would be told again and again.
         AutoClicker::fClickFrame = true;
         return of(Taps::harvest(lumber, true));
     },
     false, 0, {},
     [](PlayerCommandsTest& t) { EXPECT_TRUE(t.notices().empty()); }},
    {"a shorn flock gives nothing",
     [](PlayerCommandsTest&) {
         // Takes everything the flock has to give, so the tap that follows is refused for want of
         // wool and not for the click cap.
         KresourceConfined::Wool.harvestValue(KresourceConfined::Wool.getValueCanHarvest());
         return of(Taps::harvest(KresourceConfined::Wool, false));
     },
     false, 0},
    {"a tap past the second's cap gains nothing",
     [](PlayerCommandsTest&) {
         // The cap is used up before the tap, and the check then finds the Lumber stock still at
         // 0.
         PlayerCommandsTest::useUpTheSecond();
         return of(Taps::harvest(KresourceSupply::Lumber, false));
     },
     false, 0, {},
     [](PlayerCommandsTest&) { EXPECT_EQ(KresourceSupply::Lumber.getValue(), 0); }},

    // Refine.
    {"a refinery tap turns source and fuel into the product",
     [](PlayerCommandsTest& t) {
         Building& factory = t.placed(*Kbuilding::ClothFactory, true);
         Player::inst().kresourceRefine = &KresourceRefined::Oil;
         // At multiplier 1 the tap uses 1 Wool and 1 Oil and makes 2 Cloth, so both stocks go from
         // 10 to 9. The outcome reports the 2 Cloth.
         Player::inst().setMultiplierRefining(1);
         KresourceConfined::Wool.setValue(10);
         KresourceRefined::Oil.setValue(10);
         return of(Taps::refine(factory, factory.level(), false));
     },
     true, 2, {},
     [](PlayerCommandsTest&) {
         EXPECT_NEAR(KresourceConfined::Wool.getValue(), 9, 1e-9);
         EXPECT_NEAR(KresourceRefined::Oil.getValue(), 9, 1e-9);
         EXPECT_NEAR(KresourceRefined::Cloth.getValue(), 2, 1e-9);
     }},
    {"without fuel a refinery tap counts and makes nothing",
     [](PlayerCommandsTest& t) {
         Building& factory = t.placed(*Kbuilding::ClothFactory, true);
         // Coal is chosen as the fuel and none is provided. The tap still counts, unlike a recipe
         // short of an input, but the 10 Wool must be left untouched.
         Player::inst().kresourceRefine = &Kresource::Coal;
         KresourceConfined::Wool.setValue(10);
         return of(Taps::refine(factory, factory.level(), false));
     },
     true, 0, {},
     [](PlayerCommandsTest&) { EXPECT_NEAR(KresourceConfined::Wool.getValue(), 10, 1e-9); }},
    {"a recipe turns its inputs into its outputs",
     [](PlayerCommandsTest& t) {
         Building& workshop = t.placed(t.kept(makeWorkshop()), true);
         Player::inst().setMultiplierBuilding(1);
         // Two recipes' worth and one Stone over. One tap turns a single recipe, so 7 - 3 = 4
         // Stone stay.
         Kresource::Stone.setValue(7);
         return of(Taps::refine(workshop, workshop.level(), false));
     },
     true, 1, {},
     [](PlayerCommandsTest&) {
         EXPECT_NEAR(Kresource::Stone.getValue(), 4, 1e-9);
         EXPECT_NEAR(Kresource::Iron.getValue(), 1, 1e-9);
     }},
    {"a recipe tap past the second's cap turns nothing",
     [](PlayerCommandsTest& t) {
         Building& workshop = t.placed(t.kept(makeWorkshop()), true);
         Player::inst().setMultiplierBuilding(1);
         Kresource::Stone.setValue(7);
         // The inputs suffice here, so the cap is the one reason for the refusal, and neither
         // stock may move.
         PlayerCommandsTest::useUpTheSecond();
         return of(Taps::refine(workshop, workshop.level(), false));
     },
     false, 0, {},
     [](PlayerCommandsTest&) {
         EXPECT_NEAR(Kresource::Stone.getValue(), 7, 1e-9);
         EXPECT_NEAR(Kresource::Iron.getValue(), 0, 1e-9);
     }},
    {"a recipe short of an input is no tap at all",
     [](PlayerCommandsTest& t) {
         Building& workshop = t.placed(t.kept(makeWorkshop()), true);
         // One Stone short of the 3 the recipe takes.
         Kresource::Stone.setValue(2);
         const Outcome outcome = of(Taps::refine(workshop, workshop.level(), false));
         // The inputs are checked before the click rules are asked, so a tap that cannot work does
         // not use up any of the second's allowance.
         EXPECT_EQ(ClickHelper::Game->cclickSecond(), 0) << "the click rules never saw it";
         return outcome;
     },
     false, 0, {},
     [](PlayerCommandsTest&) { EXPECT_NEAR(Kresource::Stone.getValue(), 2, 1e-9); }},

    // Build.
    {"a construction tap pays the building multiplier's worth",
     [](PlayerCommandsTest& t) {
         Building& site = t.placed(t.kept(makeTestKind({{&Kresource::Stone, 10}})));
         Player::inst().setMultiplierBuilding(4);
         // The level costs 10 Stone, so a tap worth 4 fits whole and 100 - 4 = 96 are left. The
         // stock is far above the cost, which keeps the multiplier the only limit.
         Kresource::Stone.setValue(100);
         return of(Taps::build(site, false));
     },
     true, 4, {},
     [](PlayerCommandsTest&) { EXPECT_NEAR(Kresource::Stone.getValue(), 96, 1e-9); }},
    {"a construction tap without the resources says so",
     [](PlayerCommandsTest& t) { return of(Taps::build(t.placed(t.kept(makeTestKind({{&Kresource::Stone, 10}}))), false)); },
     false, 0, said("building.resources.out"),
     [](PlayerCommandsTest& t) { EXPECT_EQ(t.notices(), std::vector<std::string>{LS("building.resources.out")}); }},
    {"a workers-only site refuses a tap and tells why",
     [](PlayerCommandsTest& t) {
         Kbuildable::Rules rules;
         rules.fWorkerOnly = true;
         // The Stone is at hand, so the refusal must come from the workers-only rule and not from
         // missing resources.
         Kresource::Stone.setValue(100);
         return of(Taps::build(t.placed(t.kept(makeTestKind({{&Kresource::Stone, 10}}, rules))), false));
     },
     false, 0, said("building.workers.only")},
    {"a workers-only site ignores the auto clicker without a word",
     [](PlayerCommandsTest& t) {
         Kbuildable::Rules rules;
         rules.fWorkerOnly = true;
         return of(Taps::build(t.placed(t.kept(makeTestKind({{&Kresource::Stone, 10}}, rules))), true));
     },
     false, 0, {},
     [](PlayerCommandsTest& t) { EXPECT_TRUE(t.notices().empty()); }},

    // Mine.
    {"a mine tap mines the mining multiplier",
     [](PlayerCommandsTest&) {
         // The mine is local to the run function, so what is left in it is checked here, while the
         // coal gained is checked afterwards. Multiplier 5 takes 30 down to 25.
         Mine mine(Kmine::CoalMine, 30);
         mine.setClickHelper(ClickHelper::Game);
         Player::inst().setMultiplierMining(5);
         int cTap = 0;
         const Outcome outcome = of(Taps::mine(mine, false, cTap));
         EXPECT_NEAR(mine.getResourcesCurrent(), 25, 1e-9);
         return outcome;
     },
     true, 5, {},
     [](PlayerCommandsTest&) { EXPECT_NEAR(Kresource::Coal.getValue(), 5, 1e-9); }},
    {"the find-power step's tenth tap finds a power stone even past the cap",
     [](PlayerCommandsTest& test) {
         Mine mine(Kmine::CoalMine, 30);
         mine.setClickHelper(ClickHelper::Game);
         Player::inst().setMultiplierMining(3);
         // The cap is used up first to show that the tutorial's tap is not held back by it: the
         // result still counts and gains the multiplier's 3.
         PlayerCommandsTest::useUpTheSecond();
         Tutorial::start();
         Tutorial::setTutStep(TutStep::FindPower);
         // The step reports its completion through this listener. The flag lives in the fixture,
         // so the check can read it after the run.
         Tutorial::addEventListenerStepComplete(TutStep::FindPower, [&test] { test.fStepDone = true; });
         // One below the number the step asks for, which makes the next tap the one that finds the
         // stone.
         int cTap = Taps::cTapFindPower - 1;
         const TapResult tap = Taps::mine(mine, false, cTap);
         // The loot has to be inspected on the TapResult, because the conversion to an Outcome
         // drops it.
         EXPECT_NE(dynamic_cast<const LootStoneMany*>(tap.loot.get()), nullptr);
         return of(tap);
     },
     true, 3, {},
     [](PlayerCommandsTest& test) {
         EXPECT_NEAR(stoneCommonPower(), 1, 1e-9);
         EXPECT_TRUE(test.fStepDone) << "the step is done";
     }},
    {"an auto tap leaves a nearly empty mine",
     [](PlayerCommandsTest&) {
         // Half the amount below which an automatic tap leaves a mine alone. The refusal carries
         // no text.
         Mine mine(Kmine::CoalMine, Taps::cresourcesAutoMin / 2);
         mine.setClickHelper(ClickHelper::Game);
         int cTap = 0;
         return of(Taps::mine(mine, true, cTap));
     },
     false, 0},

    // Ships.
    {"a rowing tap moves a sailing ship on",
     [](PlayerCommandsTest& t) {
         Ship& ship = t.shipAt(*Kship::Knarr);
         KresourceSupply::Lumber.setValue(10);
         ship.addCargo(KresourceSupply::Lumber, 10);
         // The city lies far enough away that a single rowing tap cannot finish the voyage.
         EXPECT_TRUE(ship.setSail(PlayerCommandsTest::cityAt(1e6)).fDone);
         const TapResult tap = Taps::row(ship);
         // Rowing gains no resource, so gained stays 0 and the distance is reported as progress.
         // From a fresh start the two distances must both equal one click's worth.
         EXPECT_NEAR(tap.progress, ship.getMeterPerClick(), 1e-9);
         EXPECT_NEAR(ship.getMetersCurrentTravel(), ship.getMeterPerClick(), 1e-9);
         return of(tap);
     },
     true, 0},
    {"a sale pays the cargo into the sales total and tells the hub the prices",
     [](PlayerCommandsTest& t) {
         Ship& ship = t.shipAt(*Kship::Knarr);
         KresourceSupply::Lumber.setValue(100);
         ship.addCargo(KresourceSupply::Lumber, 100);
         EXPECT_TRUE(ship.setSail(PlayerCommandsTest::cityAt(10)).fDone);
         // Brings the voyage to its end without waiting for the time to pass, so the cargo can be
         // sold at once.
         ship.finishTrip(false);
         MpKresourceValue prices;
         // The prices are copied while the event is being delivered, so the comparison below does
         // not depend on the event's data living on.
         auto listening = Dispatcher::listen(hub::sellValue, [&prices](const EventData& data) { prices = *data.mpkresource_value; });
         // Measured after the ship has arrived and right before the sale, so the difference is the
         // sale alone: 100 Lumber at 9 coin make 900.
         const double before = KresourceRefined::Coin.getValue();
         const std::vector<Kresource*> sold = ship.sellCargo();
         EXPECT_EQ(sold, std::vector<Kresource*>{&KresourceSupply::Lumber});
         EXPECT_EQ(prices, (MpKresourceValue{{&KresourceSupply::Lumber, 9}}));
         EXPECT_TRUE(ship.fResting());
         return Outcome{true, KresourceRefined::Coin.getValue() - before, ""};
     },
     true, 900, {},
     [](PlayerCommandsTest&) { EXPECT_NEAR(Player::inst().coinSellGoodsTotal(), 900, 1e-9); }},

    {"cancelling a voyage brings the cargo home",
     [](PlayerCommandsTest& t) {
         Ship& ship = t.shipAt(*Kship::Knarr);
         KresourceSupply::Lumber.setValue(10);
         // The whole stock goes aboard, so the 10 Lumber read after the cancellation can only have
         // come back from the ship.
         ship.addCargo(KresourceSupply::Lumber, 10);
         EXPECT_TRUE(ship.setSail(PlayerCommandsTest::cityAt(1e6)).fDone);
         const CommandResult<> cancelled = ship.cancelVoyage();
         EXPECT_TRUE(ship.fResting());
         return of(cancelled, [] { return KresourceSupply::Lumber.getValue(); });
     },
     true, 10},
    {"a resting ship has no voyage to cancel",
     [](PlayerCommandsTest& t) { return of(t.shipAt(*Kship::Knarr).cancelVoyage(), [] { return 0; }); },
     false, 0, said("ship.refused.resting")},
    {"a cargo the city does not buy does not sail, and the player is told which",
     [](PlayerCommandsTest& t) {
         Ship& ship = t.shipAt(*Kship::Knarr);
         Kresource::Stone.setValue(10);
         // The test city buys Lumber and nothing else, so Stone is a cargo it refuses.
         ship.addCargo(Kresource::Stone, 10);
         const CommandResult<> sailed = ship.setSail(PlayerCommandsTest::cityAt(1e6));
         EXPECT_EQ(t.told->messages.back(), sailed.refusal);
         // The stock reads 10 after the refusal: no Stone is lost to a voyage that did not begin.
         return of(sailed, [] { return Kresource::Stone.getValue(); });
     },
     false, 10, [] { return LS("ship.city_not_buying", Kresource::Stone.getNameDisplay()); }},
    {"an arrived voyage is not cancelled: its outcome waits to be collected",
     [](PlayerCommandsTest& t) {
         Ship& ship = t.shipAt(*Kship::Knarr);
         KresourceSupply::Lumber.setValue(10);
         ship.addCargo(KresourceSupply::Lumber, 10);
         EXPECT_TRUE(ship.setSail(PlayerCommandsTest::cityAt(10)).fDone);
         // From here on the trip is finished but not collected. Cancelling must neither return the
         // cargo, so Lumber stays at 0, nor take away the finished state.
         ship.finishTrip(false);
         const CommandResult<> cancelled = ship.cancelVoyage();
         EXPECT_TRUE(ship.fTripFinished());
         return of(cancelled, [] { return KresourceSupply::Lumber.getValue(); });
     },
     false, 0, said("ship.refused.arrived")},

    // Chests and the Inn.
    {"a chest tap that may not break a lock counts and breaks none",
     [](PlayerCommandsTest&) {
         Treasure chest(Ktreasure::Silver);
         // Remembered before the tap, since the tap counts as done and only the unchanged number
         // of locks shows that none was broken.
         const int cLock = chest.getcLockCurrent();
         const TapResult tap = Taps::breakLock(chest, false);
         EXPECT_FALSE(tap.fLockBroken);
         EXPECT_EQ(chest.getcLockCurrent(), cLock);
         return of(tap);
     },
     true, 0},
    {"collecting the Inn turns its takings into coin",
     [](PlayerCommandsTest&) {
         KresourceConfined::InnCoin.setValueCanHarvest(40);
         // Read back after setting it, so the comparison below uses what the Inn really holds at
         // the moment of collecting.
         const double takings = KresourceConfined::InnCoin.getValueCanHarvest();
         const double before = KresourceRefined::Coin.getValue();
         const double collected = Taps::collectInn();
         EXPECT_NEAR(collected, takings, 1e-9);
         EXPECT_NEAR(KresourceConfined::InnCoin.getValueCanHarvest(), 0, 1e-9);
         return Outcome{true, KresourceRefined::Coin.getValue() - before, ""};
     },
     true, 40},

    // Building.
    {"building an open kind places it at its first level",
     [](PlayerCommandsTest& t) {
         // A kind without costs or rules, so nothing but the command itself decides the result.
         // The amount reported is the number of buildings the player then has.
         Kbuilding& kind = t.kept(makeTestKind({}));
         const CommandResult<Building*> built = BuildCommands::build(kind, 0);
         EXPECT_TRUE(built.fDone && &built.changed->getKbuildable() == &kind);
         return Outcome{built.fDone, static_cast<double>(Player::inst().rgbuilding.size()), built.refusal};
     },
     true, 1},
    {"building a kind still locked is refused with the lock's reason",
     [](PlayerCommandsTest& t) {
         Kbuilding& kind = t.kept(makeTestKind({}));
         // Locks the first level for want of a blueprint. The refusal must give this reason, and
         // no building may be added.
         kind.getBuildPhaseAt(0)->setBlueprintLockedNow(true);
         const CommandResult<Building*> built = BuildCommands::build(kind, 0);
         return Outcome{built.fDone, static_cast<double>(Player::inst().rgbuilding.size()), built.refusal};
     },
     false, 0, said("buildphase.locked.blueprint")},
    {"building past the most allowed is refused",
     [](PlayerCommandsTest& t) {
         Kbuilding& kind = t.kept(makeTestKind({}, {.maxCanBuild = 2}));
         // Both are finished at once. Buildings of the same kind share one entry in the player's
         // list, so after two builds the list has size 1 and that entry counts 2 complete.
         for (int i = 0; i < 2; ++i) BuildCommands::build(kind, 0).changed->autoComplete(1, true);
         const CommandResult<Building*> built = BuildCommands::build(kind, 0);
         return Outcome{built.fDone, static_cast<double>(Player::inst().rgbuilding.size()), built.refusal};
     },
     false, 1, said("buildingdesc.max_built"),
     [](PlayerCommandsTest&) { EXPECT_EQ(Player::inst().rgbuilding.front()->getCComplete(), 2); }},
    {"building while the kind's level is busy researching is refused",
     [](PlayerCommandsTest& t) {
         Kbuilding& kind = t.kept(makeBusyKind());
         // The first build is accepted and leaves the kind's level busy. The second must be
         // refused with the list still at one entry.
         BuildCommands::build(kind, 0);
         const CommandResult<Building*> built = BuildCommands::build(kind, 0);
         return Outcome{built.fDone, static_cast<double>(Player::inst().rgbuilding.size()), built.refusal};
     },
     false, 1, said("buildingdesc.research_running")},
    {"upgrading what is no ship is refused at its level",
     [](PlayerCommandsTest& t) {
         Building& building = t.placed(t.kept(makeTestKind({})), true);
         const CommandResult<> upgraded = BuildCommands::upgrade(building);
         // The refusal must come before anything is changed, or the building would be left as an
         // unfinished site.
         EXPECT_TRUE(building.fPhaseFinished()) << "left finished";
         return Outcome{upgraded.fDone, static_cast<double>(building.level()), upgraded.refusal};
     },
     false, 0, said("buildingdesc.max_level")},
    {"upgrading a finished ship starts its next level",
     [](PlayerCommandsTest& t) {
         Ship& ship = t.shipAt(*Kship::Knarr);
         const CommandResult<> upgraded = BuildCommands::upgrade(ship);
         // An accepted upgrade moves the ship from level 0 to level 1 at once, and that new level
         // is then under construction.
         EXPECT_FALSE(ship.fPhaseFinished());
         return Outcome{upgraded.fDone, static_cast<double>(ship.level()), upgraded.refusal};
     },
     true, 1},

    // Workers.
    {"hiring on a mine without a second's coin is refused as on any job",
     [](PlayerCommandsTest& t) {
         // No coin, but population for the worker, so the missing pay is the only reason to
         // refuse.
         t.fund(0, 50);
         const auto mine = Mine::getRandom(10'000, 10'800'000);
         const CommandResult<> hired = WorkerCommands::hire(*mine);
         return Outcome{hired.fDone, static_cast<double>(mine->getCWorker()), hired.refusal};
     },
     false, 0, said("worker.error_coin")},
    {"hiring puts a paid worker on the job",
     [](PlayerCommandsTest& t) {
         t.fund(1000, 50);
         // Braced initializers are evaluated from left to right, so the worker count is read after
         // the hiring.
         return Outcome{WorkerCommands::hire(Kresource::Stone).fDone, static_cast<double>(Kresource::Stone.getCWorker()), ""};
     },
     true, 1},
    {"hiring without a second's coin is refused with the reason, told as a notice too",
     [](PlayerCommandsTest& t) {
         t.fund(0, 50);
         const CommandResult<> hired = WorkerCommands::hire(Kresource::Stone);
         // The same text must reach the player as the one notice and the caller as the refusal.
         EXPECT_EQ(t.notices(), std::vector<std::string>{hired.refusal});
         return Outcome{hired.fDone, 0, hired.refusal};
     },
     false, 0, said("worker.error_coin")},
    {"a press in the workers menu is reported as managed there, refused or not",
     [](PlayerCommandsTest& t) {
         t.fund(0, 50);
         std::vector<const Workable*> heard;
         auto listening = Dispatcher::listen(hub::workerManage, [&heard](const EventData& data) { heard.push_back(data.workable); });
         // The flag marks a press in the workers menu. Without coin the hiring is refused and
         // there is no worker to dismiss, yet both presses are reported. The third call lacks the
         // flag and is not, so the list holds two entries.
         WorkerCommands::hire(Kresource::Stone, true);
         WorkerCommands::dismiss(Kresource::Stone, true);
         WorkerCommands::hire(Kresource::Stone);
         EXPECT_EQ(heard, (std::vector<const Workable*>{&Kresource::Stone, &Kresource::Stone}));
         return Outcome{};
     },
     false, 0},
    {"dismissing takes the last worker off, and nothing from an empty job",
     [](PlayerCommandsTest& t) {
         t.fund(1000, 50);
         WorkerCommands::hire(Kresource::Stone);
         // The one worker leaves here, so the second dismissal meets an empty job and is refused
         // with the count still at 0.
         EXPECT_TRUE(WorkerCommands::dismiss(Kresource::Stone).fDone);
         return of(WorkerCommands::dismiss(Kresource::Stone), [&] { return Kresource::Stone.getCWorker(); });
     },
     false, 0, said("worker.refused.none")},

    {"buying back the worker levels takes the gems and resets every kind",
     [](PlayerCommandsTest& t) {
         t.fund(1000, 50);
         // Raises the kind from level 1 to 2, so the reset to 1 can be seen.
         Kworker::Miner.workerType().levelup();
         EXPECT_TRUE(WorkerCommands::hire(KresourceSupply::Lumber).fDone);
         // Exactly the price, which must be enough and leaves 0 gems.
         Player::inst().addStone(KstoneOther::Gem, 15, false);
         return of(WorkerCommands::buyBackLevels(15), [&] { return Player::inst().cGem(); });
     },
     true, 0, {},
     [](PlayerCommandsTest&) {
         EXPECT_EQ(Kworker::Miner.workerType().level, 1);
         EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), 0U) << "every worker left its job";
     }},
    {"buying back the worker levels short of gems changes nothing",
     [](PlayerCommandsTest&) {
         Kworker::Miner.workerType().levelup();
         // One gem short of the price. The gems stay at 14 and the level at 2, so the price is
         // checked before anything is taken or reset.
         Player::inst().addStone(KstoneOther::Gem, 14, false);
         return of(WorkerCommands::buyBackLevels(15), [&] { return Player::inst().cGem(); });
     },
     false, 14, said("worker_levelup.gems_short"),
     [](PlayerCommandsTest&) { EXPECT_EQ(Kworker::Miner.workerType().level, 2); }},

    // Spending worker level-ups.
    {"spending level-ups levels the kind up, takes its workers off their jobs and empties the pool by as many",
     [](PlayerCommandsTest& t) {
         t.fund(1e6, 1e6);
         // Spending 10 of 12 leaves 2 in the pool and takes the kind from level 1 to 11.
         Player::inst().addLevelupWork(12);
         EXPECT_TRUE(WorkerCommands::hire(KresourceSupply::Lumber).fDone);
         // True because a worker of this kind is on a job. Once the level-up has sent the worker
         // off, the same question is answered with false.
         EXPECT_TRUE(WorkerCommands::fLevelupDismisses(Kworker::Miner)) << "the player is asked first";
         return of(WorkerCommands::spendLevelups(Kworker::Miner, 10), [&] { return Player::inst().cLevelupWork(); });
     },
     true, 2, {},
     [](PlayerCommandsTest&) {
         EXPECT_EQ(Kworker::Miner.workerType().level, 11);
         EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), 0U);
         EXPECT_FALSE(WorkerCommands::fLevelupDismisses(Kworker::Miner));
     }},
    {"level-ups spent elsewhere while the player was asked are refused with the reason",
     [](PlayerCommandsTest& t) {
         t.fund(1e6, 1e6);
         Player::inst().addLevelupWork(1);
         EXPECT_TRUE(WorkerCommands::hire(KresourceSupply::Lumber).fDone);
         // Plays the moment between the question and the answer: the level-up is allowed, then the
         // pool is emptied, then the player agrees. spendLevelups therefore has to check again,
         // and a refusal must come before the workers are dismissed.
         EXPECT_EQ(WorkerCommands::levelupRefusal(Kworker::Miner, 1), "") << "allowed when asked";
         EXPECT_TRUE(Player::inst().removeLevelupWork(1));
         return of(WorkerCommands::spendLevelups(Kworker::Miner, 1), [&] { return Kworker::Miner.workerType().level; });
     },
     false, 1, said("worker_levelup.error_pool"),
     [](PlayerCommandsTest&) { EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), 1U) << "the workers stay on their jobs"; }},
    {"a level-up one worker could not find the population for is refused",
     [](PlayerCommandsTest& t) {
         // Plenty of coin and a full pool but no population, so a single worker of the new level
         // could not be hired. The pool must keep its 100.
         t.fund(1e6, 0);
         Player::inst().addLevelupWork(100);
         return of(WorkerCommands::spendLevelups(Kworker::Miner, 100), [&] { return Player::inst().cLevelupWork(); });
     },
     false, 100, said("worker_levelup.error_population"),
     [](PlayerCommandsTest&) { EXPECT_EQ(Kworker::Miner.workerType().level, 1); }},
    {"a level-up whose worker the coin held would not pay for a minute is refused",
     [](PlayerCommandsTest& t) {
         WorkerType& miner = Kworker::Miner.workerType();
         t.fund(0, 1e6);
         // One percent less than the coin needed to pay one worker of the next level for the time
         // the command demands. Population is ample, so the refusal can only be about coin.
         KresourceRefined::Coin.setValue(miner.getDcoinNextLevel(1) * WorkerCommands::secondsCoinHeld * 0.99);
         Player::inst().addLevelupWork(1);
         return of(WorkerCommands::spendLevelups(Kworker::Miner, 1), [&] { return Player::inst().cLevelupWork(); });
     },
     false, 1, said("worker_levelup.error_coin")},

    // Opening a chest.
    {"a chest without locks leaves the player, counts as opened and its loot is theirs",
     [](PlayerCommandsTest&) {
         Player& player = Player::inst();
         player.fNewLevelSystem = true;
         // The second argument is the number of locks; with 0 the chest can be opened right away.
         player.rgtreasure.push_back(std::make_unique<Treasure>(Ktreasure::Silver, 0));
         const auto opened = TreasureCommands::open(*player.rgtreasure.back());
         // The chest leaves the player as it opens, so its loot is handed over in the result.
         EXPECT_FALSE(opened.changed.rgloot.empty());
         return of(opened, [&] { return player.cTreasureOpened(); });
     },
     true, 1, {},
     [](PlayerCommandsTest&) {
         EXPECT_TRUE(Player::inst().rgtreasure.empty());
         EXPECT_GT(Kresource::Experience.getValue(), 0) << "the chest's experience is granted with it";
     }},
    {"a chest with a lock shut stays shut",
     [](PlayerCommandsTest&) {
         Player& player = Player::inst();
         // A single lock is enough to refuse. The chest must stay in the list and the count of
         // opened chests at 0.
         player.rgtreasure.push_back(std::make_unique<Treasure>(Ktreasure::Silver, 1));
         return of(TreasureCommands::open(*player.rgtreasure.back()), [&] { return player.cTreasureOpened(); });
     },
     false, 0, said("treasure.refused.locked"),
     [](PlayerCommandsTest&) { EXPECT_EQ(Player::inst().rgtreasure.size(), 1U); }},
    {"a chest that is not the player's opens nothing",
     [](PlayerCommandsTest&) {
         // Without locks but never given to the player, so being held is the one condition it
         // fails.
         Treasure chest(Ktreasure::Gold, 0);
         return of(TreasureCommands::open(chest), [&] { return Player::inst().cTreasureOpened(); });
     },
     false, 0, said("treasure.refused.not_held")},
    {"a Treasure stone opens a locked chest for one stone",
     [](PlayerCommandsTest&) {
         Player& player = Player::inst();
         // Two stones are given so that the 1 left shows exactly one was used.
         player.addStone(KstoneOther::Treasure, 2, false);
         player.rgtreasure.push_back(std::make_unique<Treasure>(Ktreasure::Gold));
         const auto opened = TreasureCommands::openWithStone(*player.rgtreasure.back());
         return of(opened, [&] { return player.getStoneValue(KstoneOther::Treasure); });
     },
     true, 1, {},
     [](PlayerCommandsTest&) {
         EXPECT_TRUE(Player::inst().rgtreasure.empty());
         EXPECT_EQ(Player::inst().cTreasureOpened(), 1);
     }},
    {"without a Treasure stone the chest keeps its locks",
     [](PlayerCommandsTest&) {
         Player& player = Player::inst();
         player.rgtreasure.push_back(std::make_unique<Treasure>(Ktreasure::Gold));
         const auto opened = TreasureCommands::openWithStone(*player.rgtreasure.back());
         // A refused chest is still in the list, so its locks can be read there. They must be as
         // many as a new chest has.
         return of(opened, [&] { return player.rgtreasure.back()->getcLockCurrent(); });
     },
     false, Ktreasure::cLock, [] { return std::string(Kstone::stNotHeld); },
     [](PlayerCommandsTest&) { EXPECT_EQ(Player::inst().cTreasureOpened(), 0); }},

    // Plundering a city.
    {"a plundered city leaves the player for a Gem stone and turns its ships back with word of each",
     [](PlayerCommandsTest& t) {
         Kability::CityPlunder.unlock();
         City& city = PlayerCommandsTest::cityAt(5000);
         // A second city with its own ship shows that the recall touches ships bound for the
         // plundered city and no others.
         City& other = PlayerCommandsTest::cityAt(9000);
         Ship& bound = t.shipAt(*Kship::Knarr);
         Ship& elsewhere = t.shipAt(*Kship::Knarr);
         // Enough for both cargoes of 10, since each ship needs something the cities buy before it
         // may sail.
         KresourceSupply::Lumber.setValue(20);
         bound.addCargo(KresourceSupply::Lumber, 10);
         elsewhere.addCargo(KresourceSupply::Lumber, 10);
         EXPECT_TRUE(bound.setSail(city).fDone);
         EXPECT_TRUE(elsewhere.setSail(other).fDone);
         int cHeard = 0;
         // The city tells its own listeners that it is going, which is how a screen showing it
         // would learn of it. It must do so once.
         plat::ScopedListener going(city.events(), plat::events::kComplete, [&cHeard](plat::Event&) { ++cHeard; });
         const CommandResult<CityCommands::Recalled> plundered = CityCommands::plunder(city);
         EXPECT_EQ(cHeard, 1) << "its screen hears it go";
         // The result carries one message for each ship turned back. The ship sailing to the other
         // city gets none.
         EXPECT_EQ(plundered.changed,
                   std::vector<std::string>{"Your " + bound.getNameFull() +
                                            " has cancelled its trip to this City and all Resources have been returned."});
         // One ship is home again and the other still under way. The player loses the first city,
         // keeps the second and receives one Gem.
         EXPECT_TRUE(bound.fResting());
         EXPECT_TRUE(elsewhere.fShipping());
         EXPECT_FALSE(PlayerCommandsTest::fHeld(&city));
         EXPECT_TRUE(PlayerCommandsTest::fHeld(&other));
         return Outcome{plundered.fDone, static_cast<double>(Player::inst().cGem()), ""};
     },
     true, 1},
    {"a city is not plundered before the ability",
     [](PlayerCommandsTest&) {
         // The city is the player's, so the missing ability alone is the reason. The city stays
         // and no Gem is given.
         City& city = PlayerCommandsTest::cityAt(5000);
         const CommandResult<CityCommands::Recalled> plundered = CityCommands::plunder(city);
         EXPECT_TRUE(PlayerCommandsTest::fHeld(&city));
         return Outcome{plundered.fDone, static_cast<double>(Player::inst().cGem()), plundered.refusal};
     },
     false, 0, said("city.refused.plunder_locked")},
    {"a city that is not the player's is not plundered",
     [](PlayerCommandsTest&) {
         Kability::CityPlunder.unlock();
         // The ability is there this time, but the city was never added to the player's list.
         City stranger(Kcity::Basic, 5000);
         const CommandResult<CityCommands::Recalled> plundered = CityCommands::plunder(stranger);
         return Outcome{plundered.fDone, static_cast<double>(Player::inst().cGem()), plundered.refusal};
     },
     false, 0, said("city.refused.not_held")},

    // Choosing a reward.
    {"a chosen level reward spends the bonus and grants the picks",
     [](PlayerCommandsTest&) {
         Player& player = Player::inst();
         player.addLevelBonus(5);
         LevelBonus& bonus = *player.rglevelbonus.back();
         // The picks are handed over directly, without drawing an offer first, which makes the
         // reward a known 3 gems.
         const CommandResult<> paid = LevelBonusOffers::collect(bonus, {std::make_shared<AttrBStone>(KstoneOther::Gem, 3)});
         EXPECT_TRUE(player.rglevelbonus.empty());
         return of(paid, [&] { return player.cGem(); });
     },
     true, 3},
    {"a level reward chosen twice pays once",
     [](PlayerCommandsTest&) {
         Player& player = Player::inst();
         player.addLevelBonus(5);
         LevelBonus& bonus = *player.rglevelbonus.back();
         const LevelBonusOffers::RgAttrB picks{std::make_shared<AttrBStone>(KstoneOther::Gem, 3)};
         EXPECT_TRUE(LevelBonusOffers::collect(bonus, picks).fDone);
         return of(LevelBonusOffers::collect(bonus, picks), [&] { return player.cGem(); });
     },
     false, 3, said("level_bonus.refused.spent")},
    {"a reset bonus picked spends one bonus and grants the pick",
     [](PlayerCommandsTest&) {
         Player& player = Player::inst();
         // Two bonuses are pending, so the test can tell spending one from clearing them all.
         player.cResetBonus = 2;
         const CommandResult<> paid = ResetBonusOffers::collect(std::make_shared<AttrBStone>(KstoneOther::Gem, 2));
         EXPECT_EQ(player.cResetBonus, 1);
         return of(paid, [&] { return player.cGem(); });
     },
     true, 2},
    {"without a reset bonus pending a pick grants nothing",
     [](PlayerCommandsTest&) {
         return of(ResetBonusOffers::collect(std::make_shared<AttrBStone>(KstoneOther::Gem, 2)), [&] { return Player::inst().cGem(); });
     },
     false, 0, said("reset_bonus.refused.none")},

    // Stones dropped on a scene.
    {"the Sheep stone refills the flock for one stone",
     [](PlayerCommandsTest&) {
         auto& wool = KresourceConfined::Wool;
         PlayerCommandsTest::shearFlockOf(10);
         Player::inst().addStone(KstoneOther::Sheep, 2, false);
         const CommandResult<> used = StoneDrops::sheep();
         // The world runs one step before the flock is read, and it must then be full.
         PlayerCommandsTest::tick();
         EXPECT_NEAR(wool.getValueCanHarvest(), wool.getValueCanHarvestTotal(), 1e-9);
         return of(used, [] { return Player::inst().getStoneValue(KstoneOther::Sheep); });
     },
     true, 1},
    {"the Sheep stone on a full flock is kept",
     [](PlayerCommandsTest&) {
         PlayerCommandsTest::shearFlockOf(10);
         // Undoes the shearing. A stone that would have no effect must be refused before it is
         // spent, so the count stays 1.
         KresourceConfined::Wool.setValueCanHarvest(10);
         Player::inst().addStone(KstoneOther::Sheep, 1, false);
         return of(StoneDrops::sheep(), [] { return Player::inst().getStoneValue(KstoneOther::Sheep); });
     },
     false, 1, said("stone.refused.flock_full")},
    {"without a Sheep stone the flock stays shorn",
     [](PlayerCommandsTest&) {
         auto& wool = KresourceConfined::Wool;
         PlayerCommandsTest::shearFlockOf(10);
         // No stone was added, so the refusal is about the missing stone and the wool that can be
         // taken stays at 0.
         return of(StoneDrops::sheep(), [&wool] { return wool.getValueCanHarvest(); });
     },
     false, 0, [] { return std::string(Kstone::stNotHeld); }},
    {"the City stone redraws a new city's prices for one stone",
     [](PlayerCommandsTest&) {
         Player::inst().addStone(KstoneOther::City, 1, false);
         // Twice the smallest distance at which the stone works. The single stone is used up,
         // which leaves 0.
         return of(StoneDrops::city(PlayerCommandsTest::cityAt(2 * StoneDrops::metersCityStoneMin)),
                   [] { return Player::inst().getStoneValue(KstoneOther::City); });
     },
     true, 0},
    {"the City stone does not work on a city near home and is kept",
     [](PlayerCommandsTest&) {
         Player::inst().addStone(KstoneOther::City, 1, false);
         // Half the smallest distance, so the stone must be refused and stay with the player.
         return of(StoneDrops::city(PlayerCommandsTest::cityAt(StoneDrops::metersCityStoneMin / 2)),
                   [] { return Player::inst().getStoneValue(KstoneOther::City); });
     },
     false, 1, [] { return std::string(StoneDrops::stCityLocked); }},

    // The New Game+ stone.
    {"the New Game+ round without its stone is refused by the stone",
     [](PlayerCommandsTest& t) {
         const CommandResult<> result = NewGameBuild::buy(NewGameBuild::price());
         // Searched for among all messages, since it need not be the last one the player is told.
         EXPECT_NE(std::find(t.told->messages.begin(), t.told->messages.end(), "Error: Trying to use a stone you don't have"),
                   t.told->messages.end());
         return of(result, [&] { return 0; });
     },
     false, 0, [] { return std::string("Error: Trying to use a stone you don't have"); },
     [](PlayerCommandsTest&) { EXPECT_TRUE(Player::inst().rgbuilding.empty()); }},
    {"the New Game+ round names the first resource short of the price and takes nothing",
     [](PlayerCommandsTest& t) {
         const double price = NewGameBuild::price();
         // Everything charged is held at twice the price, then Cloth alone is lowered. Exactly one
         // price of Cloth is already refused, so that amount is not enough for this round.
         for (Kresource* kresource : NewGameBuild::rgkresourceCharged()) kresource->setValue(2 * price);
         KresourceRefined::Cloth.setValue(price);
         Player::inst().addStone(KstoneOther::NewGameBuild, 1, false);
         const CommandResult<> result = NewGameBuild::buy(price);
         EXPECT_EQ(t.told->messages.back(), result.refusal);
         // Lumber started at twice the price, so a difference of 0 shows that nothing was taken
         // before the shortage was noticed.
         return of(result, [&] { return KresourceSupply::Lumber.getValue() - 2 * price; });
     },
     false, 0, [] { return "Sorry, you don't currently have enough " + KresourceRefined::Cloth.getNameDisplay(); },
     [](PlayerCommandsTest&) { EXPECT_EQ(NewGamePlus::iNewGamePlus, 0); }},

    // What a bag's reveal adds.
    {"the Gem Scales add the bag's missing gems for one use",
     [](PlayerCommandsTest&) {
         KartifactClick::Gem_Scales.setCollected(true);
         // Remembered because the number of uses is set by collecting the artifact. Adding the
         // gems must take one use, whatever the number of gems.
         const int usesBefore = KartifactClick::Gem_Scales.cUse();
         const CommandResult<> used = BagRewards::useGemScales(3);
         EXPECT_EQ(KartifactClick::Gem_Scales.cUse(), usesBefore - 1);
         // The artifact is shared, so it is reset here, after its uses have been compared.
         KartifactClick::Gem_Scales.reset();
         return of(used, [] { return Player::inst().cGem(); });
     },
     true, 3},
    {"the Gem Scales not owned add nothing",
     [](PlayerCommandsTest&) { return of(BagRewards::useGemScales(3), [] { return Player::inst().cGem(); }); },
     false, 0, said("bag.refused.gem_scales")},
    {"the Crown comes once",
     [](PlayerCommandsTest&) {
         EXPECT_TRUE(BagRewards::collectCrown().fDone);
         const CommandResult<> again = BagRewards::collectCrown();
         // The Crown is a shared object too. Without the reset it would still count as owned in
         // the tests that follow.
         KartifactPower::Crown.reset();
         return of(again, [] { return 0; });
     },
     false, 0, said("bag.refused.crown")},

    // Offers and reports.
    {"the starter pack stays shut during an event",
     [](PlayerCommandsTest&) {
         // The running event is global state. It is set just for this one call and cleared before
         // the outcome is built.
         Kspecialevent::current = &Kspecialevent::Halloween;
         const CommandResult<> opened = ShopCommands::openStarterPack();
         Kspecialevent::current = nullptr;
         return of(opened, [] { return 0; });
     },
     false, 0, said("shop.refused.starter_event"),
     [](PlayerCommandsTest&) { EXPECT_EQ(Player::inst().timeleftStarterPack, nullptr); }},
    {"a look at the shop's offers is reported",
     [](PlayerCommandsTest&) {
         int cHeard = 0;
         // The listener stays registered while it is in scope, so the count covers just this
         // command.
         auto listening = Dispatcher::listen(hub::clickMoreGems, [&cHeard](const EventData&) { ++cHeard; });
         return of(ShopCommands::lookAtOffers(), [&cHeard] { return cHeard; });
     },
     true, 1},

    // The daily stone's Power Up.
    {"a daily stone powered up is a level higher and hides for the day",
     [](PlayerCommandsTest&) {
         // A day at noon, whose rest the powered stone hides for.
         TimeHelper::setDateServer(1'709'812'800'000.0);
         Player::inst().addDailyRewardLevel(3, false, false);
         DailyReward& stone = *Player::inst().rgdailyreward.back();
         const CommandResult<> powered = DictDailyReward::powerUp(stone);
         // The second attempt on the same day is refused. The level reported at the end is
         // therefore 4, one above the 3 it started with, and not 5.
         EXPECT_FALSE(DictDailyReward::powerUp(stone).fDone) << "once a day";
         return of(powered, [&stone] { return stone.levelCurrent(); });
     },
     true, 4, {},
     [](PlayerCommandsTest&) {
         // The stone and the fixed date would carry over into other tests, so both are removed
         // once the result has been compared.
         Player::inst().rgdailyreward.clear();
         TimeHelper::resetForTests();
     }},
    {"a daily stone at its highest level is not powered up",
     [](PlayerCommandsTest&) {
         // Starts at the top, so the expected level is the same constant and a rise past it would
         // show.
         Player::inst().addDailyRewardLevel(DailyReward::levelMax, false, false);
         DailyReward& stone = *Player::inst().rgdailyreward.back();
         return of(DictDailyReward::powerUp(stone), [&stone] { return stone.levelCurrent(); });
     },
     false, DailyReward::levelMax, said("daily.refused.level_max"),
     [](PlayerCommandsTest&) { Player::inst().rgdailyreward.clear(); }},

    // The workers menu's Remove All.
    {"removing all workers takes every job's workers off",
     [](PlayerCommandsTest& t) {
         t.fund(1000, 50);
         // The second worker goes to a construction site and the first to a resource, so the
         // command has to reach both sorts of job.
         Building& site = t.placed(t.kept(makeTestKind({{&Kresource::Stone, 10}})));
         Kresource::Stone.setValue(10);
         EXPECT_TRUE(WorkerCommands::hire(KresourceSupply::Lumber).fDone);
         EXPECT_TRUE(WorkerCommands::hire(site).fDone);
         // The sum of both counts must be 0, so a worker left on either job fails the case.
         return of(WorkerCommands::dismissAll(), [&site] { return KresourceSupply::Lumber.getCWorker() + site.getCWorker(); });
     },
     true, 0},
    {"removing all workers with none on a job is refused",
     [](PlayerCommandsTest&) { return of(WorkerCommands::dismissAll(), [] { return 0; }); },
     false, 0, said("worker.refused.none_all")},

    // A ship's upgrade given up.
    {"cancelling a ship's upgrade gives back what was paid",
     [](PlayerCommandsTest& t) {
         Ship& ship = t.shipAt(*Kship::Knarr);
         t.fund(1e6, 1e6);
         EXPECT_TRUE(BuildCommands::upgrade(ship).fDone);
         // Taken after the upgrade has begun and before any progress is paid for, so the
         // difference read at the end covers the payment and its return. A result of 0 means that
         // all the Lumber came back.
         const double lumber = KresourceSupply::Lumber.getValue();
         ship.addBuildProgress(10, false, &KresourceSupply::Lumber);
         const CommandResult<> cancelled = BuildCommands::cancelUpgrade(ship);
         // Giving up the upgrade leads back to the finished earlier level, not to an unfinished
         // one.
         EXPECT_EQ(ship.level(), 0);
         EXPECT_TRUE(ship.fPhaseFinished());
         return of(cancelled, [lumber] { return KresourceSupply::Lumber.getValue() - lumber; });
     },
     true, 0},
    {"cancelling a ship's finished level is refused and keeps it",
     [](PlayerCommandsTest& t) {
         Ship& ship = t.shipAt(*Kship::Knarr);
         // The ship is finished and no upgrade is running. The command must not take this for an
         // upgrade to undo, so level 0 stays.
         return of(BuildCommands::cancelUpgrade(ship), [&ship] { return ship.level(); });
     },
     false, 0, said("building.refused.no_upgrade")},
    {"a chest revealed from a chest is reported, other loot is not",
     [](PlayerCommandsTest&) {
         int cHeard = 0;
         auto listening = Dispatcher::listen(hub::treasureInTreasure, [&cHeard](const EventData&) { ++cHeard; });
         // Two pieces of loot are reported, a chest and a stone. The count must be 1, so the stone
         // raises no event.
         Treasure::reportRevealed(Treasure(Ktreasure::Silver));
         Treasure::reportRevealed(LootStoneMany(KstonePower::CommonPower, 1));
         return Outcome{cHeard == 1, static_cast<double>(cHeard), ""};
     },
     true, 1},
    {"a research reward seen is reported with the hint of another Library",
     [](PlayerCommandsTest& t) {
         int cHeard = 0;
         auto listening = Dispatcher::listen(hub::libraryResearch, [&cHeard](const EventData&) { ++cHeard; });
         BuildPhaseResearch::acknowledgeReward();
         // The command refuses nothing here. The refusal field carries the last notice so that the
         // table can compare the hint's text.
         return Outcome{cHeard == 1, 0, t.notices().empty() ? "" : t.notices().back()};
     },
     true, 0, said("research.another_library")},
};

}  // namespace

TEST_P(PlayerCommands, ReturnWhatTheyDidAndLeaveItDone) {
    const CommandCase& c = GetParam();
    // The command has to run first: the refusal text is looked up and the check made against the
    // state it leaves. The check runs even if a comparison above it failed, because EXPECT does
    // not stop the test, and so the cleaning up in some checks still happens.
    const Outcome outcome = c.run(*this);
    EXPECT_EQ(outcome.fDone, c.fDone);
    EXPECT_NEAR(outcome.gained, c.gained, 1e-9);
    EXPECT_EQ(outcome.stRefusal, c.refusal ? c.refusal() : std::string());
    if (c.check) c.check(*this);
}

// The case names are sentences with spaces and punctuation, which GoogleTest does not accept in a
// test's name, so they pass through caseName. Names must also be distinct, because two cases may
// not share one test name.
INSTANTIATE_TEST_SUITE_P(EveryCommand, PlayerCommands, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<CommandCase>& param) { return caseName(param.param.name); });
