// The base edition's side of an event, with the test event as the running game has it: the home
// screen's entry inside the window only (early access the week before, at a gem stone an hour),
// entering in place of the city and leaving back to it, after the window the finish once, with
// its end dialog, back home when it closes; a saved record it cannot use told once; the mascot's
// question, the progress dialog and the end display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/ShippedLanguage.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "TestEventView.h"
#include "app/DialogNotices.h"
#include "app/Ktimespecial.h"
#include "helpers/PlayerNotices.h"
#include "app/LangH.h"
#include "data/CheevoMan.h"
#include "data/Kgame.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/achievements/Cheevo.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/commands/EventCommands.h"
#include "data/stones/Kstone.h"
#include "helpers/ClickHelper.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "special/SpecialEventSave.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/jobinfo/SpriteJobInfoLogo.h"
#include "view/menu/ArtifactPictures.h"
#include "platform/display/Image.h"
#include "view/helpers/PopupManMine.h"
#include "view/special/DlgSpecialEventFinish.h"
#include "view/special/DlgSpecialEventProgress.h"
#include "view/special/DlgSpecialEventYesNo.h"
#include "view/special/SpriteSpecialEndDisplay.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"

namespace {

// Noon UTC of a day of 2024; the test event's window runs from 1 to 15 March.
double noon(int month, int day) {
    // tm counts years from 1900 and months from 0, so March goes in as 2. timegm reads the fields
    // as UTC whatever the local zone is, and the result is turned from seconds into the
    // milliseconds the game's dates use.
    std::tm date{};
    date.tm_year = 2024 - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    return static_cast<double>(timegm(&date)) * 1000;
}

// Holds a root sprite with the city's HUD on it and a test event beside it, so that entering and
// leaving can be judged by which HUD hangs on the root. Tests set a date first with at, then a
// level where entering needs one, and then build the home panel or call SpecialEventEntry.
class EventEntryTest : public WidgetTest {
protected:
    void SetUp() override {
        // The zone is fixed before anything works out a date, so the event's window opens and
        // closes at UTC midnight on any machine.
        setenv("TZ", "UTC", 1);
        tzset();
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        Cheevo::cheevomanDefault().resetForTests();
        TimerGlobalSeconds::resetForTests();
        // The current game is global, so the one found here is kept and put back in TearDown.
        kgameBefore = Kgame::kgameCurrent();
        Kgame::setKgameCurrent(&Kgame::Vornhall);
        SpecialEventSave::resetForTests();
        // The HUD hangs on the root and not directly on the stage, because the event takes its
        // place there and gives it back.
        root->addChild(hud.hud);
        stage().addChild(root);
        view = std::make_unique<TestEventView>(hud.context, root);
        KartifactLevel::XmasBells.reset();
        Player::inst().rgstEventEarlyAccess.clear();
    }
    void TearDown() override {
        // Dialogs go first, while the event whose data they may show still exists.
        closeOpenDialogs();
        view.reset();
        // Both may still point at the row that went with the view, so they are cleared before
        // anything can follow them.
        Kspecialevent::current = nullptr;
        Kspecialevent::eligible = nullptr;
        KartifactLevel::XmasBells.reset();
        Player::inst().rgstEventEarlyAccess.clear();
        Ktimespecial::resetForTests();
        SpecialEventSave::resetForTests();
        Cheevo::cheevomanDefault().resetForTests();
        SaveHelper::clearForTests();
        TimerGlobalSeconds::resetForTests();
        Kgame::setKgameCurrent(kgameBefore);
        root->removeFromParent(true);
        WidgetTest::TearDown();
    }
    // The game time of that date, the calendar and the events worked out for it.
    static void at(double date) {
        // The order counts: Kspecialevent::init takes no date of its own, so the server date and
        // the calendar have to be set before it picks the eligible event.
        TimeHelper::setDateServer(date);
        Ktimespecial::init(date);
        Kspecialevent::init();
    }
    // Sets the total experience straight to what the level asks for, in place of earning it step
    // by step.
    static void reachLevel(int level) { Kresource::Experience.setValue(ClickHelper::Game->getExpForLevel(level)); }
    // The home screen's panel, as it stands a moment after it was shown.
    std::shared_ptr<SpriteJobInfoLogo> home() {
        auto panel = std::make_shared<SpriteJobInfoLogo>(hud.context, stage().stageHeight() - 200);
        root->addChild(panel);
        // Runs just past the delay of the Go button, so a button missing afterwards is really not
        // offered and not merely late.
        hud.world.advance(SpriteJobInfoLogo::secondsGoDelay + 0.05);
        panels.push_back(panel);
        return panel;
    }
    // Lets three seconds pass first, so that a dialog just asked for has come up and its texts can
    // be read.
    std::vector<std::string> dialogTexts() {
        hud.world.advance(3);
        return openDialogTexts();
    }
    // Looks at the root's direct children only, which is where the HUDs are exchanged.
    bool fHudOf(const std::string& name) const {
        for (int i = 0; i < root->numChildren(); ++i)
            if (root->getChildAt(i)->name() == name) return true;
        return false;
    }
    // The end dialog has no close button: its Okay closes it.
    static void closeFinish() {
        auto& dialogs = PopupManMine::inst()->root();
        // The last child is the topmost dialog. The cast gives null when some other dialog lies on
        // top, so the test fails there instead of pressing the wrong Okay.
        auto* finish = dialogs.numChildren() ? dynamic_cast<DlgSpecialEventFinish*>(dialogs.getChildAt(dialogs.numChildren() - 1).get())
                                             : nullptr;
        ASSERT_TRUE(finish);
        finish->buttonOkay()->dispatchEventWith(plat::events::kTriggered, true);
    }
    static void tap(const std::shared_ptr<plat::Button>& button) { button->dispatchEventWith(plat::events::kTriggered, true); }

