/*
 * Drives the stones menu inside a running widget world and compares what it shows with what Player
 * holds. The fixture keeps one menu for a whole test, so a second opening goes through its reinit
 * path instead of building a new one. Tests change tabs through the tab bar, change stone counts
 * through Player's own add and remove calls, then read the list's items or its rendered rows. The
 * later fixture adds a fixed time zone and server date for the flash sale header. Static hooks and
 * global settings touched here are put back afterwards, since they outlive a single menu.
 */
#include "view/menu/SpriteMenuStones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/OpenDialogs.h"
#include "support/ShippedLanguage.h"
#include "view/WidgetWorld.h"
#include "app/LangH.h"
#include "assets/AssetStore.h"
#include "data/Player.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneTime.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "view/dialog/DlgNewGameBuild.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"
#include "view/effects/LootFloat.h"
#include "data/Kbuybag.h"
#include "helpers/TimeLeft.h"
#include "platform/core/MainThreadQueue.h"
#include "view/menu/ListBuy.h"
#include "view/menu/ListStones.h"
#include "view/menu/SpriteSaleBuyHeader.h"
#include "helpers/FlashSaleH.h"
#include "helpers/PlatHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

class StonesMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        ItemRendererVH::resetStandardSize();
        LootFloat::pictureSource = [](AssetBlock&, int, LootFloat::DobCallback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(90, 90))));
        };
    }
    void TearDown() override {
        // Dialogs go first, then the menu, and the base fixture last, because the menu was built
        // on the hud context that the base fixture provides.
        closeOpenDialogs();
        menu.reset();
        LootFloat::pictureSource = {};
        ItemRendererVH::resetStandardSize();
        WidgetTest::TearDown();
    }

    // The first call builds the menu and later calls reinitialise the same one. A menu that closed
    // itself has no parent and is put back on the stage; one still showing keeps its place, so
    // calling this twice in a row tests reopening without a close.
    void open() {
        if (!menu) {
            menu = std::make_shared<SpriteMenuStones>(assetman, hud.context);
            // The target check makes this count the menu's own removal and not that of some child
            // whose event reaches the same listener.
            menu->addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
                if (event.target() == menu.get()) ++cClosed;
            });
        } else {
            menu->reinit();
        }
        if (!menu->parent()) stage().addChild(menu);
        hud.world.advance(0.1);
    }
    // No time is advanced after the switch, so tests that read the rows straight away also require
    // the refill to happen within the selection itself.
    void tab(std::size_t index) { menu->tabbar()->setSelectedIndex(static_cast<int>(index)); }
    ListStones& list() { return *menu->listStones(); }
    // The stones the rows show in order; none stands for the Bonus row.
    std::vector<const Kstone*> rows() {
        std::vector<const Kstone*> kinds;
        // The cast is unchecked and relies on this list holding nothing but ItemStone entries.
        for (const auto& item : list().listcollection()->items())
            kinds.push_back(static_cast<const ItemStone&>(*item).kstone);
        return kinds;
    }
    // The row showing the stone (none: the Bonus row), scrolled into view.
    ItemRendererListStone* row(const Kstone* kstone) {
        // Passing null finds the Bonus row, since its item carries a null stone. The search covers
        // the data items, so a stone that is listed but scrolled out of view is still found.
        const auto& items = list().listcollection()->items();
        const auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return static_cast<const ItemStone&>(*item).kstone == kstone;
        });
        if (it == items.end()) return nullptr;
        // Renderers are looked up among the rows in view, so the wanted item has to be scrolled
        // there first. Finishing the scroll and validating settle the layout before rowsInView is
        // read; the match is then made on the item itself, not on a position. The list keeps
        // ownership of the renderer that is returned.
        list().scrollToDisplayIndex(static_cast<std::size_t>(it - items.begin()), 0);
        list().finishScrolling();
        list().validate();
        for (const auto& shown : list().rowsInView())
            if (auto* renderer = dynamic_cast<ItemRendererListStone*>(shown.get());
                renderer && renderer->data() == *it)
                return renderer;
        return nullptr;
    }
    // A failed ASSERT in a helper leaves just the helper, so after a null button the calling test
    // carries on and fails at its next expectation.
    static void press(const std::shared_ptr<plat::Button>& button) {
        ASSERT_NE(button, nullptr);
        button->dispatchEventWith(plat::events::kTriggered, true);
    }
    // Both signs are needed for an enabled button: it takes touches and is fully opaque. The
    // disabled buttons in these tests are dimmed to 0.6 or 0.5, so comparing with exactly 1 is
    // enough.
    static bool fEnabled(const plat::DisplayObject& dob) { return dob.touchable() && dob.alpha() == 1; }
    // Reaches the count by the difference: holding 2 and asking for 5 adds 3, asking for 0 removes
    // 2, and asking for 2 calls nothing. Going through Player's own methods matters, because the
    // tests expect open rows to react to the change.
    static void setStones(Kstone& kstone, int count) {
        Player& player = Player::inst();
        const int held = player.getStoneValue(kstone);
        if (count > held) player.addStone(kstone, count - held, false, false);
        else if (count < held) player.removeStone(kstone, held - count, false);
    }
    // The texts of the top dialog once it has faded in; empty when none is open.
    std::vector<std::string> topDialogTexts() {
        hud.world.advance(1);
        auto& root = PopupManMine::inst()->root();
        std::vector<std::string> texts;
        if (!root.numChildren()) return texts;
        // The last child of the popup root is drawn on top, so it is the dialog the player sees in
        // front.
        for (const auto& shown : plat::inspect::visibleTexts(*root.getChildAt(root.numChildren() - 1)))
            texts.push_back(shown.text);
        return texts;
    }
    // Gives null both when no dialog is open and when the front one is of another type, so a
    // non-null result proves that the expected dialog is in front.
    template <class Dialog>
    static Dialog* topDialog() {
        auto& root = PopupManMine::inst()->root();
        return root.numChildren() ? dynamic_cast<Dialog*>(root.getChildAt(root.numChildren() - 1).get()) : nullptr;
    }

    ShippedLanguage language;
    AssetStore assetman;
    std::shared_ptr<SpriteMenuStones> menu;
    // Counts since the start of the test; nothing sets it back between openings or cases.
    int cClosed = 0;
};

