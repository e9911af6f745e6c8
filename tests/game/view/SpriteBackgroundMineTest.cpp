/*
 * Plays the mine screen with taps, timer seconds and dragged stones, and checks what reaches the
 * mine, the player's stores and the scene layer. show() puts a screen for the fixture's mine on
 * the shared layer; from there two clocks matter. TimerGlobalSeconds::advanceTime passes a second
 * for the miners and the tap limit, while hud.world.advance runs frames for burns, fades and
 * floating pictures. Dropping a stone changes the mine's kind at once, and the burn that follows
 * only shows it. The player, the resources, the tutorial and the picture sources are static, so
 * the fixture sets them up and clears up after each test.
 */
#include "view/backscreen/SpriteBackgroundMine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/GuestSaveStore.h"
#include "DragStone.h"
#include "HudWorld.h"
#include "SceneLayerFixture.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/worker/Kworker.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/PlatHelper.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/Tutorial.h"
#include "platform/display/Quad.h"
#include "platform/ui/CheckBox.h"
#include "view/TutorialArrow.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/dialog/DlgMineChoose.h"
#include "view/dialog/SpriteSelector.h"
#include "view/effects/LootFloat.h"
#include "OpenDialogs.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/Taps.h"
#include "platform/display/Button.h"
#include "support/TempDir.h"

namespace {

// A Stone Mine of 200 units on the layer with placeholder pictures, mined 3 a tap.
class SpriteBackgroundMineTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        useFakePictures();
        Player::inst().setMultiplierMining(3);
        mine = std::make_unique<Mine>(Kmine::Normal, 200);
        // Taps are limited per second through this helper. Tests that need more taps than the
        // limit allows pass a second with advanceTime first.
        mine->setClickHelper(ClickHelper::Game);
        TutorialArrow::resetForTests();
    }
    void TearDown() override {
        closeOpenDialogs();
        SaveHelper::clearForTests();
        TutorialArrow::resetForTests();
        SpriteKstoneDraggable::pictureSource = {};
        SpriteClickable::pictureSource = {};
        LootFloat::pictureSource = {};
        DlgMineChoose::pictureSource = {};
        // The layer goes before the mine, because its screen listens to the mine and holds on to
        // it until the layer is emptied.
        layer().reset();
        mine.reset();
        SceneLayerTest::TearDown();
    }
    // Emptying the layer forgets them.
    static void useFakePictures() {
        giveScenePicturesAtOnce();
        // Each source calls back before it returns, so a screen is fully loaded when show() ends
        // and the tests need no waiting.
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(300, 200));
        };
        SpriteBackgroundOn::pictureSourceOn = [](AssetBlock&, int, SpriteBackgroundOn::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(300, 200));
        };
        DlgMineChoose::pictureSource = [](AssetBlock&, int, DlgMineChoose::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(300, 250));
        };
        LootFloat::pictureSource = [](AssetBlock&, int index, LootFloat::DobCallback callback) {
            auto stone = std::make_shared<plat::Quad>(60, 60);
            // The index goes into the name, so lootPictures can find the picture by its prefix and
            // a test can tell which stone it shows.
            stone->setName("stone" + std::to_string(index));
            callback(stone);
        };
        SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(60, 60));
        };
    }
    // With fTouchable false this is the view of a mine just found, which takes stones but no taps.
    // The reference is good only while the layer holds the screen, so it must not be used after a
    // reset of the layer.
    SpriteBackgroundMine& show(bool fTouchable = true) {
        layer().addSpriteBackgroundMine(hud.context, *mine, fTouchable, [] { layer().fCallbackCalled = true; });
        auto* screen = dynamic_cast<SpriteBackgroundMine*>(layer().spriteMain().get());
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(screen->fFullyLoaded());
        return *screen;
    }
    // Calls the picture's handler directly, without a hit test, so a touchable flag does not stop
    // it. When such a tap yields nothing, it was refused by the code behind the picture.
    static void tap(SpriteBackgroundMine& screen) { screen.spriteClickable()->onTap(); }
    static double stones(Kstone& kstone) { return Player::inst().getStoneValue(kstone); }
    // Long enough for any burn to reach the picture's corners.
    void burnOut() { hud.world.advance(20); }

    static std::shared_ptr<DlgMineChoose> chooser() {
        auto& root = PopupManMine::inst()->root();
        // Goes from the topmost child down, so a newer chooser is found before an older one that
        // is still there. Null means that none is open.
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<DlgMineChoose>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    // The found stones' pictures floating on the layer.
    static std::vector<std::shared_ptr<plat::DisplayObject>> lootPictures() {
        std::vector<std::shared_ptr<plat::DisplayObject>> found;
        for (const auto& child : layer().children())
            if (child->name().starts_with("stone")) found.push_back(child);
        return found;
    }
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }

    HudWorld hud;
    std::unique_ptr<Mine> mine;
    testsupport::TempDir tempDir;
};

}  // namespace

