/*
 * Follows a level bonus from its choice dialog to payment: a seeded row of offers, one pick, the
 * collect screen, and the coins added while the bonus leaves its list. Small subclasses supply a
 * predictable offer, no offer at all, or a fixed event level. Bonuses wait either in the player's
 * list or in the event's, and the tests fill both to see that only the right one changes. Offers
 * come from the shared random stream and the time from the virtual clock, so tests disturb or
 * reset both on purpose.
 */
#include "view/dialog/DlgLevelBonusSimple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ShippedLanguage.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "TapTile.h"
#include "data/KresourceRefined.h"
#include "data/building/AttrBRes.h"
#include "data/daily/LevelBonus.h"
#include "helpers/ClickHelper.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/ui/CheckBox.h"
#include "special/SpecialData.h"
#include "special/SpecialPlayer.h"
#include "view/dialog/DlgAttrBCollect.h"

namespace {

constexpr double kBonusNow = 1'709'640'000'000.0;

// An event's chooser whose offer is four coin amounts drawn from the shared stream, so the row
// shows what the seed drew.
class CoinChooser : public DlgLevelBonusSimple {
public:
    explicit CoinChooser(LevelBonus& levelbonus, FunctionTriggered functionTriggered = {},
                         SpecialData* specialdata = nullptr, std::optional<std::string> stTitle = std::nullopt)
        : DlgLevelBonusSimple(levelbonus, std::move(functionTriggered), specialdata, std::move(stTitle)) {}

