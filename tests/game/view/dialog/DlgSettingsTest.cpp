/*
 * Works the settings dialogs as a player would and checks the settings, the sound player, the
 * saved section and the dialogs that open in turn. Settings, sound flags, timers and account are
 * global, so the base fixture resets them around each test. The manual server save is tried twice
 * over: first with a hook that holds the answer back, so that its timing can be chosen, then over
 * HTTP against a game server started in this process. Two clocks are at work: hud.world.advance
 * runs frames so that dialogs grow in, and passSeconds moves the timer that the save's watchdog
 * counts by.
 */
#include "view/dialog/DlgSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "view/support/ScriptedDialogs.h"
#include "support/ShippedLanguage.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "app/AppConfig.h"
#include "app/CoreMobileH.h"
#include "app/LangH.h"
#include "app/SaveOwners.h"
#include "assets/Ksound.h"
#include "data/Account.h"
#include "data/Kfont.h"
#include "data/Kgame.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/Settings.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/FloxH.h"
#include "helpers/FloxLinks.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/SaveHelper.h"
#include "helpers/SaveHooks.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/CheckBox.h"
#include "server/GameServer.h"
#include "view/dialog/DlgSettingsHallow.h"
#include "support/TempDir.h"
#include "support/Waiting.h"
#include "helpers/PlatHelper.h"
#include "view/dialog/DlgYesNo.h"

namespace {

class DlgSettingsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        Settings::resetForTests();
        TimerGlobalSeconds::resetForTests();
        DelayedSeconds::resetForTests();
        // The notification boxes are a phone's; the desktop's dialog is tried where it says so.
        PlatHelper::setMobile(true);
    }
    // Puts global state back for the next test. The sound and account values are changed directly
    // by some tests, and the gem-code test replaces a link, so each is restored here and not where
    // it was changed, which also covers a test that stops early.
    void TearDown() override {
        PlatHelper::setMobile(false);
        closeOpenDialogs();
        ScriptedDialogs::uninstall();
        CoreMobileH::setLinks(CoreMobileH::defaultLinks());
        Account::email.reset();
        Account::platformid.reset();
        Account::playerid.reset();
        SaveHelper::clearForTests();
        Settings::resetForTests();
        Ksound::stopAllAmbient();
        Ksound::setFMuteSound(false);
        // Music is unmuted by a call of its own, made only if a test left it muted.
        if (Ksound::fMuteMusic()) Ksound::unmuteMusic();
        Ksound::fMute = false;
        DelayedSeconds::resetForTests();
        TimerGlobalSeconds::resetForTests();
        WidgetTest::TearDown();
    }

    std::shared_ptr<DlgSettings> open() {
        auto dlg = DlgSettings::show();
        hud.world.advance(1);
        return dlg;
    }
    // Finds a box by its label in the loaded language, so it does not depend on the order of the
    // children. It looks at direct children alone; the mute boxes sit one level deeper and are
    // reached through muteMusic() and muteSound(). Null means the dialog has no such box.
    static plat::CheckBox* box(const Dlg& dlg, const std::string& key) {
        for (const auto& child : dlg.children())
            if (auto* check = dynamic_cast<plat::CheckBox*>(child.get()); check && check->textContent() == LS(key))
                return check;
        return nullptr;
    }
    static void tap(plat::DisplayObject& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // Dialogs grow in: their texts show once the frames have run.
    std::vector<std::string> dialogTexts() {
        hud.world.advance(1);
        return openDialogTexts();
    }
    // Each question runs a second of frames first, so a text that has just been asked for has time
    // to show, and one that is going has time to leave.
    bool fDialogSays(const std::string& key) {
        hud.world.advance(1);
        return fOpenDialogSays(key);
    }
    // Counts by dynamic_cast over the popup root's direct children, so a dialog that has been
    // closed and removed no longer counts.
    template <class Dialog>
    static int cOpen() {
        auto& root = PopupManMine::inst()->root();
        int c = 0;
        for (int i = 0; i < root.numChildren(); ++i) c += dynamic_cast<Dialog*>(root.getChildAt(i).get()) != nullptr;
        return c;
    }
    static int cSettingsOpen() { return cOpen<DlgSettings>(); }
    // Ticks one second at a time, so a limit in whole seconds is met on its exact tick. The frames
    // run by open() and fDialogSays() do not add to this count, or the watchdog tests could not
    // stop one second short.
    static void passSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) TimerGlobalSeconds::advanceTime(1);
    }

    ShippedLanguage language;
};