TEST_F(SpriteBackgroundMineTest, ATapMinesTheMiningMultiplierReportsTheClickAndFloatsTheGain) {
    // Declared before the listener that writes to it, so it is destroyed after it.
    std::vector<const Workable*> clicked;
    auto listening = Dispatcher::listen(hub::clickObject, [&](const EventData& e) { clicked.push_back(e.workable); });
    auto& screen = show();
    const double stoneBefore = Kresource::Stone.getValue();
    tap(screen);
    EXPECT_NEAR(Kresource::Stone.getValue(), stoneBefore + 3, 1e-9);
    EXPECT_NEAR(mine->getResourcesCurrent(), 197, 1e-9);
    EXPECT_EQ(labels(), std::vector<std::string>{"x 3"});
    EXPECT_EQ(clicked, std::vector<const Workable*>{mine.get()});
}

TEST_F(SpriteBackgroundMineTest, TheGainsOfTapsAndMinersFloatFromThePictureOfTheMine) {
    // Pays for the miner hired on the next line.
    fund(1e6, 10);
    ASSERT_TRUE(mine->addWorker());
    auto& screen = show();
    for (int i = 0; i < 5; ++i) tap(screen);
    TimerGlobalSeconds::advanceTime(1);
    // The picture's bounds are taken in the layer's coordinates, the same ones the labels are
    // placed in.
    const plat::Rect picture = screen.spriteClickable()->getBounds(&layer());
    // A label left at the layer's origin would pass the checks below if the picture also began
    // there.
    ASSERT_GT(picture.x, 0) << "the mine stands away from the corner";
    const auto fields = labelFields();
    // Five taps and one second of the miner's work give six labels.
    ASSERT_EQ(fields.size(), 6u);
    for (const plat::TextField* field : fields) {
        // The label is what is placed on the layer; the text field's own position is relative to
        // it.
        const plat::DisplayObject* label = field->parent();
        EXPECT_GE(label->x(), picture.x - 1e-6);
        EXPECT_LE(label->x(), picture.right());
        EXPECT_GE(label->y(), picture.y - 1e-6);
        EXPECT_LE(label->y(), picture.bottom());
    }
}

TEST_F(SpriteBackgroundMineTest, AnEmptyMineAndANearlyEmptyOneForTheAutoClickerTakeNoTap) {
    // The amount 0.0005 is where the two kinds of action part: a tap still takes it, but the auto
    // clicker's tick leaves it alone. With 0 left both are refused, and with 5 left the tick mines
    // too.
    const struct Case {
        const char* name;
        double left;
        bool fAuto;
        bool fMined;
    } cases[] = {
        {"a tap on an empty mine", 0, false, false},
        {"a tick on an empty mine", 0, true, false},
        {"a tick on a nearly empty mine", 0.0005, true, false},
        {"a tap on a nearly empty mine", 0.0005, false, true},
        {"a tick on a mine with some left", 5, true, true},
    };
    // Each case's screen listens to its mine until the layer is emptied at the end.
    std::vector<std::unique_ptr<Mine>> rgmine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old mine is kept alive instead of being replaced, and the first round stores the one
        // from SetUp.
        rgmine.push_back(std::move(mine));
        mine = std::make_unique<Mine>(Kmine::Normal, 20);
        mine->setClickHelper(ClickHelper::Game);
        mine->setCurrentResources(c.left);
        auto& screen = show();
        const double before = Kresource::Stone.getValue();
        screen.doAction(c.fAuto);
        EXPECT_EQ(Kresource::Stone.getValue() > before, c.fMined);
        // A refused action must float no label either, not even one for a gain of zero.
        EXPECT_EQ(labels().size(), c.fMined ? 1u : 0u);
        TimerGlobalSeconds::advanceTime(1);
        // Emptying the layer also takes away this case's label, so the next case counts from zero.
        // The picture sources have to be given again before the next show().
        layer().reset();
        useFakePictures();
    }
}

