// The research panel on the virtual clock: the reward and the countdown of each research, time
// stones moving it, and the hand-over when the research ends with the panel shown.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BuildingPanelFixture.h"
#include "app/LangH.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrB.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/ResearchQuote.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/TimeLeft.h"
#include "platform/display/TextField.h"
#include "view/building_ui/SpriteResearch.h"
#include "view/dialog/DlgAttrbSpecial.h"

namespace {

// Works on the Library's research level in the shared catalogue, not on a copy, so SetUp and
// TearDown both put that level back to its first research.
class SpriteResearchTest : public BuildingPanelTest {
protected:
    void SetUp() override {
        BuildingPanelTest::SetUp();
        BuildPhaseResearch::initRgAttrBResearch();
        library().reset();
        library().setBuilt(0);
    }
    void TearDown() override {
        // The Crystal Skull, the player's count of finished researches and the level itself are
        // static or shared state and outlive the test. The finished flag is cleared as well, since
        // one test ends with it set.
        KartifactPower::CrystalSkull.reset();
        Player::inst().iLibraryCompleted = 0;
        library().reset();
        library().setFResearchFinished(false);
        BuildingPanelTest::TearDown();
    }
    static BuildPhaseResearch& library() {
        // The cast is to a reference, so a level of another type throws std::bad_cast here and
        // does not yield null.
        return dynamic_cast<BuildPhaseResearch&>(*Kbuildable::fromName("Library")->getBuildPhaseAt(0));
    }
    // The caller's pointer keeps the panel alive after it has left the stage, so its dialog and
    // parent can still be examined.
    std::shared_ptr<SpriteResearch> showPanel(bool fAddListener = true) {
        auto panel = std::make_shared<SpriteResearch>(library(), true, fAddListener);
        hud.world.stage().addChild(panel);
        return panel;
    }
    // Sets the server clock to a number of milliseconds after kStart. It runs no tick, so a test
    // has to tick before anything reacts.
    static void at(double dtickSinceStart) { TimeHelper::setDateServer(kStart + dtickSinceStart); }
};

// The hours are the full duration expected for the research at that index. The Crystal Skull takes
// a quarter off: research 1 lasts 24 hours without it and 18 with it.
struct CountdownCase {
    int index;
    bool fCrystalSkull;
    double hours;
};

void PrintTo(const CountdownCase& c, std::ostream* os) {
    *os << "research " << c.index << (c.fCrystalSkull ? " with the Crystal Skull" : "");
}

class ResearchPanelCountdown : public SpriteResearchTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(ResearchPanelCountdown, ShowsTheRewardAndCountsDownItsDurationAndFollowsATimeStone) {
    const CountdownCase& c = GetParam();
    // The power is collected before the research starts, so the whole research runs under it.
    if (c.fCrystalSkull) KartifactPower::CrystalSkull.setCollected();
    BuildPhaseResearch& level = library();
    level.setBuilt(c.index);
    level.startResearch();
    auto panel = showPanel();
    ASSERT_NE(panel->labelTime(), nullptr);
    EXPECT_EQ(panel->labelReward()->text(), level.researchQuote()->attrb->getStDescriptor());
    EXPECT_EQ(panel->labelTime()->text(), TimeLeft(c.hours * kHour).getString());

    tick(2);
    // Two ticks of a second take 2000 ms off. With 18 hours the label shows 18 h less 2 s here,
    // and 13 h less 2 s after the time stone.
    EXPECT_EQ(panel->labelTime()->text(), TimeLeft(c.hours * kHour - 2000).getString());
    // No tick follows before the label is read, so the label has to be refreshed by the move
    // itself.
    BuildPhaseResearch::moveTimeForward(5 * kHour);
    EXPECT_EQ(panel->labelTime()->text(), TimeLeft((c.hours - 5) * kHour - 2000).getString())
        << "a time stone moves the countdown at once";
    // Even the shortest case, 12 hours, has nearly 7 left after the stone, so no hand-over may
    // have begun.
    EXPECT_EQ(panel->dlgReward(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Researches, ResearchPanelCountdown,
                         testing::Values(CountdownCase{0, false, 12}, CountdownCase{1, false, 24},
                                         CountdownCase{1, true, 18}, CountdownCase{4, false, 60}));

TEST_F(SpriteResearchTest, AResearchEndingWhileShownHandsItsRewardOverOnceAndTakesThePanelAway) {
    BuildPhaseResearch& level = library();
    level.startResearch();
    auto panel = showPanel();
    const std::string reward = level.researchQuote()->attrb->getStDescriptor();
    int cHeard = 0;
    // Registered before the research ends, so a message sent too early, at the hand-over, would be
    // counted as well.
    const auto heard = Dispatcher::listen(hub::libraryResearch, [&] { ++cHeard; });

    // Twelve hours are the whole length of the first research; the tick after it lets the panel
    // act on the end.
    BuildPhaseResearch::moveTimeForward(12 * kHour);
    tick();
    auto dlg = panel->dlgReward();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->fHandedOver());
    EXPECT_EQ(topDialog<DlgAttrbSpecial>(), dlg);
    EXPECT_EQ(panel->parent(), nullptr) << "the panel took itself away";
    // The level moves on and the player's count rises at the hand-over itself. The message to the
    // hub and the notice wait for the dialog's button.
    EXPECT_EQ(level.index(), 1) << "the next research is prepared";
    EXPECT_EQ(Player::inst().iLibraryCompleted, 1);
    EXPECT_FALSE(level.fResearchFinished());
    EXPECT_EQ(cHeard, 0) << "the hub hears of it when the dialog closes";

    tap(*dlg->buttonOkay());
    EXPECT_EQ(cHeard, 1);
    const std::vector<std::string> said = notices();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), LS("research.another_library"));
    // Further ticks after the dialog has closed must not hand over again, which would show as
    // index 2.
    tick(2);
    EXPECT_EQ(level.index(), 1) << "handed over once";
}

TEST_F(SpriteResearchTest, APanelMadeForAnEndedResearchHandsOverAtOnceAndIsNeverShown) {
    BuildPhaseResearch& level = library();
    level.startResearch();
    // One second past the end of the 12 hours. No panel exists during this tick, so it is the
    // level that marks the research finished.
    at(12 * kHour + 1000);
    tick();
    ASSERT_TRUE(level.fResearchFinished());
    auto panel = showPanel();
    ASSERT_NE(panel->dlgReward(), nullptr);
    EXPECT_TRUE(panel->dlgReward()->fHandedOver());
    // showPanel has added the panel to the stage, yet by the time it returns the panel has no
    // parent any more.
    EXPECT_EQ(panel->parent(), nullptr);
    EXPECT_EQ(level.index(), 1);
}

TEST_F(SpriteResearchTest, WithoutTheListenerTheEndIsLeftToTheScene) {
    BuildPhaseResearch& level = library();
    level.startResearch();
    auto panel = showPanel(false);
    // An hour beyond the end, so only the missing listener can explain that nothing is handed
    // over.
    BuildPhaseResearch::moveTimeForward(13 * kHour);
    tick();
    EXPECT_TRUE(level.fResearchFinished());
    EXPECT_EQ(panel->dlgReward(), nullptr);
    EXPECT_EQ(level.index(), 0) << "nothing handed over";
}

}  // namespace
