/*
 * Drives the refinery screen through taps, auto-clicker actions and worker seconds, and checks
 * what leaves the stock, what is gained, which texts float up and whether the building is lit. The
 * fixture finishes a building, shows it in the scene and keeps it alive, while the tests set
 * stocks, fuel and multipliers on shared objects before acting. Plain refineries burn a fuel and
 * make as much as the stock allows. A recipe such as the test workshop's works in whole batches or
 * not at all.
 */
#include "view/backscreen/SpriteBackgroundRefinery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FinishedSceneFixture.h"
#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/ResVal.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/worker/Kworker.h"
#include "helpers/Event.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "special/Kspecialevent.h"

namespace {

// The chosen fuel and the auto-clicker flag live outside the fixture, so TearDown puts both back
// before the base class takes the scene down. Otherwise one test's fuel or click frame would carry
// over into the next.
class SpriteBackgroundRefineryTest : public FinishedSceneTest {
protected:
    void SetUp() override {
        FinishedSceneTest::SetUp();
        Kbuildable::rg();
        fuelBefore = Player::inst().kresourceRefine;
    }
    void TearDown() override {
        Player::inst().kresourceRefine = fuelBefore;
        AutoClicker::fClickFrame = false;
        FinishedSceneTest::TearDown();
    }
    // The building is held by pointer in rgbuilding, so the returned reference stays valid when a
    // later call makes the vector grow. The fixture's members also outlive TearDown, so the
    // building is still there while the scene is being taken down.
    Building& finished(Kbuildable& kind) {
        rgbuilding.push_back(std::make_unique<Building>(kind, 0, false));
        rgbuilding.back()->autoComplete(1, true);
        rgbuilding.back()->setClickHelper(ClickHelper::Game);
        return *rgbuilding.back();
    }
    SpriteBackgroundRefinery& showRefinery(Building& building) { return show<SpriteBackgroundRefinery>(building); }
    // Builds the expected text with the formatter's own output, so the tests compare amounts
    // without fixing how a number is written.
    static std::string floated(double value) { return "x " + Kfont::formatInteger(value, nullptr, true, true); }

    // A workshop of the events: 3 Stone make 1 Iron.
    static std::unique_ptr<Kbuilding> makeWorkshop() {
        Kbuilding::ensureCatalogue();
        std::vector<std::unique_ptr<BuildPhase>> levels;
        levels.push_back(std::make_unique<BuildPhaseRefinery>(std::vector<std::shared_ptr<AttrB>>{},
                                                              std::vector<std::shared_ptr<AttrC>>{},
                                                              std::vector<ResVal>{{"Stone", 3}},
                                                              std::vector<ResVal>{{"Iron", 1}}));
        const bool fOverride = Kspecialevent::fOverrideInit;
        // The flag is true just while the constructor runs and then returns to its former value,
        // whatever that was, so the workshop leaves no trace in the shared event state.
        Kspecialevent::fOverrideInit = true;
        auto kind = std::make_unique<Kbuilding>("Test Workshop", "kbuilding.farm", &Kbuildcat::Basic, 1, "Building", "",
                                                std::move(levels), Kbuildable::Rules{});
        Kspecialevent::fOverrideInit = fOverride;
        return kind;
    }

    Kresource* fuelBefore = nullptr;
    std::vector<std::unique_ptr<Building>> rgbuilding;
};

// A building whose worker seconds the test sends itself.
class TickingBuilding : public Building {
public:
    using Building::Building;
    using Workable::dispatch;
};

struct RefineCase {
    const char* name;
    // Address of the catalogue's pointer, not the pointer itself. It is followed when the test
    // body runs, after SetUp, because the parameter values are put together before any fixture
    // exists.
    Kbuilding** kind;
    Kresource* source;
    double sourceHeld;
    Kresource* fuel;
    double fuelHeld;
    double multiplier;
    double sourceLeft;
    double fuelLeft;
    double gained;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefineCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const RefineCase& c, std::ostream* os) { *os << c.name; }

class RefineTap : public SpriteBackgroundRefineryTest, public testing::WithParamInterface<RefineCase> {};

}  // namespace

