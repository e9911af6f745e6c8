// The candy menu on a headless stage: each candy's row shows and follows what is held and whether
// a use would take effect, Use takes one and closes the menu, the tutorial ends at its Pixie
// Sticks, a running Moon Cookie counts down in place of Use; the trade waits for the Surprise
// Egg, and two candies dragged onto its egg make one; a used Surprise Egg shows what it hatched.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../DragStone.h"
#include "MonsterViewWorld.h"
#include "data/Kresource.h"
#include "helpers/Dispatcher.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "special/TutSpecial.h"
#include "special/halloween/CandyCommands.h"
#include "view/TutSpecialArrow.h"
#include "view/helpers/PopupManMine.h"
#include "platform/ui/TabBar.h"
#include "view/special/DlgSpecialUpsell.h"
#include "view/special/ListBuySpecial.h"
#include "view/special/halloween/CandyUpsell.h"
#include "view/special/halloween/DlgCandyTrade.h"
#include "view/special/halloween/DlgSurpriseEgg.h"
#include "view/special/halloween/ListStonesSimple.h"
#include "view/special/halloween/SpriteMenuStonesHalloween.h"

namespace {

// Drives the candy menu, its trade dialog and the delayed discount offer by triggering buttons and
// dragging candies, then reads back the stock, the labels and the open dialogs. Each openMenu
// builds a new menu, while the upsell object is kept across menus, which is how a waiting offer
// survives a closed one. Candies learn the current monster through a callback that the tests set.
// The offer depends on random draws, so the tests about it seed the source right before opening a
// menu. Ticks of the shared timer and frames of the stage are separate, and advanceSeconds runs
// both.
class CandyMenuTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        pictures.addTexture("egg", plat::Texture::fromSource(plat::TextureSource::blank(120, 160)));
        hooksBefore = Dispatcher::hooks();
    }
    void TearDown() override {
        // A test that stopped early must not leave hooks that reach into its ended body.
        Dispatcher::setHooks(hooksBefore);
        if (menu) menu->removeFromParent(true);
        menu.reset();
        upsell.reset();
        for (KstoneSpecial* candy : data().rgcandy()) candy->setFunctionKmonsterCurrent({});
        // The flag is static, so a test that stopped before the tutorial ended would otherwise
        // pass it on to the next.
        TutSpecial::fTutorialRunning = false;
        MonsterViewTest::TearDown();
    }

    void openMenu() {
        std::vector<Kbuybag*> bags;
        // The bags stay owned by data(); the menu is handed plain pointers to them.
        for (const auto& kbuybag : data().rgkbuybag) bags.push_back(kbuybag.get());
        // Made once and then shared by every later menu, so a reopened menu meets the offer that
        // is already waiting; a new one is made only after a reset.
        if (!upsell) upsell = std::make_shared<CandyUpsell>(data());
        menu = std::make_shared<SpriteMenuStonesHalloween>(pictures, hud.context, data(), bags, upsell);
        stage().addChild(menu);
        hud.world.advance(0.1);
    }
    void showMonster(Kmonster* kmonster) {
        for (KstoneSpecial* candy : data().rgcandy()) candy->setFunctionKmonsterCurrent([kmonster] { return kmonster; });
    }
    ItemRendererListStoneSimple* row(const KstoneSpecial& candy) const {
        if (!menu || !menu->listStones()) return nullptr;
        // The list is brought up to date first, so that rowsInView matches its present contents. A
        // candy whose row is not in view gives null, and the row found belongs to the menu.
        menu->listStones()->validate();
        for (const auto& inView : menu->listStones()->rowsInView())
            if (auto* rendered = dynamic_cast<ItemRendererListStoneSimple*>(inView.get()); rendered && rendered->candy() == &candy)
                return rendered;
        return nullptr;
    }
    static bool fUsable(const ItemRendererListStoneSimple& rendered) {
        return rendered.buttonUse()->visible() && rendered.buttonUse()->enabled();
    }
    // Sends the button's event itself, with no touch, so whether the button can be used has to be
    // asserted separately.
    static void tap(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    template <class T>
    static T* openDialog() {
        // Gives the first dialog of the type in child order, or null if none is open; the pointer
        // is borrowed from the popup root.
        const auto& root = PopupManMine::inst()->root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (auto* found = dynamic_cast<T*>(root.getChildAt(i).get())) return found;
        return nullptr;
    }

    // Seconds on the shared timer, the frames after them.
    void advanceSeconds(int seconds) {
        // Ticks one second at a time, so that listeners see each second. However many are asked
        // for, only half a second of frames follows, so what runs on the stage's clock hardly
        // moves.
        for (int second = 0; second < seconds; ++second) TimerGlobalSeconds::advanceTime(1);
        hud.world.advance(0.5);
    }
    int cUpsellsOpen() const {
        int c = 0;
        const auto& root = PopupManMine::inst()->root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (dynamic_cast<DlgSpecialUpsell*>(root.getChildAt(i).get())) ++c;
        return c;
    }
    // Past level 7 and out of candy, a menu opened with the first seed from `seed` on whose draws
    // show the candy list and schedule the offer; the seed after it.
    std::uint64_t openMenuOffering(std::uint64_t seed) {
        data().resources.kresourceExperience.setValue(160'000);
        // The draws are made while the menu opens, so each try seeds first and takes down a menu
        // that schedules nothing. On success the menu stays open and the next seed is returned: if
        // 7 offers, the result is 8, and the next case starts from other draws.
        for (; seed < 200; ++seed) {
            plat::RandomSource::seed(seed);
            openMenu();
            if (upsell->fWaiting()) return seed + 1;
            menu->removeFromParent(true);
        }
        ADD_FAILURE() << "no seed offers";
        return seed;
    }

    std::shared_ptr<SpriteMenuStonesHalloween> menu;
    std::shared_ptr<CandyUpsell> upsell;
    DispatcherHooks hooksBefore;
};

TEST_F(CandyMenuTest, EachRowShowsItsCandyAndFollowsTheStockAndWhetherAUseWouldTakeEffect) {
    openMenu();
    ASSERT_FALSE(menu->fShopFirst()) << "a new player sees the candies first";
    ASSERT_EQ(menu->listShown(), menu->listStones());
    for (KstoneSpecial* candy : data().rgcandy()) {
        SCOPED_TRACE(candy->name());
        ItemRendererListStoneSimple* rendered = row(*candy);
        ASSERT_NE(rendered, nullptr);
        EXPECT_EQ(rendered->labelCount()->text(), "0");
        const bool fHidden = candy->fHidden();
        EXPECT_EQ(rendered->buttonUse()->visible(), !fHidden) << "a hidden candy has no Use";
        const auto name = std::dynamic_pointer_cast<plat::TextField>(rendered->sprite()->getChildByName("candyName"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), fHidden ? "????" : candy->nameDisplay());
        EXPECT_FALSE(fUsable(*rendered)) << "none held";
    }
    // The pointer is kept to the end of the test, because the same row must follow the changes
    // without the menu being rebuilt.
    ItemRendererListStoneSimple* pixie = row(data().kstoneClick);
    hplayer().addStone(data().kstoneClick, 2);
    EXPECT_EQ(pixie->labelCount()->text(), "2") << "follows the stock while open";
    EXPECT_FALSE(fUsable(*pixie)) << "no monster on the home screen";
    hplayer().addStone(data().kstoneFreeUpgrade);
    EXPECT_TRUE(fUsable(*row(data().kstoneFreeUpgrade))) << "the Free Cupcake needs no monster";
    showMonster(&Kmonster::Skeleton());
    // The stock has not changed here, so the candy's change event is what makes the open row look
    // at the monster again.
    data().kstoneClick.events().dispatchEventWith(plat::events::kChange);
    EXPECT_TRUE(fUsable(*pixie));
}

TEST_F(CandyMenuTest, UseTakesOneAppliesItAndClosesTheMenuAndThePixieSticksEndTheTutorial) {
    TutSpecial::fTutorialRunning = true;
    // Monster and stock are in place before the menu opens, so the row can be used from its first
    // showing, when the arrow is expected at it.
    showMonster(&Kmonster::Skeleton());
    hplayer().addStone(data().kstoneClick, 1);
    const double click = Kmonster::Skeleton().multiplierClickTrue();
    openMenu();
    ItemRendererListStoneSimple* pixie = row(data().kstoneClick);
    ASSERT_NE(pixie, nullptr);
    EXPECT_TRUE(TutSpecialArrow::imageArrow()) << "the tutorial points at its Use";
    tap(*pixie->buttonUse());
    EXPECT_DOUBLE_EQ(Kmonster::Skeleton().multiplierClickTrue(), click * 1.25);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneClick), 0);
    EXPECT_FALSE(menu->parent()) << "the menu closed";
    EXPECT_FALSE(TutSpecial::fTutorialRunning);
    hud.world.advance(4);
    const auto texts = openDialogTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ha, now were cooking!"), texts.end()) << testing::PrintToString(texts);
    // The monster is a static object, so the click bonus is divided out again for later tests:
    // 1.25 * 0.8 = 1.
    Kmonster::Skeleton().multiplyClick(1 / 1.25);
}