    const RgAttrB& offer() const { return _rgattrB; }
    // Each offer must be an AttrBRes; the cast to a reference throws for anything else instead of
    // returning a wrong amount.
    std::vector<double> amounts() const {
        std::vector<double> rg;
        for (const auto& attrb : _rgattrB) rg.push_back(dynamic_cast<AttrBRes&>(*attrb).value);
        return rg;
    }
    const plat::ToggleGroup& togglegroup() const { return _togglegroup; }
    std::vector<double> levelsAsked;

protected:
    // Stands in for an event's own generator and records the level it was asked for. A draw of 41
    // gives 10 * 42 = 420 coins. The four draws come from the shared stream, so equal rows mean
    // that the dialog seeded it equally.
    RgAttrB generateRandomAttrB(double level) override {
        levelsAsked.push_back(level);
        RgAttrB rgattrb;
        for (int i = 0; i < 4; ++i)
            rgattrb.push_back(std::make_shared<AttrBRes>(&KresourceRefined::Coin, 10.0 * (1 + Rndm::shared().integer(1000))));
        return rgattrb;
    }
};

// A chooser that forgot its generator.
class BareChooser : public DlgLevelBonusSimple {
public:
    explicit BareChooser(LevelBonus& levelbonus) : DlgLevelBonusSimple(levelbonus) {}
};

// An event's experience track that stands at a fixed level.
class TrackAt : public ClickHelper {
public:
    explicit TrackAt(double level) : ClickHelper(Kresource::None), _level(level) {}
    // Both arguments are ignored, so the level is the same whatever time it is asked for.
    double getLevel(double, bool) override { return _level; }

private:
    double _level;
};

class DlgLevelBonusSimpleTest : public WidgetTest {
protected:
    // Joins the event data to its track and its player, so a dialog given specialdata reaches both
    // the fixed level and the event's bonus list.
    void SetUp() override {
        WidgetTest::SetUp();
        specialdata.setClickHelper(track);
        specialdata.setSpecialPlayer(specialplayer);
        TimeHelper::setDateServer(kBonusNow);
    }
    void TearDown() override {
        closeOpenDialogs();
        TimeHelper::resetForTests();
        WidgetTest::TearDown();
    }
    // Sends the trigger event straight to the button, without a touch, so it also reaches a button
    // whose dialog has closed.
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // Searches from the topmost child down, so the screen opened last is found first. Returns null
    // when none is shown.
    static std::shared_ptr<DlgAttrBCollect> collectShown() {
        auto& root = PopupManMine::inst()->root();
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<DlgAttrBCollect>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    LevelBonus& pending(double level) {
        Player::inst().addLevelBonus(level);
        return *Player::inst().rglevelbonus.back();
    }
    // The list owns the bonus through a unique_ptr, so the reference survives growth of the list
    // but not the removal of the bonus, which is what collecting does.
    LevelBonus& pendingInEvent(double level) {
        specialplayer.rglevelbonus.push_back(std::make_unique<LevelBonus>(level));
        return *specialplayer.rglevelbonus.back();
    }
    // OK on the collect screen, once it takes taps, and the count-up to its end.
    void collect() {
        auto screen = collectShown();
        ASSERT_TRUE(screen);
        // The OK button takes taps only after a delay, so the clock is moved just past it before
        // pressing.
        hud.world.advance(DlgAttrBCollect::secondsOkDelay + 0.1);
        press(*screen->buttonOk());
        hud.world.advance(3);
    }

    // Declared ahead of specialdata, as is the track, so both are destroyed after the data that
    // was given them in SetUp.
    SpecialPlayer specialplayer;
    TrackAt track{42};
    SpecialData specialdata;
};

TEST_F(DlgLevelBonusSimpleTest, TheSameSeedGivesTheSameRowAndClosingEarlyKeepsBonusAndSeed) {
    // Covers an ordinary level and -1, which marks a bonus level.
    for (const double level : {7.0, -1.0}) {
        LevelBonus& levelbonus = pending(level);
        const double coin = KresourceRefined::Coin.getValue();
        auto first = DlgLevelBonusSimple::show<CoinChooser>(levelbonus);
        ASSERT_TRUE(levelbonus.seed) << "seeded on the first opening, level " << level;
        const double seed = *levelbonus.seed;
        // Copied out before the dialog closes, to be compared with the row of the second dialog.
        const auto offered = first->amounts();
        ASSERT_EQ(first->choicetiles().tiles().size(), offered.size());
        ASSERT_TRUE(first->buttonClose());
        press(*first->buttonClose());
        EXPECT_FALSE(first->fShowingModal());

        // The stream moved on, on the same seed, and a bonus level's clock with it.
        Rndm::shared().random();
        TimeHelper::setDateServer(kBonusNow + 12'345);
        auto again = DlgLevelBonusSimple::show<CoinChooser>(levelbonus);
        EXPECT_EQ(again->amounts(), offered) << "level " << level;
        EXPECT_DOUBLE_EQ(*levelbonus.seed, seed);
        again->close();
        EXPECT_TRUE(Player::inst().fHasLevelBonusSpecific(levelbonus)) << "still pending";
        EXPECT_DOUBLE_EQ(KresourceRefined::Coin.getValue(), coin) << "nothing applied";
        // Puts the clock back so that the next level also starts at kBonusNow.
        TimeHelper::setDateServer(kBonusNow);
    }
    // Other seeds draw other rows, or the test above proves nothing.
    auto other = DlgLevelBonusSimple::show<CoinChooser>(pending(8));
    // The front of the list is still the level 7 bonus, since the loop closed its dialogs without
    // spending it. Both dialogs are opened under the same conditions, so only the seeds differ.
    auto seven = DlgLevelBonusSimple::show<CoinChooser>(*Player::inst().rglevelbonus.front());
    EXPECT_NE(other->amounts(), seven->amounts());
}

// A bonus level, an optional title passed to the dialog, and the title that should appear on the
// screen.
struct TitleCase {
    const char* what;
    double level;
    std::optional<std::string> stTitle;
    std::string stShown;
};

std::ostream& operator<<(std::ostream& out, const TitleCase& c) { return out << c.what; }

class DlgLevelBonusSimpleTitleTest : public DlgLevelBonusSimpleTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(DlgLevelBonusSimpleTitleTest, TheTitleIsTheOneGivenElseTheBonusLevelsOrTheLevels) {
    const TitleCase& c = GetParam();
    // Loads the real language texts, because the expected titles are whole sentences and not keys.
    ShippedLanguage language;
    ASSERT_EQ(language.load(), "");
    DlgLevelBonusSimple::show<CoinChooser>(pending(c.level), nullptr, nullptr, c.stTitle);
    hud.world.advance(1);
    const auto texts = openDialogTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.stShown), texts.end()) << testing::PrintToString(texts);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, DlgLevelBonusSimpleTitleTest,
    testing::Values(TitleCase{"a level", 12, std::nullopt, "Choose your Level 12 Reward:"},
                    TitleCase{"a high level, grouped", 1234, std::nullopt, "Choose your Level 1,234 Reward:"},
                    TitleCase{"a bonus level", -1, std::nullopt, "Choose your Bonus Level Reward:"},
                    TitleCase{"given, for a level", 12, std::string("Sweet Treats!"), "Sweet Treats!"},
                    TitleCase{"given, for a bonus level", -1, std::string("Sweet Treats!"), "Sweet Treats!"}));

TEST_F(DlgLevelBonusSimpleTest, TheOfferIsDrawnAtTheBonusLevelOrForABonusLevelAtTheTracksLevel) {
    const double levelGame = ClickHelper::Game->getLevel();
    // Were the game's own level also 42, the last two cases could not tell the event's track from
    // the base game's.
    ASSERT_NE(levelGame, 42);
    struct Case {
        const char* what;
        double level;
        bool fEvent;
        double levelAsked;
    };
    // Level 9 is used as it stands, even in an event. For -1 the level comes from a track: 42 from
    // the event's, or the game's own level when no event data is passed.
    for (const Case& c : {Case{"a level in an event", 9, true, 9}, Case{"a bonus level in an event", -1, true, 42},
                          Case{"a bonus level in the base game", -1, false, levelGame}}) {
        LevelBonus& levelbonus = c.fEvent ? pendingInEvent(c.level) : pending(c.level);
        auto dlg = DlgLevelBonusSimple::show<CoinChooser>(levelbonus, nullptr, c.fEvent ? &specialdata : nullptr);
        // Comparing the whole list also proves that the generator was asked just once per opening.
        EXPECT_EQ(dlg->levelsAsked, std::vector<double>{c.levelAsked}) << c.what;
        dlg->close();
    }
}

TEST_F(DlgLevelBonusSimpleTest, ChooseHandsOverOnePickAndTheCollectScreensCallBackSpendsTheBonusFromItsListOnce) {
    for (const bool fEvent : {false, true}) {
        SCOPED_TRACE(fEvent ? "in an event" : "in the base game");
        // A bonus of the other list must stay where it is.
        LevelBonus& bystander = fEvent ? pending(3) : pendingInEvent(3);
        LevelBonus& levelbonus = fEvent ? pendingInEvent(5) : pending(5);
        std::vector<LevelBonus*> triggered;
        // The callback only stores the address of the bonus. That address is compared before
        // collecting, while the bonus still exists.
        auto dlg = DlgLevelBonusSimple::show<CoinChooser>(
            levelbonus, [&triggered](LevelBonus& spent) { triggered.push_back(&spent); }, fEvent ? &specialdata : nullptr);
        const auto tiles = dlg->choicetiles().tiles();
        ASSERT_EQ(dlg->togglegroup().selectedItem(), tiles[0]->radio()) << "the first tile starts selected";
        const std::size_t iPick = fEvent ? 2 : 0;  // untouched in the base game: the first
        // The event round taps the third tile and the base game round taps nothing, so both a
        // changed and an untouched selection are handed over.
        if (iPick) tapTile(hud.world, *tiles[iPick]);
        const auto pick = dlg->offer()[iPick];
        const double value = dynamic_cast<AttrBRes&>(*pick).value;
        const double coin = KresourceRefined::Coin.getValue();

        press(*dlg->buttonChoose());
        EXPECT_FALSE(dlg->fShowingModal());
        EXPECT_EQ(dlg->togglegroup().listenerCount(plat::events::kChange), 0u) << "closing drops the group's listener";
        // The callback has run by the time Choose returns, before the player confirms the collect
        // screen. The coins are still unchanged at that point.
        EXPECT_EQ(triggered, std::vector<LevelBonus*>{&levelbonus});
        auto screen = collectShown();
        ASSERT_TRUE(screen);
        // Compares shared pointers, so the screen must hold the very object that was offered, not
        // an equal one.
        EXPECT_EQ(screen->rgattrB(), DlgLevelBonusSimple::RgAttrB{pick});
        EXPECT_DOUBLE_EQ(KresourceRefined::Coin.getValue(), coin) << "nothing before the collect screen's OK";

        collect();
        EXPECT_FALSE(screen->fShowingModal());
        EXPECT_NEAR(KresourceRefined::Coin.getValue(), coin + value, 1e-6);
        // In an event the player's list keeps its bystander and the event's list is empty; in the
        // base game it is the other way round.
        EXPECT_EQ(Player::inst().rglevelbonus.size(), fEvent ? 1u : 0u);
        EXPECT_EQ(specialplayer.rglevelbonus.size(), fEvent ? 0u : 1u);
        if (fEvent) {
            EXPECT_TRUE(Player::inst().fHasLevelBonusSpecific(bystander));
        } else {
            EXPECT_EQ(specialplayer.rglevelbonus.front().get(), &bystander);
        }

        // The local pointer keeps the closed screen alive, so its OK can be pressed again. A
        // second press must neither pay nor call back once more.
        press(*screen->buttonOk());
        hud.world.advance(3);
        EXPECT_NEAR(KresourceRefined::Coin.getValue(), coin + value, 1e-6) << "paid once";
        EXPECT_EQ(triggered.size(), 1u);
        // Removes the bystander too, so the next round starts with both lists empty and its counts
        // hold.
        Player::inst().rglevelbonus.clear();
        specialplayer.rglevelbonus.clear();
    }
}

// The base class's generator throws, and show() lets the exception through to its caller. The
// checks after it make sure that the failed opening left no popup behind and did not use up the
// bonus.
TEST_F(DlgLevelBonusSimpleTest, AChooserWithoutItsOwnGeneratorFailsToOpen) {
    LevelBonus& levelbonus = pending(4);
    try {
        DlgLevelBonusSimple::show<BareChooser>(levelbonus);
        FAIL() << "opened without a generator";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Override");
    }
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0);
    EXPECT_TRUE(Player::inst().fHasLevelBonusSpecific(levelbonus));
}

}  // namespace