TEST_F(SpriteBackgroundMineTest, TheTapThatEmptiesTheMineFloatsItsGainThenTheMineLeavesAndTakesNoMore) {
    // The stone has to be owned before show(), because the screen decides on entering whether to
    // show it.
    Player::inst().addStone(KstoneOther::Mine, 1, false, false);
    // With 4 left the first tap takes its full 3 and the second only the 1 that remains, which
    // gives the labels x 3 and x 1.
    mine->setCurrentResources(4);
    auto& screen = show();
    ASSERT_TRUE(screen.spriteMineStone()->visible());
    tap(screen);
    tap(screen);
    EXPECT_EQ(labels(), (std::vector<std::string>{"x 3", "x 1"}));
    EXPECT_TRUE(mine->fDepleted());
    EXPECT_FALSE(Player::inst().fIsMine(*mine));
    EXPECT_FALSE(screen.spriteMine()->touchable());
    EXPECT_FALSE(screen.spriteMineStone()->touchable());
    const double stoneAfter = Kresource::Stone.getValue();
    // This tap bypasses the touchable flags, so it shows that the emptied mine itself gives
    // nothing more.
    tap(screen);
    EXPECT_NEAR(Kresource::Stone.getValue(), stoneAfter, 1e-9);
    EXPECT_EQ(labels().size(), 2u);
    hud.world.advance(SpriteBackgroundMine::secondsStonesFade + 0.1);
    EXPECT_NEAR(screen.spriteMineStone()->alpha(), 0, 1e-9) << "the stone faded out";
    // Emptying the mine does not replace the screen; only its mine and stone are put out of use.
    EXPECT_EQ(layer().spriteMain().get(), &screen) << "the screen stays";
}

TEST_F(SpriteBackgroundMineTest, MinersWorkItEverySecondAndTheirGainFloats) {
    fund(1e6, 10);
    ASSERT_TRUE(mine->addWorker());
    auto& screen = show();
    (void)screen;
    const double before = mine->getResourcesCurrent();
    // Two separate seconds, so that the number of labels tells one gain a second from a single
    // sum.
    TimerGlobalSeconds::advanceTime(1);
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_LT(mine->getResourcesCurrent(), before);
    EXPECT_EQ(labels().size(), 2u) << "one gain a second";
}

TEST_F(SpriteBackgroundMineTest, TheTenthTapOfTheFindPowerStepFindsOneCommonPowerStoneEvenPastTheCap) {
    auto& screen = show();
    const int cMax = ClickHelper::cClickSecondMax(PlatHelper::fMobile());
    // The second's taps are used up before the step begins, so all of the step's taps are refused.
    for (int i = 0; i < cMax; ++i) tap(screen);
    Tutorial::start();
    Tutorial::setTutStep(TutStep::FindPower);
    bool fDone = false;
    Tutorial::addEventListenerStepComplete(TutStep::FindPower, [&fDone] { fDone = true; });
    const double before = Kresource::Stone.getValue();
    // One tap short of the number that finds the stone. These taps mine nothing because the limit
    // is used up, yet they still count towards the find, as the next tap shows.
    for (int i = 0; i < Taps::cTapFindPower - 1; ++i) tap(screen);
    EXPECT_NEAR(stones(KstonePower::CommonPower), 0, 1e-9);
    EXPECT_NEAR(Kresource::Stone.getValue(), before, 1e-9) << "refused past the cap";
    tap(screen);
    EXPECT_NEAR(stones(KstonePower::CommonPower), 1, 1e-9);
    EXPECT_NEAR(Kresource::Stone.getValue(), before + 3, 1e-9) << "the tenth tap mines even past the cap";
    EXPECT_TRUE(fDone) << "the step is done";
    // A new second lifts the limit, so the five taps below are not refused, and finding nothing
    // more means that the find happens once.
    TimerGlobalSeconds::advanceTime(1);
    for (int i = 0; i < 5; ++i) tap(screen);
    EXPECT_NEAR(stones(KstonePower::CommonPower), 1, 1e-9) << "later taps find nothing special";
}