// One box: its label key, its name in the saved section, its value on a fresh start and a way to
// read it. fSetting is a function because the value is read anew after each change and because the
// number style is kept in Kfont and not in Settings.
struct BoxCase {
    const char* key;
    const char* saveKey;
    bool fDefault;
    std::function<bool()> fSetting;
    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.saveKey; }
};

class SettingsBoxTest : public DlgSettingsTest, public ::testing::WithParamInterface<BoxCase> {};

// Takes one setting round its whole path: box to setting, setting to save record, record back to
// setting, setting to a newly opened box, and finally back to the default.
TEST_P(SettingsBoxTest, EachBoxFlipsItsSettingWhichSavesAndLoadsBackAndOpensTheBoxAgainFlipped) {
    const BoxCase& c = GetParam();
    auto dlg = open();
    plat::CheckBox* check = box(*dlg, c.key);
    ASSERT_TRUE(check);
    EXPECT_EQ(check->isSelected(), c.fDefault);
    EXPECT_EQ(c.fSetting(), c.fDefault);

    check->setSelected(!c.fDefault);
    EXPECT_EQ(c.fSetting(), !c.fDefault);
    // Taken as a copy before the reset, so it still holds the flipped value when it is loaded
    // back.
    const SaveObject section = Settings::inst().getObjectSave();
    EXPECT_EQ(section.at(c.saveKey), !c.fDefault);

    Settings::resetForTests();
    // Shows that the reset really returned the default; without this the check after loading could
    // pass on the old value.
    ASSERT_EQ(c.fSetting(), c.fDefault);
    Settings::inst().loadFromObject(&section);
    EXPECT_EQ(c.fSetting(), !c.fDefault);

    dlg->close();
    auto again = open();
    ASSERT_TRUE(box(*again, c.key));
    EXPECT_EQ(box(*again, c.key)->isSelected(), !c.fDefault);
    // Flips the box the other way as well, so a box that can only be switched in one direction
    // would fail.
    box(*again, c.key)->setSelected(c.fDefault);
    EXPECT_EQ(c.fSetting(), c.fDefault) << "and back";
}

INSTANTIATE_TEST_SUITE_P(
    ByBox, SettingsBoxTest,
    ::testing::Values(BoxCase{"settings.notify_coin", "fNotifyCoin", true, [] { return Settings::inst().fNotifyCoin; }},
                      BoxCase{"settings.notify_ships", "fNotifyShips", true, [] { return Settings::inst().fNotifyShips; }},
                      BoxCase{"settings.notify_gift", "fNotifyGift", true, [] { return Settings::inst().fNotifyGift; }},
                      BoxCase{"settings.notify_flash", "fNotifyFlash", true, [] { return Settings::inst().fNotifyFlash; }},
                      BoxCase{"settings.auto_clicker", "fAutoClicker", false,
                              [] { return Settings::inst().fAutoClicker; }},
                      BoxCase{"settings.old_numbers", "fOldNumbers", false, [] { return Kfont::style.fOldNumbers; }}),
    [](const auto& each) { return std::string(each.param.saveKey); });

TEST_F(DlgSettingsTest, TheDesktopGameOffersNoNotificationBoxes) {
    // Set before the dialog opens, since the boxes are chosen while it is built.
    PlatHelper::setMobile(false);
    auto dlg = open();
    for (const char* key : {"settings.notify_coin", "settings.notify_ships", "settings.notify_gift", "settings.notify_flash"})
        EXPECT_FALSE(box(*dlg, key)) << key;
    // A box that stays on the desktop shows that the four above are left out by choice and not
    // because the lookup finds nothing.
    EXPECT_TRUE(box(*dlg, "settings.auto_clicker"));
}

