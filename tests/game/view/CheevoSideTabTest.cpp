/*
 * Runs the achievement drawer at the side of the HUD against the shipped achievement list, from
 * completion through opening and collecting to the card that follows. Each test starts from a
 * freshly loaded list in the shared default manager, with an enabled tab on the stage. Tests
 * complete an achievement by harvesting lumber, move time on with hud.world.advance, and then look
 * for cards and buttons in the display tree. The manager, the resources and several switches are
 * static, so the order of resetting, loading and building the tab matters.
 */
#include "view/CheevoSideTab.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "WidgetWorld.h"
#include "app/LangH.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "data/achievements/Condition.h"
#include "data/building/Kbuilding.h"
#include "data/NewGamePlus.h"
#include "data/artifacts/KartifactPower.h"
#include "platform/display/Button.h"
#include "platform/input/Touch.h"
#include "view/menu/ArtifactPictures.h"
#include "view/SpriteCheevo.h"

namespace {

// The shipped list in the base game's manager, and a side tab for it on the HUD's stage.
class CheevoSideTabTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Kbuilding::init();
        // The manager is shared by all tests, so what an earlier one completed or collected is
        // dropped before the list is loaded again.
        man().resetForTests();
        CheevoDaily::clear();
        // Finished in full: an earlier test may have left one cut short.
        Tutorial::resetForTests();
        auto doc = std::make_shared<pugi::xml_document>();
        ASSERT_TRUE(doc->load_file((std::string(GAME_SOURCE_DIR) + "/content/app/xml/achievements.xml").c_str()));
        ASSERT_TRUE(man().loadList({doc}));
        // Built only after the list is loaded, since the tab is given the manager it shows.
        tab = std::make_shared<CheevoSideTab>(hud.context, man(), false);
        stage().addChild(tab);
        tab->enable();
    }
    void TearDown() override {
        // A static switch that a failed test could leave on, which would keep the drawer closed in
        // the tests that follow.
        CheevoSideTab::fKeepClosed = false;
        tab->removeFromParent(true);
        tab.reset();
        man().resetForTests();
        WidgetTest::TearDown();
    }
    static CheevoMan& man() { return Cheevo::cheevomanDefault(); }

    // Searches depth first, the object itself before its children, and returns the first match or
    // null. Callers name Wanted themselves so that a lambda converts to the std::function; the
    // recursive call deduces it from which. The pointer returned owns nothing and is good only
    // while the tree keeps the object.
    template <class Wanted>
    static Wanted* findIn(plat::DisplayObject& dob, const std::function<bool(Wanted&)>& which) {
        if (auto* found = dynamic_cast<Wanted*>(&dob); found && which(*found)) return found;
        if (auto* container = dynamic_cast<plat::DisplayObjectContainer*>(&dob))
            for (int i = 0; i < container->numChildren(); ++i)
                if (Wanted* inside = findIn(*container->getChildAt(i), which)) return inside;
        return nullptr;
    }
    // Hidden cards are passed over, so null means that no visible card carries the name.
    SpriteCheevo* card(const std::string& name) {
        return findIn<SpriteCheevo>(*tab, [&](SpriteCheevo& shown) { return shown.cheevo().name() == name && shown.visible(); });
    }
    // What a tap at the middle of the object would reach on the stage.
    plat::DisplayObject* hitAtMiddleOf(plat::DisplayObject& dob) {
        // Bounds are taken in the stage's own coordinates because hitTest expects a point there. A
        // box at x 10 with width 100 is probed at x 60.
        const plat::Rect bounds = dob.getBounds(&stage());
        return stage().hitTest({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // Climbs from the object hit through its parents, so a hit on a label inside a card counts as
    // a hit on the card. A null hit, where nothing was reached, gives false.
    static bool fWithin(const plat::DisplayObject* hit, const plat::DisplayObject& dob) {
        for (; hit; hit = hit->parent())
            if (hit == &dob) return true;
        return false;
    }
    void tapTab() {
        auto* strip = findIn<plat::DisplayObject>(*tab, [](plat::DisplayObject& dob) { return dob.name() == "cheevoTab"; });
        ASSERT_TRUE(strip);
        // One unit in from the top left corner, so the point lies within the strip and not on its
        // edge.
        const plat::Point at{strip->getBounds(nullptr).x + 1, strip->getBounds(nullptr).y + 1};
        plat::Touch touch{.id = 1, .phase = plat::TouchPhase::Ended, .global = at, .previousGlobal = at, .timestamp = 0,
                          .target = strip};
        plat::TouchEvent tap(touch);
        // Sent straight to the strip without a hit test, so this shows how the strip answers a
        // tap, not that a finger could reach it.
        strip->dispatchEvent(tap);
    }

    std::shared_ptr<CheevoSideTab> tab;
};

TEST_F(CheevoSideTabTest, ACardWhoseConditionIsMetAlreadyShowsItsCollectButtonAtOnce) {
    Cheevo& certificate = *man().getByName("VH Certificate");
    SpriteCheevo card(certificate, {});
    EXPECT_TRUE(certificate.fCompleted()) << "no completion event: the tutorial is off already";
    ASSERT_TRUE(card.buttonCollect());
    // The counterpart: an achievement whose condition is not met gets a card without the button.
    SpriteCheevo open(*man().getByName("Sealegs"), {});
    EXPECT_FALSE(open.buttonCollect());
}

TEST_F(CheevoSideTabTest, ACompletionOpensTheDrawerUnlessItIsKeptClosed) {
    CheevoSideTab::fKeepClosed = true;
    // Fifty lumber completes the Lumberjack achievement. The model records it even while the
    // drawer is told to stay closed.
    KresourceSupply::Lumber.harvestValue(50);
    EXPECT_TRUE(man().getByName("Lumberjack")->fCompleted());
    EXPECT_FALSE(tab->fOpen());
    CheevoSideTab::fKeepClosed = false;
    tab->reset();
    // Completion is undone and the condition listens again, so the next harvest, of just 1, raises
    // a second completion, this time with the switch off.
    man().getByName("Lumberjack")->setFCompleted(false);
    man().getByName("Lumberjack")->condition()->beginListeners();
    KresourceSupply::Lumber.harvestValue(1);
    EXPECT_TRUE(tab->fOpen());
}

TEST_F(CheevoSideTabTest, TheCollectButtonCollectsOnceAndTheNextTakesTheCardsPlace) {
    KresourceSupply::Lumber.harvestValue(50);
    tab->reset();
    SpriteCheevo* lumberjack = nullptr;
    // A std::function because the lambda calls itself. It visits the whole tree without stopping,
    // so a later match replaces an earlier one, and unlike card() it takes hidden cards too.
    std::function<void(plat::DisplayObject&)> find = [&](plat::DisplayObject& dob) {
        if (auto* card = dynamic_cast<SpriteCheevo*>(&dob); card && card->cheevo().name() == "Lumberjack") lumberjack = card;
        if (auto* container = dynamic_cast<plat::DisplayObjectContainer*>(&dob))
            for (int i = 0; i < container->numChildren(); ++i) find(*container->getChildAt(i));
    };
    tab->open();
    find(*tab);
    ASSERT_TRUE(lumberjack);
    ASSERT_TRUE(lumberjack->buttonCollect());
    // Read after the harvest of 50, so the difference measured below is the reward alone.
    const double before = KresourceSupply::Lumber.getValue();
    // Fetched once, so both events go to the same button even though the first one changes the
    // cards. Two grants would add 400 instead of 200.
    auto button = lumberjack->buttonCollect();
    button->dispatchEventWith(plat::events::kTriggered);
    button->dispatchEventWith(plat::events::kTriggered);
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), before + 200, 1e-9) << "granted once";
    EXPECT_TRUE(man().getByName("Lumberjack")->fCollected());
    EXPECT_EQ(man().rgCurrent().back()->name(), "VH Certificate");
}

