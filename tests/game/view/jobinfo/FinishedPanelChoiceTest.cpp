/*
 * Checks which job panel the HUD shows when a building is finished, by sending buildings of
 * different kinds through ScreenMan. The fixture replaces the picture sources with ones that call
 * back immediately, so switchToBuildFinished has its panel in place when it returns and the test
 * needs no clock. Those sources are static and are emptied again after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "view/HudWorld.h"
#include "view/SceneLayerFixture.h"
#include "RecipeKind.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/backscreen/SpriteBackgroundBuildFinished.h"
#include "view/backscreen/SpriteBackgroundOn.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/jobinfo/SpriteJobInfo.h"

namespace {

// The finished scenes arrive at once, so each switch ends with its panel on the HUD.
class FinishedPanelChoiceTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        giveScenePicturesAtOnce();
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
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
        Kbuilding::ensureCatalogue();
    }
    // Emptying the sources keeps these immediate pictures out of tests that run later in the same
    // process.
    void TearDown() override {
        SpriteClickable::pictureSource = {};
        SpriteBackgroundOn::pictureSourceOn = {};
        SpriteBackgroundBuildFinished::pictureSource = {};
        SpriteBackground::backgroundSource = {};
        SpriteScreenBack::iconSource = {};
        SceneLayerTest::TearDown();
    }
    HudWorld hud;
};

// The kind is a plain pointer that owns nothing, so whatever it points to must outlive the table.
struct ChoiceCase {
    const char* name;
    Kbuildable* kind;
    const char* panel;
};
// Lets SCOPED_TRACE name the failing case.
std::ostream& operator<<(std::ostream& os, const ChoiceCase& c) { return os << c.name; }

}  // namespace

TEST_F(FinishedPanelChoiceTest, RefineriesShowWhatTheyRefineRecipesTheirRecipeAndOtherBuildingsTheirLevel) {
    // Held here for the whole test, since the table and the buildings made from it only refer to
    // this kind.
    const auto workshop = makeRecipeKind({{"Stone", 1}, {"Clay", 1}}, {{"Gold", 1}});
    const ChoiceCase cases[] = {
        {"the brickworks", Kbuilding::BrickWorks, "SpriteJobInfoRefine"},
        {"the cloth factory", Kbuilding::ClothFactory, "SpriteJobInfoRefine"},
        {"a recipe level", workshop.get(), "SpriteJobInfoRefineNew"},
        {"a farm", Kbuildable::fromName("Farm"), "SpriteJobInfoBuildFinished"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c);
        Building building(*c.kind, 0, false);
        building.finishBuild();
        ScreenMan::current->switchToBuildFinished(building, false);
        ASSERT_TRUE(hud.hud->spriteJob());
        EXPECT_EQ(hud.hud->spriteJob()->typeName(), c.panel);
        // The panel must point at this very building and not at a copy or at the one from the
        // previous round.
        EXPECT_EQ(hud.hud->spriteJob()->workable(), &building);
        // Going home comes before the end of the round, while the building the panel points to
        // still exists.
        ScreenMan::current->gotoHomeScreen({}, true);
    }
}