TEST_F(CandyMenuTest, ARunningMoonCookieCountsDownInPlaceOfUseUntilItEnds) {
    std::vector<std::function<void()>> ends;
    DispatcherHooks hooks = hooksBefore;
    // Keeps the delayed call instead of timing it, so the test decides when the cookie ends.
    hooks.delayedCall = [&ends](double, std::function<void()> call) { ends.push_back(std::move(call)); };
    Dispatcher::setHooks(hooks);
    // 10:30: no full moon of the hour's own.
    TimeHelper::setDateServer(1'709'980'200'000.0);
    data().kstoneFullMoon.unhide();
    // Two are held because one is used up at once; the other is what lets Use come back at the
    // end.
    hplayer().addStone(data().kstoneFullMoon, 2);
    ASSERT_TRUE(CandyCommands::use(data().kstoneFullMoon).fDone);
    // Opened after the use, so the row must pick up a cookie that is already running.
    openMenu();
    ItemRendererListStoneSimple* cookie = row(data().kstoneFullMoon);
    ASSERT_NE(cookie, nullptr);
    EXPECT_FALSE(cookie->buttonUse()->visible());
    EXPECT_TRUE(cookie->labelTimeLeft()->visible());
    EXPECT_EQ(cookie->labelTimeLeft()->text(), "01:00");
    EXPECT_EQ(cookie->labelTimeLeft()->format().color, 0xFF0000u);
    ASSERT_EQ(ends.size(), 1u);
    ends[0]();
    // One tick of the shared timer gives the row its chance to notice that the cookie has ended.
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_FALSE(cookie->labelTimeLeft()->visible());
    EXPECT_TRUE(fUsable(*cookie)) << "Use comes back";
}

