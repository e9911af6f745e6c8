/*
 * Drives the screen manager against a HUD and checks which scene it asks for, what ends up on the
 * HUD, and when a request is dropped. Background requests do not complete by themselves: the
 * fixture's source notes the requested row in rgrow and parks the callback in pending, and a test
 * lets the scene in with arrive(). That gives the tests a moment between asking and arriving in
 * which the old state can be examined. The last test leaves the screen manager aside and checks
 * how SpriteUI::ensureAtlas holds and answers its callers.
 */
#include "view/ScreenMan.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SceneLayerFixture.h"
#include "HudWorld.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "helpers/AutoClicker.h"
#include "platform/display/Quad.h"
#include "view/ScreenContext.h"
#include "view/SpriteTimeLeft.h"
#include "view/SpriteWorkerChooser.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackgroundBuildFinished.h"
#include "view/backscreen/SpriteBackgroundOn.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/jobinfo/SpriteJobInfo.h"

namespace {

// The scene layer with scenes that arrive when the test lets them.
class ScreenManTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        // The callback is stored and not called, so a switch stays half done until arrive(). A
        // source that answered at once would leave no moment for checking the old panel or the
        // dropped requests.
        SpriteBackground::backgroundSource = [this](KspriteBackground& row, SpriteBackground::SpriteCallback callback) {
            // Nothing but the tests empties this list, so a count taken after rgrow.clear() covers
            // just the requests made since then.
            rgrow.push_back(&row);
            pending.push_back(std::move(callback));
        };
        // The scenes' own pictures are at hand; the backgrounds wait for the test.
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(100, 100));
        };
        SpriteBackgroundOn::pictureSourceOn = [](AssetBlock&, int, SpriteBackgroundOn::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(100, 100));
        };
        SpriteBackgroundBuildFinished::pictureSource = [](AssetBlock&, int, bool,
                                                          SpriteBackgroundBuildFinished::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        // Bound to hud's context, so that its panels land on hud.hud, which is where panelType()
        // looks.
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
    }
    // An empty slot reads as "none", so the state before the first switch can be compared like any
    // panel name.
    std::string panelType() const { return hud.hud->spriteJob() ? hud.hud->spriteJob()->typeName() : "none"; }

    HudWorld hud;
    std::vector<KspriteBackground*> rgrow;
};

// A workable of no kind the screens know.
class Stray : public Workable {
public:
    Stray() : Workable(nullptr) {}
};

}  // namespace

// The cases run one after another on the same HUD, so a switch also starts from the panel its
// predecessor left. The two buildings differ in finishBuild() alone: they share a scene row but
// must get different panels, and the finished one gets no time-left box.
TEST_F(ScreenManTest, EachWorkableGetsTheSceneAndPanelOfItsKind) {
    Mine mine(Kmine::Normal, 100);
    Kbuildable& farm = *Kbuildable::fromName("Farm");
    Building building(farm, 0, false);
    Building finished(farm, 0, false);
    finished.finishBuild();
    Stray stray;
    const struct Case {
        const char* name;
        Workable* workable;
        KspriteBackground* row;  // none: no scene asked for
        const char* panel;
        bool fTimeLeft;
    } cases[] = {
        {"mine", &mine, &KspriteBackground::Mine, "SpriteJobInfoMine", true},
        {"unfinished building", &building, &KspriteBackground::Building, "SpriteJobInfoBuild", true},
        {"finished building", &finished, &KspriteBackground::Building, "SpriteJobInfoBuildFinished", false},
        {"wool", &KresourceConfined::Wool, &KspriteBackground::Sheep, "SpriteJobInfoHarvest", true},
        {"lumber", &KresourceSupply::Lumber, &KspriteBackground::Tree, "SpriteJobInfoHarvest", true},
        {"a stray kind", &stray, nullptr, "SpriteJobInfoHarvest", true},
    };
    // The panel left by the case before. While the unfinished building's scene is loading, for
    // example, this is still "SpriteJobInfoMine".
    std::string panelBefore = "none";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rgrow.clear();
        ScreenMan::current->switchToWorkable(*c.workable);
        // Without a scene request there is nothing to arrive, so the stray's panel and fTimeLeft
        // columns are never compared.
        if (!c.row) {
            EXPECT_TRUE(rgrow.empty()) << "nothing happens";
            continue;
        }
        // An ASSERT, because the next line reads rgrow[0], which does not exist when no scene was
        // asked for.
        ASSERT_EQ(rgrow.size(), 1u);
        EXPECT_EQ(rgrow[0], c.row);
        EXPECT_EQ(panelType(), panelBefore) << "the old panel stays until the scene is in";
        arrive();
        EXPECT_EQ(panelType(), c.panel);
        panelBefore = c.panel;
        EXPECT_EQ(hud.hud->spriteJob()->workable(), c.workable);
        EXPECT_EQ(SpriteUI::workableCurrent, c.workable) << "named also when it takes no workers";
        EXPECT_EQ(hud.hud->spriteTimeLeft() != nullptr, c.fTimeLeft);
        EXPECT_TRUE(layer().fCallbackCalled);
        EXPECT_FALSE(layer().fHomeScreen);
    }
}

