/*
 * Runs harvest screens on the shared layer and follows a tap from the clickable picture through
 * the resource's click rules to its stock, the floated labels and the notices. Further fixtures
 * build on the first one to add the Sheep stone, presses held through real touch handling, and
 * pictures loaded from files. Resources, player, auto clicker, settings and picture sources are
 * static and outlive a test, so what a fixture replaces has to be put back. Two clocks are moved
 * by hand: hud.world.advance for the scene and TimerGlobalSeconds::advanceTime for the rules that
 * count by the second.
 */
#include "view/backscreen/SpriteBackgroundHarvest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <utility>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SceneLayerFixture.h"
#include "DragStone.h"
#include "HudWorld.h"
#include "data/KresourceConfined.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "data/treasure/LootGeneric.h"
#include "app/FileH.h"
#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "platform/files/Files.h"
#include "support/TempDir.h"
#include "support/Waiting.h"
#include "data/KresourceSupply.h"
#include "data/Settings.h"
#include "helpers/Dispatcher.h"
#include "helpers/Event.h"
#include "helpers/HubEvent.h"
#include "helpers/PlatHelper.h"
#include "helpers/Tutorial.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/TextField.h"
#include "platform/input/TouchProcessor.h"
#include "view/TutorialArrow.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/effects/LootFloat.h"

namespace {

// A harvest screen on the layer with its pictures at hand, and what was floated over it.
class SpriteBackgroundHarvestTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        giveScenePicturesAtOnce();
        // The callback is answered within the call, so the screen is fully loaded by the time show
        // checks it.
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(200, 300));
        };
        // One tap therefore yields 3, which the gains of 3 and the \"x 3\" labels in the tests
        // rest on.
        Player::inst().setMultiplierMining(3);
        // The kinds keep the rules of the moment they were made; these count this test's taps.
        for (Kresource* kresource : rgharvest) {
            // Saved in the order of rgharvest, because TearDown pairs the two lists by index.
            rgrulesBefore.push_back(kresource->getClickHelper());
            kresource->setClickHelper(ClickHelper::Game);
        }
    }
    void TearDown() override {
        // The resources outlive the test, and a test may have given them rules that live in its
        // own body; without this they would keep a pointer to a dead object.
        for (std::size_t i = 0; i < rgharvest.size(); ++i) rgharvest[i]->setClickHelper(rgrulesBefore[i]);
        AutoClicker::deactivate();
        SceneLayerTest::TearDown();
    }
    // The reference is good only while the layer holds this screen, so a test should not use it
    // after showing another one.
    SpriteBackgroundHarvest& show(Kresource& kresource) {
        layer().addSpriteBackgroundHarvest(hud.context, kresource, [] { layer().fCallbackCalled = true; });
        auto* screen = dynamic_cast<SpriteBackgroundHarvest*>(layer().spriteMain().get());
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(screen->fFullyLoaded());
        return *screen;
    }
    // Calls the tap handler directly, past touch handling and hit testing; HoldTest covers that
    // path.
    static void tap(SpriteBackgroundHarvest& screen) { screen.spriteClickable()->onTap(); }

    HudWorld hud;
    const std::vector<Kresource*> rgharvest{&KresourceSupply::Lumber, &KresourceConfined::Wool};
    std::vector<ClickHelper*> rgrulesBefore;
};

}  // namespace

TEST_F(SpriteBackgroundHarvestTest, ATapsLootFloatsOverThePictureAfterItsGainAndThenFliesOff) {
    FindingRules rules(std::make_shared<LootGeneric>("Shiny", "Gem", "", LootPoint{0.5, 1}));
    // Replaces the rules from SetUp before the screen is shown; TearDown puts back the ones from
    // before the test.
    KresourceSupply::Lumber.setClickHelper(&rules);
    auto& screen = show(KresourceSupply::Lumber);
    tap(screen);
    ASSERT_EQ(labels(), std::vector<std::string>{"x 3"});
    const auto& floated = layer().children();
    // The last child is drawn on top, so finding the loot there shows it was added after the
    // gain's label. The shared pointer keeps it readable once it has left the layer.
    const auto loot = std::dynamic_pointer_cast<plat::Image>(floated.back());
    ASSERT_NE(loot, nullptr) << "the found item's picture, above the gain";
    EXPECT_FALSE(loot->touchable());
    // Eight float legs and the flight, with half a second to spare.
    hud.world.advance(8 * LootFloat::secondsFloatLeg + LootFloat::secondsFly + 0.5);
    EXPECT_EQ(loot->parent(), nullptr) << "it flew off";
    EXPECT_TRUE(loot->isDisposed());
}