// A completion opens the drawer over the scene: taps meant for the scene pass its cards, the
// Collect button still takes its own, and a tap on the tab keeps the drawer open for the player.
TEST_F(CheevoSideTabTest, ADrawerThatOpenedByItselfLeavesTheTapsBesideItsButtonsToTheScene) {
    KresourceSupply::Lumber.harvestValue(50);
    // Time for the drawer to come out, so that the hit tests below find the cards in place.
    hud.world.advance(1);
    ASSERT_TRUE(tab->fOpen());
    EXPECT_TRUE(tab->fPeeking());
    SpriteCheevo* sealegs = card("Sealegs");
    SpriteCheevo* lumberjack = card("Lumberjack");
    ASSERT_TRUE(sealegs && lumberjack && lumberjack->buttonCollect());
    EXPECT_FALSE(fWithin(hitAtMiddleOf(*sealegs), *tab)) << "a card's body lets the tap through";
    EXPECT_TRUE(fWithin(hitAtMiddleOf(*lumberjack->buttonCollect()), *lumberjack->buttonCollect()));

    // The first tap does not close the drawer but hands it to the player: peeking ends and the
    // cards begin to take taps.
    tapTab();
    EXPECT_FALSE(tab->fPeeking());
    EXPECT_TRUE(fWithin(hitAtMiddleOf(*sealegs), *sealegs)) << "opened for the player, the cards take taps";
    // Five seconds have now passed since the completion, longer than the 4.5 after which the next
    // test finds an untouched drawer closed.
    hud.world.advance(4);
    EXPECT_TRUE(tab->fOpen()) << "the delayed close leaves a drawer the player took";

    // With peeking over, the same tap now closes the drawer, after a moment for it to slide in.
    tapTab();
    hud.world.advance(1);
    EXPECT_FALSE(tab->fOpen());
}

