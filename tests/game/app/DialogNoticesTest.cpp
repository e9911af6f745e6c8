/*
 * Sends notices through DialogNotices and checks where they end up: alerts and questions in the
 * device's dialogs, the others in the game's own tutorials, toasts and welcome-back list. Those
 * game dialogs keep their state in statics, which the fixture clears before and after each test. A
 * plain message depends on the menu pictures: without them, as in these tests, it falls back to
 * the device's alert.
 */
#include "app/DialogNotices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/stones/Kstone.h"
#include "view/helpers/DisplayH.h"
#include "view/support/ScriptedDialogs.h"
#include "platform/display/Sprite.h"
#include "view/support/StageWorld.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgPopTutorial.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/dialog/DlgResourceTutorial.h"
#include "view/dialog/DlgReturnUpdates.h"
#include "view/dialog/DlgStoneTutorial.h"

namespace {

class DialogNoticesTest : public testing::Test {
protected:
    void SetUp() override {
        dialogs = ScriptedDialogs::install();
        clearDialogs();
    }
    void TearDown() override {
        clearDialogs();
        DisplayH::setMenuTextures({});
        ScriptedDialogs::uninstall();
    }
    // The static lists outlive the fixture, and one leftover entry would break the exact list
    // comparisons in the tests.
    static void clearDialogs() {
        DlgPopupBottom::resetForTests();
        DlgResourceTutorial::clearForTests();
        DlgStoneTutorial::rgshown().clear();
        DlgStoneTutorial::rgqueued().clear();
        DlgReturnUpdates::closeInst();
    }
    // Having a source set is what counts as loaded. The one given here returns a null texture,
    // which is enough for a resource tutorial to open; an empty function takes the pictures away
    // again.
    static void loadMenuPictures(bool fLoaded) {
        if (fLoaded) DisplayH::setMenuTextures([](const std::string&) { return std::shared_ptr<plat::Texture>(); });
        else DisplayH::setMenuTextures({});
    }

    std::shared_ptr<ScriptedDialogs> dialogs;
    DialogNotices notices;
};

}  // namespace