TEST_F(DlgSettingsTest, TheBoxesStandInOrderAboveTheMuteControlsAndTheButtonsBelowThem) {
    auto dlg = open();
    // Starts below zero so that a first box at y = 0 passes.
    double yPrevious = -1;
    for (const char* key : {"settings.notify_coin", "settings.notify_ships", "settings.notify_gift", "settings.notify_flash",
                            "settings.auto_clicker", "settings.old_numbers"}) {
        SCOPED_TRACE(key);
        plat::CheckBox* check = box(*dlg, key);
        ASSERT_TRUE(check);
        EXPECT_NEAR(check->x(), dlg->dx(), 1e-9);
        EXPECT_GT(check->y(), yPrevious);
        // Holds the bottom edge of the box, so the next one must start below it and cannot merely
        // begin lower while overlapping.
        yPrevious = check->y() + check->height();
    }
    ASSERT_TRUE(dlg->muteMusic() && dlg->muteSound());
    EXPECT_GT(dlg->muteMusic()->y(), yPrevious);
    EXPECT_NEAR(dlg->muteSound()->y(), dlg->muteMusic()->y(), 1e-9);
    EXPECT_GT(dlg->muteSound()->x(), dlg->muteMusic()->x() + dlg->muteMusic()->width());
    EXPECT_GT(dlg->buttonReset()->y(), dlg->muteMusic()->y() + dlg->muteMusic()->height());
    EXPECT_GT(dlg->buttonGemCode()->y(), dlg->buttonReset()->y() + dlg->buttonReset()->height());
    const auto texts = dialogTexts();
    for (const char* key : {"settings.title", "settings.reset.note"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), LS(key)), texts.end()) << key;
    EXPECT_EQ(LS("settings.reset.note"), "(Shows Reset information\nbefore Resetting)");
    EXPECT_FALSE(dlg->getChildByName("server_save")) << "a guest has no account to save to";
}

TEST_F(DlgSettingsTest, TheNumberStyleBoxRedrawsTheCoinAndPopulationFiguresAtOnce) {
    int cCoin = 0, cPopulation = 0;
    // The listeners are in place before the dialog opens, so the counts of exactly one below also
    // show that opening it sends no change.
    plat::ScopedListener coin(KresourceRefined::Coin.events(), plat::events::kChange, [&](plat::Event&) { ++cCoin; });
    plat::ScopedListener population(KgenStat::Population.events(), plat::events::kChange,
                                    [&](plat::Event&) { ++cPopulation; });
    auto dlg = open();
    box(*dlg, "settings.old_numbers")->setSelected(true);
    EXPECT_EQ(cCoin, 1);
    EXPECT_EQ(cPopulation, 1);
    box(*dlg, "settings.old_numbers")->setSelected(false);
    EXPECT_EQ(cCoin, 2);
    EXPECT_EQ(cPopulation, 2);
}

TEST_F(DlgSettingsTest, TheMuteControlsStartAsTheSettingsAndMuteTheSoundPlayer) {
    // Set before opening, to show that the music box takes its first state from the settings;
    // sound keeps its default as the contrast.
    Settings::inst().fMuteMusic = true;
    auto dlg = open();
    // Each mute control is a holder whose first child is the check box.
    auto* music = dynamic_cast<plat::CheckBox*>(dlg->muteMusic()->getChildAt(0).get());
    auto* sound = dynamic_cast<plat::CheckBox*>(dlg->muteSound()->getChildAt(0).get());
    ASSERT_TRUE(music && sound);
    EXPECT_TRUE(music->isSelected());
    EXPECT_FALSE(sound->isSelected());

    music->setSelected(false);
    EXPECT_FALSE(Settings::inst().fMuteMusic);
    EXPECT_FALSE(Ksound::fMuteMusic());
    music->setSelected(true);
    EXPECT_TRUE(Settings::inst().fMuteMusic);
    EXPECT_TRUE(Ksound::fMuteMusic());

    // An ambient loop of the scene, held without sounding.
    Ksound::fMute = true;
    Ksound::Waves_Lapping.playLoopAmbient();
    Ksound::fMute = false;
    // A loop has to be held at this point, or the later check that muting leaves none would prove
    // nothing.
    ASSERT_FALSE(Ksound::fNoAmbient());
    sound->setSelected(true);
    EXPECT_TRUE(Settings::inst().fMuteSound);
    EXPECT_TRUE(Ksound::fMuteSound());
    EXPECT_TRUE(Ksound::fNoAmbient()) << "a muted game keeps no loop going";
    sound->setSelected(false);
    EXPECT_FALSE(Settings::inst().fMuteSound);
    EXPECT_FALSE(Ksound::fMuteSound());
}