TEST_F(CheevoSideTabTest, AnUnattendedCompletionClosesTheDrawerAgain) {
    KresourceSupply::Lumber.harvestValue(50);
    hud.world.advance(1);
    ASSERT_TRUE(tab->fOpen());
    // Makes 4.5 seconds in all since the completion, with no tap in between.
    hud.world.advance(3.5);
    EXPECT_FALSE(tab->fOpen());
    EXPECT_FALSE(tab->fPeeking());
}

TEST_F(CheevoSideTabTest, TheCollectedCardFadesAsTheNextSlidesIntoItsPlace) {
    KresourceSupply::Lumber.harvestValue(50);
    tab->reset();
    tab->open();
    hud.world.advance(1);
    SpriteCheevo* lumberjack = card("Lumberjack");
    ASSERT_TRUE(lumberjack && lumberjack->buttonCollect());
    // Taken before collecting, since the next card is expected to end up at exactly this place.
    const double yCard = lumberjack->y(), xCard = lumberjack->x();
    // Holds the card alive after the drawer lets go of it, so its parent can still be read at the
    // end. shared_from_this gives a pointer to a base class, hence the cast.
    auto collected = std::static_pointer_cast<SpriteCheevo>(lumberjack->shared_from_this());
    lumberjack->buttonCollect()->dispatchEventWith(plat::events::kTriggered);
    // Looked up with no time passed, so the next card must exist as soon as the collecting event
    // returns.
    SpriteCheevo* next = card("VH Certificate");
    ASSERT_TRUE(next);
    EXPECT_GT(next->x(), xCard) << "it starts beyond the edge";
    hud.world.advance(1.2);
    EXPECT_NEAR(next->x(), xCard, 1);
    EXPECT_NEAR(next->y(), yCard, 1);
    EXPECT_EQ(collected->parent(), nullptr) << "the collected card is gone";
    EXPECT_TRUE(tab->fOpen()) << "the next one is complete already, to be collected at once";
}

TEST_F(CheevoSideTabTest, WithEveryAchievementDoneFromLevelTenTheDrawerOffersTheMagicLampOnce) {
    ArtifactPictures::imageSource = [](int, bool, ArtifactPictures::Deliver deliver) {
        deliver(std::make_shared<plat::Image>(nullptr));
    };
    Kartifact::resetAll();
    // The list is emptied and not loaded again, which the drawer treats as everything done.
    man().resetForTests();
    const int iNGPBefore = NewGamePlus::iNewGamePlus;
    NewGamePlus::iNewGamePlus = 9;
    tab->reset();
    tab->open();
    // Searches afresh on each call, because a reset may replace the panel and leave an older
    // pointer dangling.
    auto allDone = [&] {
        return findIn<plat::DisplayObject>(*tab, [](plat::DisplayObject& dob) { return dob.name() == "cheevoAllComplete"; });
    };
    // Levels 9 and 10 test both sides of the limit.
    EXPECT_FALSE(allDone()) << "below level ten";
    NewGamePlus::iNewGamePlus = 10;
    tab->reset();
    ASSERT_TRUE(allDone());
    auto* button = findIn<plat::Button>(*allDone(), [](plat::Button&) { return true; });
    ASSERT_TRUE(button);
    button->dispatchEventWith(plat::events::kTriggered);
    // The second press must do no harm, as a quick double tap would send it before the panel has
    // changed.
    button->dispatchEventWith(plat::events::kTriggered);
    EXPECT_TRUE(KartifactPower::MagicLamp.fCollected());
    hud.world.advance(0.1);
    ASSERT_TRUE(allDone());
    EXPECT_FALSE(findIn<plat::Button>(*allDone(), [](plat::Button&) { return true; })) << "no lamp left to collect";
    // Asks the model directly, past the button, so the refusal is shown to come from the manager
    // and not just from a missing button.
    EXPECT_EQ(man().collectMagicLamp().refusal, LS("cheevo.refused.no_lamp")) << "the model grants it once";
    // The fixture's TearDown does not touch the level, the picture source or the artifacts, so
    // they are put back here.
    NewGamePlus::iNewGamePlus = iNGPBefore;
    ArtifactPictures::imageSource = {};
    Kartifact::resetAll();
}

}  // namespace
