// Taps on finished buildings: the music halls' switches, the auto clicker leaving the music
// alone, new-game-plus halls, and collecting a hall granting only its level-up.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "BuildingFixture.h"
#include "data/building/AttrBClickAction.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/BuildPhase.h"
#include "data/building/KfunctionClickAction.h"
#include "helpers/AutoClicker.h"

namespace {

// The hook replaces the music switch with a recorder, so a test reads the track lists a tap asked
// for. Hooks, the auto clicker flag and the copies are static and outlive a test. TearDown clears
// them because the hook captures this fixture, which is gone by the next test.
class ClickActionTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        KfunctionClickActionHooks hooks;
        hooks.switchMusic = [this](const std::vector<int>& tracks) { switches.push_back(tracks); };
        KfunctionClickAction::setHooks(std::move(hooks));
    }
    void TearDown() override {
        AutoClicker::fClickFrame = false;
        KfunctionClickAction::setHooks({});
        Kbuildable::removeNewGamePlus(0);
        BuildingFixture::TearDown();
    }

    Building& finished(Kbuildable& kind, int level) {
        Building& building = place(kind, level);
        building.autoComplete(1, true);
        return building;
    }

    // One entry per switch request, holding the tracks it passed: {{1, 3}} is a single request
    // with two tracks, and an empty outer list means that no switch was asked for.
    std::vector<std::vector<int>> switches;
};

struct TapCase {
    const char* name;
    int iPlus;
    int level;
    bool fAuto;
    std::vector<std::vector<int>> switches;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class MusicHallTap : public ClickActionTest, public testing::WithParamInterface<TapCase> {};

TEST_P(MusicHallTap, SwitchesWithinItsOwnTracks) {
    const TapCase& c = GetParam();
    if (c.iPlus > 0) Kbuildable::updateNewGamePlus(c.iPlus);
    // The copy's name is the base name with iPlus plus signs, so 2 gives "Music Hall++" and 0 the
    // table's own hall. The copies must exist before this lookup, which is why updateNewGamePlus
    // runs first.
    Kbuildable& kind = *Kbuildable::fromName(std::string("Music Hall") + std::string(static_cast<std::size_t>(c.iPlus), '+'));
    Building& hall = finished(kind, c.level);
    // Set after the hall is finished, so the flag bears on the tap alone.
    AutoClicker::fClickFrame = c.fAuto;
    int cPopupSet = 0;
    AttrBClickAction::runOnTap(hall, [&](const Kresource*, double, auto) { ++cPopupSet; });
    EXPECT_EQ(switches, c.switches);
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores and needs each to be unique.
INSTANTIATE_TEST_SUITE_P(
    Taps, MusicHallTap,
    testing::Values(TapCase{"FirstHall", 0, 0, false, {{1, 3}}}, TapCase{"SecondHall", 0, 1, false, {{1, 2, 4}}},
                    TapCase{"FirstHallAutoClicker", 0, 0, true, {}},
                    TapCase{"SecondHallAutoClicker", 0, 1, true, {}},
                    TapCase{"FirstHallCopy", 1, 0, false, {{1, 3}}},
                    TapCase{"SecondHallCopy", 2, 1, false, {{1, 2, 4}}},
                    TapCase{"CopyAutoClicker", 1, 1, true, {}}),
    [](const testing::TestParamInfo<TapCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ClickActionTest, ACopiedHallListsAnEmptyLineWhereTheTableHallDescribesItsMusic) {
    const BuildPhase& table = *Kbuilding::Music_Hall->getBuildPhaseAt(0);
    ASSERT_NE(dynamic_cast<const AttrBClickAction*>(table.rgattrB.front().get()), nullptr);
    EXPECT_EQ(table.rgattrB.front()->getStDescriptor(), LS("attrb.music"));
    EXPECT_EQ(Kbuilding::Music_Hall->getBuildPhaseAt(1)->rgattrB.front()->getStDescriptor(), LS("attrb.music.advanced"));
    EXPECT_FALSE(LS("attrb.music").empty());

    Kbuildable::updateNewGamePlus(1);
    const BuildPhase& copy = *Kbuildable::fromName("Music Hall+")->getBuildPhaseAt(0);
    EXPECT_EQ(dynamic_cast<const AttrBClickAction*>(copy.rgattrB.front().get()), nullptr);
    EXPECT_EQ(copy.rgattrB.front()->getStDescriptor(), "");
    EXPECT_NE(dynamic_cast<const AttrBLevelUp*>(copy.rgattrB.back().get()), nullptr);
}

TEST_F(ClickActionTest, CollectingAHallGrantsOnlyItsLevelUpAndSwitchesNothing) {
    Building& hall = place(*Kbuilding::Music_Hall, 0);
    hall.autoComplete();
    // Counted after completion and compared as a difference, so a bonus held earlier does not
    // disturb the check: the trigger has to add exactly one.
    const std::size_t cBonus = Player::inst().rglevelbonus.size();
    hall.triggerBuildAttributes();
    EXPECT_TRUE(switches.empty());
    EXPECT_EQ(Player::inst().rglevelbonus.size(), cBonus + 1);
}

TEST_F(ClickActionTest, TheActionGetsTheScenesPopupBeforeItRuns) {
    struct Probe : KfunctionClickAction {
        // The lambda reads the popup through this, so it must run on the same object the test
        // holds; the shared pointer sees to that. The flag is set to false after the base is
        // constructed and turns true only if a popup is present during the run.
        Probe() : KfunctionClickAction([this] { fHadPopup = static_cast<bool>(functionPopup()); }, "attrb.music") {}
        bool fHadPopup = false;
    };
    auto probe = std::make_shared<Probe>();
    BuildPhase& level = *Kbuilding::Bank->getBuildPhaseAt(0);
    level.rgattrB.push_back(std::make_shared<AttrBClickAction>(probe));
    Building& bank = finished(*Kbuilding::Bank, 0);
    AttrBClickAction::runOnTap(bank, [](const Kresource*, double, auto) {});
    EXPECT_TRUE(probe->fHadPopup);
    // The Bank's level belongs to the shared catalogue, so the probe is taken off again. The check
    // before it is an EXPECT, which lets a failing test still reach this line.
    level.rgattrB.pop_back();
}

}  // namespace
