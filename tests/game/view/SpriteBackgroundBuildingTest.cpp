/*
 * Plays a building's construction scene up to its finished level: what a tap or a dropped stone
 * pays, how the drawn share of the picture grows, what floats over it, and when the finished scene
 * is asked for. show() has the screen manager switch to the fixture's building and returns the
 * scene that then stands on the layer. Tests act on that scene or on the building itself and read
 * the outcome from the resource, the building and the layer's children. The fixture's level costs
 * 10 stone and a tap is worth 4, from which the expected amounts follow.
 */
#include "view/backscreen/SpriteBackgroundBuilding.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SceneLayerFixture.h"
#include "data/treasure/LootGeneric.h"
#include "view/TutorialArrow.h"
#include "view/effects/LootFloat.h"
#include "data/building/TestKinds.h"
#include "HudWorld.h"
#include "platform/display/Quad.h"
#include "app/LangH.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "helpers/Tutorial.h"
#include "platform/display/TextField.h"
#include "special/Kspecialevent.h"
#include "special/SpecialPlayer.h"
#include "data/worker/Kworker.h"
#include "helpers/Event.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackgroundBuildFinished.h"
#include "view/backscreen/SpriteClickableBuild.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/jobinfo/SpriteJobInfoBuild.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "DragStone.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/helpers/StageHelper.h"

namespace {

// A building of a test kind on its construction scene, pictures at hand, under a screen manager.
class SpriteBackgroundBuildingTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        giveScenePicturesAtOnce();
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(200, 300))));
        };
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
        // With a cost of 10 this makes three taps to a level, paying 4, 4 and the missing 2.
        Player::inst().setMultiplierBuilding(4);
        // Tests may give the building other click rules, so the pointer it came with is kept for
        // TearDown.
        rulesBefore = building.getClickHelper();
        building.setClickHelper(ClickHelper::Game);
    }
    void TearDown() override {
        // The building may still point at rules that were local to a test body and are gone by
        // now, so the old ones go back in before anything else is taken down.
        building.setClickHelper(rulesBefore);
        SceneLayerTest::TearDown();
    }
    // Reads the layer straight after the switch, which works because the fixture's picture sources
    // call back at once. With pictures that arrive later, the scene would not be there yet.
    SpriteBackgroundBuilding& show() {
        ScreenMan::current->switchToBuilding(building);
        auto* screen = dynamic_cast<SpriteBackgroundBuilding*>(layer().spriteMain().get());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }

    HudWorld hud;
    // Declared ahead of building, which is constructed from *kind. Members are built in this order
    // and destroyed in reverse, so the kind is there for the building's whole life.
    std::unique_ptr<Kbuildable> kind = makeTestKind({{&Kresource::Stone, 10}});
    Building building{*kind, 0, false};
    // Kinds and buildings a test makes, kept as long as the panel the HUD holds until the fixture goes.
    std::vector<std::unique_ptr<Kbuildable>> rgkindKept;
    // Follows rgkindKept so that the buildings are destroyed before the kinds they were made from.
    std::vector<std::unique_ptr<Building>> rgbuildingKept;
    ClickHelper* rulesBefore = nullptr;
};

}  // namespace

TEST_F(SpriteBackgroundBuildingTest, ATapsLootFloatsOverThePictureBeforeItsGainAndThenFliesOff) {
    Kresource::Stone.setValue(100);
    FindingRules rules(std::make_shared<LootGeneric>("Shiny", "Gem", "", LootPoint{0.5, 1}));
    building.setClickHelper(&rules);
    auto& screen = show();
    screen.spriteClickable()->onTap();
    ASSERT_EQ(labels(), std::vector<std::string>{"x 4"});
    const auto& floated = layer().children();
    ASSERT_GE(floated.size(), 2u);
    // Children are listed back to front and the gain's label came last, which makes the loot the
    // last but one. The size check above keeps the subtraction from wrapping round. Holding the
    // pointer lets the test ask about the picture after it has left the layer.
    const auto loot = std::dynamic_pointer_cast<plat::Image>(floated[floated.size() - 2]);
    ASSERT_NE(loot, nullptr) << "the found item's picture, beneath the gain";
    EXPECT_FALSE(loot->touchable());
    // Eight legs of floating and the flight itself, with half a second to spare so that the result
    // does not hang on the exact last step.
    hud.world.advance(8 * LootFloat::secondsFloatLeg + LootFloat::secondsFly + 0.5);
    EXPECT_EQ(loot->parent(), nullptr) << "it flew off";
    EXPECT_TRUE(loot->isDisposed());
}