TEST_F(SpriteBackgroundHarvestTest, ATapHarvestsTheMiningMultiplierAndFloatsIt) {
    std::vector<const Workable*> clicked;
    // The listener records which object each click names, so a second event for one tap or a wrong
    // sender would fail the comparison below.
    auto listening = Dispatcher::listen(hub::clickObject, [&](const EventData& e) { clicked.push_back(e.workable); });
    auto& screen = show(KresourceSupply::Lumber);
    const double before = KresourceSupply::Lumber.getValue();
    tap(screen);
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), before + 3, 1e-9);
    EXPECT_EQ(labels(), std::vector<std::string>{"x 3"});
    EXPECT_EQ(clicked, std::vector<const Workable*>{&KresourceSupply::Lumber});
}

TEST_F(SpriteBackgroundHarvestTest, TapsPastTheCapOfOneSecondAreRefusedUntilTheNextSecond) {
    auto& screen = show(KresourceSupply::Lumber);
    const int cMax = ClickHelper::cClickSecondMax(PlatHelper::fMobile());
    // The count has to start at zero, or fewer than cMax taps would be accepted and the sum below
    // would be off.
    ASSERT_EQ(KresourceSupply::Lumber.getClickHelper()->cclickSecond(), 0);
    for (int i = 0; i < cMax; ++i) tap(screen);
    const double atCap = KresourceSupply::Lumber.getValue();
    // Each accepted tap adds 3, so a cap of 10 would give 30.
    EXPECT_NEAR(atCap, 3.0 * cMax, 1e-9);
    tap(screen);
    tap(screen);
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), atCap, 1e-9) << "refused taps harvest nothing";
    EXPECT_EQ(labels().size(), static_cast<std::size_t>(cMax)) << "and float nothing";
    // The click count belongs to the global second, so this clock and not the scene's opens the
    // next one.
    TimerGlobalSeconds::advanceTime(1);
    tap(screen);
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), atCap + 3, 1e-9);
}

TEST_F(SpriteBackgroundHarvestTest, AtTheSupplyCapATapSaysSoCountsNoClickAndFloatsNothing) {
    auto& screen = show(KresourceSupply::Lumber);
    // Filled after the screen is up, so the cap has to be noticed at the tap and not on entering.
    KresourceSupply::Lumber.setValue(KresourceSupply::Lumber.valueMaxSupply());
    const int cClicks = KresourceSupply::Lumber.getClickHelper()->cclickSecond();
    tap(screen);
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), KresourceSupply::Lumber.valueMaxSupply(), 1e-9);
    EXPECT_EQ(KresourceSupply::Lumber.getClickHelper()->cclickSecond(), cClicks);
    EXPECT_TRUE(labels().empty());
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0], LS("resource.supply.full", KresourceSupply::Lumber.getNameDisplay()));

    // Raises the flag by hand to pose as the auto clicker for one call. It is static, so it is
    // lowered again at once. The notice count staying at 1 shows that only a hand tap brings the
    // message.
    AutoClicker::fClickFrame = true;
    screen.doAction(true);
    AutoClicker::fClickFrame = false;
    EXPECT_EQ(notices().size(), 1u) << "the auto clicker is not told";
}

