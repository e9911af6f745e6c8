/*
 * Checks the refinery panel: its source, fuel and product lines, the fuel switch, and the ratio
 * box and change button of the Brickworks. Which fuel is burnt and what the Brickworks makes are
 * settings of the Player, so tests set those first and then call show to build a panel that
 * reflects them. Taps on the panel's buttons run the other way and must change the Player. The
 * player, resources, menu callback and screen manager are shared by the whole program, which is
 * why the fixture sets up and clears some of them around each test.
 */
#include "view/jobinfo/SpriteJobInfoRefine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/WidgetWorld.h"
#include "support/ShippedLanguage.h"
#include "PanelTokens.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "view/helpers/CalloutH.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Inspection.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"
#include "view/menu/SpriteMenuResources.h"

namespace {

// Remembers which buildings it was asked to show finished.
class RecordingScreenMan : public ScreenMan {
public:
    using ScreenMan::ScreenMan;
    // Only records the call and does not forward to the base, so no screen is really switched. The
    // building is kept by address and must outlive the checks on rgshown.
    void switchToBuildFinished(Building& building, bool fAnimate) override {
        rgshown.push_back(&building);
        fAnimated = fAnimate;
    }
    std::vector<Building*> rgshown;
    bool fAnimated = false;
};

class SpriteJobInfoRefineTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // An empty result means the language loaded. Tests compare captions and callouts as
        // literal text, so it comes before any panel is built.
        ASSERT_EQ(language.load(), "");
        Kbuilding::ensureCatalogue();
        // With Oil no longer a mystery the fuel switch is visible; the one test about a hidden
        // switch turns this back on for itself.
        KresourceRefined::Oil.setfMystery(false);
    }
    void TearDown() override {
        if (panel) panel->removeFromParent(true);
        // These statics would outlive the test. The screen manager was made with this fixture's
        // hud.context and so goes before the base teardown.
        ScreenMan::current.reset();
        SpriteMenuResources::_callbackKresourceChoose = {};
        SpriteMenuResources::_rgkresourceAllow.clear();
        WidgetTest::TearDown();
    }
    // Replaces the panel of an earlier call, so a test may show many in turn. A reference from a
    // previous call is no longer valid afterwards, unless something else still owns that panel.
    SpriteJobInfoRefine& show(Building& building) {
        if (panel) panel->removeFromParent(true);
        panel = std::make_shared<SpriteJobInfoRefine>(hud.context, building, 900);
        stage().addChild(panel);
        return *panel;
    }
    // The player's switch takes no argument and flips between Coal and Oil, so it is called only
    // when the wanted fuel is not yet in use. The fuel passed must be one of those two.
    static void useFuel(Kresource& fuel) {
        if (Player::inst().kresourceRefine != &fuel) Player::inst().switchKresourceRefine();
    }
    // Sends the event straight to the button, with no hit test, so it says nothing about whether a
    // finger could reach it.
    static void tap(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }

    std::shared_ptr<SpriteJobInfoRefine> panel;
    ShippedLanguage language;
};

// One refinery with a fuel and the texts expected of its panel. The kind is a pointer to the
// catalogue's own pointer, hence the double dereference where it is used.
struct LinesCase {
    const char* name;
    Kbuilding** kind;
    Kresource* fuel;
    std::string source, fuelShown, output, caption;
};
// Lets SCOPED_TRACE name the failing case.
std::ostream& operator<<(std::ostream& os, const LinesCase& c) { return os << c.name; }

struct RatioCase {
    const char* name;
    Kresource* product;
    Kresource* fuel;
    const char* ratio;
    const char* callout;
};
std::ostream& operator<<(std::ostream& os, const RatioCase& c) { return os << c.name; }

}  // namespace

