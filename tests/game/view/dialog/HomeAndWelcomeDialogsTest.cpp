// The welcome-back summary, the statistics and the first-time explanations, over the HUD's
// pictures on the frame clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/ShippedLanguage.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgNews.h"
#include "view/dialog/DlgPopTutorial.h"
#include "view/dialog/DlgResourceTutorial.h"
#include "view/dialog/DlgReturnUpdates.h"
#include "view/dialog/DlgStats.h"
#include "view/dialog/DlgStoneTutorial.h"

namespace {

// Each test opens real dialogs in the widget world and reads their texts back from whatever is
// open. The shipped language is loaded first, because the expected strings are compared word for
// word with what the dialogs show.
class HomeAndWelcomeDialogsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a language that did not
        // load is reported once here and not as a string of text mismatches.
        ASSERT_EQ(language.load(), "");
    }
    void TearDown() override {
        // The summary and the two stone lists are static and outlive the fixture object. They are
        // emptied here, before the base class takes its world down, so that nothing queued or open
        // reaches the next test in the same process.
        DlgReturnUpdates::closeInst();
        closeOpenDialogs();
        DlgStoneTutorial::rgshown().clear();
        DlgStoneTutorial::rgqueued().clear();
        WidgetTest::TearDown();
    }
    // Matches a whole text exactly, line breaks included; a text that merely contains the words
    // does not count.
    bool fSays(const std::string& text) {
        const auto texts = openDialogTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool fSaysPrefix(const std::string& prefix) {
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test that does not scan the rest of the text.
        for (const auto& text : openDialogTexts())
            if (text.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Tells a missing line (nullopt) from a line whose value is empty, and skips titles, which
    // carry no figure. The lines are built anew on each call, so a change to the player shows in
    // the next lookup.
    static std::optional<std::string> valueOf(const std::string& name) {
        for (const auto& line : DlgStats::rgline())
            if (!line.fTitle && line.name == name) return line.value;
        return std::nullopt;
    }

    ShippedLanguage language;
};

}  // namespace

// Times are in milliseconds: 3,661,000 is 3,600,000 + 60,000 + 1,000, one of each unit up to
// hours, and 90,061,000 adds a day of 86,400,000.
TEST_F(HomeAndWelcomeDialogsTest, TheWelcomeBackTitleNamesTheTimeAwayAndTheCoinLinesTheCoinPaid) {
    // Each unit of the time away ends with a blank, the last one too.
    EXPECT_EQ(DlgReturnUpdates::stTitle(3'661'000),
              "Welcome back! You've been gone for 1 Hours 1 Minutes 1 Seconds .  Here's what's changed.");
    EXPECT_EQ(DlgReturnUpdates::stTitle(90'061'000),
              "Welcome back! You've been gone for 1 Days 1 Hours 1 Minutes 1 Seconds .  Here's what's changed.");
    // 301,000 ms is 5 x 60,000 + 1,000; the units that come to zero, days and hours, are left out
    // of the title.
    EXPECT_EQ(DlgReturnUpdates::stTitle(301'000), "Welcome back! You've been gone for 5 Minutes 1 Seconds .  Here's what's changed.");
    EXPECT_EQ(DlgReturnUpdates::stCoin(500, 500), "") << "no coin lines when the coin did not change";
    // The coin before comes first and the coin now second: 5,000 - 1,400 = 3,600 paid. A rise, as
    // in the next line, turns the wording to earnings.
    EXPECT_EQ(DlgReturnUpdates::stCoin(5000, 1400), "You paid 3,600 Coin to your Workers.\nYou now have 1,400 Coins");
    EXPECT_EQ(DlgReturnUpdates::stCoin(100, 160), "Your Workers earned you 60 Coin.\nYou now have 160 Coins");
}

TEST_F(HomeAndWelcomeDialogsTest, ASummaryWithRowsShowsOnceAndOneWithoutRowsNever) {
    struct Case {
        std::vector<const Workable*> rows;
        bool fShows;
    };
    for (const Case& c : {Case{{}, false}, Case{{&KresourceSupply::Lumber, &KresourceSupply::Lumber, &Kresource::Stone}, true}}) {
        DlgReturnUpdates::open(3'600'000);
        for (const Workable* workable : c.rows) DlgReturnUpdates::addItem(*workable);
        // Called twice on purpose: the repeat must neither bring up a summary without rows nor
        // disturb the rows of one that has them.
        DlgReturnUpdates::showInst();
        DlgReturnUpdates::showInst();
        hud.world.advance(1);
        ASSERT_EQ(DlgReturnUpdates::inst != nullptr, c.fShows);
        if (!c.fShows) continue;
        EXPECT_EQ(DlgReturnUpdates::inst->rgworkable(), (std::vector<const Workable*>{&KresourceSupply::Lumber, &Kresource::Stone}))
            << "a workable queued twice keeps one row";
        EXPECT_TRUE(fSaysPrefix("Welcome back! You've been gone for "));
        EXPECT_FALSE(DlgReturnUpdates::inst->textfieldCoin()) << "coin unchanged: no coin lines";
        // A second return closes the summary still open.
        DlgReturnUpdates::open(1'000'000);
        // Checked without advancing the clock, so open itself has to close the old dialog and
        // clear the pointer at once.
        EXPECT_EQ(DlgReturnUpdates::inst, nullptr);
        EXPECT_FALSE(fSaysPrefix("Welcome back!"));
    }
}

TEST_F(HomeAndWelcomeDialogsTest, TheLumberRowTellsItsAmountAndItsMaxSupply) {
    KresourceSupply::Lumber.setValue(1234);
    // Adds only the difference, so the maximum ends at 1,500 whatever it started from; from 1,000,
    // for example, this adds 500.
    KresourceSupply::Lumber.addValueSupply(1500 - KresourceSupply::Lumber.valueMaxSupply());
    DlgReturnUpdates::open(3'600'000);
    DlgReturnUpdates::addItem(KresourceSupply::Lumber);
    DlgReturnUpdates::showInst();
    hud.world.advance(1);
    ASSERT_TRUE(DlgReturnUpdates::inst);
    // The amount is taken from the resource's own formatting, while the maximum is spelled out to
    // pin its thousands separator and its indent.
    EXPECT_TRUE(fSays(KresourceSupply::Lumber.getValueString() + "\nMax Supply:\n    1,500"))
        << testing::PrintToString(openDialogTexts());
}

TEST_F(HomeAndWelcomeDialogsTest, AShortAbsenceDropsTheSummaryBeingFilled) {
    DlgReturnUpdates::open(200'000);
    DlgReturnUpdates::addItem(KresourceSupply::Lumber);
    // Here closeInst meets a summary that was never shown. It must discard the collected rows, and
    // the addItem after it must not start a new summary, since only open does that.
    DlgReturnUpdates::closeInst();
    EXPECT_FALSE(DlgReturnUpdates::summary);
    DlgReturnUpdates::addItem(KresourceSupply::Lumber);
    EXPECT_FALSE(DlgReturnUpdates::summary) << "rows between catch-ups pile up nowhere";
}

TEST_F(HomeAndWelcomeDialogsTest, TheStatsReadThePlayersFigures) {
    Player& player = Player::inst();
    // Comparing the optional with a string also proves the line is there: a missing line would
    // give nullopt, which is unequal to any string.
    EXPECT_EQ(valueOf("Daily Stone Levels"), "") << "no daily stone";
    auto lines = DlgStats::rgline();
    ASSERT_TRUE(lines.back().fTitle) << "no stone used: the title alone";
    EXPECT_EQ(lines.back().name, "Stones Used");
    EXPECT_TRUE(valueOf("XP Multiplier"));
    EXPECT_FALSE(valueOf("XP per Click"));
    // The flag picks which experience lines are listed: the multiplier under the new system, the
    // per-click and per-second figures under the old one. It is set back below because the player
    // is a shared instance.
    player.fNewLevelSystem = false;
    EXPECT_FALSE(valueOf("XP Multiplier"));
    EXPECT_TRUE(valueOf("XP per Click"));
    EXPECT_TRUE(valueOf("Worker XP/Second"));
    player.fNewLevelSystem = true;
    player.dtickPlayed = 3'600'000;
    player.dtickWaited = 7'200'000;
    // Time installed is played plus waited time: 3,600,000 + 7,200,000 = 10,800,000 ms, three
    // hours.
    EXPECT_EQ(valueOf("Time Installed"), TimeLeft(10'800'000).getString(false));
    auto dlg = DlgStats::show();
    hud.world.advance(1);
    EXPECT_TRUE(fSays("Your Stats:"));
    EXPECT_TRUE(fSays("Times Reset:"));
}

TEST_F(HomeAndWelcomeDialogsTest, TheResourceExplanationsAreTheSixTexts) {
    EXPECT_TRUE(DlgResourceTutorial::fHasTutorial(Kresource::Coal));
    EXPECT_TRUE(DlgResourceTutorial::fHasTutorial(Kresource::Marble));
    EXPECT_FALSE(DlgResourceTutorial::fHasTutorial(KresourceSupply::Lumber));
    EXPECT_FALSE(DlgResourceTutorial::fHasTutorial(Kresource::Stone));
    DlgResourceTutorial::open(Kresource::Iron);
    hud.world.advance(1);
    EXPECT_TRUE(fSays("More rare than Stone, used to build many advanced Buildings"));
    DlgPopTutorial::open();
    // The coin half of this dialog appears later than the population half, so the clock runs
    // longer here before both texts are looked for.
    hud.world.advance(3);
    EXPECT_TRUE(fSays(DlgPopTutorial::stPopulation));
    EXPECT_TRUE(fSays(DlgPopTutorial::stCoin));
}

TEST_F(HomeAndWelcomeDialogsTest, ThePopulationExplanationShowsEachIconBesideItsTextOneAfterAnother) {
    auto dlg = DlgPopTutorial::open();
    // Returns the base display type so that icons and texts can share the braced lists below,
    // which need one element type. A text that is not a direct child gives null, caught by the
    // assertion that follows.
    const auto textField = [&dlg](const std::string& text) -> std::shared_ptr<plat::DisplayObject> {
        for (const auto& child : dlg->children())
            if (auto field = std::dynamic_pointer_cast<plat::TextField>(child); field && field->text() == text) return field;
        return nullptr;
    };
    const auto population = dlg->getChildByName("Population"), coin = dlg->getChildByName("Coin");
    const auto stPopulation = textField(DlgPopTutorial::stPopulation), stCoin = textField(DlgPopTutorial::stCoin);
    ASSERT_TRUE(population && coin && stPopulation && stCoin);
    for (const auto& [icon, text] : {std::pair{population, stPopulation}, std::pair{coin, stCoin}}) {
        EXPECT_LE(icon->x() + icon->width(), text->x()) << "the text beside its icon";
        // This check and the next together say that the vertical spans overlap. An icon from 0 to
        // 40 and a text from 10 to 30 pass, as 0 < 30 and 10 < 40.
        EXPECT_LT(icon->y(), text->y() + text->height());
        EXPECT_LT(text->y(), icon->y() + icon->height());
    }
    // Measured from the lower of the two bottom edges, since either the icon or its text may be
    // the taller.
    EXPECT_GE(coin->y(), std::max(population->y() + population->height(), stPopulation->y() + stPopulation->height()))
        << "coin below population";
    hud.world.advance(1);
    EXPECT_GT(population->alpha(), 0);
    EXPECT_GT(stPopulation->alpha(), 0);
    EXPECT_EQ(coin->alpha(), 0) << "coin comes after population";
    EXPECT_EQ(stCoin->alpha(), 0);
    hud.world.advance(3);
    for (const auto& dob : {population, stPopulation, coin, stCoin}) EXPECT_NEAR(dob->alpha(), 1, 1e-6);
}

TEST_F(HomeAndWelcomeDialogsTest, QueuedStoneExplanationsComeOneAfterAnother) {
    DlgStoneTutorial::addToQueue(KstoneOther::Sheep);
    DlgStoneTutorial::addToQueue(KstoneOther::City);
    // Adding only collects; nothing opens until the queue is released. After that one release,
    // closing the first explanation and letting the clock move is enough to bring the second.
    DlgStoneTutorial::releaseQueue();
    hud.world.advance(1);
    EXPECT_EQ(DlgStoneTutorial::rgshown(), std::vector<const Kstone*>{&KstoneOther::Sheep}) << "the second waits";
    EXPECT_TRUE(fSays(KstoneOther::Sheep.descLong()));
    closeOpenDialogs();
    hud.world.advance(1);
    EXPECT_EQ(DlgStoneTutorial::rgshown(), (std::vector<const Kstone*>{&KstoneOther::Sheep, &KstoneOther::City}));
    closeOpenDialogs();
    // A plain notice counts as closed once open: the next follows at once.
    DlgStoneTutorial::rgshown().clear();
    DlgStoneTutorial::addToQueue(KstoneOther::Gem);
    DlgStoneTutorial::addToQueue(KstoneOther::Mine);
    DlgStoneTutorial::releaseQueue();
    hud.world.advance(1);
    EXPECT_EQ(DlgStoneTutorial::rgshown(), (std::vector<const Kstone*>{&KstoneOther::Gem, &KstoneOther::Mine}));
    EXPECT_TRUE(fSays(DlgStoneTutSimple::stGemHint));
    DlgStoneTutorial::releaseQueue();
    EXPECT_EQ(DlgStoneTutorial::rgshown().size(), 2u) << "an empty queue releases nothing";
}

TEST_F(HomeAndWelcomeDialogsTest, NewsFromTheServerShowsAsPlainTextWhateverItHolds) {
    struct Case {
        std::string in;
        std::string out;
    };
    // A tab becomes a blank, while the carriage return and the control byte vanish. A complete
    // two-byte character stays, but each stray or cut-off byte turns into its own question mark,
    // so the two bytes left of a three-byte character give two. Markup is kept literally.
    for (const Case& c : {Case{"Fixes\n-New event", "Fixes\n-New event"}, Case{"a\tb\r\x01", "a b"},
                          Case{"caf\xC3\xA9", "caf\xC3\xA9"}, Case{"bad \xC3 and \xFF", "bad ? and ?"},
                          Case{"<b>bold</b>&amp;", "<b>bold</b>&amp;"}, Case{"cut \xE2\x82", "cut ??"}})
        EXPECT_EQ(DlgNews::stPlain(c.in), c.out) << testing::PrintToString(c.in);
    EXPECT_EQ(DlgNews::stPlain(std::string(10'000, 'x')).size(), DlgNews::cchRemoteMax);
    // Seeded random bytes: plain text every time, and the dialog builds around it.
    std::uint64_t state = 51;
    for (int run = 0; run < 200; ++run) {
        std::string fuzz;
        for (int i = 0; i < 300; ++i) {
            // Unsigned overflow wraps by definition, so the fixed seed gives the same bytes on
            // every run and a failing run number can be reproduced.
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // Takes the top byte, because the low bits of such a generator repeat after short
            // periods.
            fuzz += static_cast<char>(state >> 56);
        }
        const std::string plain = DlgNews::stPlain(fuzz);
        // The bytes are read as unsigned; as signed char, those of a multi-byte character could be
        // negative and fail the comparison with 0x20.
        for (unsigned char ch : plain) EXPECT_TRUE(ch >= 0x20 || ch == '\n') << run;
    }
    auto dlg = DlgNews::show();
    hud.world.advance(1);
    EXPECT_TRUE(fSays("News"));
    EXPECT_TRUE(dlg->fShowingModal());
}