// The expected rows are in display order, with a null pointer standing for the Bonus row.
struct TabCase {
    const char* name;
    std::size_t tab;
    std::vector<const Kstone*> rows;
};
// Lets SCOPED_TRACE label a failure with the case's name.
std::ostream& operator<<(std::ostream& os, const TabCase& c) { return os << c.name; }

TEST_F(StonesMenuTest, EachTabListsItsFamilyWithoutHiddenKindsAndSwitchingRewritesTheRows) {
    // The cases visit tabs 1, 0 and 2 in that order. The menu opens on tab 0, so each step is a
    // real change of tab; starting with tab 0 would select what is already selected. The check of
    // the first opening refers to the power case by its index 1, so reordering the cases means
    // changing that too.
    const std::vector<TabCase> cases{
        {"Other: Bonus first, no Super Sailing, Reset and New Game+ not yet held", 1,
         {nullptr, &KstoneOther::Gem, &KstoneOther::Treasure, &KstoneOther::Sheep, &KstoneOther::Sailing,
          &KstoneOther::City, &KstoneOther::Mine, &KstoneOther::SuperMine}},
        {"Power", 0, {&KstonePower::CommonPower, &KstonePower::RarePower, &KstonePower::MajesticPower}},
        {"Time", 2, {&KstoneTime::Common, &KstoneTime::Rare, &KstoneTime::Majestic}},
    };
    open();
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 0);
    EXPECT_EQ(rows(), cases[1].rows) << "the first opening shows the power stones";
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c);
        tab(c.tab);
        EXPECT_EQ(rows(), c.rows);
        EXPECT_TRUE(list().touchable());
    }
    // Once held, the Reset and New Game+ stones have their rows.
    setStones(KstoneOther::NewGameBuild, 1);
    KstoneOther::NewGameBuild.unhide();
    // The loop ended on the time tab, so choosing tab 1 is a change and refills the list with the
    // stone that has just become visible.
    tab(1);
    EXPECT_EQ(rows().back(), &KstoneOther::NewGameBuild);
}