    ShippedLanguage language;
    Kgame* kgameBefore = nullptr;
    std::shared_ptr<plat::Sprite> root = std::make_shared<plat::Sprite>();
    std::unique_ptr<TestEventView> view;
    std::vector<std::shared_ptr<SpriteJobInfoLogo>> panels;
    // A reference into the view, so it must not be used once TearDown has reset the view.
    Kspecialevent& row() { return view->event.row; }
};

struct EntryCase {
    const char* name;
    double date;
    bool fGo;
    bool fEarlyAccess;
    // GoogleTest finds this by name and prints the case's name in place of its raw bytes.
    friend void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
};

class EventEntryByDateTest : public EventEntryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EventEntryByDateTest, TheHomeScreenShowsTheEventsEntryInsideItsWindowAndEarlyAccessTheWeekBefore) {
    const EntryCase& c = GetParam();
    at(c.date);
    const auto panel = home();
    EXPECT_EQ(panel->buttonGo() != nullptr, c.fGo);
    EXPECT_EQ(panel->buttonEarlyAccess() != nullptr, c.fEarlyAccess);
    // The button and the calendar have to agree: the row is the eligible event exactly in the
    // cases where Go shows.
    EXPECT_EQ(Kspecialevent::eligible == &row(), c.fGo);
}