TEST_F(DlgSettingsTest, ResetGameHandsOverToTheResetChooserAndClosesSettingsForGood) {
    auto dlg = open();
    ASSERT_EQ(cSettingsOpen(), 1);
    tap(*dlg->buttonReset());
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_EQ(cSettingsOpen(), 0);
    // Closes the chooser that took over, to see whether settings would come back from behind it.
    closeOpenDialogs();
    hud.world.advance(1);
    EXPECT_EQ(cSettingsOpen(), 0) << "closing the chooser does not bring settings back";
}

TEST_F(DlgSettingsTest, TheGemCodeEntryHandsTheCodeLowerCasedToTheRedemption) {
    auto dialogs = ScriptedDialogs::install();
    std::vector<std::string> codes;
    // Records the code in place of redeeming it; TearDown puts the default links back.
    CoreMobileH::links().submitCode = [&codes](const std::string& code) { codes.push_back(code); };
    auto dlg = open();
    tap(*dlg->buttonGemCode());
    ASSERT_EQ(dialogs->open.size(), 1u);
    const plat::NativeDialogSpec& entry = dialogs->open.front().desc;
    EXPECT_EQ(entry.title, "Enter Gem Code");
    EXPECT_EQ(entry.message, "Input your Gem Code:");
    ASSERT_EQ(entry.fields.size(), 1u);
    EXPECT_EQ(entry.fields[0].placeholder, "Code");
    EXPECT_EQ(entry.buttons, (std::vector<std::string>{"OK", "Cancel"}));
    // Buttons are numbered from one in the order listed above: 1 is OK and 2 is Cancel.
    dialogs->answer(1, {"SPRING-Gems"});
    EXPECT_EQ(codes, std::vector<std::string>{"spring-gems"});

    tap(*dlg->buttonGemCode());
    // A text is given along with Cancel, so the check shows that the button decides and not an
    // empty field.
    dialogs->answer(2, {"ignored"});
    EXPECT_EQ(codes.size(), 1u) << "Cancel redeems nothing";
}

TEST_F(DlgSettingsTest, EachEditionOpensItsOwnSettingsDialog) {
    for (const Kgame* kgame : {&Kgame::Monster, &Kgame::Christmas, &Kgame::Easter}) {
        DlgSettings::openFor(*kgame);
        hud.world.advance(1);
        EXPECT_EQ(cOpen<DlgSettingsHallow>(), 1) << kgame->name();
        // DlgSettings must be absent too, which shows that the event dialog replaces it and does
        // not open on top.
        EXPECT_EQ(cOpen<DlgSettings>(), 0) << kgame->name();
        closeOpenDialogs();
    }
    DlgSettings::openFor(Kgame::Vornhall);
    EXPECT_EQ(cOpen<DlgSettings>(), 1);
    EXPECT_EQ(cOpen<DlgSettingsHallow>(), 0);
}