TEST_F(SpriteBackgroundMineTest, ATapsLootFloatsOverTheMineBeforeItsGainAndThenFliesOff) {
    auto& screen = show();
    // The tutorial is switched on and put at the step directly, without start(). The taps before
    // this test's step do not exist, so the count begins at zero.
    Tutorial::fEnabled = true;
    Tutorial::setTutStep(TutStep::FindPower);
    for (int i = 0; i < Taps::cTapFindPower - 1; ++i) tap(screen);
    EXPECT_TRUE(lootPictures().empty()) << "nothing found yet";
    tap(screen);
    const auto found = lootPictures();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name(), "stone" + std::to_string(KstonePower::CommonPower.iasset()));
    EXPECT_FALSE(found[0]->touchable()) << "it never takes a tap meant for the mine";
    // The last child, at numChildren - 1, is the gain's label. The stone directly below it was
    // therefore added first, and the gain is drawn over it.
    EXPECT_EQ(layer().getChildIndex(found[0].get()), layer().numChildren() - 2) << "the gain floats after it";
    // Eight legs of floating and the flight, with half a second to spare for the end of the
    // animation.
    hud.world.advance(8 * LootFloat::secondsFloatLeg + LootFloat::secondsFly + 0.5);
    EXPECT_TRUE(lootPictures().empty()) << "it flew off";
    // The vector still holds the picture, so its disposal can be checked after it has left the
    // layer.
    EXPECT_TRUE(found[0]->isDisposed());
}

TEST_F(SpriteBackgroundMineTest, AMineStoneBurnsTheMineIntoTheOtherUnlockedKindForOneStone) {
    // With iron still locked the stone has just one other kind to turn to, so the outcome is
    // certain: Stone to Coal, back to Stone, and to Coal again.
    ASSERT_FALSE(Kmine::IronMine.fUnlocked());
    Player::inst().addStone(KstoneOther::Mine, 3, false, false);
    auto& screen = show();
    auto stone = screen.spriteMineStone();
    ASSERT_TRUE(stone && stone->visible());
    const Kmine* expected[] = {&Kmine::CoalMine, &Kmine::Normal, &Kmine::CoalMine};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        dragStone(*stone, middleOf(*screen.spriteMine()));
        EXPECT_TRUE(screen.fSwitching());
        // The stone is spent by the drop and not by the end of the burn: 2, 1 and then 0 are left
        // while the mine is still burning.
        EXPECT_NEAR(stones(KstoneOther::Mine), 2 - i, 1e-9);
        burnOut();
        EXPECT_FALSE(screen.fSwitching());
        EXPECT_EQ(&mine->kmine(), expected[i]);
        EXPECT_NEAR(mine->getResourcesCurrent(), 200, 1e-9) << "the resources stay";
        // While it burns, the old picture lies in the same sprite as the new one, so a single
        // child means that the old one was removed.
        EXPECT_EQ(screen.spriteMine()->numChildren(), 1) << "the old picture burnt away";
    }
    EXPECT_FALSE(stone->touchable()) << "none left";
}