// The window closes at midnight as 15 March begins, so noon on the 14th is still inside with half
// a day left. Noon on 27 February is 2.5 days early and within the week of early access, while 30
// January is a month too soon.
INSTANTIATE_TEST_SUITE_P(
    ByDate, EventEntryByDateTest,
    ::testing::Values(EntryCase{"InsideTheWindow", noon(3, 5), true, false},
                      EntryCase{"OnItsLastDay", noon(3, 14), true, false},
                      EntryCase{"ThreeDaysBefore", noon(2, 27), false, true},
                      EntryCase{"AMonthBefore", noon(1, 30), false, false},
                      EntryCase{"AfterTheWindow", noon(3, 20), false, false}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(EventEntryTest, EarlyAccessCostsAGemStoneAnHourAndOpensTheEventAtOnce) {
    at(noon(2, 27));
    // From noon on 27 February to midnight at the start of 1 March is 60 hours, as 2024 has a 29
    // February; at one gem an hour that makes 60.
    EXPECT_EQ(EventCommands::priceEarlyAccess(row()), 60) << "2.5 days to the window's first midnight";
    const auto refused = EventCommands::buyEarlyAccess(row());
    // The player owns no gems yet, so the refusal has to name the event and the full price.
    EXPECT_FALSE(refused.fDone);
    EXPECT_EQ(refused.refusal, LS("event.early.more_gems", "Test Event", 60));

    // 65 gems less the price of 60 leave 5, which shows that the price was taken once and in full.
    Player::inst().addStone(KstoneOther::Gem, 65, false);
    ASSERT_TRUE(EventCommands::buyEarlyAccess(row()).fDone);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 5);
    // The date has not moved; the purchase alone makes the event eligible, ahead of its window.
    EXPECT_EQ(Kspecialevent::eligible, &row());
    EXPECT_FALSE(EventCommands::buyEarlyAccess(row()).fDone) << "bought once";
    const auto panel = home();
    EXPECT_TRUE(panel->buttonGo());
    EXPECT_FALSE(panel->buttonEarlyAccess()) << "the offer for it is gone";
}

// The Go button and the early-access offer show the picture of the artifact the event's finish
// grants: Go wears it as its face, the offer stands over it with the countdown under it.
TEST_F(EventEntryTest, TheEntryShowsTheEventsRewardArtifact) {
    const int iassetReward = KartifactLevel::XmasBells.iasset();
    ArtifactPictures::imageSource = [](int iasset, bool fBlack, ArtifactPictures::Deliver deliver) {
        auto image = std::make_shared<plat::Image>(nullptr);
        image->setName(std::to_string(iasset) + (fBlack ? " dark" : ""));
        image->setScale(0);
        deliver(image);
    };
    // Returns the name of the first image among the direct children, or an empty text when there
    // is none. An image deeper down is not found, so the holder has to be the very object that
    // wears the picture.
    const auto pictureIn = [](const plat::DisplayObjectContainer& holder) -> std::string {
        for (int i = 0; i < holder.numChildren(); ++i)
            if (dynamic_cast<const plat::Image*>(holder.getChildAt(i).get())) return holder.getChildAt(i)->name();
        return "";
    };

    at(noon(3, 5));
    const auto inside = home();
    ASSERT_TRUE(inside->buttonGo());
    EXPECT_EQ(pictureIn(*inside->buttonGo()), std::to_string(iassetReward));
    EXPECT_FALSE(inside->buttonGo()->captionField()->visible()) << "the picture is the face";

    // The clock goes back to before the window and a second panel is built for that date. The
    // picture is now looked for on the panel itself, as the offer stands over the button and not
    // inside it.
    at(noon(2, 27));
    const auto before = home();
    ASSERT_TRUE(before->buttonEarlyAccess());
    EXPECT_EQ(pictureIn(*before), std::to_string(iassetReward));
    // The source is static and would otherwise go on answering in the tests that follow.
    ArtifactPictures::imageSource = {};
}

struct GoCase {
    const char* name;
    int level;
    bool fStillEligible;
    const char* keyMessage;  // none: the event is entered
    friend void PrintTo(const GoCase& c, std::ostream* os) { *os << c.name; }
};

class GoButtonTest : public EventEntryTest, public ::testing::WithParamInterface<GoCase> {};

TEST_P(GoButtonTest, GoEntersTheEligibleEventFromLevelSevenInPlaceOfTheCity) {
    const GoCase& c = GetParam();
    at(noon(3, 5));
    reachLevel(c.level);
    ASSERT_EQ(static_cast<int>(ClickHelper::Game->getLevel()), c.level);
    const auto panel = home();
    ASSERT_TRUE(panel->buttonGo());
    // Eligibility is withdrawn only after the panel is up, so the button is still there to press,
    // as when the window closes while the player looks at it.
    if (!c.fStillEligible) Kspecialevent::eligible = nullptr;
    tap(panel->buttonGo());
    hud.world.advance(1);
    // A refusal has to be complete: its message appears once, no event becomes current and the
    // city's HUD has not left the root.
    if (c.keyMessage) {
        const auto texts = dialogTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), LS(c.keyMessage, EventCommands::levelEvent)), 1) << c.keyMessage;
        EXPECT_EQ(Kspecialevent::current, nullptr) << "nothing entered";
        EXPECT_EQ(hud.hud->parent(), root.get());
    } else {
        EXPECT_EQ(Kspecialevent::current, &row());
        EXPECT_TRUE(fHudOf("hudTestEvent"));
        EXPECT_EQ(hud.hud->parent(), nullptr) << "the city's HUD is off the stage";
    }
}