// Three taps take the stone from 100 to 96, 92 and 90. The drawn share is 4 / 10 after the first
// and 8 / 10 after the second, and the third pays only the 2 still missing.
TEST_F(SpriteBackgroundBuildingTest, TapsPayTheCostGrowTheBandAndTheLastAsksForTheFinishedSceneOnce) {
    Kresource::Stone.setValue(100);
    auto& screen = show();
    ASSERT_TRUE(screen.fFullyLoaded());
    auto picture = screen.spriteClickable();
    EXPECT_NEAR(picture->fractionDrawn(), 0, 1e-9);
    picture->onTap();
    EXPECT_NEAR(Kresource::Stone.getValue(), 96, 1e-9) << "the building multiplier's worth is paid";
    EXPECT_NEAR(picture->fractionDrawn(), 0.4, 1e-9);
    EXPECT_EQ(labels(), std::vector<std::string>{"x 4"});
    picture->onTap();
    EXPECT_NEAR(picture->fractionDrawn(), 0.8, 1e-9);
    // Both counting loops add to this one variable. It is still 0 after the second tap, so the 1
    // found later belongs to the third.
    int cFinished = 0;
    for (const auto& child : layer().children()) cFinished += dynamic_cast<SpriteBackgroundBuildFinished*>(child.get()) != nullptr;
    EXPECT_EQ(cFinished, 0);
    picture->onTap();
    EXPECT_TRUE(building.fPhaseFinished());
    EXPECT_NEAR(Kresource::Stone.getValue(), 90, 1e-9) << "only what was missing: 2";
    EXPECT_EQ(labels().back(), "x 2");
    for (const auto& child : layer().children()) cFinished += dynamic_cast<SpriteBackgroundBuildFinished*>(child.get()) != nullptr;
    EXPECT_EQ(cFinished, 1) << "the finished scene is asked for, once";
    EXPECT_NE(dynamic_cast<SpriteBackgroundBuildFinished*>(layer().spriteMain().get()), nullptr);
    // The finished scene is on the layer by now, while picture still refers to the construction
    // scene's picture. This stands for a tap that comes too late, and it must not pay.
    picture->onTap();
    EXPECT_NEAR(Kresource::Stone.getValue(), 90, 1e-9) << "a finished level takes nothing more";
}

// Remembers the finished buildings it was asked to show.
class RecordingScreenMan : public ScreenMan {
public:
    using ScreenMan::ScreenMan;
    // Does not call the base class, so no finished scene is made and the construction scene stays
    // on the layer. The other switches are inherited and work as usual.
    void switchToBuildFinished(Building& building, bool) override { rgshown.push_back(&building); }
    std::vector<Building*> rgshown;
};

// Two screen managers exist here: the fixture's current one and other, which made the scene. The
// finished level must be reported to other, through its override, and the scene on the layer must
// stay the same because the current manager was not involved.
TEST_F(SpriteBackgroundBuildingTest, TheFinishedLevelGoesToTheScreenManagerTheSceneWasMadeFor) {
    Kresource::Stone.setValue(100);
    auto otherContext = std::make_shared<ScreenContext>();
    // The context gets an engine but no HUD, and the switch below still has to bring the scene
    // onto the layer.
    otherContext->engine = hud.world.engine.get();
    RecordingScreenMan other(otherContext);
    other.switchToBuilding(building);
    auto* screen = dynamic_cast<SpriteBackgroundBuilding*>(layer().spriteMain().get());
    ASSERT_NE(screen, nullptr);
    // Taps of 4, 4 and 2 complete the cost of 10.
    for (int i = 0; i < 3; ++i) screen->spriteClickable()->onTap();
    ASSERT_TRUE(building.fPhaseFinished());
    EXPECT_EQ(other.rgshown, std::vector<Building*>{&building});
    EXPECT_EQ(layer().spriteMain().get(), screen) << "the base game's screen manager was not asked";
}