TEST_F(SpriteBackgroundMineTest, AStoneBesideTheMineOrDuringABurnIsNotUsed) {
    Player::inst().addStone(KstoneOther::Mine, 3, false, false);
    auto& screen = show();
    auto stone = screen.spriteMineStone();
    // A point near the layer's corner, away from the mine's picture, so the drop misses and the
    // count stays at 3.
    dragStone(*stone, {1, 1});
    EXPECT_NEAR(stones(KstoneOther::Mine), 3, 1e-9);
    EXPECT_FALSE(screen.fSwitching());
    dragStone(*stone, middleOf(*screen.spriteMine()));
    ASSERT_TRUE(screen.fSwitching());
    // The count goes from 3 to 2 with the first drop on the mine and stays at 2 with this one,
    // since a running burn refuses it. The stone is not kept for later either.
    dragStone(*stone, middleOf(*screen.spriteMine()));
    EXPECT_NEAR(stones(KstoneOther::Mine), 2, 1e-9) << "the second drop waits for nothing and uses nothing";
    const double coalBefore = Kresource::Coal.getValue();
    // The mine's kind changed at the drop, so a tap in the middle of the burn already yields 3
    // coal.
    tap(screen);
    EXPECT_NEAR(Kresource::Coal.getValue(), coalBefore + 3, 1e-9) << "taps during the burn mine the kind paid for";
    burnOut();
    EXPECT_EQ(&mine->kmine(), &Kmine::CoalMine);
}

TEST_F(SpriteBackgroundMineTest, TheFoundMineViewIgnoresTapsButTakesStones) {
    Player::inst().addStone(KstoneOther::Mine, 1, false, false);
    auto& screen = show(false);
    EXPECT_FALSE(screen.spriteMine()->touchable());
    const double before = Kresource::Stone.getValue();
    // doAction(true) is the auto clicker's way in, which does not pass through touches, so this
    // view has to refuse it separately.
    screen.doAction(true);
    EXPECT_NEAR(Kresource::Stone.getValue(), before, 1e-9) << "nor does the auto clicker mine it";
    dragStone(*screen.spriteMineStone(), middleOf(*screen.spriteMine()));
    EXPECT_NEAR(stones(KstoneOther::Mine), 0, 1e-9);
    burnOut();
    EXPECT_EQ(&mine->kmine(), &Kmine::CoalMine);
}

// Visibility is settled on entering. A stone gained while the screen is open does not appear on
// it, so a hidden stone here does not mean that the player owns none.
TEST_F(SpriteBackgroundMineTest, WithoutAMineStoneOnEnteringItStaysHidden) {
    auto& screen = show();
    ASSERT_TRUE(screen.spriteMineStone());
    EXPECT_FALSE(screen.spriteMineStone()->visible());
    Player::inst().addStone(KstoneOther::Mine, 1, false, false);
    EXPECT_FALSE(screen.spriteMineStone()->visible());
}

TEST_F(SpriteBackgroundMineTest, AnotherMineOfTheSameKindSharesThePictures) {
    auto& first = show();
    // This mine differs from the first in its amount, 5 against 200, and is another object. The
    // pictures still count as the same, because the kind decides.
    Mine other(Kmine::Normal, 5, true);
    Mine coal(Kmine::CoalMine, 5, true);
    auto same = SpriteBackground::create<SpriteBackgroundMine>(hud.context, other, nullptr);
    auto different = SpriteBackground::create<SpriteBackgroundMine>(hud.context, coal, nullptr);
    EXPECT_TRUE(first.compareAssets(*same));
    EXPECT_FALSE(first.compareAssets(*different));
}

// The stone and the kind it buys are one step: the burn only shows it, so a burn cut short by
// leaving, or by the game ending in the background, loses nothing.
TEST_F(SpriteBackgroundMineTest, TheDropSpendsTheStoneAndChangesTheKindAtOnceAndSavesBoth) {
    TimeHelper::setDateServer(1.8e12);  // saves are dated
    connectGuestSaves(tempDir.path() / "store.sqlite");
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    Player::inst().addStone(KstoneOther::Mine, 1, false, false);
    auto& screen = show();
    dragStone(*screen.spriteMineStone(), middleOf(*screen.spriteMine()));
    ASSERT_TRUE(screen.fSwitching());
    EXPECT_EQ(&mine->kmine(), &Kmine::CoalMine) << "before the burn has ended";
    const auto stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    const SaveObject& player = stored->at("Player");
    const auto& stones = player.at("stone");
    // A spent stone stays in the save as a record with the value 0. The defaults, an empty name
    // and -1, make a record that lacks either field fail to match instead of passing by accident.
    EXPECT_TRUE(std::any_of(stones.begin(), stones.end(), [](const SaveObject& record) {
        return record.value("name", "") == "Mine" && record.value("value", -1.0) == 0;
    })) << stones.dump();
    // The mine is saved under its position as text, so the only one is found at "0".
    ASSERT_EQ(player.at("mines").size(), 1u);
    EXPECT_EQ(player.at("mines").at("0").value("kmine", ""), Kmine::CoalMine.stname());
    // Another screen takes over while the burn is running, which is the case of a player who
    // leaves early.
    layer().addSpriteBackgroundHarvest(hud.context, KresourceSupply::Lumber,
                                       [] { layer().fCallbackCalled = true; });
    burnOut();
    // If the end of the burn changed the kind a second time, the mine would no longer be coal
    // here.
    EXPECT_EQ(&mine->kmine(), &Kmine::CoalMine) << "switched once";
}