// Level 6 and level 7 stand on either side of the limit. The third case has the level, so only the
// lost eligibility can refuse it.
INSTANTIATE_TEST_SUITE_P(ByLevelAndCalendar, GoButtonTest,
                         ::testing::Values(GoCase{"BelowLevelSeven", 6, true, "home.go.level"},
                                           GoCase{"AtLevelSeven", 7, true, nullptr},
                                           GoCase{"ExpiredWhileShown", 7, false, "home.go.expired"}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(EventEntryTest, LeavingBringsTheCityBackAndEnteringAgainKeepsThePlayer) {
    at(noon(3, 5));
    reachLevel(7);
    ASSERT_TRUE(SpecialEventEntry::gotoEvent(nullptr).fDone);
    hud.world.advance(1);
    ASSERT_TRUE(fHudOf("hudTestEvent"));
    // The running event stays the current one; it has to be left before any event can be entered.
    EXPECT_FALSE(SpecialEventEntry::gotoEvent(nullptr).fDone) << "one event at a time";

    EXPECT_TRUE(SpecialEventEntry::goHomeFromEvent().fDone);
    EXPECT_EQ(Kspecialevent::current, nullptr);
    EXPECT_FALSE(fHudOf("hudTestEvent"));
    EXPECT_EQ(hud.hud->parent(), root.get());
    // Going home a second time finds no current event and is refused, so a repeated call cannot
    // disturb the city.
    EXPECT_FALSE(SpecialEventEntry::goHomeFromEvent().fDone) << "no event runs";

    // Entered again an hour later in the run: the same player, caught up, its HUD at once.
    view->event.player()->cCandy = 5;
    at(noon(3, 5) + 3'600'000);
    ASSERT_TRUE(SpecialEventEntry::gotoEvent(nullptr).fDone);
    // Asked without letting the world run on, unlike after the first entry: the second time the
    // HUD must stand at once.
    EXPECT_TRUE(fHudOf("hudTestEvent"));
    // The 5 candies set after leaving are still there, which proves that the player was kept, and
    // the hour away adds 3600 seconds of the workers' rate.
    EXPECT_DOUBLE_EQ(view->event.player()->cCandy, 5 + 3600 * TestEvent::Player::cCandyPerSecond);
}

TEST_F(EventEntryTest, AfterTheWindowTheFinishRunsOnceWithItsEndDialogAndGoesHome) {
    // The reward artifact's dialog is one of the game's own, for this test only.
    struct GameDialogs {
        // Installed by a constructor and removed by a destructor, so the game's dialogs go again
        // even when an assertion leaves the test early.
        GameDialogs() { PlayerNotices::install(std::make_shared<DialogNotices>()); }
        ~GameDialogs() { PlayerNotices::install(nullptr); }
    } const gameDialogs;
    at(noon(3, 5));
    reachLevel(7);
    ASSERT_TRUE(SpecialEventEntry::gotoEvent(nullptr).fDone);
    hud.world.advance(1);
    // From noon on 5 March to the window's end are 9.5 days, or 820,800 s. The 1,641,750 candies
    // expected below are these 150 plus 820,800 x 2, so the days between the window's end and 20
    // March add nothing.
    view->event.player()->cCandy = 150;
    view->event.data()->currencyMain->add(3, true);
    ASSERT_TRUE(SpecialEventEntry::goHomeFromEvent().fDone);

    at(noon(3, 20));
    // The event was entered and its window is now over, which is what makes it one to finish.
    ASSERT_EQ(Kspecialevent::eventToFinish(), &row());
    SpecialEventEntry::checkFinish();
    hud.world.advance(1);
    EXPECT_EQ(Kspecialevent::current, &row()) << "the event is entered for its finish";
    const auto texts = dialogTexts();
    // Its workers made candies until the window closed, 9.5 days after the player left it.
    for (const std::string& line : {std::string("Thanks a ton for helping us out during Test Event!"),
                                    std::string("Let's see how you did..."), std::string("You made me 3 kinds of happy!"),
                                    std::string("Candies: 1,641,750"), std::string("Test Event Level: 3"),
                                    std::string("All of your bought unused Sparks have been converted to Gem Stones!")})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), line), 1) << line;
    // The candies are far beyond the 1,000 that level 3 needs, and the artifact gets that same
    // level.
    EXPECT_EQ(KartifactLevel::XmasBells.level(), 3) << "granted before the dialog shows";
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 3 * 10 + 3);

    // Checked again while the end dialog is still open. A second finish here would grant the gems
    // twice, which the count of 33 at the end would show.
    SpecialEventEntry::checkFinish();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("You found a new Artifact!")), 0)
        << "the reward's dialog waits for the city";
    // The Okay is what leads home, and only after it may the reward's own dialog come up.
    closeFinish();
    hud.world.advance(1);
    EXPECT_EQ(Kspecialevent::current, nullptr) << "closing the end dialog goes home";
    EXPECT_EQ(hud.hud->parent(), root.get());
    const auto home = dialogTexts();
    EXPECT_EQ(std::count(home.begin(), home.end(), std::string("You found a new Artifact!")), 1) << "shown once home";
    EXPECT_EQ(Kspecialevent::eventToFinish(), nullptr);
    // With nothing left to finish, this call has to leave the 33 gems as they are.
    SpecialEventEntry::checkFinish();
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 33) << "once";
}