TEST_F(SpriteBackgroundBuildingTest, WithoutTheResourceATapPaysNothingAndSaysSo) {
    Kresource::Stone.setValue(0);
    auto& screen = show();
    screen.spriteClickable()->onTap();
    EXPECT_NEAR(building.getPercentComplete(), 0, 1e-9);
    EXPECT_TRUE(labels().empty());
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0], LS("building.resources.out"));
    // Raised around a direct doAction() call to make it count as the auto clicker's. The flag is
    // static, so it is lowered again before later taps or tests could be taken for the clicker's.
    AutoClicker::fClickFrame = true;
    screen.doAction(true);
    AutoClicker::fClickFrame = false;
    EXPECT_EQ(notices().size(), 1u) << "the auto clicker is not told";
}

// A tap pays the smallest of the multiplier, the amount held and the amount missing: of 4, 2 and
// 10 that is 2, which draws 2 / 10 of the picture.
TEST_F(SpriteBackgroundBuildingTest, HoldingLessThanTheMultiplierPaysWhatIsHeld) {
    Kresource::Stone.setValue(2);
    auto& screen = show();
    screen.spriteClickable()->onTap();
    EXPECT_NEAR(Kresource::Stone.getValue(), 0, 1e-9);
    EXPECT_EQ(labels(), std::vector<std::string>{"x 2"});
    EXPECT_NEAR(screen.spriteClickable()->fractionDrawn(), 0.2, 1e-9);
}

TEST_F(SpriteBackgroundBuildingTest, TheBuildersSecondRedrawsTheBandAndFloatsWhatTheyUsed) {
    Kresource::Stone.setValue(100);
    auto& screen = show();
    // Moves the building to 5 of 10 without a tap. The event sent below then carries the amount
    // used, from which the scene floats its "x 5".
    building.addBuildProgress(5, false, &Kresource::Stone);
    // The event data holds a pointer to this map, so it has to live until the dispatch has
    // returned.
    const MpKresourceValue used{{&Kresource::Stone, 5}};
    EventData data;
    data.mpkresource_value = &used;
    building.events().dispatchEventWith(Kworker::EVENT_CHANGE, false, data);
    EXPECT_NEAR(screen.spriteClickable()->fractionDrawn(), 0.5, 1e-9);
    EXPECT_EQ(labels(), std::vector<std::string>{"x 5"});
}

TEST_F(SpriteBackgroundBuildingTest, AfterCleanupTheScreenNoLongerFollowsItsBuilding) {
    Kresource::Stone.setValue(100);
    auto& screen = show();
    screen.cleanup(false, false);
    // Completes the level without going through the picture, so a scene that still listened to its
    // building would now ask for the finished one.
    building.finishBuild();
    int cFinished = 0;
    for (const auto& child : layer().children()) cFinished += dynamic_cast<SpriteBackgroundBuildFinished*>(child.get()) != nullptr;
    EXPECT_EQ(cFinished, 0) << "a replaced construction scene asks for nothing";
}

namespace {

// A level of two stones and no resources, its accepted stones' pictures at hand.
class StoneBuildTest : public SpriteBackgroundBuildingTest {
protected:
    // The base class goes first, as it sets up the scene layer and the screen manager; the two
    // sources added here have to be in place before a test switches to stoneBuilding.
    void SetUp() override {
        SpriteBackgroundBuildingTest::SetUp();
        SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(60, 60));
        };
        // The panel over the scene shows the same stones.
        SpriteJobInfoBuild::pictureSource = [](AssetBlock&, int, SpriteJobInfoBuild::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(60, 60));
        };
    }
    void TearDown() override {
        // The sources are static and would otherwise stay in force for tests that run after this
        // one.
        SpriteKstoneDraggable::pictureSource = {};
        SpriteJobInfoBuild::pictureSource = {};
        SpriteBackgroundBuildingTest::TearDown();
    }
    static void drag(SpriteKstoneDraggable& stone, plat::Point to) { dragStone(stone, to); }
    std::unique_ptr<Kbuildable> kindStones = makeTestKind({}, {}, &Kbuildcat::Basic, {}, 2);
    Building stoneBuilding{*kindStones, 0, false};
};

}  // namespace

