/*
 * Puts a treasure menu on the test stage with its picture loaders replaced by functions that
 * answer with plain quads, so tests can follow a chest by the name of its picture. A test gives
 * the player chests, opens the menu and taps the chest it shows; with holdChests set, pictures
 * queue up until releaseChests delivers them. The replaced loaders, the player and the click rules
 * are shared by the whole program, so SetUp and TearDown have to mirror each other.
 */
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "view/DragStone.h"
#include "view/WidgetWorld.h"
#include "support/ShippedLanguage.h"
#include "assets/AssetStore.h"
#include "data/Kability.h"
#include "data/Player.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/AutoClicker.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/Tutorial.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Quad.h"
#include "view/TutorialArrow.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/backscreen/SpriteBackgroundCity.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/menu/ChestPictures.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/SpriteClickTreasure.h"
#include "view/menu/SpriteMenuTreasure.h"

// Chest kinds whose locks always or never break on a counted tap.
inline Ktreasure& ktreasureSure() {
    // A local static of an inline function is one object for the whole program, so repeated calls
    // give the same kind and it outlives the tests that use it.
    static Ktreasure kind("Sure Chest", "ktreasure.common", 0, 1.0, 1);
    return kind;
}
inline Ktreasure& ktreasureNever() {
    static Ktreasure kind("Shut Chest", "ktreasure.rare", 1, 0.0, 1);
    return kind;
}

// The treasure menu on the headless HUD stage with a seeded random stream, the treasure-map
// ability unlocked, and stand-in pictures: chests of 200 x 160 units named by kind and locks
// ("chest0_3", "chest2_open"), which arrive at once or, with holdChests, when the test lets them.
class TreasureMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        ItemRendererVH::resetStandardSize();
        // Both streams start from the same seed before each test, so the draws repeat from run to
        // run, whichever tests ran before.
        plat::RandomSource::seed(20261228);
        plat::CosmeticRandom::seed(20261228);
        Kability::TreasureMap.unlock();
        // This source is static but captures the fixture, so TearDown must empty it before the
        // fixture is gone. A picture's name carries the kind's index and the locks left: index 0
        // with 3 locks gives chest0_3.
        ChestPictures::source = [this](const Ktreasure& ktreasure, int cLock, const AssetScale&,
                                       ChestPictures::DobCallback callback) {
            auto picture = std::make_shared<plat::Quad>(200, 160);
            picture->setName("chest" + std::to_string(ktreasure.index()) + "_" +
                             (cLock == ChestPictures::cLockOpen ? std::string("open") : std::to_string(cLock)));
            ++cChestPictures;
            // Without holdChests the callback runs inside the request itself, so the menu gets its
            // picture before the source returns. The count above rises either way, because it
            // counts requests and not deliveries.
            if (holdChests) heldChests.emplace_back(std::move(callback), std::move(picture));
            else callback(std::move(picture));
        };
        SpriteBackground::backgroundSource = [](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(100, 100));
        };
        SpriteBackgroundCity::pictureSource = [](AssetBlock&, int index, SpriteBackgroundCity::PictureCallback callback) {
            auto picture = std::make_shared<plat::Quad>(150, 100);
            picture->setName("city" + std::to_string(index));
            callback(std::move(picture));
        };
    }
    void TearDown() override {
        // The menu is disposed of while the picture sources and the ability are still in place;
        // only then are they taken back.
        if (menu) menu->removeFromParent(true);
        menu.reset();
        SpriteMenuTreasure::callbackChooseMap = nullptr;
        ChestPictures::source = {};
        SpriteBackground::backgroundSource = {};
        SpriteKstoneDraggable::pictureSource = {};
        SpriteBackgroundCity::pictureSource = {};
        Kability::TreasureMap.lock();
        AutoClicker::revertPrev();
        AutoClicker::addListener({});
        AutoClicker::init(0);
        TutorialArrow::resetForTests();
        ItemRendererVH::resetStandardSize();
        WidgetTest::TearDown();
    }

    // The player owns the chest, and the reference returned is to the last one in the list, good
    // for as long as the player keeps it.
    Treasure& give(Ktreasure& ktreasure, int cLock = Ktreasure::cLock) {
        Player::inst().addTreasure(std::make_unique<Treasure>(ktreasure, cLock));
        return *Player::inst().rgtreasure.back();
    }
    // Compares addresses, so two chests of the same kind with the same locks are still told apart.
    bool fHeld(const Treasure& treasure) const {
        for (const auto& chest : Player::inst().rgtreasure)
            if (chest.get() == &treasure) return true;
        return false;
    }
    // The menu is built on the first call and only reinitialised on later ones, so a test can
    // reopen the same object after it has left the stage.
    void open() {
        if (!menu) menu = std::make_shared<SpriteMenuTreasure>(assetman, hud.context);
        else menu->reinit();
        stage().addChild(menu);
        hud.world.advance(0.1);
    }
    bool fMenuShown() const { return menu && menu->parent(); }
    SpriteClickTreasure* view() const { return menu ? menu->spriteClickTreasure().get() : nullptr; }
    // The chest view, which the test expects to show.
    SpriteClickTreasure& shown() const {
        if (!view()) throw std::logic_error("no chest view shows");
        return *view();
    }
    // A finger on the chest; each tap opens a fresh second of the click rules first, so it counts.
    void tapChest() {
        TimerGlobalSeconds::advanceTime(1);
        tapChestSameSecond();
    }
    // Leaves the click rules' second as it is, for tests of several taps within one second. A
    // missing chest ends only this helper; the calling test runs on with the failure recorded.
    void tapChestSameSecond() {
        const auto& chest = shown().spriteTreasure();
        ASSERT_TRUE(chest);
        hud.world.engine->tap(middleOf(*chest));
    }
    // An entry leaves the queue before its callback runs, because the callback may ask for another
    // picture and push it on. The loop then serves that one too.
    void releaseChests() {
        while (!heldChests.empty()) {
            auto [callback, picture] = std::move(heldChests.front());
            heldChests.pop_front();
            callback(std::move(picture));
        }
    }
    // Sends the trigger event directly, with no touch, so neither the button's place nor what lies
    // over it matters.
    static void press(plat::DisplayObject& button) { button.dispatchEventWith(plat::events::kTriggered, true); }

    ShippedLanguage language;
    AssetStore assetman;
    std::shared_ptr<SpriteMenuTreasure> menu;
    int cChestPictures = 0;
    bool holdChests = false;
    std::deque<std::pair<ChestPictures::DobCallback, std::shared_ptr<plat::Quad>>> heldChests;
};