// The count is applied after the row has been found, and fUse tells whether the Use button must
// then be visible.
struct UseCase {
    const char* name;
    Kstone* kstone;
    std::size_t tab;
    int count;
    bool fUse;
};
std::ostream& operator<<(std::ostream& os, const UseCase& c) { return os << c.name; }

TEST_F(StonesMenuTest, UseShowsOnlyOnHeldStonesThatAreUsedFromTheMenuAndCountsFollowThePlayer) {
    // Without this the New Game+ stone has no row while none is held, and the case with a count of
    // 0 could not find one.
    KstoneOther::NewGameBuild.unhide();
    // For the same stone the case with none held comes before the one with some held, so the
    // second sees the button appear on a row that is already showing.
    const std::vector<UseCase> cases{
        {"power stone held none", &KstonePower::RarePower, 0, 0, false},
        {"power stone held", &KstonePower::RarePower, 0, 2, true},
        {"gem", &KstoneOther::Gem, 1, 5, false},
        {"city stone", &KstoneOther::City, 1, 1, false},
        {"mine stone", &KstoneOther::Mine, 1, 3, false},
        {"new game+ held none", &KstoneOther::NewGameBuild, 1, 0, false},
        {"new game+ held", &KstoneOther::NewGameBuild, 1, 1, true},
        {"time stone (charged use instead)", &KstoneTime::Rare, 2, 1, false},
    };
    open();
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c);
        tab(c.tab);
        ItemRendererListStone* shown = row(c.kstone);
        ASSERT_NE(shown, nullptr);
        // Changed while the row shows: the row follows.
        setStones(*c.kstone, c.count);
        EXPECT_EQ(shown->label()->text(), std::to_string(c.count));
        EXPECT_EQ(shown->buttonUse()->visible(), c.fUse);
    }
}

TEST_F(StonesMenuTest, UsingAPowerStoneTakesOneStartsItAndClosesTheMenu) {
    setStones(KstonePower::CommonPower, 2);
    open();
    ItemRendererListStone* shown = row(&KstonePower::CommonPower);
    ASSERT_NE(shown, nullptr);
    press(shown->buttonUse());
    // Of the two stones one is spent, and the one started is compared by address, as each kind is
    // a single shared object.
    EXPECT_EQ(Player::inst().getStoneValue(KstonePower::CommonPower), 1);
    EXPECT_EQ(Player::inst().kstonePower(), &KstonePower::CommonPower);
    EXPECT_EQ(cClosed, 1);
    open();
    EXPECT_EQ(row(&KstonePower::CommonPower)->label()->text(), "1");
}

TEST_F(StonesMenuTest, NewGamePlusUseOpensItsDialogAndKeepsTheStone) {
    KstoneOther::NewGameBuild.unhide();
    setStones(KstoneOther::NewGameBuild, 1);
    open();
    tab(1);
    ItemRendererListStone* shown = row(&KstoneOther::NewGameBuild);
    ASSERT_NE(shown, nullptr);
    press(shown->buttonUse());
    // Unlike a power stone, pressing Use here spends nothing: the menu closes, the dialog opens
    // and the count stays at 1.
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::NewGameBuild), 1);
    EXPECT_EQ(cClosed, 1);
    EXPECT_NE(topDialog<DlgNewGameBuild>(), nullptr);
    const auto texts = topDialogTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string("Total Cost of EVERY Resource:")), texts.end());
}