TEST_F(StoneBuildTest, EachStoneDroppedOnThePicturePaysOneAndTheLastFinishes) {
    Kstone& kstone = *Kstone::rg().front();
    // One more than the level's two stones. The refusal at the end can therefore not come from
    // having run out, since a stone is left over.
    Player::inst().addStone(kstone, 3, false, false);
    ScreenMan::current->switchToBuilding(stoneBuilding);
    auto* screen = dynamic_cast<SpriteBackgroundBuilding*>(layer().spriteMain().get());
    ASSERT_TRUE(screen && screen->spriteStones());
    const auto& stones = screen->spriteStones()->children();
    ASSERT_FALSE(stones.empty());
    SpriteKstoneDraggable* stone = nullptr;
    // Several kinds of stone stand in the box, so the match goes by type and then by the address
    // of the kind.
    for (const auto& child : stones)
        if (auto* s = dynamic_cast<SpriteKstoneDraggable*>(child.get()); s && &s->kstone() == &kstone) stone = s;
    ASSERT_TRUE(stone);
    // Noted before the first drag, because a stone must return to this place both after a miss and
    // after a drop that paid.
    const double xHome = stone->x(), yHome = stone->y();

    // The level costs stones alone, so a tap has nothing to pay. That must not be mistaken for a
    // resource that has run out, which would raise a notice.
    screen->spriteClickable()->onTap();
    EXPECT_EQ(stoneBuilding.getValueBuiltForAttrCStone(*stoneBuilding.getAttrCStone()), 0) << "taps pay no stones";
    EXPECT_TRUE(notices().empty()) << "and raise no out-of-resources notice";

    // A point at the stage's corner, away from the picture: the drop pays nothing and the stone
    // goes back.
    drag(*stone, {1, 1});
    EXPECT_EQ(stoneBuilding.getValueBuiltForAttrCStone(*stoneBuilding.getAttrCStone()), 0) << "dropped elsewhere";
    EXPECT_NEAR(stone->x(), xHome, 1e-9);
    EXPECT_NEAR(stone->y(), yHome, 1e-9);

    drag(*stone, middleOf(*screen->spriteClickable()));
    EXPECT_EQ(stoneBuilding.getValueBuiltForAttrCStone(*stoneBuilding.getAttrCStone()), 1);
    EXPECT_EQ(Player::inst().mpkstone_value[&kstone], 2);
    EXPECT_EQ(stone->countText(), "2");
    EXPECT_NEAR(stone->x(), xHome, 1e-9) << "back in its place";
    EXPECT_FALSE(stoneBuilding.fPhaseFinished());

    // The second payment completes the level of two. From then on the whole box of stones refuses
    // touches, not just the stone that was dropped.
    drag(*stone, middleOf(*screen->spriteClickable()));
    EXPECT_TRUE(stoneBuilding.fPhaseFinished());
    EXPECT_FALSE(screen->spriteStones()->touchable()) << "a finished level takes no more stones";
}

TEST_F(StoneBuildTest, AStoneThePlayerDoesNotHoldDoesNotLift) {
    Kstone& kstone = *Kstone::rg().front();
    // The player is shared between tests, so the count is set outright and not assumed to be zero.
    Player::inst().mpkstone_value[&kstone] = 0;
    ScreenMan::current->switchToBuilding(stoneBuilding);
    auto* screen = dynamic_cast<SpriteBackgroundBuilding*>(layer().spriteMain().get());
    ASSERT_TRUE(screen && screen->spriteStones());
    SpriteKstoneDraggable* stone = nullptr;
    for (const auto& child : screen->spriteStones()->children())
        if (auto* s = dynamic_cast<SpriteKstoneDraggable*>(child.get()); s && &s->kstone() == &kstone) stone = s;
    ASSERT_TRUE(stone);
    EXPECT_FALSE(stone->fDraggable());
    // Goes through the motions of a drag all the same, to show that the refusal holds in practice
    // and is not just what fDraggable() reports.
    drag(*stone, middleOf(*screen->spriteClickable()));
    EXPECT_EQ(stoneBuilding.getValueBuiltForAttrCStone(*stoneBuilding.getAttrCStone()), 0);
}