TEST_P(RefineTap, TakesSourceAndFuelForWhatItMakes) {
    const RefineCase& c = GetParam();
    Building& building = finished(**c.kind);
    Kresource& product = *building.getKresourceRefined();
    Player::inst().kresourceRefine = c.fuel;
    // Upper limit on the units of source that one tap may turn into product.
    Player::inst().setMultiplierRefining(c.multiplier);
    c.source->setValue(c.sourceHeld);
    c.fuel->setValue(c.fuelHeld);
    // Starts from zero so that the product's value after the tap is the gain itself.
    product.setValue(0);
    auto& screen = showRefinery(building);
    ASSERT_TRUE(screen.spriteOn()) << "the lit picture is in";
    touchEnded(background(screen));
    EXPECT_NEAR(c.source->getValue(), c.sourceLeft, 1e-9);
    EXPECT_NEAR(c.fuel->getValue(), c.fuelLeft, 1e-9);
    EXPECT_NEAR(product.getValue(), c.gained, 1e-9);
    // Holds for the cases that gain nothing too: a plain refinery lights up on a tap even with no
    // fuel, whereas a recipe short of an input stays dark.
    EXPECT_TRUE(screen.fLit()) << "a counted tap lights the building";
}

// The units used are the least of multiplier, source and fuel, and nothing happens below one unit.
// With 3 Wool, 10 Coal and multiplier 5, 3 units are used, leaving 0 and 7. With 0.5 Wool nothing
// is taken. Fuel burns one for one with the source. A unit of Gold gives 10, and a unit of Wool
// gives 1 Cloth on Coal but 2 on Oil, so 1 Wool and 1 Oil make 2.
INSTANTIATE_TEST_SUITE_P(
    Refineries, RefineTap,
    testing::Values(
        RefineCase{"CoinTenPerGold", &Kbuilding::Treasury, &Kresource::Gold, 10, &Kresource::Coal, 10, 5, 5, 5, 50},
        RefineCase{"ClothTwoPerWoolOnOil", &Kbuilding::ClothFactory, &KresourceConfined::Wool, 10,
                   &KresourceRefined::Oil, 10, 1, 9, 9, 2},
        RefineCase{"ShortOfWoolMakesWhatItHas", &Kbuilding::ClothFactory, &KresourceConfined::Wool, 3, &Kresource::Coal,
                   10, 5, 0, 7, 3},
        RefineCase{"ShortOfFuelMakesWhatItBurns", &Kbuilding::ClothFactory, &KresourceConfined::Wool, 10,
                   &Kresource::Coal, 2, 5, 8, 0, 2},
        RefineCase{"NoFuelMakesNothing", &Kbuilding::ClothFactory, &KresourceConfined::Wool, 10, &Kresource::Coal, 0,
                   5, 10, 0, 0},
        RefineCase{"LessThanOneUnitTakesNothing", &Kbuilding::ClothFactory, &KresourceConfined::Wool, 0.5,
                   &Kresource::Coal, 10, 5, 0.5, 10, 0}),
    [](const testing::TestParamInfo<RefineCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SpriteBackgroundRefineryTest, ATapFloatsTheGainAndReportsTheClickWithTheProduct) {
    std::vector<const Workable*> clicked;
    auto listening = Dispatcher::listen(hub::clickObject, [&](const EventData& e) { clicked.push_back(e.workable); });
    Player::inst().kresourceRefine = &Kresource::Coal;
    Player::inst().setMultiplierRefining(4);
    KresourceConfined::Wool.setValue(10);
    Kresource::Coal.setValue(10);
    auto& screen = showRefinery(finished(*Kbuilding::ClothFactory));
    screen.doAction(false);
    // One label exactly: a tap floats the Cloth gained but not the Wool or Coal spent.
    EXPECT_EQ(labels(), std::vector<std::string>{floated(4)});
    // The event carries the product, not the building that was tapped.
    EXPECT_EQ(clicked, std::vector<const Workable*>{&KresourceRefined::Cloth});
}

TEST_F(SpriteBackgroundRefineryTest, ThePaperMillRefusesTapsAndIgnoresTheAutoClicker) {
    Player::inst().kresourceRefine = &Kresource::Coal;
    KresourceSupply::Lumber.setValue(100);
    Kresource::Coal.setValue(100);
    // Remembered rather than set, since the test needs only to see that it does not change.
    const double paper = KresourceRefined::Paper.getValue();
    auto& screen = showRefinery(finished(*Kbuilding::PaperMill));
    touchEnded(*screen.spriteFull()->getChildAt(0));
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0], LS("resource.paper.no_touch"));
    // Set after the touch, so the first notice comes from a player's tap and the action below is
    // the auto clicker's. TearDown clears the flag.
    AutoClicker::fClickFrame = true;
    screen.doAction(true);
    EXPECT_EQ(notices().size(), 1u) << "the auto clicker is not told";
    EXPECT_NEAR(KresourceRefined::Paper.getValue(), paper, 1e-9);
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), 100, 1e-9);
}