TEST_F(CandyMenuTest, TheCountdownReadsMinutesAndSecondsOfTwoDigits) {
    // Milliseconds are rounded up to whole seconds: 59,001 makes 60 seconds and so reads 01:00.
    // Zero and negative times both read 00:00.
    const std::pair<double, const char*> cases[] = {{60'000, "01:00"}, {59'001, "01:00"}, {9'000, "00:09"}, {0, "00:00"},
                                                    {-5'000, "00:00"}, {600'000, "10:00"}};
    for (const auto& [dtick, text] : cases) EXPECT_EQ(ItemRendererListStoneSimple::stMinutesSeconds(dtick), text) << dtick;
}

TEST_F(CandyMenuTest, TheTradeWaitsForTheSurpriseEggAndTwoCandiesDraggedOntoTheEggMakeOne) {
    openMenu();
    ASSERT_TRUE(menu->buttonTrade());
    EXPECT_FALSE(menu->buttonTrade()->enabled()) << "locked before the first new game";
    // The menu is closed and built again, so the button is checked on a menu that opened with the
    // egg already unhidden.
    menu->removeFromParent(true);
    data().kstoneSurpriseEgg.unhide();
    openMenu();
    ASSERT_TRUE(menu->buttonTrade()->enabled());
    tap(*menu->buttonTrade());
    DlgCandyTrade* trade = openDialog<DlgCandyTrade>();
    ASSERT_NE(trade, nullptr);
    ASSERT_EQ(trade->rgdraggable().size(), 6u) << "every candy but the egg";
    hud.world.advance(0.5);
    EXPECT_EQ(layoutFaults(*trade, "candy-trade"), "");
    for (const auto& draggable : trade->rgdraggable()) EXPECT_NE(&draggable->kstone(), &data().kstoneSurpriseEgg);

    SpriteKstoneDraggable& jawbreaker = *trade->rgdraggable()[4];
    // Pins the candy behind index 4, so a changed order stops the test here instead of dragging
    // another candy.
    ASSERT_EQ(&jawbreaker.kstone(), &data().kstoneArmorBreak);
    const plat::Point egg = middleOf(*trade->spriteEgg());
    // The same drag that works below is tried first with an empty stock, so the stock alone
    // accounts for the refusal.
    dragStone(jawbreaker, egg);
    EXPECT_EQ(hplayer().cCandyTrade, 0) << "none held cannot be given";
    hplayer().addStone(data().kstoneArmorBreak, 2);
    dragStone(jawbreaker, egg);
    EXPECT_EQ(hplayer().cCandyTrade, 1);
    EXPECT_EQ(trade->cHalvesShown(), 1) << "the egg half full";
    dragStone(jawbreaker, egg);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneSurpriseEgg), 1);
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneArmorBreak), 0);
    EXPECT_EQ(trade->cHalvesShown(), 0) << "empty again for the next";
    // Both candies given count as used, and the egg they made does not.
    EXPECT_EQ(hplayer().cCandyUse, 2);
}