namespace {

// The layer's own text fields: pictures a scene floats itself, such as a level's cost.
std::vector<std::shared_ptr<plat::TextField>> floatedTexts() {
    std::vector<std::shared_ptr<plat::TextField>> found;
    // Looks at the layer's direct children and goes no deeper, so text inside a scene is not
    // counted as floating.
    for (const auto& child : SpriteScreenBack::inst()->children())
        if (auto text = std::dynamic_pointer_cast<plat::TextField>(child)) found.push_back(text);
    return found;
}

// A level paid with a tenth of the click multipliers and nothing else.
std::unique_ptr<Kbuildable> makeMultiplierKind() {
    // Comes before the flag is raised further down, so that the flag is up for the making of the
    // test kind alone.
    Kbuilding::ensureCatalogue();
    // 0.9 is the part that remains after paying: 1 - 0.9 = 0.1 goes, which the test below reads
    // back as "-10%".
    std::vector<std::shared_ptr<AttrC>> costs{std::make_shared<AttrCMultiplier>(0.9)};
    std::vector<std::unique_ptr<BuildPhase>> levels;
    levels.push_back(std::make_unique<BuildPhase>(std::vector<std::shared_ptr<AttrB>>{}, std::move(costs)));
    // The former value is kept and put back, where a plain false would overwrite a setting made by
    // a caller.
    const bool fOverride = Kspecialevent::fOverrideInit;
    Kspecialevent::fOverrideInit = true;
    auto made = std::make_unique<Kbuilding>("Test Kind", "kbuilding.farm", &Kbuildcat::Basic, 1, "Building", "",
                                            std::move(levels), Kbuildable::Rules{});
    Kspecialevent::fOverrideInit = fOverride;
    return made;
}

}  // namespace

TEST_F(SpriteBackgroundBuildingTest, AMultiplierPaidLevelFinishesOnTheFirstTapAndFloatsItsCostInTwoLines) {
    rgkindKept.push_back(makeMultiplierKind());
    rgbuildingKept.push_back(std::make_unique<Building>(*rgkindKept.back(), 0, false));
    Building& paid = *rgbuildingKept.back();
    // SetUp gave the game's click rules to the fixture's own building only, so a building made
    // here needs them as well.
    paid.setClickHelper(ClickHelper::Game);
    ScreenMan::current->switchToBuilding(paid);
    auto* screen = dynamic_cast<SpriteBackgroundBuilding*>(layer().spriteMain().get());
    ASSERT_NE(screen, nullptr);
    screen->spriteClickable()->onTap();
    EXPECT_TRUE(paid.fPhaseFinished());
    EXPECT_TRUE(labels().empty()) << "no gain floats";
    // These are shared pointers to the floating texts, so the position and alpha read later belong
    // to the same text and show its movement.
    auto texts = floatedTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), "-0.1 XP Per Click\n-10% to All Multipliers");
    EXPECT_FALSE(texts[0]->touchable());
    const double yStart = texts[0]->y();
    // Stopping halfway catches the text while it is still rising and fading. The second half, with
    // a tenth of a second over, sees it off the layer.
    hud.world.advance(SpriteBackgroundBuilding::secondsCostFloat / 2);
    EXPECT_LT(texts[0]->y(), yStart) << "it rises";
    EXPECT_LT(texts[0]->alpha(), 1);
    hud.world.advance(SpriteBackgroundBuilding::secondsCostFloat / 2 + 0.1);
    EXPECT_TRUE(floatedTexts().empty()) << "and goes";
}

TEST_F(SpriteBackgroundBuildingTest, InAnEventATapPaysTheEventsBuildingMultiplier) {
    Kresource::Stone.setValue(100);
    SpecialPlayer eventPlayer;
    eventPlayer.setMultiplierBuilding(7);
    Kspecialevent::Halloween.specialplayer = &eventPlayer;
    Kspecialevent::current = &Kspecialevent::Halloween;
    auto& screen = show();
    screen.spriteClickable()->onTap();
    // Both pointers are static while eventPlayer is local to this test, so they are cleared before
    // it goes. This happens right after the tap, ahead of the check, which needs just the amount
    // left: 100 - 7 = 93.
    Kspecialevent::current = nullptr;
    Kspecialevent::Halloween.specialplayer = nullptr;
    EXPECT_NEAR(Kresource::Stone.getValue(), 93, 1e-9) << "the event's 7, not the player's 4";
}