TEST_F(SpriteJobInfoRefineTest, TheLinesShowSourcePlusFuelGivingTheProductWithWhatThePlayerHolds) {
    Kresource::Clay.setValue(12);
    KresourceConfined::Wool.setValue(30);
    Kresource::Coal.setValue(5);
    KresourceRefined::Oil.setValue(7);
    const LinesCase cases[] = {
        {"cloth on coal", &Kbuilding::ClothFactory, &Kresource::Coal, "Wool", "Coal", "Cloth", "USE OIL"},
        {"cloth on oil", &Kbuilding::ClothFactory, &KresourceRefined::Oil, "Wool", "Oil", "Cloth", "USE COAL"},
        {"the brickworks", &Kbuilding::BrickWorks, &Kresource::Coal, "Clay", "Coal", "Stone", "USE OIL"},
        {"coin from gold", &Kbuilding::Treasury, &KresourceRefined::Oil, "Gold", "Oil", "Coin", "USE COAL"},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c);
        // The fuel is chosen before the panel is built, because the panel takes it from the
        // player.
        useFuel(*c.fuel);
        Building building(**c.kind, 0, false);
        SpriteJobInfoRefine& shown = show(building);
        EXPECT_EQ(tokenOf(*shown.lineSource()).first, c.source);
        EXPECT_EQ(tokenOf(*shown.lineFuel()).first, c.fuelShown);
        ASSERT_TRUE(shown.lineOutput());
        EXPECT_EQ(tokenOf(*shown.lineOutput()).first, c.output);
        EXPECT_EQ(shown.lineOutput()->textfieldLabel()->text(), c.output) << "the product is named";
        // The caption names the fuel a tap would change to, not the one in use.
        EXPECT_EQ(shown.buttonSwitch()->caption(), c.caption);
        EXPECT_LT(shown.lineSource()->y(), shown.lineFuel()->y());
        EXPECT_LT(shown.lineFuel()->y(), shown.lineOutput()->y());
        EXPECT_NEAR(shown.lineFuel()->x(), shown.lineSource()->x(), 1e-9) << "aligned with the source";
        EXPECT_GT(shown.buttonSwitch()->x(), shown.lineFuel()->x() + shown.lineFuel()->width())
            << "the switch stands right of the fuel line";
    }
    // The last case left the player on Oil.
    useFuel(Kresource::Coal);
    Building cloth(*Kbuilding::ClothFactory, 0, false);
    SpriteJobInfoRefine& shown = show(cloth);
    EXPECT_EQ(shown.spriteRatio(), nullptr) << "only the Brickworks has a ratio box";
    EXPECT_EQ(shown.buttonChange(), nullptr);

    // The space between the fuel line's right edge and the switch, taken before the line grows.
    const double dxGap = shown.buttonSwitch()->x() - shown.lineFuel()->x() - shown.lineFuel()->width();
    // Going up from 5 by a million lengthens the amount, so a switch left where it was would fail
    // the distance check below.
    Kresource::Coal.addValueDirect(1'000'000);
    EXPECT_EQ(tokenOf(*shown.lineFuel()).second, Kresource::Coal.getValueString()) << "the fuel line follows the stock";
    EXPECT_NEAR(shown.buttonSwitch()->x() - shown.lineFuel()->x() - shown.lineFuel()->width(), dxGap, 1e-6)
        << "the switch keeps its distance from the longer line";
}

TEST_F(SpriteJobInfoRefineTest, LinesWhoseIconsArriveLaterAreCentredAgainAndTheSwitchMovesWithTheFuelLine) {
    // Set before show, so the lines are first laid out while their icons are still waiting in
    // held.
    holdIcons = true;
    Building cloth(*Kbuilding::ClothFactory, 0, false);
    SpriteJobInfoRefine& shown = show(cloth);
    while (!held.empty()) deliverIcon();
    hud.world.advance(0.1);
    const double W = stage().stageWidth();
    // Guards the centre checks: a line of zero width could sit at W / 2 without ever having been
    // laid out.
    EXPECT_GT(shown.lineSource()->width(), 0);
    EXPECT_NEAR(shown.lineSource()->x() + shown.lineSource()->width() / 2, W / 2, 1e-6);
    EXPECT_NEAR(shown.lineOutput()->x() + shown.lineOutput()->width() / 2, W / 2, 1e-6);
    EXPECT_GT(shown.buttonSwitch()->x(), shown.lineFuel()->x() + shown.lineFuel()->width())
        << "the switch clear of the fuel line";
}

