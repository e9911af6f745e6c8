/*
 * Tests the dialog that spends a shared pool of level-ups on one chosen worker type, and its
 * reset, which refunds them for gems. A press on a level-up button leads to checks of the pool,
 * the population and the coin, and to a yes/no question when workers of that kind are on jobs.
 * Pool, worker types and resources are global objects, so the tests fill the pool before opening
 * the dialog, and the fixture clears jobs and saves afterwards. Questions and refusals open as
 * further dialogs, which the tests look up after advancing the world a step.
 */
#include "view/dialog/DlgWorkerLevelup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/GuestSaveStore.h"
#include "support/ShippedLanguage.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "support/TempDir.h"
#include "view/SpriteSelectorWork.h"
#include "view/WorkerPicture.h"
#include "view/dialog/DlgYesNo.h"

namespace {

// Sets up the language and worker pictures the dialog draws with, and offers short ways to open
// it, press its buttons and read its state.
class DlgWorkerLevelupTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        WorkerPicture::sourcePicture = [](int, const AssetScale&, WorkerPicture::Callback callback) {
            callback(plat::Texture::fromSource(plat::TextureSource::blank(40, 60)));
        };
        fund(1e6, 1e6);
    }
    void TearDown() override {
        closeOpenDialogs();
        // Jobs belong to the shared resources and would outlive the test; a worker left on one
        // would make a later level-up ask its question.
        for (Kresource* kresource : Kresource::rg()) kresource->removeWorkers(true);
        SaveHelper::clearForTests();
        // The picture source is static, so it is emptied here and does not reach tests of other
        // fixtures.
        WorkerPicture::sourcePicture = {};
        WidgetTest::TearDown();
    }
    // Empties the pool before filling it, so it holds exactly c whatever was there before. Call it
    // before open() where the buttons' first state matters.
    static void pool(int c) {
        Player& player = Player::inst();
        player.removeLevelupWork(player.cLevelupWork());
        if (c > 0) player.addLevelupWork(c);
    }
    std::shared_ptr<DlgWorkerLevelup> open() {
        auto dlg = DlgWorkerLevelup::show();
        hud.world.advance(1);
        return dlg;
    }
    // A tap on an enabled button, as the player gives it.
    static void press(plat::Button& button) {
        // The event is dispatched straight to the button and passes no hit test, so the enabled
        // state has to be checked here. A failure ends only this helper.
        ASSERT_TRUE(button.enabled());
        button.dispatchEventWith(plat::events::kTriggered, true);
    }
    static std::vector<bool> enabled(const DlgWorkerLevelup& dlg) {
        std::vector<bool> states;
        for (const auto& button : dlg.rgbuttonLevelup()) states.push_back(button->enabled());
        return states;
    }
    // Each tile's radio carries the name of its worker type, which leads back to the type. Null
    // means that no tile is chosen.
    static const WorkerType* chosen(const DlgWorkerLevelup& dlg) {
        const auto selected = dlg.togglegroup()->selectedItem();
        return selected ? WorkerType::fromName(selected->name()) : nullptr;
    }
    static std::vector<double> levels() {
        std::vector<double> list;
        for (const Kworker* kworker : Kworker::rg()) list.push_back(kworker->workerType().level);
        return list;
    }
    void answer(bool fYes) {
        // The question is looked up one step after the press that raises it, and a second step
        // follows the answer so that its effects are in place when the caller checks.
        hud.world.advance(1);
        DlgYesNo* question = topYesNo();
        ASSERT_NE(question, nullptr);
        press(fYes ? *question->buttonYes() : *question->buttonNo());
        hud.world.advance(1);
    }

    ShippedLanguage language;
};

TEST_F(DlgWorkerLevelupTest, TilesComeInKindOrderWithTheFirstChosen) {
    pool(3);
    auto dlg = open();
    ASSERT_EQ(dlg->rgtile().size(), Kworker::rg().size());
    for (std::size_t i = 0; i < Kworker::rg().size(); ++i)
        EXPECT_EQ(&dlg->rgtile()[i]->workertype, &Kworker::rg()[i]->workerType());
    EXPECT_EQ(chosen(*dlg), &Kworker::rg().front()->workerType());
    EXPECT_EQ(dlg->textfieldPool()->text(), "You can Level Up 3 more times.");
}