// The event editions' settings: their own edition has the automatic auto clicker, whose box writes
// the setting at once, above the mute controls; the event inside the base edition has not.
TEST_F(DlgSettingsTest, TheEventEditionsSettingsHaveTheAutoClickerOnlyOnTheirOwn) {
    struct Case {
        Kgame* edition;
        bool fAutoClicker;
    };
    for (const Case c : {Case{&Kgame::Monster, true}, Case{&Kgame::Vornhall, false}}) {
        SCOPED_TRACE(c.edition->name());
        // The edition is chosen first and initStatic follows, so that the static tables are set up
        // for that edition before the dialog is built.
        Kgame::chooseEdition(*c.edition);
        Kgame::initStatic();
        auto dlg = DlgSettingsHallow::show();
        hud.world.advance(1);
        plat::CheckBox* check = box(*dlg, "settings.auto_clicker");
        EXPECT_EQ(check != nullptr, c.fAutoClicker);
        EXPECT_TRUE(dlg->muteMusic() && dlg->muteSound()) << "the mute controls";
        if (check) {
            // Flips whatever value it finds, so the check does not rest on the default.
            const bool fBefore = Settings::inst().fAutoClicker;
            check->setSelected(!fBefore);
            EXPECT_EQ(Settings::inst().fAutoClicker, !fBefore);
            EXPECT_LT(check->y() + check->height(), dlg->muteMusic()->y()) << "the box stands above the mute controls";
        }
        closeOpenDialogs();
    }
    // The base fixture does not restore the edition, so the test does it itself before later tests
    // run.
    Kgame::chooseEdition(Kgame::Vornhall);
    Kgame::initStatic();
}

