/*
 * Runs the game's commands one by one against a guest's store and checks that a command which is
 * done changes the stored save, while a refused one leaves it as it was. Each row of the table
 * gives a setting, a command, the answer expected and, where needed, a check of the state
 * afterwards. The single test at the end plays a row: it prepares the setting, saves it, keeps the
 * stored text, runs the command and compares. Rows work on the shared player and on static game
 * state, so whatever they change must be undone in TearDown or in the row itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "data/PlayerFixture.h"
#include "data/building/TestKinds.h"
#include "data/Gconst.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/ShopCommands.h"
#include "data/artifacts/KartifactPower.h"
#include "data/avatar/Kavatar.h"
#include "data/commands/AccountCommands.h"
#include "data/commands/BuildCommands.h"
#include "data/Kability.h"
#include "data/NewGameBuild.h"
#include "data/NewGamePlus.h"
#include "data/building/AttrBStone.h"
#include "data/building/PlaceBuilding.h"
#include "data/city/City.h"
#include "data/city/CityCommands.h"
#include "data/city/Kcity.h"
#include "data/daily/DailyReward.h"
#include "data/daily/DictDailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/daily/LevelBonusOffers.h"
#include "data/daily/ResetBonusOffers.h"
#include "data/mine/Kmine.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/ship/ShipCommands.h"
#include "data/stones/StoneDrops.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/TreasureCommands.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "data/mine/Mine.h"
#include "data/stones/Kstone.h"
#include "data/worker/WorkerCommands.h"
#include "helpers/SaveHelper.h"
#include "helpers/SheepPen.h"
#include "helpers/TimeHelper.h"
#include "support/CaseName.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"

namespace {

// A guest's game saving to a store of its own.
class CommandSavesTest : public PlayerTest {
protected:
    // The base set-up comes first, then the fixed server date, then the store. If there is no
    // local save, the assertion here is fatal and googletest skips the test body, though TearDown
    // still runs.
    void SetUp() override {
        PlayerTest::SetUp();
        TimeHelper::setDateServer(dateNoon);
        connectGuestSaves(folder.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    // Undoes what rows leave on the shared player and in static state, before the base class takes
    // down its own part. The buildings are emptied here while the test kinds, which are members of
    // the fixture, still exist. A new row that changes other shared state needs its own clean-up,
    // here or in its check.
    void TearDown() override {
        SheepHerding::resetForTests();
        Player::inst().timeleftStarterPack.reset();
        Player::inst().fSeenStarterPack = false;
        SaveHelper::clearForTests();
        Player::inst().fUpsellBattleSeen = false;
        Player::inst().rgbuilding.clear();
        PlayerTest::TearDown();
    }

public:
    // Public, like the members below, because the rows' lambdas reach them from outside the class.
    // Divided by the 86'400'000 milliseconds of a day it gives 19'789.5, and the half day is the
    // noon of its name.
    static constexpr double dateNoon = 1'709'812'800'000.0;
    using EconomyTest::fund;
    // Owns the kinds a row makes in prepare, so that they are still alive when run uses them and
    // until the fixture is destroyed.
    std::vector<std::unique_ptr<Kbuilding>> kinds;
    // Null until the test body fills it, which happens before prepare, so both prepare and run may
    // use it.
    std::unique_ptr<Mine> mine;
    // A finished ship, resting.
    Ship& ship() {
        auto& ship = static_cast<Ship&>(placeBuilding(*Kship::Knarr, 0));
        // Finishes the construction. The row about cancelling a first construction calls
        // placeBuilding without this step to get an unfinished ship.
        ship.autoComplete(1, true);
        return ship;
    }
    // A finished ship under way to a found city with one unit aboard of a good it buys.
    Ship& sailing() {
        Ship& sailing = ship();
        City& city = City::makeFound(Kcity::Basic, 600);
        // Prefers Lumber and otherwise takes the first good the city buys. The test for an empty
        // list guards front(), which is undefined on an empty vector. The cast gives both branches
        // the same type, so that the reference binds to the good itself.
        Kresource& good = city.fBuys(KresourceSupply::Lumber) || city.rgkresource().empty()
                              ? static_cast<Kresource&>(KresourceSupply::Lumber)
                              : *city.rgkresource().front();
        // Raises the stock by one first, so that there is a unit to load.
        good.setValue(good.getValue() + 1);
        sailing.addCargo(good, 1);
        // EXPECT and not ASSERT, because googletest's fatal assertions can only be used in
        // functions that return void.
        EXPECT_TRUE(sailing.setSail(city).fDone);
        return sailing;
    }

private:
    // Destroyed with the fixture, after TearDown has cleared the save helper, so the folder
    // outlasts the use of the store in it.
    testsupport::TempDir folder;
};

// A command of the game after its setting, what it must answer and whether the stored save must
// have changed with it.
struct SaveCase {
    const char* name;
    // May be left empty when the row needs no setting, as the test body looks before it calls.
    std::function<void(CommandSavesTest&)> prepare;
    // Called without such a look, so each row must give one: an empty std::function would throw.
    // It returns the command's own answer, which is compared with fDone.
    std::function<bool(CommandSavesTest&)> run;
    bool fDone;
    // Compared with whether the stored text differs before and after run. In each row of the table
    // it equals fDone.
    bool fSaved;
    // Runs last, after the stored text has been compared, so it may also put shared state back.
    // The default lets a row leave it out.
    std::function<void(CommandSavesTest&)> check = {};
};

// Lets googletest show the row's name in a failure where it would otherwise print the raw bytes of
// the struct.
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// Kept apart from CommandSavesTest because the rows' functions take that class as their argument,
// so it has to be declared before SaveCase, and SaveCase before this one.
class CommandSaves : public CommandSavesTest, public testing::WithParamInterface<SaveCase> {};

// Many commands have two rows, one where they go through and one where they are refused. The rows
// hold only names, flags and lambdas, so building the table does not touch the game.
const std::vector<SaveCase> cases{
    {"the gem bar's stone is saved with the bar started again", {},
     [](CommandSavesTest&) { return ShopCommands::collectGemBar().fDone; },
     true, true,
     [](CommandSavesTest&) {
         // The single stone shows that the bar paid once, and the full tick count that it was
         // started again.
         EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 1);
         EXPECT_EQ(Player::inst().dtickGem, Gconst::dtickGemFull);
     }},
    {"the gem bar's stone waits while a save lock holds and saves nothing", {},
     [](CommandSavesTest&) {
         // Locked inside run and not in prepare, because the test body saves between the two and
         // that save is the one compared against.
         SaveHelper::addSaveLock("reset");
         const bool fDone = ShopCommands::collectGemBar().fDone;
         // Released before the answer is returned, so that the lock does not reach the rows that
         // follow.
         SaveHelper::removeSaveLock("reset");
         return fDone;
     },
     false, false, [](CommandSavesTest&) { EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 0); }},
    {"the Battleship's offer seen is saved", {},
     [](CommandSavesTest&) { return ShopCommands::seeBattleshipUpsell().fDone && Player::inst().fUpsellBattleSeen; },
     true, true},
    {"the Battleship's offer seen again saves nothing", [](CommandSavesTest&) { Player::inst().fUpsellBattleSeen = true; },
     [](CommandSavesTest&) { return ShopCommands::seeBattleshipUpsell().fDone; },
     false, false},
    {"the Starter Pack offered is saved with its hours", {},
     [](CommandSavesTest&) { return ShopCommands::openStarterPack().fDone; },
     true, true, [](CommandSavesTest&) { EXPECT_NE(Player::inst().timeleftStarterPack, nullptr); }},
    {"the Starter Pack offered again does not begin its hours again and saves nothing",
     [](CommandSavesTest&) { ASSERT_TRUE(ShopCommands::openStarterPack().fDone); },
     [](CommandSavesTest&) { return ShopCommands::openStarterPack().fDone; },
     false, false},
    {"a herded sheep's coins are saved with them", {},
     [](CommandSavesTest&) { return SheepHerding::herd(5).fDone; },
     true, true, [](CommandSavesTest&) { EXPECT_EQ(KresourceRefined::Coin.getValue(), 5); }},
    {"a sheep herded past the run's coins pays and saves nothing",
     [](CommandSavesTest&) { ASSERT_TRUE(SheepHerding::herd(SheepHerding::ccoinRunMax).fDone); },
     [](CommandSavesTest&) { return SheepHerding::herd(5).fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_EQ(KresourceRefined::Coin.getValue(), SheepHerding::ccoinRunMax); }},
    {"a daily stone collected is saved gone with its rewards",
     [](CommandSavesTest&) { Player::inst().addDailyRewardLevel(3, false, false); },
     [](CommandSavesTest&) { return DictDailyReward::collect(*Player::inst().rgdailyreward.back()).fDone; },
     true, true, [](CommandSavesTest&) { EXPECT_TRUE(Player::inst().rgdailyreward.empty()); }},
    {"a daily stone not held gives and saves nothing", {},
     [](CommandSavesTest&) {
         // Lives only in this lambda and is never added to the player's rewards, which is why
         // collecting it must be refused.
         DailyReward notHeld(3);
         return DictDailyReward::collect(notHeld).fDone;
     },
     false, false},
    {"a Sailing stone on a ship under way is saved spent",
     [](CommandSavesTest& t) {
         // prepare hands nothing over to run, which finds the ship again as the first of the
         // player's ships.
         Player::inst().addStone(KstoneOther::Sailing, 1, false, false);
         t.sailing();
     },
     [](CommandSavesTest&) { return ShipCommands::useSailingStone(*dynamic_cast<Ship*>(Player::inst().rgship.front())).fDone; },
     true, true, [](CommandSavesTest&) { EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Sailing), 0); }},
    {"a Sailing stone on a resting ship is kept and saves nothing",
     [](CommandSavesTest& t) {
         // The same stone as in the row above, but with a ship at rest, so only the ship's state
         // can explain that the stone is kept.
         Player::inst().addStone(KstoneOther::Sailing, 1, false, false);
         t.ship();
     },
     [](CommandSavesTest&) { return ShipCommands::useSailingStone(*dynamic_cast<Ship*>(Player::inst().rgship.front())).fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Sailing), 1); }},
    {"a log-out given up keeps the player the account's and saves nothing",
     [](CommandSavesTest&) { Player::inst().fLoggedIn = true; },
     [](CommandSavesTest&) { return AccountCommands::finishLogout(false).fDone; },
     false, false,
     [](CommandSavesTest&) {
         EXPECT_TRUE(Player::inst().fLoggedIn);
         // prepare set this flag on the shared player and TearDown above does not touch it, so the
         // row puts it back itself.
         Player::inst().fLoggedIn = false;
     }},
    {"recruiting the advisor before she is offered saves nothing", {},
     [](CommandSavesTest&) { return Kavatar::A.buy().fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_FALSE(Kavatar::A.fCollected()); }},
    {"the plunder's parting gift before every kind is found saves nothing", {},
     [](CommandSavesTest&) { return Ship::collectPartingGift().fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_FALSE(KartifactPower::Lockpick.fCollected()); }},
    {"cancelling a first construction is refused and saves nothing", {},
     [](CommandSavesTest&) { return BuildCommands::cancelUpgrade(placeBuilding(*Kship::Knarr, 0)).fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_EQ(Player::inst().rgship.size(), 1U); }},
    {"a mine stone used is saved with the mine's new kind",
     [](CommandSavesTest&) { Player::inst().addStone(KstoneOther::Mine, 1, false, false); },
     [](CommandSavesTest& t) { return t.mine->useStone(KstoneOther::Mine).fDone; },
     true, true, [](CommandSavesTest&) { EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Mine), 0); }},
    {"a mine stone not held changes and saves nothing", {},
     [](CommandSavesTest& t) {
         // Kept inside run because check is only called afterwards and could not know the earlier
         // kind. Kinds are compared by address.
         const Kmine* before = &t.mine->kmine();
         const bool fUsed = t.mine->useStone(KstoneOther::Mine).fDone;
         EXPECT_EQ(&t.mine->kmine(), before);
         return fUsed;
     },
     false, false},
    {"a build refused by its lock places and saves nothing",
     [](CommandSavesTest& t) {
         // Stored in the fixture because a local kind would be gone by the time run builds from
         // it.
         t.kinds.push_back(makeTestKind({}));
         t.kinds.back()->getBuildPhaseAt(0)->setBlueprintLockedNow(true);
     },
     [](CommandSavesTest& t) { return BuildCommands::build(*t.kinds.back(), 0).fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_TRUE(Player::inst().rgbuilding.empty()); }},
    {"a hire refused for its coin saves nothing", [](CommandSavesTest& t) { t.fund(0, 50); },
     [](CommandSavesTest& t) { return WorkerCommands::hire(*t.mine).fDone; },
     false, false, [](CommandSavesTest& t) { EXPECT_EQ(t.mine->getCWorker(), 0U); }},
    {"a plundered city's Gem stone is saved with its going", [](CommandSavesTest&) {
         // The next plunder row leaves this out, and there the city must still be in the player's
         // list afterwards.
         Kability::CityPlunder.unlock();
         City::makeFound(Kcity::Basic, 600);
     },
     [](CommandSavesTest&) { return CityCommands::plunder(*Player::inst().rgcity.front()).fDone; },
     true, true, [](CommandSavesTest&) { EXPECT_TRUE(Player::inst().rgcity.empty()); }},
    {"a plunder before the ability saves nothing", [](CommandSavesTest&) { City::makeFound(Kcity::Basic, 600); },
     [](CommandSavesTest&) { return CityCommands::plunder(*Player::inst().rgcity.front()).fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_EQ(Player::inst().rgcity.size(), 1U); }},
    {"an opened chest is saved gone with its loot the player's",
     [](CommandSavesTest&) { Player::inst().addTreasure(std::make_unique<Treasure>(Ktreasure::Silver, 0)); },
     [](CommandSavesTest&) { return TreasureCommands::open(*Player::inst().rgtreasure.front()).fDone; },
     true, true, [](CommandSavesTest&) { EXPECT_TRUE(Player::inst().rgtreasure.empty()); }},
    {"a chest without the Treasure stone stays shut and saves nothing",
     [](CommandSavesTest&) { Player::inst().addTreasure(std::make_unique<Treasure>(Ktreasure::Gold)); },
     [](CommandSavesTest&) { return TreasureCommands::openWithStone(*Player::inst().rgtreasure.front()).fDone; },
     false, false},
    {"a chosen level reward is saved spent with its picks", [](CommandSavesTest&) { Player::inst().addLevelBonus(5); },
     [](CommandSavesTest&) {
         // Takes the last bonus in the list, the one prepare has just added.
         return LevelBonusOffers::collect(*Player::inst().rglevelbonus.back(), {std::make_shared<AttrBStone>(KstoneOther::Gem, 3)}).fDone;
     },
     true, true},
    {"a reset reward without a bonus pending saves nothing", {},
     [](CommandSavesTest&) { return ResetBonusOffers::collect(std::make_shared<AttrBStone>(KstoneOther::Gem, 2)).fDone; },
     false, false},
    {"spent worker level-ups are saved with the level",
     [](CommandSavesTest& t) {
         // Funds the player well, so that the outcome does not hang on the cost. Two level-ups are
         // then spent, and the level 3 expected below means the miner starts at 1.
         t.fund(1e6, 1e6);
         Player::inst().addLevelupWork(2);
     },
     [](CommandSavesTest&) { return WorkerCommands::spendLevelups(Kworker::Miner, 2).fDone; },
     true, true, [](CommandSavesTest&) { EXPECT_EQ(Kworker::Miner.workerType().level, 3); }},
    {"worker levels bought back are saved without the gems",
     [](CommandSavesTest&) { Player::inst().addStone(KstoneOther::Gem, WorkerCommands::cGemBuyBack, false, false); },
     [](CommandSavesTest&) { return WorkerCommands::buyBackLevels(WorkerCommands::cGemBuyBack).fDone; },
     true, true},
    {"a New Game+ round paid is saved with the next level and the stone used",
     [](CommandSavesTest&) {
         // Gives twice the price of each charged resource. The amount is worked out from price()
         // when the row runs, so it follows a change of price.
         for (Kresource* kresource : NewGameBuild::rgkresourceCharged()) kresource->setValue(2 * NewGameBuild::price());
         Player::inst().addStone(KstoneOther::NewGameBuild, 1, false, false);
     },
     [](CommandSavesTest&) { return NewGameBuild::buy(NewGameBuild::price()).fDone; },
     true, true,
     [](CommandSavesTest&) {
         EXPECT_EQ(NewGamePlus::iNewGamePlus, 1);
         EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::NewGameBuild), 0);
         // The level is static and the next row expects it to be 0, so the round bought here is
         // taken back.
         NewGamePlus::initNewGamePlus(0, false);
     }},
    {"a New Game+ round without its stone changes and saves nothing", {},
     [](CommandSavesTest&) { return NewGameBuild::buy(NewGameBuild::price()).fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_EQ(NewGamePlus::iNewGamePlus, 0); }},
    {"a City stone on a city near home is kept and saves nothing",
     [](CommandSavesTest&) {
         Player::inst().addStone(KstoneOther::City, 1, false, false);
         // Half the least distance stays below the limit even if the constant is changed.
         City::makeFound(Kcity::Basic, StoneDrops::metersCityStoneMin / 2);
     },
     [](CommandSavesTest&) { return StoneDrops::city(*Player::inst().rgcity.front()).fDone; },
     false, false},
    {"a refused trip saves nothing", {},
     [](CommandSavesTest& t) { return ShipCommands::explore(t.ship(), "City", 0).fDone; },
     false, false},
};

}  // namespace

// The order matters: the setting is prepared and saved before the first reading, so only the
// command itself can change the stored text. In the row where the Starter Pack is offered twice,
// prepare makes the first offer and its save is already in the text that the refused second one is
// compared with.
TEST_P(CommandSaves, SaveWhatTheyDoAndNothingWhenRefused) {
    const SaveCase& c = GetParam();
    mine = Mine::getRandom(10'000, 10'800'000);
    if (c.prepare) c.prepare(*this);
    SaveHelper::save();
    // Reads the save back as text each time it is called. A missing save gives an empty string, so
    // that it can be told apart below.
    const auto stored = [] {
        const auto saved = SaveHelper::getObjectSave();
        return saved ? saved->dump() : std::string();
    };
    const std::string before = stored();
    // Without a first save the refused rows would compare two empty texts and pass without testing
    // anything.
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(c.run(*this), c.fDone);
    EXPECT_EQ(stored() != before, c.fSaved);
    if (c.check) c.check(*this);
}

// googletest accepts only letters, digits and underscores in these names, so the row's sentence
// goes through caseName. The names must also differ from each other, so two rows may not share
// one.
INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandSaves, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<SaveCase>& param) { return caseName(param.param.name); });