// Lumber is still loading when wool and the home screen are asked for. One request in rgrow, and
// lumber as the current workable after the arrival, show that the later two were neither started
// nor put in its place.
TEST_F(ScreenManTest, ASwitchAskedForWhileTheSceneIsLoadingIsDropped) {
    // The guard holds once a scene is on show; before the first one every request is taken.
    ScreenMan::current->gotoHomeScreen();
    arrive();
    // Forgets the home screen's own request, so the counts below are lumber alone and then lumber
    // and wool.
    rgrow.clear();
    ScreenMan::current->switchToHarvest(KresourceSupply::Lumber);
    ScreenMan::current->switchToHarvest(KresourceConfined::Wool);
    ScreenMan::current->gotoHomeScreen();
    EXPECT_EQ(rgrow.size(), 1u) << "one scene asked for";
    arrive();
    // An empty list after the arrival also rules out that a dropped request was kept and started
    // late.
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(SpriteUI::workableCurrent, &KresourceSupply::Lumber);
    ScreenMan::current->switchToHarvest(KresourceConfined::Wool);
    ASSERT_EQ(rgrow.size(), 2u) << "once the panel is in, the next switch goes through";
    arrive();
    EXPECT_EQ(SpriteUI::workableCurrent, &KresourceConfined::Wool);
}

// The second call finds the home screen on show and does not even run its callback, so cCalled
// stays at 1. The third passes true, which builds the screen again and brings the count to 2.
TEST_F(ScreenManTest, TheHomeScreenIsBuiltOnceUnlessForced) {
    int cCalled = 0;
    ScreenMan::current->gotoHomeScreen([&] { ++cCalled; });
    arrive();
    EXPECT_EQ(cCalled, 1);
    EXPECT_EQ(panelType(), "SpriteJobInfoLogo");
    EXPECT_TRUE(layer().fHomeScreen);
    EXPECT_EQ(SpriteUI::workableCurrent, nullptr);
    EXPECT_EQ(hud.hud->spriteTimeLeft(), nullptr);
    // Keeps the first panel alive after the HUD lets it go, so that isDisposed() can be asked and
    // its address cannot be reused by the new panel.
    const auto panel = hud.hud->spriteJob();

    ScreenMan::current->gotoHomeScreen([&] { ++cCalled; });
    EXPECT_TRUE(pending.empty()) << "already home: nothing at all";
    EXPECT_EQ(cCalled, 1);

    ScreenMan::current->gotoHomeScreen([&] { ++cCalled; }, true);
    arrive();
    EXPECT_EQ(cCalled, 2);
    EXPECT_NE(hud.hud->spriteJob(), panel) << "rebuilt";
    EXPECT_TRUE(panel->isDisposed());
}

