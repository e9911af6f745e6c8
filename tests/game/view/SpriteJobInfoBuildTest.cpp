#include "view/jobinfo/SpriteJobInfoBuild.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../data/PlayerFixture.h"
#include "../data/building/TestKinds.h"
#include "HudWorld.h"
#include "data/building/Building.h"

namespace {

class SpriteJobInfoBuildTest : public PlayerTest {
protected:
    HudWorld hud;
};

std::string row(const Kresource& kresource, const char* amounts) { return kresource.getNameDisplay() + ": " + amounts; }

}  // namespace

TEST_F(SpriteJobInfoBuildTest, EachCostShowsWhatIsHeldAndWhatIsPaidOfWhatIsRequiredAndFollowsBoth) {
    const auto kind = makeTestKind({{&Kresource::Stone, 10}, {&Kresource::Clay, 20}});
    Building building(*kind, 0, false);
    Kresource::Stone.setValue(7);
    Kresource::Clay.setValue(50);
    SpriteJobInfoBuild panel(&building, 500);
    EXPECT_EQ(panel.rowTexts(), (std::vector<std::string>{row(Kresource::Stone, "7  >  0 / 10"),
                                                          row(Kresource::Clay, "50  >  0 / 20")}));
    building.addBuildProgress(5, false, &Kresource::Clay);
    Kresource::Stone.setValue(3);
    EXPECT_EQ(panel.rowTexts(), (std::vector<std::string>{row(Kresource::Stone, "3  >  0 / 10"),
                                                          row(Kresource::Clay, "45  >  5 / 20")}));
    panel.dispose();
    Kresource::Stone.setValue(1);
    EXPECT_EQ(panel.rowTexts()[0], row(Kresource::Stone, "3  >  0 / 10")) << "a panel gone follows nothing";
}

TEST_F(SpriteJobInfoBuildTest, CostsPastFiveGoToASecondColumn) {
    const auto kind = makeTestKind({{&Kresource::Stone, 1}, {&Kresource::Clay, 1}, {&Kresource::Iron, 1},
                                    {&Kresource::Marble, 1}, {&Kresource::Coal, 1}, {&Kresource::Gold, 1}});
    Building building(*kind, 0, false);
    SpriteJobInfoBuild panel(&building, 500);
    const auto positions = panel.rowPositions();
    ASSERT_EQ(positions.size(), 6u);
    for (int i = 1; i < 5; ++i) {
        EXPECT_NEAR(positions[i].first, positions[0].first, 1e-9);
        EXPECT_GT(positions[i].second, positions[i - 1].second);
    }
    EXPECT_GT(positions[5].first, positions[0].first) << "the sixth opens a second column";
    EXPECT_NEAR(positions[5].second, positions[0].second, 1e-9);
}
