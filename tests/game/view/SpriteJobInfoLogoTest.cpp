/*
 * Builds the home panel on a test stage and checks which buttons it offers as account,
 * achievements, tutorial, events and progress change, and what a tap on them does. Much of that
 * state is static and outlives a test, so the base fixture puts it back after each one. Two clocks
 * are moved separately: the world's frames, which drive dialogs and short button delays, and the
 * shared timer of whole seconds, which drives the log-out watchdog. The log-out fixtures build on
 * each other: one stops at the open question, the next says yes and holds back the server's
 * answer.
 */
#include "view/jobinfo/SpriteJobInfoLogo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/ShippedLanguage.h"
#include "OpenDialogs.h"
#include "WidgetWorld.h"
#include "app/LangH.h"
#include "app/SaveOwners.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Account.h"
#include "data/Kgame.h"
#include "data/Kresource.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "helpers/ClickHelper.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/SaveHelper.h"
#include "helpers/SaveHooks.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "special/Kspecialevent.h"
#include "support/TempDir.h"
#include "support/GuestSaveStore.h"
#include "view/TutorialArrow.h"
#include "view/dialog/DlgNewNewGame.h"
#include "view/dialog/DlgYesNo.h"

namespace {

class HomePanelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Many checks compare displayed words, so the language has to be loaded before a panel is
        // built. A fatal failure in SetUp keeps gtest from running the test body.
        ASSERT_EQ(language.load(), "");
        Cheevo::cheevomanDefault().resetForTests();
        TimerGlobalSeconds::resetForTests();
        TutorialArrow::resetForTests();
        // Remembered so that TearDown can put the edition back; the tests themselves always run as
        // Vornhall.
        kgameBefore = Kgame::kgameCurrent();
        Kgame::setKgameCurrent(&Kgame::Vornhall);
    }
    void TearDown() override {
        // Dialogs and panel go first, so that nothing on the stage is left to react while the
        // state they display is reset below.
        closeOpenDialogs();
        if (panel) panel->removeFromParent(true);
        panel.reset();
        Account::email.reset();
        Account::platformid.reset();
        Kspecialevent::current = nullptr;
        Kspecialevent::eligible = nullptr;
        NewGamePlus::iNewGamePlus = 0;
        Ksound::setFMuteMusic(false);
        TutorialArrow::resetForTests();
        Cheevo::cheevomanDefault().resetForTests();
        SaveHelper::clearForTests();
        TimerGlobalSeconds::resetForTests();
        Kgame::setKgameCurrent(kgameBefore);
        WidgetTest::TearDown();
    }
    SpriteJobInfoLogo& show() {
        // Only the pointer is replaced by a second call; the stage would keep the earlier panel.
        // Tests that show twice therefore remove the first panel from its parent beforehand, and
        // references to it end with this assignment.
        panel = std::make_shared<SpriteJobInfoLogo>(hud.context, stage().stageHeight() - 200);
        stage().addChild(panel);
        return *panel;
    }
    static void achievementsReady() { Cheevo::cheevomanDefault().init({}); }
    // A button that was not built and one that is hidden both count as not shown. Tests that care
    // about the difference check the pointer itself.
    static bool fShown(const std::shared_ptr<plat::Button>& button) { return button && button->visible(); }
    std::vector<std::string> panelTexts() const {
        std::vector<std::string> texts;
        for (const auto& text : plat::inspect::visibleTexts(*panel)) texts.push_back(text.text);
        return texts;
    }
    // Dialogs grow in: their texts show once the frames have run.
    std::vector<std::string> dialogTexts() {
        hud.world.advance(1);
        return openDialogTexts();
    }
    bool fDialogSays(const std::string& key) {
        // Each question costs a second of frame time, which matters next to short delays. It does
        // not move the shared timer, so asking does not bring the log-out watchdog any closer.
        hud.world.advance(1);
        return fOpenDialogSays(key);
    }
    static void tap(const std::shared_ptr<plat::Button>& button) {
        button->dispatchEventWith(plat::events::kTriggered, true);
    }
    // Whole seconds of the shared timer, as the frames hand them on in the game.
    static void passSeconds(int seconds) {
        // Handed on one second at a time, so that listeners get a tick for each second and not one
        // large jump.
        for (int i = 0; i < seconds; ++i) TimerGlobalSeconds::advanceTime(1);
    }

    ShippedLanguage language;
    std::shared_ptr<SpriteJobInfoLogo> panel;
    Kgame* kgameBefore = nullptr;
};