// The charge costs 4 gems, so missingGems is 4 less the gems held: 3 held gives "1" and none held
// gives "4". It stays empty where no Okay message is expected.
struct ChargeCase {
    const char* name;
    int held, gems;
    bool fTouchable;
    bool fAsks;               // a yes/no question, else an Okay message
    const char* missingGems;  // the Okay message's count
};
std::ostream& operator<<(std::ostream& os, const ChargeCase& c) { return os << c.name; }

TEST_F(StonesMenuTest, ATimeStonesChargeAsksWithEnoughGemsAndSaysHowManyAreMissingOtherwise) {
    const std::vector<ChargeCase> cases{
        {"held, gems for the charge", 1, 4, true, true, ""},
        {"held, one gem short", 1, 3, true, false, "1"},
        {"held, no gems", 1, 0, true, false, "4"},
        {"none held", 0, 10, false, false, ""},
    };
    open();
    tab(2);
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c);
        // A dialog left from the previous case would otherwise still be in front and could satisfy
        // this case's checks.
        closeOpenDialogs();
        setStones(KstoneTime::Majestic, c.held);
        setStones(KstoneOther::Gem, c.gems);
        ItemRendererListStone* shown = row(&KstoneTime::Majestic);
        ASSERT_NE(shown, nullptr);
        const auto& button = shown->buttonUseTime();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(fEnabled(*button), c.fTouchable);
        if (!c.fTouchable) {
            EXPECT_DOUBLE_EQ(button->alpha(), 0.6);
            // With no stone held the button is dimmed and there is no dialog to examine, so the
            // case ends here.
            continue;
        }
        press(button);
        const auto texts = topDialogTexts();
        const std::string expected =
            c.fAsks ? "These Stones are so powerful that they require Gem Stones to charge.  Pay 4 Gem Stones to use?"
                    : std::string("You need ") + c.missingGems + " more Gem Stones to charge up this Time Stone!";
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
        // The googletest macros are written to be used in an if and else without braces, so the
        // else belongs to this if.
        if (c.fAsks) EXPECT_NE(topDialog<DlgYesNo>(), nullptr);
        else EXPECT_NE(topDialog<DlgOkay>(), nullptr);
        EXPECT_EQ(Player::inst().getStoneValue(KstoneTime::Majestic), c.held) << "nothing is used before Yes";
        // Neither the question nor the message closes the menu, and since the counter runs across
        // the cases, a close in an earlier one would show here as well.
        EXPECT_EQ(cClosed, 0);
    }
}

TEST_F(StonesMenuTest, ForgeButtonsFollowTheGemCountWhileShownAndTheBoxShowsIt) {
    // Nine gems lie between the two prices, so the same count must disable the bonus at 10 and
    // enable the treasure stone at 4.
    setStones(KstoneOther::Gem, 9);
    open();
    tab(1);
    ItemRendererListStone* bonus = row(nullptr);
    ItemRendererListStone* treasure = row(&KstoneOther::Treasure);
    ASSERT_TRUE(bonus && treasure);
    // A gem row has no forge button at all, whereas a row that cannot be afforded has a dimmed
    // one.
    EXPECT_EQ(row(&KstoneOther::Gem)->buttonTrade(), nullptr) << "gems are not forged";
    ASSERT_TRUE(bonus->buttonTrade() && treasure->buttonTrade());
    EXPECT_EQ(menu->labelGem()->text(), "9");
    EXPECT_FALSE(fEnabled(*bonus->buttonTrade())) << "the bonus costs 10";
    EXPECT_TRUE(fEnabled(*treasure->buttonTrade())) << "a treasure stone costs 4";

    // Exactly 10 gems is enough for the bonus. The later drop to 3 is one short of the treasure
    // stone's 4, so both limits are tested at their edge. Rows are fetched again after each
    // change, which scrolls them into view and validates the list first.
    setStones(KstoneOther::Gem, 10);
    EXPECT_TRUE(fEnabled(*row(nullptr)->buttonTrade()));
    EXPECT_EQ(menu->labelGem()->text(), "10");
    setStones(KstoneOther::Gem, 3);
    EXPECT_FALSE(fEnabled(*row(nullptr)->buttonTrade()));
    EXPECT_FALSE(fEnabled(*row(&KstoneOther::Treasure)->buttonTrade()));
    EXPECT_DOUBLE_EQ(row(&KstoneOther::Treasure)->buttonTrade()->alpha(), 0.5);
    EXPECT_EQ(menu->labelGem()->text(), "3");
}