TEST_F(SpriteBackgroundBuildingTest, ShortlyAfterItLoadsTheTutorialPointsAtTheKindItsStepAwaits) {
    // Must come before the table, which copies the pointers FarmBasic and ClothFactory at the
    // moment it is built.
    Kbuilding::ensureCatalogue();
    const struct Case {
        const char* name;
        Kbuildable* kind;
        TutStep tutstepCurrent;
        bool fShown;
    } cases[] = {
        {"the Farm's step on a Farm", Kbuilding::FarmBasic, TutStep::FarmShown, true},
        {"the Cloth Factory's step on a Cloth Factory", Kbuilding::ClothFactory, TutStep::ClothFactoryShown, true},
        {"the Farm's step on a Cloth Factory", Kbuilding::ClothFactory, TutStep::FarmShown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.kind, nullptr);
        // An arrow left by the case before would otherwise be found in this one, and would break
        // the check that nothing shows too early.
        TutorialArrow::resetForTests();
        Tutorial::fEnabled = true;
        Tutorial::setTutStep(c.tutstepCurrent);
        rgbuildingKept.push_back(std::make_unique<Building>(*c.kind, 0, false));
        ScreenMan::current->switchToBuilding(*rgbuildingKept.back());
        auto* screen = dynamic_cast<SpriteBackgroundBuilding*>(layer().spriteMain().get());
        ASSERT_NE(screen, nullptr);
        // Stops a tenth of a second short of the delay. The 0.2 that follow end a tenth past it,
        // so the arrow has to appear within that window.
        hud.world.advance(SpriteBackgroundBuilding::secondsTutorialShown - 0.1);
        EXPECT_FALSE(TutorialArrow::shown()) << "not before its time";
        hud.world.advance(0.2);
        EXPECT_EQ(TutorialArrow::shown().has_value(), c.fShown);
        if (c.fShown) {
            EXPECT_EQ(TutorialArrow::shown()->tutstep, c.tutstepCurrent);
            EXPECT_EQ(TutorialArrow::shown()->dob.lock(), screen->spriteClickable());
            EXPECT_EQ(TutorialArrow::shown()->stDirection, "top");
        }
        // The layer is emptied between the cases. The three sources are then given again, so that
        // the next switch also has its scene complete when it returns.
        layer().reset();
        SpriteBackground::backgroundSource = [](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(200, 300))));
        };
        SpriteScreenBack::iconSource = [](const Kresource&, SpriteScreenBack::IconCallback callback) {
            callback(std::make_shared<plat::Quad>(40, 40));
        };
    }
    TutorialArrow::resetForTests();
}

// However many kinds a cost takes, each stone stands whole on the stage above the bottom bar,
// none over another, so a finger can pick up every one.
TEST_F(StoneBuildTest, EveryStoneStandsOnTheStageApartFromTheOthers) {
    // Pictures large enough for the stones to need several rows.
    SpriteKstoneDraggable::pictureSource = [](AssetBlock&, int, SpriteKstoneDraggable::PictureCallback callback) {
        callback(std::make_shared<plat::Quad>(90, 90));
    };
    ScreenMan::current->switchToBuilding(stoneBuilding);
    auto* screen = dynamic_cast<SpriteBackgroundBuilding*>(layer().spriteMain().get());
    ASSERT_TRUE(screen && screen->spriteStones());
    std::vector<plat::Rect> placed;
    // The limits checked below are those of the stage, so the rectangles have to be in its
    // coordinates and not in those of the box the stones stand in.
    for (const auto& child : screen->spriteStones()->children())
        if (dynamic_cast<SpriteKstoneDraggable*>(child.get())) placed.push_back(child->getBounds(nullptr));
    // Guards the loops below, which would pass without comparing anything if no stones were found.
    ASSERT_GT(placed.size(), 10u) << "more kinds than the left edge and one row hold";
    // The bottom bar covers the lower end of the stage, so a stone has to end above it to be
    // within reach.
    const double yLimit = StageHelper::stageHeight() - ScreenMan::dyHeightBottombar();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const plat::Rect& stone = placed[i];
        EXPECT_GE(stone.x, 0) << i;
        EXPECT_LE(stone.x + stone.width, StageHelper::stageWidth() + 1e-9) << i;
        EXPECT_GE(stone.y, 0) << i;
        EXPECT_LE(stone.y + stone.height, yLimit + 1e-9) << i;
        // Compares with the earlier stones only, which covers each pair once and never sets a
        // stone against itself.
        for (std::size_t j = 0; j < i; ++j) {
            const plat::Rect& other = placed[j];
            // Two rectangles overlap when they do so both across and down. The margin of 1e-9 lets
            // neighbours touch: with one stone ending at 90 and the next starting there, 90 < 90 -
            // 1e-9 is false and they count as apart.
            const bool fOver = stone.x < other.right() - 1e-9 && other.x < stone.right() - 1e-9 &&
                               stone.y < other.bottom() - 1e-9 && other.y < stone.bottom() - 1e-9;
            EXPECT_FALSE(fOver) << i << " over " << j;
        }
    }
}
