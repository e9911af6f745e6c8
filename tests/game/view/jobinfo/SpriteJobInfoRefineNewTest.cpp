/*
 * Checks the panel that lays out a recipe as input lines, plus signs and output lines in one
 * block. Each test builds a kind from a made-up recipe, places a Building of it and passes that to
 * show, then reads back the resources, amounts and block geometry. The kind is held in a local
 * declared before its building, so it outlives the building that refers to it.
 */
#include "view/jobinfo/SpriteJobInfoRefineNew.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "view/WidgetWorld.h"
#include "PanelTokens.h"
#include "RecipeKind.h"
#include "data/Kresource.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "view/helpers/StageHelper.h"

namespace {

class SpriteJobInfoRefineNewTest : public WidgetTest {
protected:
    void TearDown() override {
        if (panel) panel->removeFromParent(true);
        WidgetTest::TearDown();
    }
    SpriteJobInfoRefineNew& show(Building& building) {
        // The cast is unchecked: the building's current phase must really be a BuildPhaseRefinery,
        // which the kinds from makeRecipeKind provide here.
        panel = std::make_shared<SpriteJobInfoRefineNew>(
            hud.context, building, static_cast<BuildPhaseRefinery&>(*building.getBuildPhaseCurrent()), 900);
        stage().addChild(panel);
        return *panel;
    }
    static std::vector<std::string> resourcesOf(const std::vector<std::shared_ptr<TextFieldVH>>& lines) {
        std::vector<std::string> names;
        // Keeps the resource name of each token and drops the amount, so order and duplicates are
        // compared without regard to stock.
        for (const auto& line : lines) names.push_back(tokenOf(*line).first);
        return names;
    }

    std::shared_ptr<SpriteJobInfoRefineNew> panel;
};

}  // namespace

TEST_F(SpriteJobInfoRefineNewTest, InputsJoinedByPlusGiveTheOutputEachWithWhatThePlayerHolds) {
    Kresource::Stone.setValue(3);
    const auto kind = makeRecipeKind({{"Stone", 2}, {"Clay", 1}, {"Iron", 5}}, {{"Gold", 1}});
    Building building(*kind, 0, false);
    SpriteJobInfoRefineNew& shown = show(building);
    EXPECT_EQ(resourcesOf(shown.linesFrom()), (std::vector<std::string>{"Stone", "Clay", "Iron"}));
    EXPECT_EQ(shown.cPlus(), 2) << "between inputs, not after the last";
    EXPECT_EQ(resourcesOf(shown.linesTo()), std::vector<std::string>{"Gold"});
    EXPECT_EQ(shown.linesTo()[0]->textfieldLabel()->text(), "Gold") << "the output is named";
    EXPECT_EQ(tokenOf(*shown.linesFrom()[0]).second, "3") << "what is held, not what the recipe takes";
    // The open panel must follow the stock: 3 + 4 = 7.
    Kresource::Stone.addValueDirect(4);
    EXPECT_EQ(tokenOf(*shown.linesFrom()[0]).second, "7");
    EXPECT_LT(shown.linesFrom().back()->y(), shown.linesTo()[0]->y());
}

TEST_F(SpriteJobInfoRefineNewTest, TheBlockIsCentredAgainWhenItsIconsArrive) {
    // Set before show, so the icons queue in held and the block is first laid out without them.
    holdIcons = true;
    const auto kind = makeRecipeKind({{"Stone", 1}, {"Clay", 1}}, {{"Gold", 1}});
    Building building(*kind, 0, false);
    SpriteJobInfoRefineNew& shown = show(building);
    while (!held.empty()) deliverIcon();
    hud.world.advance(0.1);
    EXPECT_NEAR(shown.block()->x() + shown.block()->width() / 2, StageHelper::stageWidth() / 2, 1e-6);
    EXPECT_EQ(tokenOf(*shown.linesTo()[0]).first, "Gold");
}

TEST_F(SpriteJobInfoRefineNewTest, ATallRecipeShrinksToAFifthOfTheStageAndAShortOneKeepsItsSize) {
    // On a stage 1000 high the limit would be 200; a lower block keeps scale 1.
    const double dyMax = 0.2 * StageHelper::stageHeight();
    const auto shortKind = makeRecipeKind({{"Stone", 1}}, {{"Gold", 1}});
    Building shortRecipe(*shortKind, 0, false);
    SpriteJobInfoRefineNew& shortShown = show(shortRecipe);
    ASSERT_LT(shortShown.block()->height(), dyMax);
    EXPECT_DOUBLE_EQ(shortShown.block()->scaleX(), 1) << "never stretched";
    // show merely overwrites the pointer, so the first panel has to leave the stage here or it
    // would stay there beside the second.
    panel->removeFromParent(true);

    std::vector<std::pair<std::string, double>> inputs;
    // Eight lines, with Stone and Clay listed twice, make the block too tall at its natural size.
    for (const char* name : {"Stone", "Clay", "Iron", "Marble", "Coal", "Gold", "Stone", "Clay"}) inputs.emplace_back(name, 1);
    const auto tallKind = makeRecipeKind(inputs, {{"Gold", 1}});
    Building tallRecipe(*tallKind, 0, false);
    SpriteJobInfoRefineNew& tallShown = show(tallRecipe);
    EXPECT_NEAR(tallShown.block()->height(), dyMax, 1e-6);
    EXPECT_DOUBLE_EQ(tallShown.block()->scaleX(), tallShown.block()->scaleY()) << "uniformly";
    EXPECT_NEAR(tallShown.block()->x() + tallShown.block()->width() / 2, StageHelper::stageWidth() / 2, 1e-6)
        << "centred again";
}