TEST_F(CandyMenuTest, AUsedSurpriseEggShowsTheRareResourceItHatched) {
    data().kstoneSurpriseEgg.unhide();
    hplayer().iNewGame = 1;
    hplayer().addStone(data().kstoneSurpriseEgg);
    const double skulls = data().resources.kresourceSkull.getValue();
    openMenu();
    ItemRendererListStoneSimple* egg = row(data().kstoneSurpriseEgg);
    ASSERT_NE(egg, nullptr);
    ASSERT_TRUE(fUsable(*egg));
    tap(*egg->buttonUse());
    EXPECT_EQ(data().resources.kresourceSkull.getValue(), skulls + 1) << "given before anything shows";
    DlgSurpriseEgg* hatched = openDialog<DlgSurpriseEgg>();
    ASSERT_NE(hatched, nullptr);
    EXPECT_EQ(hatched->labelFound()->text(), "Found 1 " + data().resources.kresourceSkull.getNameDisplay());
    hud.world.advance(3);
    EXPECT_DOUBLE_EQ(hatched->labelFound()->alpha(), 1) << "faded in";
    EXPECT_EQ(layoutFaults(*hatched, "surprise-egg"), "");
}

TEST_F(CandyMenuTest, UpToLevelSevenTheCandiesAlwaysComeFirst) {
    // Twenty different draws are tried, since a single seed could miss a shop that comes first
    // only by chance; fixed seeds keep the result repeatable.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        plat::RandomSource::seed(seed);
        openMenu();
        EXPECT_FALSE(menu->fShopFirst()) << seed;
        menu->removeFromParent(true);
    }
}