// One account state with the buttons expected once the achievements are ready. No e-mail means a
// guest. The flag for log-out also covers the e-mail label, since the two appear together.
struct AccountCase {
    const char* name;
    std::optional<std::string> email;
    bool fRegister, fLoad, fLogout;
    friend void PrintTo(const AccountCase& c, std::ostream* os) { *os << c.name; }
};

class AccountButtonsTest : public HomePanelTest, public ::testing::WithParamInterface<AccountCase> {};

TEST_P(AccountButtonsTest, TheAccountButtonsFollowTheAccountOnceTheAchievementsAreReady) {
    const AccountCase& c = GetParam();
    Account::email = c.email;
    SpriteJobInfoLogo& home = show();
    // Register and Load wait for the achievements, whereas Log out and the e-mail follow the
    // account from the start. The panel is not rebuilt in between, so it must pick up the change
    // by itself.
    EXPECT_FALSE(fShown(home.getButtonRegister())) << "nothing offered to a guest before the achievements";
    EXPECT_FALSE(fShown(home.buttonLoad()));
    EXPECT_EQ(fShown(home.buttonLogout()), c.fLogout);
    EXPECT_EQ(home.labelEmail()->visible(), c.fLogout);

    achievementsReady();
    const auto texts = panelTexts();
    EXPECT_EQ(fShown(home.getButtonRegister()), c.fRegister);
    EXPECT_EQ(fShown(home.buttonLoad()), c.fLoad);
    EXPECT_EQ(fShown(home.buttonLogout()), c.fLogout);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "REGISTER"), c.fRegister ? 1 : 0);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "LOG OUT"), c.fLogout ? 1 : 0);
    // A guest has no address to look for, so a lone "-" stands in and must not appear.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), c.email.value_or("-")), c.email ? 1 : 0) << "the e-mail";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "GAME LINKS"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "CREDITS"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "OTHER GAMES"), 1);
    // Matches any text that starts with a small "v", so no other visible text on the panel may
    // start that way.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("v", 0) == 0; }), 1)
        << "the version";
}