struct BrokenCase {
    const char* name;
    double date;  // inside the window: Go; after it: the finish at start-up
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

// The player is told through the game's own dialogs, as in the running game.
class BrokenRecordTest : public EventEntryTest, public ::testing::WithParamInterface<BrokenCase> {
protected:
    void SetUp() override {
        EventEntryTest::SetUp();
        // Comes after the base SetUp and is undone before the base TearDown, so the dialogs'
        // notices never outlast the stage they appear on.
        PlayerNotices::install(std::make_shared<DialogNotices>());
    }
    void TearDown() override {
        PlayerNotices::install(nullptr);
        EventEntryTest::TearDown();
    }
};

TEST_P(BrokenRecordTest, ABrokenRecordIsToldAndKeptWithTheCityShownAndNothingStarted) {
    // The candies are a word where a number belongs, while the save date is a proper one, so the
    // refusal can only be about cCandy.
    const SaveObject broken = {{"cCandy", "lots"}, {"dtickSave", noon(3, 2)}};
    // Loaded before the date is set, so the record is already there when the events are worked
    // out.
    SpecialEventSave::section().load({{"test_event", broken}});
    at(GetParam().date);
    reachLevel(7);
    // The date decides the way in: inside the window the event is eligible and is entered as by
    // Go, and after it the finish check meets the record instead.
    if (Kspecialevent::eligible) ASSERT_FALSE(SpecialEventEntry::gotoEvent(nullptr).fDone);
    else SpecialEventEntry::checkFinish();
    hud.world.advance(1);
    EXPECT_EQ(Kspecialevent::current, nullptr);
    // The refusal comes before any of the event is made, so there is no half-built event that
    // could later save over the record.
    EXPECT_FALSE(row().fMade());
    EXPECT_EQ(hud.hud->parent(), root.get()) << "the city stays";
    const auto texts = dialogTexts();
    // Only the part of the message that names the field is compared, and one match is required:
    // silence fails, and so does telling it twice.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text) { return text.find("cannot be used (cCandy") != std::string::npos; }),
              1)
        << "told once";
    ASSERT_TRUE(SpecialEventSave::record("test_event"));
    // The whole record is compared, bad value included, so neither a repair nor a fresh start may
    // have been written over it.
    EXPECT_EQ(*SpecialEventSave::record("test_event"), broken) << "kept as it was";
}