TEST_F(DlgWorkerLevelupTest, SevenLevelUpsAreSpentOneByOneOnTheChosenTypeAndSaved) {
    testsupport::TempDir tempDir;
    // Day 20000 in milliseconds; it is set before the store is connected and anything is saved.
    TimeHelper::setDateServer(20000 * 86'400'000.0);  // saves are dated
    connectGuestSaves(tempDir.path() / "store.sqlite");
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    pool(7);
    auto dlg = open();
    EXPECT_EQ(enabled(*dlg), (std::vector{true, false, false}));
    const auto& miner = dlg->rgtile()[1];
    ASSERT_EQ(&miner->workertype, &Kworker::Miner.workerType());
    const plat::Rect bounds = miner->getGlobalBounds();
    // Unlike press(), this goes through the engine at the centre of the tile, so it also proves
    // that the tile can be touched.
    hud.world.engine->tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    ASSERT_EQ(chosen(*dlg), &Kworker::Miner.workerType()) << "a tap picks the tile";

    // No miner has a job, so every press takes effect without a question. Seven presses use the
    // pool up and lift the level from 1 to 8.
    for (int i = 0; i < 7; ++i) press(*dlg->rgbuttonLevelup()[0]);
    EXPECT_EQ(Player::inst().cLevelupWork(), 0);
    EXPECT_EQ(Kworker::Miner.workerType().level, 8);
    EXPECT_EQ(Kworker::Sailor.workerType().level, 1) << "only the chosen type rises";
    EXPECT_EQ(miner->textfieldLevel()->text(), "Level 8") << "the levelled tile is drawn again";
    EXPECT_EQ(dlg->textfieldPool()->text(), "You can Level Up 0 more times.");
    EXPECT_EQ(enabled(*dlg), (std::vector{false, false, false}));
    // With the pool spent there is nothing to level, so the choice is cleared and the tiles stop
    // taking touches.
    EXPECT_EQ(chosen(*dlg), nullptr);
    for (const auto& tile : dlg->rgtile()) EXPECT_FALSE(tile->touchable());

    // The game ends before an autosave: the store holds the spent pool and the new level.
    SaveHelper::flush();
    const auto stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("Player").at("cLevelupWork"), 0);
    EXPECT_EQ(stored->at("Workers").at(Kworker::Miner.name()).at("level"), 8);
}

TEST_F(DlgWorkerLevelupTest, TenAtATimeTakesTenAndLeavesTheSingleButton) {
    pool(15);
    auto dlg = open();
    // A button is enabled only when the pool covers its whole step: 15 covers 1 and 10 but not the
    // largest. After ten are spent, 5 are left, the level is 1 + 10 = 11, and only the single step
    // remains.
    EXPECT_EQ(enabled(*dlg), (std::vector{true, true, false}));
    press(*dlg->rgbuttonLevelup()[1]);
    EXPECT_EQ(Player::inst().cLevelupWork(), 5);
    EXPECT_EQ(Kworker::rg().front()->workerType().level, 11);
    EXPECT_EQ(enabled(*dlg), (std::vector{true, false, false}));
    EXPECT_NE(chosen(*dlg), nullptr) << "level-ups are left to spend";
}

TEST_F(DlgWorkerLevelupTest, AnEmptyPoolLeavesNothingToChooseButTheResetWorks) {
    pool(0);
    // One level above the first gives the reset something to refund, so the pool goes from 0 to 1.
    // Of the 20 gems, 15 pay for it and 5 remain.
    Kworker::Sailor.workerType().levelup();
    Player::inst().addStone(KstoneOther::Gem, 20, false);
    auto dlg = open();
    EXPECT_EQ(enabled(*dlg), (std::vector{false, false, false}));
    EXPECT_EQ(chosen(*dlg), nullptr);
    for (const auto& tile : dlg->rgtile()) EXPECT_FALSE(tile->touchable());
    const plat::Rect bounds = dlg->rgtile()[1]->getGlobalBounds();
    hud.world.engine->tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    EXPECT_EQ(chosen(*dlg), nullptr) << "a tap on a tile picks nothing";

    press(*dlg->buttonReset());
    answer(true);
    EXPECT_EQ(Player::inst().cGem(), 5);
    EXPECT_EQ(Player::inst().cLevelupWork(), 1);
    EXPECT_EQ(Kworker::Sailor.workerType().level, 1);
    EXPECT_FALSE(dlg->fShowingModal()) << "the reset closes the dialog";
}