// A player with an account and the save system running; the server's answer to the manual save
// is held until the test gives it.
class ServerSaveTest : public DlgSettingsTest {
protected:
    void SetUp() override {
        DlgSettingsTest::SetUp();
        // An email makes the player no longer a guest, and only then does the dialog offer the
        // server save.
        Account::email = "ann@example.com";
        TimeHelper::setDateServer(20000 * 86'400'000.0);
        SaveHelper::setStoreFile(dir.path() / "store.sqlite");
        SaveHooks hooks;
        connectSaveOwners(hooks);
        // Read through this at each call, so a test can play an unfinished start-up by clearing
        // fStarted after SetUp.
        hooks.fInit = [this] { return fStarted; };
        hooks.fGuest = [] { return Account::fGuest(); };
        // Keeps the callback and does not call it: the save stays under way until the test calls
        // answer with true or false.
        hooks.setSave = [this](const SaveObject&, std::function<void(bool)> callback) { answer = std::move(callback); };
        SaveHelper::setHooks(hooks);
        SaveHelper::markInPlayForTests();
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    // Taps "Server Save" and answers the question with Yes.
    void saveToServer() {
        // The checks inside are ASSERTs in a helper, so a failure ends the helper and the test
        // still goes on to its own checks.
        auto dlg = open();
        auto button = dlg->getChildByName("server_save");
        ASSERT_TRUE(button);
        EXPECT_NEAR(button->x(), dlg->dx(), 1e-9);
        EXPECT_GT(button->y(), dlg->buttonGemCode()->y() + dlg->buttonGemCode()->height());
        tap(*button);
        ASSERT_TRUE(fDialogSays("settings.server_save.confirm"));
        ASSERT_TRUE(topYesNo());
        tap(*topYesNo()->buttonYes());
    }

    testsupport::TempDir dir;
    bool fStarted = true;
    // Empty until a save reaches the setSave hook, so testing it tells whether anything was sent.
    std::function<void(bool)> answer;
};

TEST_F(ServerSaveTest, NoMeansNoSave) {
    auto dlg = open();
    tap(*dlg->getChildByName("server_save"));
    ASSERT_TRUE(topYesNo());
    tap(*topYesNo()->buttonNo());
    EXPECT_FALSE(answer);
    EXPECT_FALSE(fDialogSays("home.please_wait"));
}

TEST_F(ServerSaveTest, ASaveThatNeverAnswersEndsWithTheSlowMessageAfterFifteenSeconds) {
    // Before start-up has ended a save answers nothing.
    fStarted = false;
    saveToServer();
    EXPECT_TRUE(fDialogSays("home.please_wait"));
    // One second short of the limit the wait message must still stand. With the limit at 15, 14
    // ticks pass here and the next single tick brings the slow message.
    passSeconds(DlgSettingsBase::secondsServerSaveWatchdog - 1);
    EXPECT_TRUE(fDialogSays("home.please_wait"));
    EXPECT_FALSE(fDialogSays("settings.server_save.slow"));
    passSeconds(1);
    EXPECT_TRUE(fDialogSays("settings.server_save.slow"));
    EXPECT_FALSE(fDialogSays("home.please_wait"));
}

TEST_F(ServerSaveTest, ALockedSaveShowsTheLockMessageAndTheError) {
    // A lock stops the save before the hook is reached, so the failure shows at once, without the
    // watchdog.
    SaveHelper::addSaveLock("test");
    saveToServer();
    EXPECT_FALSE(answer) << "nothing went to the server";
    ASSERT_EQ(told->messages.size(), 1u);
    // rfind with position 0 asks whether the message starts with this text; what follows it is
    // left open.
    EXPECT_EQ(told->messages[0].rfind("There's a lock on your save for some reason: test", 0), 0u) << told->messages[0];
    EXPECT_TRUE(fDialogSays("settings.server_save.failed"));
    EXPECT_FALSE(fDialogSays("home.please_wait"));
}

// A delay in whole seconds before the server's answer, and what that answer is.
struct AnswerCase {
    const char* name;
    int secondsBeforeAnswer;
    bool fSaved;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class ServerSaveAnswerTest : public ServerSaveTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ServerSaveAnswerTest, TheAnswerShowsItsOwnMessageAndTheSlowMessageOnlyWhenItCameLate) {
    const AnswerCase& c = GetParam();
    saveToServer();
    ASSERT_TRUE(answer) << "the save went to the server";
    passSeconds(c.secondsBeforeAnswer);
    // An answer on the very second of the limit counts as late, because the watchdog has fired by
    // then: 14 is in time, 15 is not.
    const bool fLate = c.secondsBeforeAnswer >= DlgSettingsBase::secondsServerSaveWatchdog;
    EXPECT_EQ(fDialogSays("settings.server_save.slow"), fLate);
    EXPECT_EQ(fDialogSays("home.please_wait"), !fLate);

    answer(c.fSaved);
    // Twice the limit passes after the answer, so a watchdog still running would fire in that time
    // and show the slow message in the cases answered early.
    passSeconds(2 * DlgSettingsBase::secondsServerSaveWatchdog);
    EXPECT_EQ(fDialogSays("settings.server_save.done"), c.fSaved);
    EXPECT_EQ(fDialogSays("settings.server_save.failed"), !c.fSaved);
    EXPECT_EQ(fDialogSays("settings.server_save.slow"), fLate) << "the slow message only ever before a late answer";
    EXPECT_FALSE(fDialogSays("home.please_wait"));
}

// 14 and 15 stand on either side of the limit; 0 and 20 lie well clear of it, with a success and a
// failure on each side.
INSTANTIATE_TEST_SUITE_P(ByAnswer, ServerSaveAnswerTest,
                         ::testing::Values(AnswerCase{"SavedAtOnce", 0, true}, AnswerCase{"FailedAtOnce", 0, false},
                                           AnswerCase{"SavedJustInTime", 14, true},
                                           AnswerCase{"SavedLate", 15, true}, AnswerCase{"FailedLate", 20, false}),
                         [](const auto& each) { return std::string(each.param.name); });

// The manual save against the real game server, on a free loopback port.
class RealServerSaveTest : public DlgSettingsTest {
protected:
    // Given to the server and to the client's configuration alike, as the two have to agree.
    static constexpr const char* kSecret = "SettingsSecret0123456789abcdefGH";