INSTANTIATE_TEST_SUITE_P(GuestOrAccount, AccountButtonsTest,
                         ::testing::Values(AccountCase{"Guest", std::nullopt, true, true, false},
                                           AccountCase{"Account", "ann@example.com", false, false, true}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(HomePanelTest, DuringAnotherEditionsEventTheHomeButtonsAreLeftOut) {
    // Set before the panel is built, while the edition is still Vornhall from SetUp.
    Kspecialevent::current = &Kspecialevent::Halloween;
    show();
    achievementsReady();
    const auto texts = panelTexts();
    for (const char* absent : {"GAME LINKS", "CREDITS", "OTHER GAMES", "REGISTER", "LOAD GAME", "LOG OUT"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), absent), 0) << absent;
    // The button is not merely hidden: it was not built at all, even though the achievements are
    // ready.
    EXPECT_FALSE(panel->buttonLoad());
}

struct HoldOffCase {
    const char* name;
    bool fLoad;
    friend void PrintTo(const HoldOffCase& c, std::ostream* os) { *os << c.name; }
};

class HoldOffTest : public HomePanelTest, public ::testing::WithParamInterface<HoldOffCase> {};

TEST_P(HoldOffTest, ASecondTapWithinHalfASecondFindsTheButtonOff) {
    SpriteJobInfoLogo& home = show();
    achievementsReady();
    const std::shared_ptr<plat::Button> button = GetParam().fLoad ? home.buttonLoad() : home.getButtonRegister();
    ASSERT_TRUE(fShown(button));
    tap(button);
    EXPECT_FALSE(button->enabled());
    // Checks on both sides of the half second: still off at 0.4, on again at 0.4 + 0.2 = 0.6.
    hud.world.advance(0.4);
    EXPECT_FALSE(button->enabled());
    hud.world.advance(0.2);
    EXPECT_TRUE(button->enabled());
}

INSTANTIATE_TEST_SUITE_P(RegisterAndLoad, HoldOffTest,
                         ::testing::Values(HoldOffCase{"Register", false}, HoldOffCase{"LoadGame", true}),
                         [](const auto& each) { return std::string(each.param.name); });

// A player with an account asks to log out; the answer is yes.
class LogoutTest : public HomePanelTest {
protected:
    void SetUp() override {
        HomePanelTest::SetUp();
        // Account and login are in place before the panel is built, so it comes up with Log out.
        // SetUp ends with the question open and unanswered, which lets each test choose its
        // answer.
        Account::email = "ann@example.com";
        Player::inst().fLoggedIn = true;
        show();
        achievementsReady();
        ASSERT_TRUE(fShown(panel->buttonLogout()));
        tap(panel->buttonLogout());
        ASSERT_TRUE(fDialogSays("home.logout.confirm"));
        ASSERT_TRUE(topYesNo());
    }
    void sayYes() { tap(topYesNo()->buttonYes()); }
    void expectNothingLost() {
        // What a log-out that did not go through must leave behind. It expects sound, so it suits
        // only tests that began with the music on. The last check also runs a second of frames,
        // time for the waiting dialog to go.
        EXPECT_EQ(Account::email, "ann@example.com");
        EXPECT_TRUE(Player::inst().fLoggedIn);
        EXPECT_FALSE(Ksound::fMuteMusic()) << "the music as before";
        EXPECT_TRUE(fShown(panel->buttonLogout()));
        EXPECT_TRUE(panel->buttonLogout()->enabled());
        EXPECT_FALSE(fDialogSays("home.please_wait"));
    }
};

TEST_F(LogoutTest, NoMeansNothingHappens) {
    tap(topYesNo()->buttonNo());
    EXPECT_FALSE(fDialogSays("home.please_wait"));
    expectNothingLost();
}

TEST_F(LogoutTest, ASaveRefusedByItsLockKeepsTheAccountAndSaysSo) {
    // The lock must be there before the answer, as saying yes starts the save at once. The refusal
    // comes straight back, without the watchdog.
    SaveHelper::addSaveLock("test");
    sayYes();
    EXPECT_TRUE(fDialogSays("home.logout.failed"));
    expectNothingLost();
}

TEST_F(LogoutTest, ASaveThatNeverAnswersEndsAfterTenSecondsWithTheWatchdogsMessage) {
    // Before the save system has started a save answers nothing.
    sayYes();
    EXPECT_TRUE(fDialogSays("home.please_wait"));
    // The login is dropped as soon as the wait begins and given back when the wait fails, which
    // the final check confirms.
    EXPECT_FALSE(Player::inst().fLoggedIn);
    EXPECT_TRUE(Ksound::fMuteMusic()) << "quiet while waiting";
    EXPECT_FALSE(panel->buttonLogout()->enabled()) << "no second log-out while one waits";
    // Stops one tick short of the limit: with the ten seconds of the test's name, nine pass with
    // the waiting dialog still up and the tenth ends it.
    passSeconds(SpriteJobInfoBase::secondsLogoutWatchdog - 1);
    EXPECT_TRUE(fDialogSays("home.please_wait"));
    passSeconds(1);
    EXPECT_TRUE(fDialogSays("home.logout.timeout"));
    expectNothingLost();
}

// The last one is a success that arrives too late: the server says yes, but the log-out has
// already been given up.
enum class Answer { Saved, Failed, SavedAfterTheWatchdog };

struct LogoutCase {
    const char* name;
    // Waiting mutes the music in either case, so this is the setting that must be found again
    // afterwards.
    bool fMuteMusicBefore;
    Answer answer;
    friend void PrintTo(const LogoutCase& c, std::ostream* os) { *os << c.name; }
};

// The save system running, with the server's answer to the log-out save held until the test gives it.
class LogoutAnswerTest : public LogoutTest, public ::testing::WithParamInterface<LogoutCase> {
protected:
    void SetUp() override {
        LogoutTest::SetUp();
        // Has to precede the yes, because the log-out mutes the music and later returns to what it
        // found.
        Ksound::setFMuteMusic(GetParam().fMuteMusicBefore);
        TimeHelper::setDateServer(20000 * 86'400'000.0);
        SaveHelper::setStoreFile(dir.path() / "store.sqlite");
        SaveHooks hooks;
        // Fills in the owners' hooks first; the assignments after it then replace the ones the
        // test controls. In the other order they could be overwritten.
        connectSaveOwners(hooks);
        hooks.fInit = [] { return true; };
        hooks.fGuest = [] { return Account::fGuest(); };
        // Keeps the callback and does not call it, so the save stays pending until the test
        // decides. The save itself is ignored.
        hooks.setSave = [this](const SaveObject&, std::function<void(bool)> callback) { answer = std::move(callback); };
        SaveHelper::setHooks(hooks);
        SaveHelper::markInPlayForTests();
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
        sayYes();
        // The callback must have arrived by the time the tap returns; without it the test body
        // would call an empty function.
        ASSERT_TRUE(answer) << "the save went to the server";
    }
    void TearDown() override {
        // The save hook holds a pointer to this fixture, so the save system is cleared before
        // anything else is taken down.
        SaveHelper::clearForTests();
        LogoutTest::TearDown();
    }

    testsupport::TempDir dir;
    std::function<void(bool)> answer;
};

TEST_P(LogoutAnswerTest, OnlyASaveAnsweredInTimeLogsOutAndTheMusicIsAsBefore) {
    const LogoutCase& c = GetParam();
    EXPECT_TRUE(Ksound::fMuteMusic()) << "quiet while waiting";
    // The time limit passes before the answer is given, so the success below meets a log-out that
    // has already ended.
    if (c.answer == Answer::SavedAfterTheWatchdog) {
        passSeconds(SpriteJobInfoBase::secondsLogoutWatchdog);
        EXPECT_TRUE(fDialogSays("home.logout.timeout"));
    }
    // True for both kinds of success; only their timing differs.
    answer(c.answer != Answer::Failed);
    EXPECT_EQ(Ksound::fMuteMusic(), c.fMuteMusicBefore);
    EXPECT_FALSE(fDialogSays("home.please_wait"));
    // The one outcome that changes the account. The same panel turns into a guest's: Register and
    // Load appear, Log out and the e-mail go.
    if (c.answer == Answer::Saved) {
        EXPECT_TRUE(Account::fGuest());
        EXPECT_FALSE(Player::inst().fLoggedIn);
        EXPECT_TRUE(fShown(panel->getButtonRegister()));
        EXPECT_TRUE(fShown(panel->buttonLoad()));
        EXPECT_FALSE(fShown(panel->buttonLogout()));
        EXPECT_FALSE(panel->labelEmail()->visible());
        EXPECT_FALSE(fDialogSays("home.logout.failed"));
        return;
    }
    // Checked for a failure only, since after the watchdog the player has already been told about
    // the timeout.
    if (c.answer == Answer::Failed) {
        EXPECT_TRUE(fDialogSays("home.logout.failed"));
    }
    EXPECT_EQ(Account::email, "ann@example.com") << "the late or failed answer logs nobody out";
    EXPECT_TRUE(Player::inst().fLoggedIn);
    EXPECT_TRUE(fShown(panel->buttonLogout()));
    EXPECT_TRUE(panel->buttonLogout()->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    ByAnswer, LogoutAnswerTest,
    ::testing::Values(LogoutCase{"Saved", false, Answer::Saved}, LogoutCase{"SavedWhileMuted", true, Answer::Saved},
                      LogoutCase{"Failed", false, Answer::Failed}, LogoutCase{"FailedWhileMuted", true, Answer::Failed},
                      LogoutCase{"SavedAfterTheWatchdog", false, Answer::SavedAfterTheWatchdog}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(HomePanelTest, WhileTheTutorialRunsThePanelIsHiddenUntouchableAndOffersNoEvent) {
    Tutorial::fEnabled = true;
    // An event is on offer here, so the missing Go button is due to the tutorial and not to the
    // lack of an event.
    Kspecialevent::eligible = &Kspecialevent::Halloween;
    SpriteJobInfoLogo& home = show();
    hud.world.advance(1);
    EXPECT_FALSE(home.visible());
    EXPECT_FALSE(home.touchable());
    EXPECT_FALSE(home.buttonGo());
}

TEST_F(HomePanelTest, StatsStandAboveRegisterAndNewsAboveStats) {
    SpriteJobInfoLogo& home = show();
    achievementsReady();
    const double S = AssetScale::scale();
    // Positions are measured upwards from Load: a button's lower edge is its y plus its height.
    // The gaps shrink with the asset scale, so a scale of 2 would give 10 and 15. The small
    // tolerance absorbs floating-point rounding.
    EXPECT_NEAR(home.buttonStats()->y() + home.buttonStats()->height(), home.buttonLoad()->y() - 20 / S, 1e-6);
    EXPECT_NEAR(home.buttonNews()->y() + home.buttonNews()->height(), home.buttonStats()->y() - 30 / S, 1e-6);
}

TEST_F(HomePanelTest, TheNewsBadgeShowsUntilTheNewsIsFirstOpened) {
    SpriteJobInfoLogo& home = show();
    ASSERT_TRUE(home.badgeNews());
    EXPECT_TRUE(home.badgeNews()->stage());
    tap(home.buttonNews());
    // That the news was seen is kept with the player and not with the panel, which is why the
    // panel built at the end has no badge either.
    EXPECT_TRUE(Player::inst().fSeenUpdate);
    EXPECT_FALSE(home.badgeNews());
    EXPECT_TRUE(fDialogSays("news.title"));
    EXPECT_FALSE(home.buttonNews()->enabled()) << "until the news is closed";
    closeOpenDialogs();
    EXPECT_TRUE(home.buttonNews()->enabled());

    panel->removeFromParent(true);
    EXPECT_FALSE(show().badgeNews()) << "never again";
}

TEST_F(HomePanelTest, TheNewNewGamePlusIsOfferedToVeteransOnly) {
    EXPECT_FALSE(show().buttonNewNew());
    panel->removeFromParent(true);
    // Changed between two panels, because the button is looked for right after building. The check
    // below makes sure that 50 is enough for the offer, so a missing button would be the panel's
    // doing.
    NewGamePlus::iNewGamePlus = 50;
    ASSERT_TRUE(NewGamePlus::fShowNewNew());
    SpriteJobInfoLogo& home = show();
    ASSERT_TRUE(home.buttonNewNew());
    const auto texts = panelTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), LS("home.new_new_game")), 1);
    tap(home.buttonNewNew());
    EXPECT_TRUE(fDialogSays("new_new_game.intro"));
}

TEST_F(HomePanelTest, ANewNewGamePlusDoneTakesItsHomeButtonAway) {
    testsupport::TempDir folder;
    // Saves are dated by the game time.
    TimeHelper::setDateServer(1'709'640'000'000.0);
    connectGuestSaves(folder.path() / "store.sqlite");
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    NewGamePlus::iNewGamePlus = 50;
    SpriteJobInfoLogo& home = show();
    tap(home.buttonNewNew());
    // The newest dialog is the last child of the popup root, so the tap's own dialog is taken from
    // there.
    auto& root = PopupManMine::inst()->root();
    auto dlg = std::dynamic_pointer_cast<DlgNewNewGame>(root.getChildAt(root.numChildren() - 1));
    ASSERT_TRUE(dlg);
    tap(dlg->buttonDoIt());
    // The panel still holds the button, but it has been taken off the display.
    EXPECT_EQ(home.buttonNewNew()->parent(), nullptr);
    // The count of 50 is carried over to the second counter. TearDown resets only the first, so
    // this one is put back by hand.
    EXPECT_EQ(NewGamePlus::iNewNewGamePlus, 50);
    NewGamePlus::iNewNewGamePlus = 0;
}

// What Go does, by level and calendar, is told with an event built in: EventEntryTest.cpp.

TEST_F(HomePanelTest, WithoutAnEligibleEventThereIsNoGoButton) {
    SpriteJobInfoLogo& home = show();
    // Runs a second of frames, so that a button added some time after the panel was built would be
    // noticed too.
    hud.world.advance(1);
    EXPECT_FALSE(home.buttonGo());
}

}  // namespace