TEST_F(SpriteBackgroundHarvestTest, AnEmptyPoolTakesNoTapAndStopsTheAutoClicker) {
    auto& screen = show(KresourceConfined::Wool);
    // Asks for one more than the whole pool holds, which drains it: a pool of 100 is asked for
    // 101. Less than one whole unit left counts as empty.
    KresourceConfined::Wool.harvestValue(KresourceConfined::Wool.getValueCanHarvestTotal() + 1);
    ASSERT_LT(KresourceConfined::Wool.getValueCanHarvest(), 1);
    // Read after the draining, which may itself have changed the stock.
    const double before = KresourceConfined::Wool.getValue();
    tap(screen);
    EXPECT_NEAR(KresourceConfined::Wool.getValue(), before, 1e-9);
    EXPECT_TRUE(labels().empty());

    AutoClicker::init(1);
    AutoClicker::activate();
    ASSERT_TRUE(AutoClicker::fActivated());
    // The argument marks the call as automatic. On an empty pool it switches the clicker off
    // instead of letting it tick on for nothing.
    screen.doAction(true);
    EXPECT_FALSE(AutoClicker::fActivated());
}

TEST_F(SpriteBackgroundHarvestTest, TheWorkersSecondFloatsEachGainAboveZero) {
    show(KresourceSupply::Lumber);
    // The event data carries only a pointer to this map, so the map must live until the dispatch
    // is over. Coin's gain of 0 must give no label.
    const MpKresourceValue gains{{&KresourceSupply::Lumber, 4}, {&KresourceRefined::Coin, 0}};
    EventData data;
    data.mpkresource_value = &gains;
    KresourceSupply::Lumber.events().dispatchEventWith(Kworker::EVENT_CHANGE, false, data);
    // The gain is shown as reported: 4 stays 4, although the multiplier for taps is 3.
    EXPECT_EQ(labels(), std::vector<std::string>{"x 4"});
}

TEST_F(SpriteBackgroundHarvestTest, AfterCleanupTheScreenNoLongerFollowsItsResource) {
    auto& screen = show(KresourceSupply::Lumber);
    // The screen stays on the layer, so only the cleanup can explain that the event below floats
    // nothing.
    screen.cleanup(false, false);
    const MpKresourceValue gains{{&KresourceSupply::Lumber, 4}};
    EventData data;
    data.mpkresource_value = &gains;
    KresourceSupply::Lumber.events().dispatchEventWith(Kworker::EVENT_CHANGE, false, data);
    EXPECT_TRUE(labels().empty());
}

TEST_F(SpriteBackgroundHarvestTest, WithTheSettingOnTheFirstHandTapStartsTheAutoClickerAndItsOwnTicksNever) {
    auto& screen = show(KresourceSupply::Lumber);
    // Switched on after the screen is shown, so the setting has to be read when the tap comes.
    Settings::inst().fAutoClicker = true;
    AutoClicker::init(1);
    // The automatic call goes first, while the clicker is still off; after the hand tap it could
    // prove nothing.
    screen.doAction(true);
    EXPECT_FALSE(AutoClicker::fActivated()) << "an automatic call starts nothing";
    tap(screen);
    EXPECT_TRUE(AutoClicker::fActivated());
    // Settings are shared with the tests that follow.
    Settings::inst().fAutoClicker = false;
}

TEST_F(SpriteBackgroundHarvestTest, TheAutoClickerTapsTheNewestScreen) {
    auto& lumber = show(KresourceSupply::Lumber);
    (void)lumber;
    const double before = KresourceSupply::Lumber.getValue();
    AutoClicker::init(1);
    AutoClicker::activate();
    // The delay is divided by 1000 to turn milliseconds into seconds, and the extra 0.001 carries
    // the clock just past the tick.
    AutoClicker::advanceTime(AutoClicker::delay() / 1000 + 0.001);
    EXPECT_GT(KresourceSupply::Lumber.getValue(), before) << "the shown screen's tap runs on the clicker's tick";
}