TEST_F(StonesMenuTest, TheSuperMineStaysUnknownUntilTheSeventhMineStoneIsUsed) {
    // Six used stones is the last count at which the row stays locked; the single one added
    // further down makes it seven.
    Player::inst().addStoneUsed(KstoneOther::Mine, 6);
    open();
    tab(1);
    ItemRendererListStone* superMine = row(&KstoneOther::SuperMine);
    ASSERT_NE(superMine, nullptr);
    EXPECT_EQ(superMine->labelName()->text(), "????");
    // The forge button exists on a locked row but is invisible, so it can be read without a null
    // check, unlike on the gem row.
    EXPECT_FALSE(superMine->buttonTrade()->visible());
    EXPECT_NE(superMine->sprite()->getChildByName("stoneLock"), nullptr);

    Player::inst().addStoneUsed(KstoneOther::Mine, 1);
    superMine = row(&KstoneOther::SuperMine);
    ASSERT_NE(superMine, nullptr);
    EXPECT_EQ(superMine->labelName()->text(), KstoneOther::SuperMine.nameDisplay());
    EXPECT_TRUE(superMine->buttonTrade()->visible());
    EXPECT_EQ(superMine->sprite()->getChildByName("stoneLock"), nullptr);
}

TEST_F(StonesMenuTest, TheTimeTabExplainsTimeStonesOnTheFirstVisitOnly) {
    open();
    tab(2);
    // The time tab has to be left in between, because selecting the tab that is already selected
    // would not be a second visit.
    tab(0);
    tab(2);
    EXPECT_EQ(std::count(told->messages.begin(), told->messages.end(), LS("tutorial.time_stones")), 1);
}

TEST_F(StonesMenuTest, ReopeningShowsTheFirstTabAndBuyModeShowsTheShopUntilAnotherTabIsChosen) {
    open();
    tab(1);
    // The menu is still on the stage here, so this goes through reinit, which must bring tab 1
    // back to tab 0.
    open();
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 0);
    EXPECT_EQ(list().rgkstone(), KstonePower::rg());

    // An empty list of stones means buy mode: the shop list takes the place of the stones list
    // while the tab bar still marks tab 0.
    menu->linkToStones({});
    EXPECT_EQ(menu->listShown(), menu->listBuy());
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 0) << "the first tab stays marked";
    open();
    EXPECT_EQ(menu->listShown(), menu->listBuy()) << "marking the marked tab again changes nothing";
    tab(1);
    EXPECT_EQ(menu->listShown(), menu->listStones());
    EXPECT_EQ(list().rgkstone(), KstoneOther::rg());

    // A list that is not empty chooses the tab showing that family, here the time stones on tab 2.
    menu->linkToStones(KstoneTime::rg());
    EXPECT_EQ(menu->tabbar()->selectedIndex(), 2);
    EXPECT_EQ(list().rgkstone(), KstoneTime::rg());
}

}  // namespace

