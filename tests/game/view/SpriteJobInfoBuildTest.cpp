/*
 * Covers the panel of a building or ship under construction: its cost rows, its stone row, and the
 * cancelling of a ship's upgrade. The layout tests build the panel directly with a height of 500
 * and then change the stock or pay in, expecting the rows to follow without a rebuild. The cancel
 * tests go through ScreenMan and the pop-up layer, because the answer to the question changes
 * which panel is on screen. Icons, pictures and backgrounds come from static source hooks, which
 * are replaced in setup and must be cleared again in teardown.
 */
#include "view/jobinfo/SpriteJobInfoBuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerFixture.h"
#include "data/building/TestKinds.h"
#include "HudWorld.h"
#include "app/LangH.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/ship/BuildPhaseShip.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Inspection.h"
#include "view/ScreenMan.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/dialog/DlgYesNo.h"

namespace {

// Supplies the player data and a HUD, and records which resources ask for an icon, in order, so a
// test can check the requests against its cost list.
class SpriteJobInfoBuildTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        stubIcons();
    }
    // The icons arrive at once; emptying the scene layer forgets this.
    void stubIcons() {
        // The hook is static but captures this fixture, so it must not outlive it; TearDown clears
        // it. The callback runs before the hook returns, so rows have their icons as soon as the
        // panel is built.
        SpriteScreenBack::iconSource = [this](const Kresource& kresource, SpriteScreenBack::IconCallback callback) {
            rgiconAsked.push_back(&kresource);
            callback(std::make_shared<plat::Quad>(200, 100));
        };
    }
    void TearDown() override {
        // pictureSource is cleared here although SetUp does not set it, since a test may install
        // one that captures its own locals.
        SpriteJobInfoBuild::pictureSource = {};
        SpriteScreenBack::iconSource = {};
        PlayerTest::TearDown();
    }
    HudWorld hud;
    std::vector<const Kresource*> rgiconAsked;
};

// A level of two resource costs for each of the ship's levels, so a refund can be told apart per cost.
std::unique_ptr<Kship> makeTestShip() {
    std::vector<std::unique_ptr<BuildPhaseShip>> levels;
    for (double cost : {100.0, 200.0, 300.0})
        levels.push_back(std::make_unique<BuildPhaseShip>(
            1, 1, 1000, std::vector<std::shared_ptr<AttrC>>{std::make_shared<AttrCRes>(Kresource::Stone, cost),
                                                std::make_shared<AttrCRes>(Kresource::Clay, cost)}));
    // The flag is static, so it is raised just while the ship kind is constructed and then put
    // back to its former value; other tests see it unchanged.
    const bool fOverride = Kspecialevent::fOverrideInit;
    Kspecialevent::fOverrideInit = true;
    auto ship = std::make_unique<Kship>("Test Ship", "kship.knarr", "", std::move(levels));
    Kspecialevent::fOverrideInit = fOverride;
    return ship;
}

// One more cost than a column holds.
std::unique_ptr<Kbuilding> makeSixCostKind() {
    return makeTestKind({{&Kresource::Stone, 1}, {&Kresource::Clay, 1}, {&Kresource::Iron, 1},
                         {&Kresource::Marble, 1}, {&Kresource::Coal, 1}, {&Kresource::Gold, 1}});
}

// Pays level 0 without taking from the stock, collects it and starts the next level.
void upgradeOnce(Building& building) {
    // The last argument is what keeps the stock untouched. Calls that leave it out do take from
    // stock, as the tests below show: paying 5 Clay brings 50 down to 45.
    for (AttrCRes* cost : building.getPhaseCurrent().getRgAttrCRes())
        building.addBuildProgress(cost->value(), false, &cost->kresource, false);
    // The finished level is collected before the next one starts, so a later cancel returns to a
    // level whose attributes have already been granted.
    building.triggerBuildAttributes();
    building.upgrade();
}

}  // namespace