TEST_F(SpriteJobInfoRefineTest, TheFuelSwitchShowsOnceOilIsKnownAndSwitchesWhatRefineriesBurn) {
    KresourceRefined::Oil.setfMystery(true);
    Building cloth(*Kbuilding::ClothFactory, 0, false);
    EXPECT_FALSE(show(cloth).buttonSwitch()->visible()) << "no Oil found yet";
    KresourceRefined::Oil.setfMystery(false);
    // A second panel is built after the discovery; the test does not ask an already open panel to
    // reveal its switch.
    SpriteJobInfoRefine& shown = show(cloth);
    ASSERT_TRUE(shown.buttonSwitch()->visible());

    // Held here because the tap replaces the line. The panel object itself stays the same, so
    // shown remains usable after the tap.
    const auto lineFuelBefore = shown.lineFuel();
    tap(*shown.buttonSwitch());
    EXPECT_EQ(Player::inst().kresourceRefine, &KresourceRefined::Oil);
    EXPECT_TRUE(lineFuelBefore->isDisposed()) << "the panel was built anew";
    EXPECT_EQ(tokenOf(*shown.lineFuel()).first, "Oil");
    EXPECT_EQ(shown.buttonSwitch()->caption(), "USE COAL");

    // A refiner's second now burns Oil and leaves the Coal.
    fund(1e6, 10);
    cloth.autoComplete(1, true);
    // Round stocks set after funding give known starting points: Wool is there to be refined, Oil
    // must fall below 1000 and Coal must stay at exactly 1000.
    KresourceConfined::Wool.setValue(1000);
    Kresource::Coal.setValue(1000);
    KresourceRefined::Oil.setValue(1000);
    ASSERT_TRUE(cloth.addWorker());
    tick();
    EXPECT_LT(KresourceRefined::Oil.getValue(), 1000);
    EXPECT_DOUBLE_EQ(Kresource::Coal.getValue(), 1000);

    tap(*shown.buttonSwitch());
    EXPECT_EQ(Player::inst().kresourceRefine, &Kresource::Coal) << "and back";
    EXPECT_EQ(shown.buttonSwitch()->caption(), "USE OIL");
}

TEST_F(SpriteJobInfoRefineTest, TheBrickworksRatioBoxTellsHowMuchClayMakesHowMuchOfTheProduct) {
    Building brickworks(*Kbuilding::BrickWorks, 0, false);
    // Oil gets twice as much from the same Clay: Stone goes from 1 : 2 to 1 : 4, and Marble from 2
    // : 1 to 1 : 1. Half a Marble per Clay is written as 2 : 1, keeping both sides whole numbers.
    const RatioCase cases[] = {
        {"stone on coal", &Kresource::Stone, &Kresource::Coal, "1 : 2", "Refines 1 Clay to 2 Stone"},
        {"stone on oil", &Kresource::Stone, &KresourceRefined::Oil, "1 : 4", "Refines 1 Clay to 4 Stone"},
        {"marble on coal", &Kresource::Marble, &Kresource::Coal, "2 : 1", "Refines 2 Clay to 1 Marble"},
        {"marble on oil", &Kresource::Marble, &KresourceRefined::Oil, "1 : 1", "Refines 1 Clay to 1 Marble"},
        {"coal on oil", &Kresource::Coal, &KresourceRefined::Oil, "1 : 6", "Refines 1 Clay to 6 Coal"},
        {"iron on coal", &Kresource::Iron, &Kresource::Coal, "1 : 1", "Refines 1 Clay to 1 Iron"},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c);
        useFuel(*c.fuel);
        // The product belongs to the player and not to the building, so one Brickworks serves all
        // the cases.
        Player::inst().kresourceBrickworks = c.product;
        SpriteJobInfoRefine& shown = show(brickworks);
        ASSERT_TRUE(shown.labelRatio());
        EXPECT_EQ(shown.labelRatio()->text(), c.ratio);
        EXPECT_EQ(shown.stRatio(), c.callout);
        // The panel was given 900 as its bottom. A box 100 high would start at 790 and end at 890,
        // which leaves 10 below it.
        EXPECT_NEAR(shown.spriteRatio()->y() + shown.spriteRatio()->height() * 1.1, 900, 1e-6)
            << "its bottom a tenth of its height above the panel's bottom";
        // The tolerance lets the button touch the box's right edge but not overlap it.
        EXPECT_GT(shown.buttonChange()->x(), shown.spriteRatio()->x() + shown.spriteRatio()->width() - 1e-6);
    }
    useFuel(KresourceRefined::Oil);
    Player::inst().kresourceBrickworks = &Kresource::Stone;
    // Starts on Oil at 1 : 4, so the tap must both change the fuel and redraw the ratio.
    tap(*show(brickworks).buttonSwitch());
    EXPECT_EQ(panel->labelRatio()->text(), "1 : 2") << "the switch to Coal doubles the clay again";
}