TEST_F(CandyMenuTest, PastLevelSevenAPlayerOutOfCandyIsOfferedTheDiscountBagAtMostThreeTimes) {
    // Level 9.
    data().resources.kresourceExperience.setValue(160'000);
    int cShopFirst = 0, cOffered = 0;
    // Sixty openings leave room for more offers than the limit, so the exact count below shows
    // that the limit stops them and not a lack of draws.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        plat::RandomSource::seed(seed);
        openMenu();
        if (menu->fShopFirst()) ++cShopFirst;
        // One tick more than the offer's wait, so a scheduled offer has come by now.
        advanceSeconds(CandyUpsell::seconds + 1);
        if (openDialog<DlgSpecialUpsell>()) {
            ++cOffered;
            const auto texts = openDialogTexts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), CandyUpsell::stLine1), texts.end());
        }
        // A dialog left open would be found again in the next round and counted as another offer.
        closeOpenDialogs();
        menu->removeFromParent(true);
    }
    EXPECT_GT(cShopFirst, 0) << "the shop comes first now and then";
    EXPECT_EQ(cOffered, CandyCommands::cUpsellMax);
    EXPECT_EQ(hplayer().cUpsellBought, CandyCommands::cUpsellMax) << "each offer counted";

    // The count is set back, so the limit cannot be what keeps the offers away and only the candy
    // in stock is left as the reason.
    hplayer().cUpsellBought = 0;
    hplayer().addStone(data().kstoneClick);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        plat::RandomSource::seed(seed);
        openMenu();
        advanceSeconds(CandyUpsell::seconds + 1);
        EXPECT_FALSE(openDialog<DlgSpecialUpsell>()) << "a player holding candy is offered nothing";
        closeOpenDialogs();
        menu->removeFromParent(true);
    }
}

// The offer comes 3 seconds after the candy list first shows: a menu closed meanwhile neither
// loses it nor, opened again, doubles it; the same menu turned to its shop cancels it, and it goes
// with the HUD that holds it.
TEST_F(CandyMenuTest, TheDiscountOfferOutlivesItsMenuComesOnceAndGoesWithATurnToTheShop) {
    struct Case {
        const char* name;
        std::function<void()> during;
        int cOffered;
    };
    const std::vector<Case> cases = {
        {"menu left open", [] {}, 1},
        {"menu closed", [this] { menu->removeFromParent(true); }, 1},
        {"menu closed and opened again twice", [this] {
             // Reopening must not start the wait anew: two ticks have passed and only two follow,
             // so a fresh wait of 3 seconds would miss the check.
             for (int i = 0; i < 2; ++i) {
                 menu->removeFromParent(true);
                 openMenu();
                 EXPECT_TRUE(upsell->fWaiting());
             }
             menu->removeFromParent(true);
         }, 1},
        {"turned to the shop", [this] {
             menu->tabbar()->setSelectedIndex(1);
             hud.world.advance(0.1);
             ASSERT_EQ(menu->listShown(), menu->listBuy());
         }, 0},
        {"the event's screens gone", [this] {
             // The menu was handed the same shared upsell object, so both pointers are let go for
             // it to disappear with its waiting offer.
             menu->removeFromParent(true);
             menu.reset();
             upsell.reset();
         }, 0},
    };
    std::uint64_t seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case's showing would otherwise add to the count checked below and use up part
        // of the limit.
        hplayer().cUpsellBought = 0;
        seed = openMenuOffering(seed);
        ASSERT_FALSE(menu->fShopFirst());
        // Each case acts after 2 of the 3 seconds, while the offer still waits; the 2 ticks after
        // it carry the time past the moment it is due.
        advanceSeconds(CandyUpsell::seconds - 1);
        EXPECT_EQ(cUpsellsOpen(), 0) << "not before its seconds";
        c.during();
        advanceSeconds(2);
        EXPECT_EQ(cUpsellsOpen(), c.cOffered);
        EXPECT_EQ(hplayer().cUpsellBought, c.cOffered) << "counted once a showing";
        // The last case leaves neither an upsell nor a menu, so both are tested for null before
        // use.
        EXPECT_FALSE(upsell && upsell->fWaiting());
        closeOpenDialogs();
        if (menu) menu->removeFromParent(true);
    }
}

}  // namespace