TEST_F(ScreenManTest, AnotherContextsScreenManagerPutsItsPanelsOnItsOwnHud) {
    // As an event brings its own screen manager and HUD.
    auto eventContext = std::make_shared<ScreenContext>();
    // The engine is borrowed from hud's world, while the HUD and the top bar are made for this
    // context.
    eventContext->engine = hud.world.engine.get();
    eventContext->hud = std::make_shared<SpriteUI>(eventContext);
    eventContext->hud->setTopbar(std::make_shared<plat::Quad>(hud.world.stage().stageWidth(), 50));
    {
        // Lives in a block of its own, so that it is destroyed while eventContext still exists and
        // the check after the block can see what it left there.
        ScreenMan eventScreens(eventContext);
        EXPECT_EQ(eventContext->screens, &eventScreens);
        EXPECT_EQ(hud.context->screens, ScreenMan::current.get()) << "the base game's context keeps its own";
        eventScreens.gotoHomeScreen();
        arrive();
        ASSERT_TRUE(eventContext->hud->spriteJob());
        EXPECT_EQ(eventContext->hud->spriteJob()->typeName(), "SpriteJobInfoLogo");
        EXPECT_EQ(panelType(), "none") << "the base game's HUD is left alone";

        Mine mine(Kmine::Normal, 100);
        ScreenMan::current->switchToMine(mine);
        arrive();
        EXPECT_EQ(panelType(), "SpriteJobInfoMine");
        EXPECT_EQ(eventContext->hud->spriteJob()->typeName(), "SpriteJobInfoLogo");
        // The mine ends with this block, so the panel showing it has to leave the HUD first.
        hud.hud->addSpriteJob(nullptr);
    }
    EXPECT_EQ(eventContext->screens, nullptr) << "a screen manager that goes leaves its context";
    eventContext->hud->addSpriteJob(nullptr);
}

TEST_F(ScreenManTest, AJobSwitchStopsTheAutoClickerAndKeepsTheHudsLayers) {
    SpriteUI& ui = *hud.hud;
    // The top bar needs a place among the children to have an index at all. The parts of the job
    // are added later and must still go in behind it.
    ui.addChild(ui.topbar());
    AutoClicker::init(5);
    AutoClicker::activate();
    // Without this check the one after the switch would also pass if the clicker had never run.
    ASSERT_TRUE(AutoClicker::fActivated());
    Mine mine(Kmine::Normal, 100);
    ScreenMan::current->switchToMine(mine);
    arrive();
    EXPECT_FALSE(AutoClicker::fActivated());

    // Back to front: time-left box, job panel, worker chooser; the top bar stays in front of them.
    const int iTimeLeft = ui.getChildIndex(ui.spriteTimeLeft().get());
    const int iJob = ui.getChildIndex(ui.spriteJob().get());
    const int iChooser = ui.getChildIndex(ui.spriteWorkerChooser().get());
    EXPECT_LT(iTimeLeft, iJob);
    EXPECT_LT(iJob, iChooser);
    EXPECT_GT(ui.getChildIndex(ui.topbar().get()), iChooser);
    // The distances 40 and 216 are divided by the asset scale. At a scale of 2, the panel would
    // stand 20 below the top bar and the time-left box 108 below the top of the worker chooser.
    EXPECT_NEAR(ui.spriteJob()->y(), ui.dyTopbar() + 40 / AssetScale::scale(), 1e-9);
    EXPECT_NEAR(ui.spriteTimeLeft()->y(), ui.spriteWorkerChooser()->y() + 216 / AssetScale::scale(), 1e-9);

    ui.addSpriteJob(nullptr);
    EXPECT_EQ(ui.spriteJob(), nullptr) << "none empties the slot";
}

TEST_F(ScreenManTest, WaitingCallersOfTheGateAreAnsweredOnceInOrderAndLaterOnesAtOnce) {
    SpriteUI::fLoaded = false;
    std::vector<int> answered;
    for (int i = 0; i < 3; ++i) {
        // i is captured by value because the answer comes after its loop turn has ended; answered
        // outlives the callbacks and can be captured by reference.
        SpriteUI::ensureAtlas([&answered, i] { answered.push_back(i); });
        hud.world.advance(0.2);
    }
    // The first caller has now waited 2.6 seconds and the last 2.2, so waiting that long does not
    // open the gate by itself.
    hud.world.advance(2);
    EXPECT_TRUE(answered.empty()) << "held while the menu pictures load";
    SpriteUI::fLoaded = true;
    hud.world.advance(0.6);
    EXPECT_EQ(answered, (std::vector<int>{0, 1, 2}));
    hud.world.advance(2);
    EXPECT_EQ(answered.size(), 3u) << "each once";
    // No time is advanced after this call, so the answer has to come from within it.
    SpriteUI::ensureAtlas([&answered] { answered.push_back(3); });
    EXPECT_EQ(answered.back(), 3) << "at once when ready";
}