namespace {

// The offers of the shop list in order: bag, item or pack names, "free gem" for the daily gem.
std::vector<std::string> offers(const ListBuy& list) {
    std::vector<std::string> names;
    for (const auto& item : list.listcollection()->items()) {
        const auto& buy = static_cast<const ItemBuy&>(*item);
        // The bag pointer is tested first and then the notice flag, so an entry with neither is
        // taken for the daily gem.
        names.push_back(buy.kbuybag ? buy.kbuybag->name() : buy.fAdNotice ? "ad notice" : "free gem");
    }
    return names;
}

TEST_F(StonesMenuTest, BuyModeListsTheBagsThenTheItemsLeftToBuyAndTellsTheHubEachTimeItShows) {
    int cMoreGems = 0;
    const auto listen = Dispatcher::listen(hub::clickMoreGems, [&] { ++cMoreGems; });
    open();
    menu->linkToStones({});
    ASSERT_TRUE(menu->listBuy());
    // The first showing sends the message twice, once while the shop list is built and once when
    // it is shown. Showing it again later adds one, because the list already exists, which gives
    // the 3 at the end.
    EXPECT_EQ(cMoreGems, 2) << "built, then shown";
    std::vector<std::string> expected;
    // Whether the daily gem is ready depends on the player's state, so the expectation asks Player
    // instead of assuming it.
    if (Player::inst().fFreeGemReady()) expected.push_back("free gem");
    for (const Kbuybag* kbuybag : Kbuybag::rg()) expected.push_back(kbuybag->name());
    for (const std::string name : {"Ship in a Bottle", "Support Coin", "Auto Click 1"}) expected.push_back(name);
    EXPECT_EQ(offers(*menu->listBuy()), expected) << "no starter pack without its offer, one Auto Click level";

    Player::inst().timeleftStarterPack = std::make_unique<TimeLeft>(172'800'000, true);
    Dispatcher::dispatch(hub::starterPack);
    // Runs whatever the dispatch queued for the main thread, so that the offers are read after the
    // list has been brought up to date.
    plat::MainThreadQueue::instance().drain();
    const auto names = offers(*menu->listBuy());
    EXPECT_NE(std::find(names.begin(), names.end(), "Starter Pack"), names.end()) << "while its offer runs";
    Player::inst().timeleftStarterPack.reset();

    // Leaves the shop, so that the next link shows it afresh and has something to tell the hub.
    tab(1);
    menu->linkToStones({});
    EXPECT_EQ(cMoreGems, 3) << "shown again";
}

}  // namespace