TEST_F(DlgWorkerLevelupTest, TheResetGivesBackEveryLevelAboveOneForFifteenGems) {
    pool(0);
    // One entry for each worker kind, in the order of Kworker::rg(). The loop runs over the kinds,
    // so a new kind needs an entry here as well.
    const int levelsUp[] = {4, 0, 2, 0};
    for (std::size_t i = 0; i < Kworker::rg().size(); ++i)
        for (int n = 0; n < levelsUp[i]; ++n) Kworker::rg()[i]->workerType().levelup();
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
    // Exactly the price, so the reset must accept an amount equal to its cost and leave 0.
    Player::inst().addStone(KstoneOther::Gem, 15, false);
    auto dlg = open();

    press(*dlg->buttonReset());
    answer(false);
    EXPECT_EQ(levels(), (std::vector<double>{5, 1, 3, 1})) << "No changes nothing";
    EXPECT_EQ(Player::inst().cGem(), 15);

    press(*dlg->buttonReset());
    answer(true);
    EXPECT_EQ(levels(), (std::vector<double>{1, 1, 1, 1}));
    // The refund is the sum of the levels above one: 4 + 0 + 2 + 0 = 6.
    EXPECT_EQ(Player::inst().cLevelupWork(), 6);
    EXPECT_EQ(Player::inst().cGem(), 0);
    EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), 0u) << "every worker left its job";
    EXPECT_DOUBLE_EQ(Kworker::Sailor.workerType().dworkSec(), 2);
}

TEST_F(DlgWorkerLevelupTest, FourteenGemsDoNotPayForTheReset) {
    pool(2);
    Kworker::Miner.workerType().levelup();
    Player::inst().addStone(KstoneOther::Gem, 14, false);
    auto dlg = open();
    // The reset still asks first; the shortage is told only after yes, and gems, pool and levels
    // stay as they were.
    press(*dlg->buttonReset());
    answer(true);
    EXPECT_TRUE(fOpenDialogSays("worker_levelup.gems_short"));
    EXPECT_EQ(Player::inst().cGem(), 14);
    EXPECT_EQ(Player::inst().cLevelupWork(), 2);
    EXPECT_EQ(Kworker::Miner.workerType().level, 2);
    EXPECT_TRUE(dlg->fShowingModal());
}

// One attempt at c level-ups with chosen shares of population and coin. A short case gives the
// other resource ten times its need, so only the check under test can refuse.
struct RefusalCase {
    const char* name;
    // Must be one of the steps in DlgWorkerLevelup::rgcLevelup, because the search for the button
    // has no other end.
    int c;
    // Of what one worker of the type needs after the c levels: the population and 60 s of coin.
    double populationShare;
    double coinShare;
    const char* keyRefusal;  // none: the level-up goes through
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) { return out << c.name; }

class DlgWorkerLevelupRefusalTest : public DlgWorkerLevelupTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(DlgWorkerLevelupRefusalTest, OneWorkerMustFitThePopulationAndItsCoinLastAMinute) {
    const RefusalCase& c = GetParam();
    WorkerType& sailor = Kworker::Sailor.workerType();
    // Adds the difference between the wanted total and the present one, so the total lands on the
    // share whatever it was. If the need were 200 and the total 50, a share of 0.9 would add 130
    // and give 180.
    KgenStat::Population.addValueTotal(c.populationShare * sailor.getDpopNextLevel(c.c) -
                                       KgenStat::Population.getValueTotal());
    // Coin for the share of the required minute: 0.99 lasts 59.4 seconds and is refused, while 1
    // lasts exactly 60 and passes.
    KresourceRefined::Coin.setValue(c.coinShare * sailor.getDcoinNextLevel(c.c) * DlgWorkerLevelup::secondsCoinHeld);
    // Enough for the largest step, so the pool is never the reason for a refusal and each step's
    // button is enabled.
    pool(100);
    auto dlg = open();
    // The amounts above were worked out for the sailor, so the case means something only if the
    // dialog opens with that type chosen.
    ASSERT_EQ(chosen(*dlg), &sailor);
    std::size_t i = 0;
    while (DlgWorkerLevelup::rgcLevelup[i] != c.c) ++i;
    press(*dlg->rgbuttonLevelup()[i]);
    hud.world.advance(1);
    if (c.keyRefusal) {
        EXPECT_TRUE(fOpenDialogSays(c.keyRefusal));
        EXPECT_EQ(Player::inst().cLevelupWork(), 100);
        EXPECT_EQ(sailor.level, 1);
    } else {
        EXPECT_EQ(Player::inst().cLevelupWork(), 100 - c.c);
        EXPECT_EQ(sailor.level, 1 + c.c);
    }
    EXPECT_TRUE(dlg->fShowingModal());
}