namespace {

// Wool's screen with the Sheep stone's picture at hand and sheep half shorn.
class SheepStoneTest : public SpriteBackgroundHarvestTest {
protected:
    // Answers with a picture at once, like the base fixture does for the sheep. With 40 of 100
    // left, a used stone has 60 to regrow.
    void SetUp() override {
        SpriteBackgroundHarvestTest::SetUp();
        SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(60, 60));
        };
        wool().setValueCanHarvestTotal(100);
        wool().setValueCanHarvest(40);
    }
    void TearDown() override {
        SpriteKstoneDraggable::pictureSource = {};
        SpriteBackgroundHarvestTest::TearDown();
    }
    static KresourceConfined& wool() { return KresourceConfined::Wool; }
    static double sheepStones() { return Player::inst().mpkstone_value[&KstoneOther::Sheep]; }
};

}  // namespace

// A stone is spent only when it lands on the sheep and there is wool to regrow; a drop on sheep in
// full wool costs nothing.
TEST_F(SheepStoneTest, ADropOnTheSheepRegrowsAllTheWoolForOneStone) {
    const struct Case {
        const char* name;
        double canHarvest;  // of a pool of 100
        bool fOnSheep;
        bool fUsed;
    } cases[] = {
        {"on shorn sheep", 40, true, true},
        {"on sheep in full wool", 100, true, false},
        {"beside the sheep", 40, false, false},
    };
    // Set before the screen is shown, because the stone's visibility is decided on entering.
    Player::inst().mpkstone_value[&KstoneOther::Sheep] = 2;
    auto& screen = show(wool());
    auto stone = screen.spriteSheepStone();
    ASSERT_TRUE(stone && stone->visible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tops the count up to 2 again: after a used stone it adds 1, after a refused one 0.
        Player::inst().addStone(KstoneOther::Sheep, 2 - sheepStones(), false, false);
        wool().setValueCanHarvest(c.canHarvest);
        EXPECT_EQ(stone->countText(), "2");
        dragStone(*stone, c.fOnSheep ? middleOf(*screen.spriteClickable()) : plat::Point{1, 1});
        TimerGlobalSeconds::advanceTime(1);
        EXPECT_NEAR(sheepStones(), c.fUsed ? 1 : 2, 1e-9);
        EXPECT_EQ(stone->countText(), c.fUsed ? "1" : "2");
        EXPECT_NEAR(wool().getValueCanHarvest(), c.fUsed ? 100 : c.canHarvest, 1e-6);
        // Waits out the rest that a used stone starts; otherwise the next case could not drag it
        // and would pass or fail for the wrong reason.
        hud.world.advance(SpriteBackgroundHarvest::secondsSheepStoneRest + 1);
    }
}

TEST_F(SheepStoneTest, AfterUseTheStoneRestsFiveSeconds) {
    Player::inst().mpkstone_value[&KstoneOther::Sheep] = 2;
    auto& screen = show(wool());
    auto stone = screen.spriteSheepStone();
    ASSERT_TRUE(stone);
    dragStone(*stone, middleOf(*screen.spriteClickable()));
    ASSERT_NEAR(sheepStones(), 1, 1e-9);
    EXPECT_FALSE(stone->touchable());
    // Looks one second before the end of the rest, and after the next step one second past it.
    hud.world.advance(SpriteBackgroundHarvest::secondsSheepStoneRest - 1);
    EXPECT_FALSE(stone->touchable());
    hud.world.advance(2);
    EXPECT_TRUE(stone->touchable()) << "a stone is still held";
}

TEST_F(SheepStoneTest, WithoutASheepStoneOnEnteringItStaysHidden) {
    Player::inst().mpkstone_value[&KstoneOther::Sheep] = 0;
    auto& screen = show(wool());
    ASSERT_TRUE(screen.spriteSheepStone());
    EXPECT_FALSE(screen.spriteSheepStone()->visible());
    Player::inst().addStone(KstoneOther::Sheep, 1, false, false);
    // Gaining a stone does not bring the hidden sprite up on a screen already shown.
    EXPECT_FALSE(screen.spriteSheepStone()->visible()) << "until the next visit";
    // A difference in kind: Wool's screen has the sprite but hides it, Lumber's has no such sprite
    // at all. Showing Lumber replaces Wool's screen, so this comes last.
    EXPECT_FALSE(show(KresourceSupply::Lumber).spriteSheepStone()) << "Lumber has none";
}