// The multiplier scales both sides of the recipe: with 2, a batch takes 3 x 2 = 6 Stone and gives
// 1 x 2 = 2 Iron. At 5 Stone nothing is made, not even the single batch that 3 Stone would pay
// for.
TEST_F(SpriteBackgroundRefineryTest, ARecipeNeedsEveryInputTimesTheBuildingMultiplier) {
    auto workshop = makeWorkshop();
    Player::inst().setMultiplierBuilding(2);
    Kresource::Iron.setValue(0);
    Kresource::Stone.setValue(5);
    auto& screen = showRefinery(finished(*workshop));
    screen.doAction(false);
    EXPECT_NEAR(Kresource::Stone.getValue(), 5, 1e-9) << "6 are needed";
    EXPECT_NEAR(Kresource::Iron.getValue(), 0, 1e-9);
    EXPECT_FALSE(screen.fLit());
    Kresource::Stone.setValue(6);
    screen.doAction(false);
    EXPECT_NEAR(Kresource::Stone.getValue(), 0, 1e-9);
    EXPECT_NEAR(Kresource::Iron.getValue(), 2, 1e-9);
    EXPECT_EQ(labels(), std::vector<std::string>{floated(2)});
    EXPECT_TRUE(screen.fLit());
}

// Sends both kinds of building the same change, 2 of the input lost and 2 of the output gained.
// The refinery floats both amounts, the recipe just its output.
TEST_F(SpriteBackgroundRefineryTest, TheRefinersSecondLightsTheBuildingAndFloatsAllButARecipesInputs) {
    auto workshop = makeWorkshop();
    const struct Case {
        const char* name;
        Kbuildable* kind;
        Kresource* input;
        Kresource* output;
        std::vector<std::string> floated;
    } cases[] = {
        {"refinery", Kbuilding::ClothFactory, &KresourceConfined::Wool, &KresourceRefined::Cloth, {floated(-2), floated(2)}},
        {"recipe", workshop.get(), &Kresource::Stone, &Kresource::Iron, {floated(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left in the layer, so that labels() returns this case's
        // texts alone.
        layer().reset();
        giveScenePicturesAtOnce();
        // Both picture sources call back before returning, so the screen has its pictures as soon
        // as it is shown and no loading has to be waited for.
        SpriteBackgroundOn::pictureSourceOn = [](AssetBlock&, int, SpriteBackgroundOn::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(300, 200));
        };
        SpriteBackgroundBuildFinished::pictureSource = [](AssetBlock&, int, bool,
                                                          SpriteBackgroundBuildFinished::SpriteCallback callback) {
            auto full = std::make_shared<plat::Sprite>();
            full->addChild(std::make_shared<plat::Quad>(300, 200));
            callback(full);
        };
        // Local to the iteration and not in rgbuilding, which is why the layer is reset at the end
        // of the loop body while the building still exists.
        TickingBuilding building(*c.kind, 0, false);
        building.autoComplete(1, true);
        auto& screen = showRefinery(building);
        ASSERT_FALSE(screen.fLit());
        // Passed to the event by address, so it has to live until dispatch returns.
        const MpKresourceValue gains{{c.input, -2}, {c.output, 2}};
        building.dispatch(Kworker::EVENT_CHANGE, {.mpkresource_value = &gains});
        EXPECT_TRUE(screen.fLit());
        std::vector<std::string> shown = labels();
        // Both lists are sorted because the order in which the texts appear is not part of the
        // check.
        std::ranges::sort(shown);
        std::vector<std::string> expected = c.floated;
        std::ranges::sort(expected);
        EXPECT_EQ(shown, expected);
        layer().reset();
    }
}