TEST_F(SpriteBackgroundMineTest, ASuperMineStoneBurnsTheMineIntoTheChosenKindAndIsSpentOnlyOnChoosing) {
    // The unlock comes before show() and the chooser, which then has three kinds to offer.
    Kability::IronFind.unlock();
    Player::inst().addStone(KstoneOther::SuperMine, 2, false, false);
    // A Mine stone is owned as well, so that both stones are shown and their places can be
    // compared.
    Player::inst().addStone(KstoneOther::Mine, 1, false, false);
    auto& screen = show();
    auto stone = screen.spriteSuperMineStone();
    ASSERT_TRUE(stone && stone->visible());
    EXPECT_LT(stone->x() + stone->width(), screen.spriteMineStone()->x() + 1e-9) << "left of the Mine stone";

    dragStone(*stone, middleOf(*screen.spriteMine()));
    auto closed = chooser();
    ASSERT_TRUE(closed);
    // The drop only opens the chooser. Closing it must leave both the stone and the mine as they
    // were, so the same stone can be dropped again below.
    press(*closed->buttonClose());
    EXPECT_NEAR(stones(KstoneOther::SuperMine), 2, 1e-9) << "closing keeps the stone";
    EXPECT_FALSE(screen.fSwitching());

    dragStone(*stone, middleOf(*screen.spriteMine()));
    auto dlg = chooser();
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->rgkmine().size(), 3u);
    EXPECT_EQ(dlg->rgkmine()[1], &Kmine::ClayPit);
    // Choosing takes two steps: the tile's radio marks the kind, and the button below confirms it.
    // Only the button spends the stone, from 2 to 1.
    dlg->tiles()[1]->radio()->setSelected(true);
    press(*dlg->buttonChoose());
    EXPECT_TRUE(screen.fSwitching());
    EXPECT_NEAR(stones(KstoneOther::SuperMine), 1, 1e-9);
    burnOut();
    EXPECT_EQ(&mine->kmine(), &Kmine::ClayPit);
    EXPECT_NEAR(mine->getResourcesCurrent(), 200, 1e-9) << "the resources stay";
}

TEST_F(SpriteBackgroundMineTest, AKindChosenAfterAMineStoneBeganABurnSpendsNoSuperMineStone) {
    Player::inst().addStone(KstoneOther::SuperMine, 1, false, false);
    Player::inst().addStone(KstoneOther::Mine, 1, false, false);
    auto& screen = show();
    dragStone(*screen.spriteSuperMineStone(), middleOf(*screen.spriteMine()));
    auto dlg = chooser();
    ASSERT_TRUE(dlg);
    // The chooser is still open while the other stone is dropped, so a burn begins between the
    // opening of the dialog and the choice.
    dragStone(*screen.spriteMineStone(), middleOf(*screen.spriteMine()));
    ASSERT_TRUE(screen.fSwitching());
    // The choice now meets a running burn and is dropped. The Super Mine stone is kept, and the
    // mine ends as the kind that the Mine stone had already paid for.
    press(*dlg->buttonChoose());
    EXPECT_NEAR(stones(KstoneOther::SuperMine), 1, 1e-9);
    burnOut();
    EXPECT_EQ(&mine->kmine(), &Kmine::CoalMine);
}