namespace {

// Reads pixel x of the top row and keeps its highest byte, the alpha: 0xFF808080 gives 255. This
// relies on surfaces of 32 bits per pixel with alpha on top, as the pictures filled below have.
std::uint32_t alphaAt(const plat::Image& image, int x) {
    SDL_Surface* surface = image.texture()->source().surface();
    return reinterpret_cast<std::uint32_t*>(surface->pixels)[x] >> 24;
}

}  // namespace

TEST_F(SheepStoneTest, TheUsedUpShareIsErasedFromTheRightAndGrowsBackWithThePool) {
    // The shorn flock (level 1) in grey, the woolly one (level 0) in white.
    std::vector<int> levelsAsked;
    // The pictures are 100 pixels wide for a pool of 100, so one column stands for one unit of
    // wool, and x 0 and x 99 are the two edges.
    SpriteClickable::pictureSource = [&levelsAsked](AssetBlock&, int level, SpriteClickable::PictureCallback callback) {
        levelsAsked.push_back(level);
        auto source = plat::TextureSource::blank(100, 4);
        SDL_FillRect(source->surface(), nullptr, level == 0 ? 0xFFFFFFFF : 0xFF808080);
        callback(std::make_shared<plat::Image>(plat::Texture::fromSource(source)));
    };
    // Starts with a full pool, so nothing is erased yet when the pictures are compared.
    wool().setValueCanHarvest(100);
    auto& screen = show(wool());
    ASSERT_EQ(screen.spriteClickable()->numChildren(), 2);
    // The shorn picture is asked for first and so becomes child 0, beneath the woolly one.
    ASSERT_EQ(levelsAsked, (std::vector<int>{1, 0}));
    auto shorn = std::dynamic_pointer_cast<plat::Image>(screen.spriteClickable()->getChildAt(0));
    auto image = std::dynamic_pointer_cast<plat::Image>(screen.spriteClickable()->getChildAt(1));
    ASSERT_TRUE(shorn);
    ASSERT_TRUE(image);
    const plat::Rect below = shorn->getBounds(nullptr), above = image->getBounds(nullptr);
    EXPECT_NEAR(below.x, above.x, 1e-9) << "the shorn flock lies exactly beneath";
    EXPECT_NEAR(below.y, above.y, 1e-9);
    EXPECT_NEAR(below.width, above.width, 1e-9);
    // Keeps the loaded texture, to show at the end that erasing worked on another surface.
    const auto original = image->texture();
    // The alphas are expected at x 0 and x 99. With 40 of 100 left the right 60 percent is erased,
    // so the left edge stays at 255 and the right edge drops to 0.
    const struct Case {
        const char* name;
        double canHarvest;  // of 100
        std::uint32_t alphaLeft, alphaRight;
    } cases[] = {
        {"sheared to 40", 40, 255, 0},
        {"grown back to full", 100, 255, 255},
        {"sheared bare", 0, 0, 0},  // this picture set keeps no unerased strip
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The full case goes through regrowth and one global second, with no call to erase, to
        // show that the screen redraws by itself. The shearing cases set the pool and erase by
        // hand.
        if (c.canHarvest >= wool().getValueCanHarvestTotal()) {
            // Regrowth alone redraws it.
            wool().regenerateResourceFull();
            TimerGlobalSeconds::advanceTime(1);
        } else {
            wool().setValueCanHarvest(c.canHarvest);
            screen.spriteClickable()->erase();
        }
        EXPECT_EQ(alphaAt(*image, 0), c.alphaLeft);
        EXPECT_EQ(alphaAt(*image, 99), c.alphaRight);
        EXPECT_EQ(alphaAt(*shorn, 99), 255u) << "the shorn flock shows where the wool is off";
    }
    EXPECT_NE(original->source().surface(), image->texture()->source().surface())
        << "the loaded picture itself is never drawn into";
    // The last case left the shown picture bare, yet the loaded one is still opaque at the same
    // edge.
    EXPECT_EQ(reinterpret_cast<std::uint32_t*>(original->source().surface()->pixels)[99] >> 24, 255u);
}