INSTANTIATE_TEST_SUITE_P(ByDate, BrokenRecordTest,
                         ::testing::Values(BrokenCase{"EnteredInItsWindow", noon(3, 5)}, BrokenCase{"FinishedAfterIt", noon(3, 20)}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(EventEntryTest, TheMascotsQuestionAnswersYesOnlyByItsButtonAndTheProgressShowsEveryLevel) {
    at(noon(3, 5));
    reachLevel(7);
    ASSERT_TRUE(SpecialEventEntry::gotoEvent(nullptr).fDone);
    hud.world.advance(1);
    int cYes = 0;
    // The callback only counts, so a press that answered twice would show as 2.
    auto question = DlgSpecialEventYesNo::show({"Are you sure?"}, [&cYes] { ++cYes; });
    hud.world.advance(3);
    ASSERT_TRUE(question->buttonOkay());
    EXPECT_EQ(question->buttonOkay()->caption(), "Yes!");
    question->buttonOkay()->dispatchEventWith(plat::events::kTriggered, true);
    EXPECT_EQ(cYes, 1);

    // 120 lies between the 100 candies of level 2 and the 1,000 of level 3, so the labels must say
    // level 2 and still list the level not yet reached.
    view->event.player()->cCandy = 120;
    EXPECT_EQ(DlgSpecialEventProgress::labels(*view->event.data()),
              (std::vector<std::string>{"Candies: 120", "Test Event Level: 2", "Level 1: 0 Candies", "Level 2: 100 Candies",
                                        "Level 3: 1,000 Candies"}));
    DlgSpecialEventProgress::show(*view->event.data());
    const auto texts = dialogTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Hurry, Test Event is ending soon!"), 1);
}

TEST_F(EventEntryTest, TheEndDisplayFillsWithTheWindowGoneByAndShowsTheGoalEachSecond) {
    at(noon(3, 5));
    // Experience serves here as the goal the display follows, because its value can be set at
    // will.
    Kresource::Experience.setValue(1234);
    int cTap = 0;
    auto display = std::make_shared<SpriteSpecialEndDisplay>(nullptr, nullptr, &Kresource::Experience, view->event.period,
                                                             SpriteSpecialEndDisplay::Colors{0xFFFFFF, 0x9386E6, 0xF298F4},
                                                             [&cTap] { ++cTap; });
    root->addChild(display);
    display->build();
    // 4.5 of the window's 14 days are gone; 9.5 are left.
    EXPECT_NEAR(display->quadTimeFill()->height(), SpriteSpecialEndDisplay::dyBar() * 4.5 / 14, 1e-6);
    EXPECT_EQ(display->labelTime()->text(), TimeLeft(9.5 * 86'400'000).getStringShort());
    EXPECT_EQ(display->labelGoal()->text(), "1,234");

    // A changed value reaches the label at the next whole second, so the world runs 1.05 s, just
    // past one refresh.
    Kresource::Experience.setValue(5678);
    hud.world.advance(1.05);
    EXPECT_EQ(display->labelGoal()->text(), "5,678");

    const plat::Rect bounds = display->getBounds(nullptr);
    // The touch is made by hand, one unit inside the display's corner and already in its Ended
    // phase, which is when a tap counts. It goes straight to the display, so nothing lying over it
    // can catch it.
    plat::Touch touch{.id = 1, .phase = plat::TouchPhase::Ended, .global = {bounds.x + 1, bounds.y + 1},
                      .previousGlobal = {bounds.x + 1, bounds.y + 1}, .timestamp = 0, .target = display.get()};
    plat::TouchEvent event(touch);
    display->dispatchEvent(event);
    EXPECT_EQ(cTap, 1);
}

}  // namespace
