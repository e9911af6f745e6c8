/*
 * Checks how the stage size given to AssetScale::init becomes one shared factor, and how Large,
 * Medium and Small take one, two and four times that factor and name their folders by it. The
 * factor is static, so a test calls init before it reads anything.
 */
#include "assets/AssetScale.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    double width, height;
    bool extended;
    int factor;
};

class AssetScaleTest : public testing::Test {
protected:
    // Puts factor 1 back, since the scale outlives the test.
    void TearDown() override { AssetScale::init(true, 1536, 2458); }
};

}  // namespace

TEST_F(AssetScaleTest, ScreenFactorFollowsTheStageSize) {
    // The 600 limit looks at the width: 600x500 gives 4 but 960x600 gives 2. The 1080 limit looks
    // at the shorter side, and beyond it only an extended screen gets 1.
    const ScreenCase cases[] = {
        {600, 960, true, 4},   {601, 960, true, 2},    {1080, 1920, true, 2},
        {1081, 1920, true, 1}, {1081, 1920, false, 2}, {960, 600, true, 2}, {600, 500, true, 4},
        {1920, 1080, true, 2}, {1920, 1081, true, 1},  {1920, 1081, false, 2},
        {1200, 1200, true, 1},
    };
    for (const auto& c : cases) {
        AssetScale::init(c.extended, c.width, c.height);
        EXPECT_EQ(AssetScale::scale(), c.factor) << c.width << "x" << c.height << " extended " << c.extended;
        EXPECT_EQ(AssetScale::Medium.value(), 2 * c.factor);
        EXPECT_EQ(AssetScale::Small.value(), 4 * c.factor);
    }
}

TEST_F(AssetScaleTest, FoldersAndStepsAlongTheList) {
    AssetScale::init(true, 1000, 1600);
    EXPECT_EQ(AssetScale::Large.folder(), "assets2");
    EXPECT_EQ(AssetScale::Small.folder(), "assets8");
    AssetScale::init(true, 1536, 2458);
    EXPECT_EQ(AssetScale::Large.folder(), "assets");
    EXPECT_EQ(&AssetScale::Large.getDown(1), &AssetScale::Medium);
    // Steps past either end stop at the last scale, and negative steps go back towards Large.
    EXPECT_EQ(&AssetScale::Medium.getDown(5), &AssetScale::Small);
    EXPECT_EQ(&AssetScale::Small.getDown(-1), &AssetScale::Medium);
    EXPECT_EQ(&AssetScale::Medium.getDown(-4), &AssetScale::Large);
}

TEST_F(AssetScaleTest, ForceSmallHalvesEveryPicture) {
    AssetScale::init(true, 1000, 1600);
    AssetScale::forceSmall();
    // Factor 2 doubles to 4, so Small becomes 4 * 4 = 16.
    EXPECT_EQ(AssetScale::scale(), 4);
    EXPECT_EQ(AssetScale::Small.folder(), "assets16");
}