TEST_F(SpriteJobInfoBuildTest, EachCostShowsWhatIsHeldAndWhatIsPaidOfWhatIsRequiredAndFollowsBoth) {
    const auto kind = makeTestKind({{&Kresource::Stone, 10}, {&Kresource::Clay, 20}});
    Building building(*kind, 0, false);
    Kresource::Stone.setValue(7);
    Kresource::Clay.setValue(50);
    SpriteJobInfoBuild panel(hud.context, &building, 500);
    EXPECT_EQ(rgiconAsked, (std::vector<const Kresource*>{&Kresource::Stone, &Kresource::Clay})) << "each row's icon";
    // A row reads held > paid / required. With 7 Stone in stock and nothing paid of 10, that is 7
    // > 0 / 10.
    EXPECT_EQ(panel.rowTexts(), (std::vector<std::string>{"7  >  0 / 10", "50  >  0 / 20"}));
    EXPECT_EQ(panel.rowFractionsFilled(), (std::vector<double>{0, 0}));
    // Moves 5 Clay from stock to the building, so one call changes both halves of the row: 50
    // becomes 45 and 0 becomes 5. The bar then stands at 5 / 20 = 0.25.
    building.addBuildProgress(5, false, &Kresource::Clay);
    Kresource::Stone.setValue(3);
    EXPECT_EQ(panel.rowTexts(), (std::vector<std::string>{"3  >  0 / 10", "45  >  5 / 20"}));
    const auto fractions = panel.rowFractionsFilled();
    ASSERT_EQ(fractions.size(), 2u);
    EXPECT_NEAR(fractions[0], 0, 1e-9);
    EXPECT_NEAR(fractions[1], 0.25, 1e-9) << "the bar fills with what is paid";
    panel.dispose();
    // The row keeps the 3 it showed at disposal. A listener left behind would have turned it into
    // 1.
    Kresource::Stone.setValue(1);
    EXPECT_EQ(panel.rowTexts()[0], "3  >  0 / 10") << "a panel gone follows nothing";
}

TEST_F(SpriteJobInfoBuildTest, EachRowKeepsItsIconArrowAndBarInsideItsColumn) {
    const auto kind = makeSixCostKind();
    Building building(*kind, 0, false);
    SpriteJobInfoBuild panel(hud.context, &building, 500);
    const auto positions = panel.rowPositions();
    ASSERT_EQ(positions.size(), 6u);
    // Row 5 is the first of the second column and row 1 the second of the first, so these
    // differences are the column and row spacing that the bounds must fit within.
    const double dxColumn = positions[5].first - positions[0].first;
    const double dyRow = positions[1].second - positions[0].second;
    for (int i = 0; i < panel.block()->numChildren(); ++i) {
        const auto& row = panel.block()->getChildAt(i);
        const plat::Rect bounds = row->getBounds(panel.block().get());
        SCOPED_TRACE(i);
        EXPECT_LE(bounds.width, dxColumn + 1e-6) << "no row runs into the next column";
        EXPECT_LE(bounds.height, dyRow + 1e-6) << "nor into the next row";
    }
}

TEST_F(SpriteJobInfoBuildTest, CostsPastFiveGoToASecondColumn) {
    const auto kind = makeSixCostKind();
    Building building(*kind, 0, false);
    SpriteJobInfoBuild panel(hud.context, &building, 500);
    const auto positions = panel.rowPositions();
    ASSERT_EQ(positions.size(), 6u);
    // Rows 1 to 4 share the first column with row 0 and run downwards; row 5 returns to the top in
    // the column to the right.
    for (int i = 1; i < 5; ++i) {
        EXPECT_NEAR(positions[i].first, positions[0].first, 1e-9);
        EXPECT_GT(positions[i].second, positions[i - 1].second);
    }
    EXPECT_GT(positions[5].first, positions[0].first) << "the sixth opens a second column";
    EXPECT_NEAR(positions[5].second, positions[0].second, 1e-9);
}