namespace {

// What a press held on the tree for a second gives on each kind of build.
struct HoldCase {
    const char* name;
    // Copied into the static SpriteBackground::fHoldRepeats before the screen is made.
    bool fHoldRepeats;
    // The clicks counted while held one second and then released.
    int cClick;
};
// GoogleTest finds this by the type of its argument, so it must stay in the namespace of HoldCase.
// It makes a failure print the case's name instead of raw bytes.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

// Sends presses through the engine's touch processor instead of calling onTap, once for each kind
// of build.
class HoldTest : public SpriteBackgroundHarvestTest, public ::testing::WithParamInterface<HoldCase> {
protected:
    void SetUp() override {
        SpriteBackgroundHarvestTest::SetUp();
        SpriteBackground::fHoldRepeats = GetParam().fHoldRepeats;
        // Touches are looked up from the stage down, so the layer has to hang there for a press to
        // reach the picture.
        hud.world.stage().addChild(SpriteScreenBack::inst());
        listening = Dispatcher::listen(hub::clickObject, [this](const EventData&) { ++cClick; });
    }
    void TearDown() override {
        // The layer is shared and outlives this fixture's world, so it is taken off the stage
        // before that world goes.
        SpriteScreenBack::inst()->removeFromParent();
        SpriteBackground::fHoldRepeats = SpriteBackground::fHoldRepeatsOnPlatform();
        SpriteBackgroundHarvestTest::TearDown();
    }
    plat::TouchProcessor& touches() { return hud.world.engine->touches(); }

    int cClick = 0;
    // A member, so that clicks are counted through the whole test body and not just during SetUp.
    plat::ScopedListener listening;
};

}  // namespace

TEST_P(HoldTest, AHeldPressRepeatsEveryFifthOfASecondOnlyWhereTheBuildAsksForIt) {
    auto& screen = show(KresourceSupply::Lumber);
    const plat::Point middle = middleOf(*screen.spriteClickable());
    // Makes sure that the press will land on the picture itself and that nothing lies over it.
    ASSERT_EQ(touches().hitTest(middle), screen.spriteClickable()->getChildAt(0).get());
    touches().began(1, middle, 0);
    // The hold covers repeats at 0.2, 0.4, 0.6, 0.8 and 1.0 seconds; the extra 0.05 keeps the
    // fifth off the edge. With the tap at release that makes 6, and without repeats just the 1.
    hud.world.advance(1.05);
    touches().ended(1, middle, 1.05);
    EXPECT_EQ(cClick, GetParam().cClick);
    // A repeat still running would add about five clicks in this second.
    hud.world.advance(1);
    EXPECT_EQ(cClick, GetParam().cClick) << "the release ends the repeats";
}

