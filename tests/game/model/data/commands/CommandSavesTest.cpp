#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "../PlayerFixture.h"
#include "../building/TestKinds.h"
#include "data/Gconst.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/ShopCommands.h"
#include "data/commands/BuildCommands.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/stones/Kstone.h"
#include "data/worker/WorkerCommands.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "support/CaseName.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"

namespace {

// A guest's game saving to a store of its own.
class CommandSavesTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        TimeHelper::setDateServer(dateNoon);
        connectGuestSaves(folder.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    void TearDown() override {
        SaveHelper::clearForTests();
        Player::inst().fUpsellBattleSeen = false;
        Player::inst().rgbuilding.clear();
        PlayerTest::TearDown();
    }

public:
    static constexpr double dateNoon = 1'709'812'800'000.0;
    using EconomyTest::fund;
    std::vector<std::unique_ptr<Kbuilding>> kinds;
    std::unique_ptr<Mine> mine;

private:
    testsupport::TempDir folder;
};

// A command of the game after its setting, what it must answer and whether the stored save must
// have changed with it.
struct SaveCase {
    const char* name;
    std::function<void(CommandSavesTest&)> prepare;
    std::function<bool(CommandSavesTest&)> run;
    bool fDone;
    bool fSaved;
    std::function<void(CommandSavesTest&)> check = {};
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class CommandSaves : public CommandSavesTest, public testing::WithParamInterface<SaveCase> {};

const std::vector<SaveCase> cases{
    {"the gem bar's stone is saved with the bar started again", {},
     [](CommandSavesTest&) {
         ShopCommands::collectGemBar();
         return true;
     },
     true, true,
     [](CommandSavesTest&) {
         EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 1);
         EXPECT_EQ(Player::inst().dtickGem, Gconst::dtickGemFull);
     }},
    {"the Battleship's offer seen is saved", {},
     [](CommandSavesTest&) {
         ShopCommands::seeBattleshipUpsell();
         return Player::inst().fUpsellBattleSeen;
     },
     true, true},
    {"a mine stone used is saved with the mine's new kind",
     [](CommandSavesTest&) { Player::inst().addStone(KstoneOther::Mine, 1, false, false); },
     [](CommandSavesTest& t) { return t.mine->useStone(KstoneOther::Mine) != nullptr; },
     true, true, [](CommandSavesTest&) { EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Mine), 0); }},
    {"a mine stone not held changes and saves nothing", {},
     [](CommandSavesTest& t) {
         const Kmine* before = &t.mine->kmine();
         const bool fUsed = t.mine->useStone(KstoneOther::Mine) != nullptr;
         EXPECT_EQ(&t.mine->kmine(), before);
         return fUsed;
     },
     false, false},
    {"a build refused by its lock places and saves nothing",
     [](CommandSavesTest& t) {
         t.kinds.push_back(makeTestKind({}));
         t.kinds.back()->getBuildPhaseAt(0)->setBlueprintLockedNow(true);
     },
     [](CommandSavesTest& t) { return BuildCommands::build(*t.kinds.back(), 0).fDone; },
     false, false, [](CommandSavesTest&) { EXPECT_TRUE(Player::inst().rgbuilding.empty()); }},
    {"a hire refused for its coin saves nothing", [](CommandSavesTest& t) { t.fund(0, 50); },
     [](CommandSavesTest& t) { return WorkerCommands::hire(*t.mine).fDone; },
     false, false, [](CommandSavesTest& t) { EXPECT_EQ(t.mine->getCWorker(), 0U); }},
};

}  // namespace

TEST_P(CommandSaves, SaveWhatTheyDoAndNothingWhenRefused) {
    const SaveCase& c = GetParam();
    mine = Mine::getRandom(10'000, 10'800'000);
    if (c.prepare) c.prepare(*this);
    SaveHelper::save();
    const auto stored = [] {
        const auto saved = SaveHelper::getObjectSave();
        return saved ? saved->dump() : std::string();
    };
    const std::string before = stored();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(c.run(*this), c.fDone);
    EXPECT_EQ(stored() != before, c.fSaved);
    if (c.check) c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandSaves, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<SaveCase>& param) { return caseName(param.param.name); });