// EnoughOfBoth sits exactly on both limits and must pass, which shows that each check lets an
// equal amount through.
INSTANTIATE_TEST_SUITE_P(
    Checks, DlgWorkerLevelupRefusalTest,
    testing::Values(RefusalCase{"EnoughOfBoth", 10, 1, 1, nullptr},
                    RefusalCase{"PopulationShort", 10, 0.9, 10, "worker_levelup.error_population"},
                    RefusalCase{"CoinShort", 10, 10, 0.99, "worker_levelup.error_coin"},
                    RefusalCase{"HundredPopulationShort", 100, 0.5, 10, "worker_levelup.error_population"},
                    RefusalCase{"SingleCoinShort", 1, 10, 0.5, "worker_levelup.error_coin"}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

TEST_F(DlgWorkerLevelupTest, AKindOnJobsIsLevelledOnlyAfterYesAndLeavesItsJobs) {
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
    const Kworker* kworker = KresourceSupply::Lumber.getKworker();
    ASSERT_NE(kworker, nullptr);
    pool(2);
    auto dlg = open();
    // The kind that works on Lumber need not be the first tile, so its tile is found by comparing
    // the type's address and selected through its radio.
    for (const auto& tile : dlg->rgtile())
        if (&tile->workertype == &kworker->workerType()) dlg->togglegroup()->setSelectedItem(*tile->radio());

    press(*dlg->rgbuttonLevelup()[0]);
    hud.world.advance(1);
    ASSERT_NE(topYesNo(), nullptr);
    EXPECT_EQ(std::ranges::count(openDialogTexts(), DlgWorkerLevelup::stquestionLevelup(*kworker)), 1);
    answer(false);
    // No leaves all three as they were: the pool at 2, the level at 1 and the worker on its job.
    EXPECT_EQ(Player::inst().cLevelupWork(), 2);
    EXPECT_EQ(kworker->workerType().level, 1);
    EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), 1u);

    press(*dlg->rgbuttonLevelup()[0]);
    answer(true);
    EXPECT_EQ(Player::inst().cLevelupWork(), 1);
    EXPECT_EQ(kworker->workerType().level, 2);
    EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), 0u);

    // Yes has just taken the worker off its job, so this press goes straight through and spends
    // the last level-up, for level 3.
    press(*dlg->rgbuttonLevelup()[0]);
    hud.world.advance(1);
    EXPECT_EQ(topYesNo(), nullptr) << "with nobody on a job there is nothing to ask";
    EXPECT_EQ(kworker->workerType().level, 3);
}

TEST_F(DlgWorkerLevelupTest, LevelUpsGoneWhileThePlayerWasAskedAreRefusedWithTheReasonOnYes) {
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
    const Kworker* kworker = KresourceSupply::Lumber.getKworker();
    ASSERT_NE(kworker, nullptr);
    pool(1);
    auto dlg = open();
    for (const auto& tile : dlg->rgtile())
        if (&tile->workertype == &kworker->workerType()) dlg->togglegroup()->setSelectedItem(*tile->radio());

    press(*dlg->rgbuttonLevelup()[0]);
    hud.world.advance(1);
    ASSERT_NE(topYesNo(), nullptr);
    // The pool is emptied after the question opened, so the check made at the press no longer
    // holds. Yes has to check again, and before it takes workers off their jobs, or they would
    // lose them for nothing.
    ASSERT_TRUE(Player::inst().removeLevelupWork(1)) << "spent elsewhere meanwhile";
    answer(true);
    hud.world.advance(1);
    EXPECT_TRUE(fOpenDialogSays("worker_levelup.error_pool"));
    EXPECT_EQ(kworker->workerType().level, 1);
    EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), 1u) << "the workers keep their jobs";
    EXPECT_TRUE(dlg->fShowingModal());
}

// The type's name carries the new-game-plus numeral; the question names the kind in plural.
TEST_F(DlgWorkerLevelupTest, TheQuestionNamesTheKindInPluralWhateverTheNumeral) {
    // The two plus signs in the name read as the numeral II, which the first check confirms;
    // without it the question would be tested on a name that has no numeral to leave out.
    Kworker sailorTwo("Sailor++", "kworker.sailor", 1, 1, 2, 6);
    ASSERT_EQ(sailorTwo.name(), "Sailor II");
    const std::string question = DlgWorkerLevelup::stquestionLevelup(sailorTwo);
    EXPECT_NE(question.find("Level Up your Sailors.  They"), std::string::npos) << question;
    EXPECT_EQ(question.find("Sailor Is"), std::string::npos) << question;
}

}  // namespace