// The last argument names each instance after its case; GoogleTest wants these names distinct and
// without spaces.
INSTANTIATE_TEST_SUITE_P(Builds, HoldTest,
                         ::testing::Values(HoldCase{"PhoneTapsOnceAtRelease", false, 1},
                                           HoldCase{"DesktopRepeatsAndTapsAtRelease", true, 6}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SpriteBackgroundHarvestTest, AHeldPictureThatLeavesTheStageStopsRepeating) {
    SpriteBackground::fHoldRepeats = true;
    hud.world.stage().addChild(SpriteScreenBack::inst());
    int cClick = 0;
    auto listening = Dispatcher::listen(hub::clickObject, [&](const EventData&) { ++cClick; });
    auto& screen = show(KresourceSupply::Lumber);
    hud.world.engine->touches().began(1, middleOf(*screen.spriteClickable()), 0);
    // Long enough for the repeats at 0.2 and 0.4 seconds, short of the one at 0.6.
    hud.world.advance(0.45);
    EXPECT_EQ(cClick, 2);
    // The touch is never ended, so leaving the stage is the only thing that can stop the repeats.
    SpriteScreenBack::inst()->removeFromParent();
    hud.world.advance(1);
    EXPECT_EQ(cClick, 2);
    SpriteBackground::fHoldRepeats = SpriteBackground::fHoldRepeatsOnPlatform();
}

namespace {

// The tree and sheep pictures read from the device's folders by their own picture sets, as in the
// game, so what a scene holds and hands back shows in the sets' stores.
class HarvestPicturesTest : public SpriteBackgroundHarvestTest {
protected:
    void SetUp() override {
        SpriteBackgroundHarvestTest::SetUp();
        // Takes away the source that the base SetUp has just installed, so this must follow it;
        // the pictures then come from the files copied below.
        SpriteClickable::pictureSource = {};
        // Taken before the folders are changed, for TearDown to restore.
        dirsBefore = {FileH::files().appDir(), FileH::files().dataDir()};
        FileH::setAppDir(dir.path() / "app");
        FileH::setDataDir(dir.path());
        // Loading now moves on with this world's juggler, which is why visit advances the world
        // while it waits.
        AssetHost::setJuggler(&hud.world.engine->juggler());
        for (const char* picture : {"resources/sheep/0.png", "resources/sheep/1.png", "resources/tree/0.png"}) {
            const std::string relative = AssetScale::Large.folder() + "/" + picture;
            // Asked for only after the folders have been set to the temporary ones.
            const std::filesystem::path to = FileH::files().downloadDir() / relative;
            std::filesystem::create_directories(to.parent_path());
            // Throws if a picture is missing or already there, so a wrong served folder stops the
            // test in SetUp.
            std::filesystem::copy_file(std::filesystem::path(GAME_SERVED_DIR) / relative, to);
        }
    }
    void TearDown() override {
        // The sets outlive the test: the scene still shown hands its pictures back, as on leaving it,
        // so the next test counts from what a fresh start holds.
        if (const auto& shown = layer().spriteMain()) shown->cleanup(true, true);
        SpriteBackgroundHarvestTest::TearDown();
        // The juggler belongs to this fixture's engine and goes with it, so the static pointer
        // must not be left behind.
        AssetHost::setJuggler(nullptr);
        FileH::setAppDir(dirsBefore.first);
        FileH::setDataDir(dirsBefore.second);
    }
    // Shows the resource's screen and waits until its pictures are in.
    SpriteBackgroundHarvest& visit(Kresource& kresource) {
        layer().addSpriteBackgroundHarvest(hud.context, kresource, [] { layer().fCallbackCalled = true; });
        auto screen = std::dynamic_pointer_cast<SpriteBackgroundHarvest>(layer().spriteMain());
        // Checks that the layer really moved on to this resource and did not keep the previous
        // screen.
        EXPECT_TRUE(screen && &screen->kresource() == &kresource);
        // Each round of waiting advances the scene by 0.02 seconds, giving finished loads the
        // chance to reach the screen.
        EXPECT_TRUE(testsupport::waitUntil([&] { return screen->fFullyLoaded(); }, [this] { hud.world.advance(0.02); }));
        return *screen;
    }
    // Counts the textures of all picture sets together, so tests compare with a count taken
    // beforehand rather than with a fixed number.
    static std::size_t cTextureHeld() { return AssetBlock::getAllLoadedTexture().size(); }
    // Gives null if the child is not an image, so callers check the result before they compare
    // textures.
    static std::shared_ptr<plat::Texture> textureShown(SpriteBackgroundHarvest& screen, int i) {
        auto image = std::dynamic_pointer_cast<plat::Image>(screen.spriteClickable()->getChildAt(i));
        return image ? image->texture() : nullptr;
    }

    testsupport::TempDir dir;
    // The app folder first, then the data folder.
    std::pair<std::filesystem::path, std::filesystem::path> dirsBefore;
};

}  // namespace

TEST_F(HarvestPicturesTest, LeavingAResourceHandsItsPicturesBackSoSwapsBackAndForthHoldNoMore) {
    const std::size_t cBefore = cTextureHeld();
    visit(KresourceConfined::Wool);
    // Wool's screen holds two pictures and Lumber's one, so each swap moves the count between 2
    // and 1 above the start.
    EXPECT_EQ(cTextureHeld(), cBefore + 2) << "the sheep and the shorn flock";
    visit(KresourceSupply::Lumber);
    EXPECT_EQ(cTextureHeld(), cBefore + 1) << "the sheep's two handed back, the tree's taken";
    // A picture not handed back would raise the count with every round, so several rounds tell a
    // leak from a single late release.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        visit(KresourceConfined::Wool);
        EXPECT_EQ(cTextureHeld(), cBefore + 2);
        visit(KresourceSupply::Lumber);
        EXPECT_EQ(cTextureHeld(), cBefore + 1);
    }
}