TEST_F(SpriteJobInfoBuildTest, TheStoneRowStandsUnderTheResourceRowsAndFollowsStonesPaidIn) {
    const struct Case {
        const char* name;
        std::vector<std::pair<Kresource*, double>> costs;
        // Six resources fill one column of five and start another, so the stone row stands 5 rows
        // down, under the taller column, and not 6.
        double dyRows;  // where the stone row stands in the block, in rows of the resource column
    } cases[] = {
        {"stones only", {}, 0},
        {"two resources", {{&Kresource::Stone, 10}, {&Kresource::Clay, 20}}, 2},
        {"two columns", {{&Kresource::Stone, 1}, {&Kresource::Clay, 1}, {&Kresource::Iron, 1},
                         {&Kresource::Marble, 1}, {&Kresource::Coal, 1}, {&Kresource::Gold, 1}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SpriteJobInfoBuild::PictureCallback> pending;
        // Holds the picture requests back instead of answering them, so the layout can be checked
        // both before and after the pictures arrive.
        SpriteJobInfoBuild::pictureSource = [&](AssetBlock&, int, SpriteJobInfoBuild::PictureCallback callback) {
            pending.push_back(std::move(callback));
        };
        const auto kind = makeTestKind(c.costs, {}, &Kbuildcat::Basic, {}, 3);
        Building building(*kind, 0, false);
        SpriteJobInfoBuild panel(hud.context, &building, 500);
        ASSERT_TRUE(panel.stoneLabel());
        EXPECT_EQ(panel.stoneLabel()->text(), "0 / 3");
        EXPECT_NEAR(panel.stoneFractionFilled(), 0, 1e-9);
        EXPECT_EQ(panel.stoneLabel()->parent(), panel.block().get()) << "in the same block";
        const auto positions = panel.rowPositions();
        // The row spacing needs two rows to measure. Without resources it is 0, and so is dyRows,
        // so the stone row is expected at the top of the block.
        const double dyRow = positions.size() > 1 ? positions[1].second - positions[0].second : 0;
        EXPECT_NEAR(panel.stoneLabel()->y(), c.dyRows * dyRow, 1e-6);
        EXPECT_FALSE(pending.empty()) << "the accepted stones' pictures are asked for";

        const double W = hud.world.stage().stageWidth();
        // The pictures make the block wider after it was first placed. It has to be aligned again,
        // or its right edge would no longer meet the stage's.
        for (auto& arrive : pending) arrive(std::make_shared<plat::Quad>(300, 300));
        const auto bounds = panel.block()->getBounds(&panel);
        EXPECT_NEAR(bounds.x + bounds.width, W, 1e-6) << "aligned right again once the pictures are in";

        Kstone& kstone = *Kstone::rg().front();
        // Two stones are given and one is paid in, so 1 / 3 shows that the label counts stones
        // paid, not stones held.
        Player::inst().addStone(kstone, 2, false, false);
        building.addBuildStoneProgress(kstone);
        EXPECT_EQ(panel.stoneLabel()->text(), "1 / 3");
        EXPECT_NEAR(panel.stoneFractionFilled(), 1.0 / 3, 1e-9) << "the gold bar fills a stone at a time";
        panel.dispose();
    }
}

TEST_F(SpriteJobInfoBuildTest, ALevelWithoutStonesHasNoStoneRow) {
    const auto kind = makeTestKind({{&Kresource::Stone, 10}});
    Building building(*kind, 0, false);
    SpriteJobInfoBuild panel(hud.context, &building, 500);
    EXPECT_FALSE(panel.stoneLabel());
}

TEST_F(SpriteJobInfoBuildTest, OnlyTheUpgradeOfASailingShipCanBeCancelled) {
    const auto ship = makeTestShip();
    const auto kind = makeTestKind({{&Kresource::Stone, 10}});
    const struct Case {
        const char* name;
        Kbuildable* kind;
        bool fUpgrade;
        bool fCancel;
    } cases[] = {
        {"a ship's first construction", ship.get(), false, false},
        {"a ship's upgrade", ship.get(), true, true},
        {"a building", kind.get(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Building building(*c.kind, 0, false);
        // Takes the ship from level 0 to level 1 under construction. The other two cases stay in
        // their first construction, where there is no lower level to return to.
        if (c.fUpgrade) upgradeOnce(building);
        SpriteJobInfoBuild panel(hud.context, &building, 500);
        EXPECT_EQ(panel.buttonCancel() != nullptr, c.fCancel);
        // The caption and position are checked just in the case that has a button.
        if (!panel.buttonCancel()) continue;
        std::string caption = LS("building.upgrade.cancel");
        std::transform(caption.begin(), caption.end(), caption.begin(), [](unsigned char ch) { return std::toupper(ch); });
        EXPECT_EQ(panel.buttonCancel()->caption(), caption);
        // The button's lower edge stays 40 / AssetScale::scale() above the panel's bottom at 500,
        // so the margin follows the asset scale.
        EXPECT_NEAR(panel.buttonCancel()->y() + panel.buttonCancel()->height(), 500 - 40 / AssetScale::scale(), 1e-6);
    }
}

namespace {

// The scene layer with scenes and pictures that arrive at once, so a switch shows its panel.
class CancelUpgradeTest : public SpriteJobInfoBuildTest {
protected:
    void SetUp() override {
        SpriteJobInfoBuildTest::SetUp();
        // The reset also drops the icon source installed by the base SetUp, so it has to be
        // stubbed a second time.
        SpriteScreenBack::inst()->reset();
        stubIcons();
        SpriteBackground::backgroundSource = [](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(100, 100));
        };
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
    }
    // Closes questions left open by a failed test first, while the pop-up layer and screens still
    // work. ScreenMan then goes before the scene layer is emptied, and the base class, which
    // resets the remaining hooks, comes last.
    void TearDown() override {
        while (auto* dlg = topYesNo()) dlg->close();
        ScreenMan::current.reset();
        SpriteScreenBack::inst()->reset();
        SpriteBackground::backgroundSource = {};
        SpriteClickable::pictureSource = {};
        SpriteJobInfoBuildTest::TearDown();
    }
    // The last child of the root is the one in front. Gives null when no pop-up is open or the
    // front one is some other dialog, which is also what ends the loop in TearDown.
    static DlgYesNo* topYesNo() {
        auto& root = PopupManMine::inst()->root();
        if (PopupManMine::inst()->popUpCount() == 0 || root.numChildren() == 0) return nullptr;
        return dynamic_cast<DlgYesNo*>(root.getChildAt(root.numChildren() - 1).get());
    }
    // Sends the triggered event straight to the button, so the test does not depend on where the
    // button lies or what covers it.
    static void tap(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    std::string panelType() const { return hud.hud->spriteJob() ? hud.hud->spriteJob()->typeName() : "none"; }

    // Members, so they outlive the panel the HUD keeps until the fixture goes.
    std::unique_ptr<Kship> kind = makeTestShip();
    // Declared after kind because it is built from it, and members are initialised in the order of
    // declaration.
    Building ship{*kind, 0, false};
};

}  // namespace

TEST_F(CancelUpgradeTest, AnsweringYesRefundsExactlyWhatWasPaidAndShowsTheFinishedShip) {
    upgradeOnce(ship);
    Kresource::Stone.setValue(1000);
    Kresource::Clay.setValue(1000);
    // The stock goes to 950 Stone and 970 Clay, and both must return to 1,000. Different amounts
    // would expose a refund mixed up between the costs, and a refund of the full level cost would
    // give 200 each.
    ship.addBuildProgress(50, false, &Kresource::Stone);
    ship.addBuildProgress(30, false, &Kresource::Clay);
    ScreenMan::current->switchToWorkable(ship);
    ASSERT_EQ(panelType(), "SpriteJobInfoBuild");
    auto* panel = dynamic_cast<SpriteJobInfoBuild*>(hud.hud->spriteJob().get());
    ASSERT_TRUE(panel && panel->buttonCancel());
    tap(*panel->buttonCancel());
    DlgYesNo* dlg = topYesNo();
    ASSERT_TRUE(dlg);
    EXPECT_NE(plat::inspect::describe(*dlg).find(LS("building.upgrade.cancel.confirm")), std::string::npos);
    tap(*dlg->buttonYes());
    EXPECT_EQ(Kresource::Stone.getValue(), 1000);
    EXPECT_EQ(Kresource::Clay.getValue(), 1000);
    // The upgrade is undone by going back to level 0, which was complete and collected before.
    // Were it marked uncollected, its attributes could be granted a second time.
    EXPECT_EQ(ship.level(), 0);
    EXPECT_TRUE(ship.fPhaseFinished());
    EXPECT_TRUE(ship.fAttrbCollected()) << "the level below is not granted again";
    EXPECT_EQ(panelType(), "SpriteJobInfoBuildFinished");
}

TEST_F(CancelUpgradeTest, AnsweringNoLeavesTheUpgradeAsItWas) {
    upgradeOnce(ship);
    Kresource::Stone.setValue(1000);
    ship.addBuildProgress(50, false, &Kresource::Stone);
    ScreenMan::current->switchToWorkable(ship);
    auto* panel = dynamic_cast<SpriteJobInfoBuild*>(hud.hud->spriteJob().get());
    ASSERT_TRUE(panel && panel->buttonCancel());
    tap(*panel->buttonCancel());
    DlgYesNo* dlg = topYesNo();
    ASSERT_TRUE(dlg);
    tap(*dlg->buttonNo());
    // Nothing is refunded after No: 1,000 - 50 = 950 stays in stock, and the 50 stay in the
    // building.
    EXPECT_EQ(Kresource::Stone.getValue(), 950);
    EXPECT_EQ(ship.level(), 1);
    EXPECT_FALSE(ship.fPhaseFinished());
    // Index 0 is Stone, the first cost that makeTestShip gives a level.
    EXPECT_EQ(ship.getValueBuiltForAttrC(*ship.getPhaseCurrent().getRgAttrCRes()[0]), 50);
    EXPECT_EQ(panelType(), "SpriteJobInfoBuild");
}