namespace {

TEST_F(StonesMenuTest, WhileForcedAdsShowTheShopHeadsItsOffersWithANoticeThatAPurchaseEndsThem) {
    // The notice is expected in just one combination: mobile rules and an empty stSpent. The other
    // two cases each change one of these conditions.
    const struct {
        const char* name;
        bool fMobile;
        std::string stSpent;
        bool fNotice;
    } cases[] = {
        {"a phone's rules, nothing bought", true, "", true},
        {"a phone's rules, a bag bought", true, "vornhall.pouch_of_gems", false},
        {"the desktop", false, "", false},
    };
    open();
    for (const auto& c : cases) {
        PlatHelper::setMobile(c.fMobile);
        Player::inst().stSpent = c.stSpent;
        menu->linkToStones({});
        // From the second case on the shop is already showing, so it is told to rebuild its offers
        // under the new settings.
        menu->listBuy()->update();
        const auto names = offers(*menu->listBuy());
        ASSERT_FALSE(names.empty()) << c.name;
        EXPECT_EQ(names.front() == "ad notice", c.fNotice) << c.name;
        // Besides being first, the notice must appear once at most, even after repeated updates.
        EXPECT_EQ(std::count(names.begin(), names.end(), "ad notice"), c.fNotice ? 1 : 0) << c.name;
    }
    // Both settings live outside the fixture's menu, so they are put back for whatever runs next.
    PlatHelper::setMobile(false);
    Player::inst().stSpent.clear();
}

// 2026-01-02 00:00 UTC, a sale day; the 3rd is none.
constexpr double kSaleDay = 1'767'312'000'000.0;

// The texts a node and those under it show.
void collectTexts(const plat::DisplayObject& dob, std::vector<std::string>& texts) {
    // Walks the tree depth first and takes each label whether or not it is visible, so an empty
    // result means there are no labels, not merely hidden ones.
    if (const auto* label = dynamic_cast<const plat::TextField*>(&dob)) texts.push_back(label->text());
    if (const auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(&dob))
        for (int i = 0; i < container->numChildren(); ++i) collectTexts(*container->getChildAt(i), texts);
}

// Fixes the time zone to UTC for these tests. The sale day constant is midnight UTC, so in a zone
// west of it the local date would still be the day before.
class SaleHeaderTest : public StonesMenuTest {
protected:
    void SetUp() override {
        StonesMenuTest::SetUp();
        // The old value is kept before it is overwritten; an empty string stands for none, and
        // TearDown then removes the variable. The tzset calls make the C library take up each
        // change.
        if (const char* tz = std::getenv("TZ")) tzSaved = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        TimeHelper::resetForTests();
        if (tzSaved.empty()) unsetenv("TZ");
        else setenv("TZ", tzSaved.c_str(), 1);
        tzset();
        StonesMenuTest::TearDown();
    }
    std::vector<std::string> headerTexts() {
        std::vector<std::string> texts;
        // Index 0 is the back of the menu's display list, where the header sits behind everything
        // else.
        collectTexts(*menu->getChildAt(0), texts);
        return texts;
    }
    std::string tzSaved;
};

TEST_F(SaleHeaderTest, DuringAFlashSaleTheHeaderBehindTheMenuCountsDownAndGoesWhenTheSaleEnds) {
    // One second into the sale day, set before opening so that the menu is built with the sale
    // running.
    TimeHelper::setDateServer(kSaleDay + 1'000);
    open();
    ASSERT_EQ(menu->getChildAt(0)->typeName(), "SpriteSaleBuyHeader") << "behind everything else";
    EXPECT_LE(menu->getChildAt(0)->getBounds(menu.get()).bottom(), menu->getChildByName("gemBox")->y() + 1e-6)
        << "above the gem box";
    const std::vector<std::string> texts = headerTexts();
    for (const std::string text : {"Gem Stones Flash Sale!", "2x Gem Stones in Every Bag!"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // The cast relies on the type name having been asserted above.
    const auto& header = static_cast<const SpriteSaleBuyHeader&>(*menu->getChildAt(0));
    ASSERT_TRUE(header.labelEndsIn());
    const std::string before = header.labelEndsIn()->text();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(before.rfind("Ends In: ", 0), 0u) << before;
    // Two things are needed for a new text: the server date moves on by a second, and the global
    // timer ticks so that the label is written again.
    TimeHelper::setDateServer(kSaleDay + 2'000);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_NE(header.labelEndsIn()->text(), before) << "told again each second";

    // 86,400,000 milliseconds is one day, which leads to one second into the 3rd, when no sale
    // runs. The date changes before the end is announced, so the header finds no sale when it is
    // rebuilt.
    TimeHelper::setDateServer(kSaleDay + 86'400'000.0 + 1'000);
    Dispatcher::dispatch(hub::flashSaleEnd);
    ASSERT_EQ(menu->getChildAt(0)->typeName(), "SpriteSaleBuyHeader");
    EXPECT_TRUE(headerTexts().empty()) << "no sale, no header";
    EXPECT_EQ(std::count_if(menu->children().begin(), menu->children().end(),
                            [](const auto& child) { return child->typeName() == "SpriteSaleBuyHeader"; }),
              1)
        << "the old header is gone";
}

TEST_F(SaleHeaderTest, OnASaleDayEveryBagHoldsTwiceItsStonesAndSaysSo) {
    Kbuybag bag("Handful of Gems", KstoneOther::Gem, 10, 10);
    // Ten stones raised by 30% give 13. On the sale day the same bag gives 20, twice the base of
    // 10 and not twice 13, so the two raises do not add up.
    EXPECT_EQ(bag.desc(), "13 Gem Stones") << "raised by 30% on other days";
    TimeHelper::setDateServer(kSaleDay + 1'000);
    ASSERT_TRUE(FlashSaleH::fFlashSale());
    EXPECT_EQ(bag.desc(), "20 Gem Stones");
    // The loot has one entry for each stone, so its size must agree with the number in the
    // description.
    EXPECT_EQ(bag.generateLoot().size(), 20u);
}

}  // namespace