TEST_F(DialogNoticesTest, AlertsAndQuestionsAreTheDevicesOwnDialogs) {
    int cClosed = 0;
    std::string chosen;
    ASSERT_TRUE(notices.fAlerts());
    notices.alert("Load Error", "broken", [&] { ++cClosed; });
    notices.ask("Error", "Again?", [&] { chosen += "y"; }, [&] { chosen += "n"; });
    ASSERT_EQ(dialogs->open.size(), 2u);
    EXPECT_EQ(dialogs->open[0].desc.title, "Load Error");
    EXPECT_EQ(dialogs->open[0].desc.message, "broken");
    EXPECT_EQ(dialogs->open[0].desc.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(dialogs->open[1].desc.buttons, (std::vector<std::string>{"Yes", "No"}));
    // Answers go to the oldest open dialog, so this one closes the alert and the next picks No in
    // the question.
    dialogs->answer(1);
    dialogs->answer(2);
    EXPECT_EQ(cClosed, 1);
    EXPECT_EQ(chosen, "n");

    ScriptedDialogs::uninstall();
    EXPECT_FALSE(notices.fAlerts()) << "no dialog service, no alerts";
}

TEST_F(DialogNoticesTest, EachNoticeReachesItsDialog) {
    // clearDialogs() does not reset this counter, so the test compares it with its value
    // beforehand.
    const int cPopulation = DlgPopTutorial::cOpened;
    notices.message("You got a Free Gem Stone!", {});
    notices.explainPopulation();
    notices.explainStone(KstoneOther::Gem);
    notices.queueStoneExplanation(KstoneOther::Sheep);
    EXPECT_EQ(DlgPopTutorial::cOpened, cPopulation + 1);
    EXPECT_EQ(DlgStoneTutorial::rgshown(), std::vector<const Kstone*>{&KstoneOther::Gem});
    EXPECT_EQ(DlgStoneTutorial::rgqueued(), std::vector<const Kstone*>{&KstoneOther::Sheep});
    // Without the dialog pictures (no HUD here) the device's alert carries the message, and
    // closing it calls back; nothing else reaches the device's dialogs.
    ASSERT_EQ(dialogs->open.size(), 1u);
    EXPECT_EQ(dialogs->open[0].desc.message, "You got a Free Gem Stone!");
}

TEST_F(DialogNoticesTest, ABottomNoticeIsAToastOfTheQueueKeepingItsImportance) {
    StageWorld world;
    auto bar = std::make_shared<plat::Sprite>();
    DlgPopupBottom::setParent(bar);
    // This toast takes the empty queue, the next is dropped because it is unimportant, and Out of
    // wool, being important, is added behind it: one entry, then two.
    notices.bottomNotice("Out of coin", false, nullptr);
    notices.bottomNotice("Out of stone", false, nullptr);
    ASSERT_EQ(DlgPopupBottom::rgdlg().size(), 1u) << "an unimportant notice is dropped while another shows";
    auto* label = dynamic_cast<DlgLabel*>(DlgPopupBottom::rgdlg()[0].get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->stlabel(), "Out of coin");
    notices.bottomNotice("Out of wool", true, nullptr);
    EXPECT_EQ(DlgPopupBottom::rgdlg().size(), 2u);
    // The stage world and the bar are destroyed when this body ends, before TearDown runs, so the
    // toasts are cleared while their parent still exists.
    DlgPopupBottom::resetForTests();
}

TEST_F(DialogNoticesTest, ClosingAMessageCallsBack) {
    int cClosed = 0;
    notices.message("Saving has been disabled", [&] { ++cClosed; });
    ASSERT_EQ(dialogs->open.size(), 1u);
    dialogs->answer(1);
    EXPECT_EQ(cClosed, 1);
}

TEST_F(DialogNoticesTest, WelcomeBackRowsGoToTheListWhileItIsOpen) {
    // No list is open yet, so this row is lost rather than kept for later: the list checked below
    // holds Coal alone, and the second Coal adds nothing.
    notices.addReturnRow(Kresource::Stone);
    DlgReturnUpdates::open(3'600'000);
    notices.addReturnRow(Kresource::Coal);
    notices.addReturnRow(Kresource::Coal);
    ASSERT_TRUE(DlgReturnUpdates::summary);
    EXPECT_EQ(DlgReturnUpdates::summary->rgworkable, std::vector<const Workable*>{&Kresource::Coal}) << "one row each";
    DlgReturnUpdates::closeInst();
}

TEST_F(DialogNoticesTest, AFirstGainIsExplainedForKindsThatHaveOneOnceTheMenuPicturesAreThere) {
    struct Case {
        const Kresource* kresource;
        bool fMenuLoaded;
        bool fOpens;
    };
    // Coal comes up with and without the pictures, so the pictures alone decide between its two
    // rows. Stone and Cloth open nothing even with them loaded.
    const std::vector<Case> cases{
        {&Kresource::Coal, true, true},    {&KresourceRefined::Oil, true, true}, {&Kresource::Clay, true, true},
        {&Kresource::Iron, true, true},    {&Kresource::Gold, true, true},       {&Kresource::Marble, true, true},
        {&Kresource::Stone, true, false},  {&KresourceRefined::Cloth, true, false},
        {&Kresource::Coal, false, false},  // before the menu pictures: the gain goes without
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kresource->getName() + (c.fMenuLoaded ? "" : " before the menu pictures"));
        // The list of opened explanations carries over between rows, so it is emptied before each
        // one.
        DlgResourceTutorial::clearForTests();
        loadMenuPictures(c.fMenuLoaded);
        notices.explainResource(*c.kresource);
        const auto expected = c.fOpens ? std::vector<const Kresource*>{c.kresource} : std::vector<const Kresource*>{};
        EXPECT_EQ(DlgResourceTutorial::rgopened(), expected);
    }
}