TEST_F(SpriteJobInfoRefineTest, TheFirstTapOnTheRatioBoxExplainsIt) {
    useFuel(Kresource::Coal);
    Player::inst().kresourceBrickworks = &Kresource::Stone;
    Building brickworks(*Kbuilding::BrickWorks, 0, false);
    SpriteJobInfoRefine& shown = show(brickworks);
    ASSERT_TRUE(shown.spriteRatio());
    // With none open beforehand, the one counted after the tap must come from it.
    ASSERT_EQ(CalloutH::cOpen(), 0u);
    const plat::Rect box = shown.spriteRatio()->getBounds(&stage());
    // Unlike the tap helper, this goes through the engine at the middle of the box in stage
    // coordinates, so hit testing is part of the check.
    hud.world.engine->tap({box.x + box.width / 2, box.y + box.height / 2});
    EXPECT_EQ(CalloutH::cOpen(), 1u) << "explained on the first tap";
    // Gives the callout time to appear before its texts are read from the popup root, where it is
    // shown instead of inside the panel.
    hud.world.advance(0.5);
    std::vector<std::string> texts;
    for (const auto& text : plat::inspect::visibleTexts(PopupManMine::inst()->root())) texts.push_back(text.text);
    EXPECT_TRUE(std::ranges::count(texts, "Refines 1 Clay to 2 Stone")) << testing::PrintToString(texts);
    // The count of open callouts is shared, so one left open would spoil a later check that starts
    // from zero.
    CalloutH::destroyCallouts();
}

TEST_F(SpriteJobInfoRefineTest, ChangeOffersOnlyTheMinedResourcesButClayAndShowsTheBrickworksAgain) {
    auto screenman = std::make_unique<RecordingScreenMan>(hud.context);
    // Taken before the move: ScreenMan::current owns the recorder from then on, and the reference
    // lasts until TearDown resets it.
    RecordingScreenMan& recorder = *screenman;
    ScreenMan::current = std::move(screenman);
    Building brickworks(*Kbuilding::BrickWorks, 0, false);
    tap(*show(brickworks).buttonChange());

    // Must stop the test on failure, since calling an empty std::function below would throw.
    ASSERT_TRUE(SpriteMenuResources::_callbackKresourceChoose) << "the resources menu opened as a picker";
    // Compared by address and in this order, so a reordered list fails as well.
    const std::vector<Kresource*> allowed{&Kresource::Stone, &Kresource::Iron, &Kresource::Marble, &Kresource::Coal,
                                          &Kresource::Gold};
    EXPECT_EQ(SpriteMenuResources::_rgkresourceAllow, allowed);

    // Called directly, past the list of allowed resources, to show that the callback itself
    // refuses Clay: the product stays Stone and no screen is asked for.
    SpriteMenuResources::_callbackKresourceChoose(Kresource::Clay);
    EXPECT_EQ(Player::inst().kresourceBrickworks, &Kresource::Stone) << "clay is never its own product";
    EXPECT_TRUE(recorder.rgshown.empty());

    SpriteMenuResources::_callbackKresourceChoose(Kresource::Marble);
    EXPECT_EQ(Player::inst().kresourceBrickworks, &Kresource::Marble);
    // Exactly one entry, so the choice asked for the building once and the refused Clay added
    // nothing.
    EXPECT_EQ(recorder.rgshown, std::vector<Building*>{&brickworks});
    EXPECT_TRUE(recorder.fAnimated);
    EXPECT_EQ(brickworks.getKresourceRefined(), &Kresource::Marble);
}

TEST_F(SpriteJobInfoRefineTest, ARemovedPanelNoLongerFollowsItsResources) {
    Building cloth(*Kbuilding::ClothFactory, 0, false);
    // The count before the panel exists. The check after show proves the panel did add a listener;
    // without it, the equality after removal could hold for a panel that never listened.
    const std::size_t cChange = Kresource::Coal.events().listenerCount("change");
    show(cloth);
    ASSERT_GT(Kresource::Coal.events().listenerCount("change"), cChange);
    panel->removeFromParent(true);
    EXPECT_EQ(Kresource::Coal.events().listenerCount("change"), cChange);
    // Drops the fixture's hold before Coal changes, so a listener left behind would be called for
    // a panel already destroyed.
    panel.reset();
    Kresource::Coal.addValueDirect(5);  // reaches nothing that is gone
}