    void SetUp() override {
        DlgSettingsTest::SetUp();
        // Started once, by the first test that gets here, and shared by the later ones until the
        // process ends. Its folder is static for the same reason, since the database must outlast
        // a single test. start() returns an error text, so anything but an empty one gives null,
        // which the check below reports.
        static gameserver::GameServer* server = [] {
            static testsupport::TempDir folder;
            gameserver::GameServerOptions options;
            options.assetsDir = folder.path();
            options.dbFile = folder.path() / "server.db";
            options.secret = kSecret;
            auto* started = new gameserver::GameServer(options);
            return started->start().empty() ? started : nullptr;
        }();
        ASSERT_NE(server, nullptr);
        // Kept before the change, so TearDown can put the former configuration back.
        configBefore = AppConfig::current();
        AppConfig config = configBefore;
        config.gameServerUrl = "http://127.0.0.1:" + std::to_string(server->port()) + "/";
        config.secret = kSecret;
        AppConfig::setCurrent(config);
        FloxH::resetForTests();
        FloxH::setHttp(&http);
        TimeHelper::setDateServer(20000 * 86'400'000.0);
        SaveHelper::setStoreFile(dir.path() / "store.sqlite");
    }
    void TearDown() override {
        // Waits until no request is open. The client is a member of this fixture, so a reply
        // arriving after it was detached and destroyed would have nowhere to go.
        EXPECT_TRUE(runUntil([] { return plat::HttpClient::openRequestCount() == 0; }));
        FloxH::setHttp(nullptr);
        FloxH::resetForTests();
        AppConfig::setCurrent(configBefore);
        DlgSettingsTest::TearDown();
    }
    // Runs a sixtieth of a second of frames between looks, so the game keeps moving while a reply
    // is awaited. False means that the wait ended without the condition.
    bool runUntil(const std::function<bool()>& done) {
        return testsupport::waitUntil(done, [this] { hud.world.advance(1.0 / 60); });
    }
    // The game's own client carries the save, as at start-up.
    void connectSaves() {
        SaveHooks hooks;
        FloxLinks links;
        connectSaveOwners(hooks);
        FloxH::connectSaves(hooks, links);
        // Set after both connect calls have filled the hooks, so that neither can replace it; the
        // finished set is handed over only then.
        hooks.fInit = [] { return true; };
        FloxH::setLinks(links);
        SaveHelper::setHooks(hooks);
        SaveHelper::markInPlayForTests();
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    void saveAndWaitFor(const std::string& key) {
        auto dlg = open();
        auto button = dlg->getChildByName("server_save");
        ASSERT_TRUE(button);
        tap(*button);
        ASSERT_TRUE(topYesNo());
        tap(*topYesNo()->buttonYes());
        // Each look advances the hud by a full second, but not the watchdog's timer, so a slow
        // reply cannot bring up the slow message checked below.
        ASSERT_TRUE(runUntil([&] { return fDialogSays(key); })) << key;
        EXPECT_FALSE(fDialogSays("home.please_wait"));
        EXPECT_FALSE(fDialogSays("settings.server_save.slow"));
    }

    plat::HttpClient http;
    AppConfig configBefore;
    testsupport::TempDir dir;
};

TEST_F(RealServerSaveTest, ARegisteredPlayersSaveReachesTheServer) {
    // The server keeps its accounts between tests, so a repeated run in the same process needs a
    // new email each time.
    static int cRegistered = 0;
    const std::string email = "settings" + std::to_string(++cRegistered) + "@example.com";
    std::optional<std::string> registered;
    FloxH::submitEmailRegister(email, "secret1", [&](const std::string& e) { registered = e; });
    // The callback writes to a local by reference, so the test waits for it here before going on.
    // Any answer ends the wait; the guest check after it tells whether the registration worked.
    ASSERT_TRUE(runUntil([&] { return registered.has_value(); }));
    ASSERT_FALSE(Account::fGuest());
    // connectSaves can fail inside its own ASSERT, which would leave only that function; this
    // wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(connectSaves());
    saveAndWaitFor("settings.server_save.done");
    EXPECT_FALSE(fDialogSays("settings.server_save.failed"));
    ASSERT_TRUE(FloxH::jsonSaveBit) << "the server took the copy";
    EXPECT_TRUE(FloxH::jsonSaveBit->contains("Settings"));
}

TEST_F(RealServerSaveTest, ASaveTheServerRefusesSaysSo) {
    // An account the server has never heard of.
    Account::init("nobody@example.com", std::nullopt, "no-such-player");
    ASSERT_NO_FATAL_FAILURE(connectSaves());
    saveAndWaitFor("settings.server_save.failed");
    EXPECT_FALSE(fDialogSays("settings.server_save.done"));
    ASSERT_FALSE(told->messages.empty());
    // Compares the start of the last message only, since the details after it come with the error.
    EXPECT_EQ(told->messages.back().rfind("There was an error saving to server: error", 0), 0u) << told->messages.back();
}

}  // namespace