TEST_F(HarvestPicturesTest, ReturningToTheSameResourceKeepsItsPictures) {
    auto& first = visit(KresourceConfined::Wool);
    // Holding the texture keeps its address from being reused, so equal pointers below do mean the
    // same texture.
    const auto shorn = textureShown(first, 0);
    ASSERT_TRUE(shorn);
    const std::size_t cHeld = cTextureHeld();
    auto& again = visit(KresourceConfined::Wool);
    EXPECT_EQ(cTextureHeld(), cHeld);
    EXPECT_EQ(textureShown(again, 0), shorn) << "the same texture, not loaded again";
}

// An arrow appears only with the tutorial on and its current step belonging to the shown resource;
// the last two cases each break one of these conditions.
TEST_F(SpriteBackgroundHarvestTest, HalfASecondAfterThePictureIsPlacedTheTutorialsCurrentStepPointsAtIt) {
    const struct Case {
        const char* name;
        Kresource* kresource;
        bool fEnabled;
        std::optional<TutStep> tutstepCurrent;
        // Empty when no arrow is expected.
        std::optional<TutStep> tutstepShown;
    } cases[] = {
        {"Lumber's step", &KresourceSupply::Lumber, true, TutStep::LumberShown, TutStep::LumberShown},
        {"Wool's step", &KresourceConfined::Wool, true, TutStep::WoolShown, TutStep::WoolShown},
        {"the tutorial off", &KresourceSupply::Lumber, false, TutStep::LumberShown, std::nullopt},
        {"a step of another screen", &KresourceSupply::Lumber, true, TutStep::FarmShown, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the arrow of the previous case, which would otherwise pass for this one's.
        TutorialArrow::resetForTests();
        Tutorial::fEnabled = c.fEnabled;
        Tutorial::setTutStep(c.tutstepCurrent);
        layer().reset();
        // Both sources answer at once, so the picture is placed within show and the half second
        // can be measured from its return.
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(200, 300));
        };
        SpriteBackground::backgroundSource = [](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        auto& screen = show(*c.kresource);
        // Looks 0.1 seconds before the moment and then 0.1 seconds after it.
        hud.world.advance(SpriteBackgroundHarvest::secondsTutorialShown - 0.1);
        EXPECT_FALSE(TutorialArrow::shown()) << "not before the half second";
        hud.world.advance(0.2);
        ASSERT_EQ(TutorialArrow::shown().has_value(), c.tutstepShown.has_value());
        // With no arrow expected there is nothing to look into, and the lines below would read an
        // empty optional.
        if (!c.tutstepShown) continue;
        EXPECT_EQ(TutorialArrow::shown()->tutstep, *c.tutstepShown);
        // The arrow holds its target weakly, so it is locked here to compare it with the picture.
        EXPECT_EQ(TutorialArrow::shown()->dob.lock(), screen.spriteClickable());
        EXPECT_EQ(TutorialArrow::shown()->stDirection, "left");
    }
    // The arrow's state is static and would still be there for the next test.
    TutorialArrow::resetForTests();
}
