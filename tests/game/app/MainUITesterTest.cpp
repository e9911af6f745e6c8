#include "app/MainUITester.h"

#include <gtest/gtest.h>

#include "assets/AssetScale.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "platform/app/Engine.h"

namespace {

// What the entry object works out for a device view, as it does at engine start.
struct Outcome {
    int assetScale;
    MainUITester::Factors factors;
};

Outcome startOn(int width, int height) {
    auto [w, h] = MainUITester::viewSize(width, height);
    AssetScale::init(MainUITester::profileFor(w) == ContextH::Profile::Extended, w, h);
    return {AssetScale::scale(), MainUITester::computeFactors(AssetScale::scale(), w, h)};
}

// The views of a phone; the desktop's window is tried where it says so.
class MainUITesterTest : public testing::Test {
protected:
    void SetUp() override { PlatHelper::setMobile(true); }
    void TearDown() override {
        PlatHelper::setMobile(false);
        AssetScale::init(true, 1536, 2458);
    }
};

}  // namespace

TEST_F(MainUITesterTest, OnlyAPhoneTurnsALandscapeViewToPortrait) {
    EXPECT_EQ(MainUITester::viewSize(960, 540), std::make_pair(540, 960));
    EXPECT_EQ(MainUITester::viewSize(540, 960), std::make_pair(540, 960));
    PlatHelper::setMobile(false);
    EXPECT_EQ(MainUITester::viewSize(960, 540), std::make_pair(960, 540)) << "a desktop window keeps its shape";
}

TEST_F(MainUITesterTest, DisplayFactorsOfTypicalViews) {
    struct Case {
        int width, height;
        int assetScale;
        double stageWidth, stageHeight, scaleX, scaleY, usableWidth, usableHeight;
    };
    const Case cases[] = {
        {540, 960, 4, 400, 640, 1, 0.9, 400, 640 / 0.9},
        // A phone that reports landscape is turned to portrait and gets the same factors.
        {960, 540, 4, 400, 640, 1, 0.9, 400, 640 / 0.9},
        {1536, 2048, 1, 1536, 2457.6, 2048 / 2457.6, 1, 1843.2, 2457.6},
        // 5 : 8 exactly: both raw factors equal.
        {800, 1280, 2, 800, 1280, 1, 1, 800, 1280},
        {1000, 1600, 2, 800, 1280, 1, 1, 800, 1280},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Outcome outcome = startOn(c.width, c.height);
        EXPECT_EQ(outcome.assetScale, c.assetScale);
        EXPECT_DOUBLE_EQ(outcome.factors.stageWidth, c.stageWidth);
        EXPECT_DOUBLE_EQ(outcome.factors.stageHeight, c.stageHeight);
        EXPECT_NEAR(outcome.factors.scaleX, c.scaleX, 1e-12);
        EXPECT_NEAR(outcome.factors.scaleY, c.scaleY, 1e-12);
        EXPECT_NEAR(outcome.factors.stageWidth / outcome.factors.scaleX, c.usableWidth, 1e-9);
        EXPECT_NEAR(outcome.factors.stageHeight / outcome.factors.scaleY, c.usableHeight, 1e-9);
        // One factor is 1, the other at most 1.
        EXPECT_DOUBLE_EQ(std::max(outcome.factors.scaleX, outcome.factors.scaleY), 1);
    }
}

TEST_F(MainUITesterTest, AssetScaleByDeviceWidth) {
    // Mobile builds take the extended profile, the only one that allows full-size pictures, on
    // screens wider than 1080 pixels.
    struct Case {
        int width, height, assetScale;
    };
    const Case cases[] = {
        {600, 1000, 4}, {601, 1000, 2}, {1080, 1920, 2}, {1081, 1920, 1}, {1920, 1081, 1}, {1920, 600, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startOn(c.width, c.height).assetScale, c.assetScale) << c.width << "x" << c.height;
    }
}

TEST_F(MainUITesterTest, LogicalStageFollowsTheLargeAssetScale) {
    for (int scale : {1, 2, 4}) {
        const auto factors = MainUITester::computeFactors(scale, 1000, 1600);
        // Every logical stage has the shape 5 : 8.
        EXPECT_DOUBLE_EQ(factors.stageWidth * 8, factors.stageHeight * 5) << scale;
    }
    EXPECT_DOUBLE_EQ(MainUITester::computeFactors(2, 1000, 1600).stageWidth, 800);
    EXPECT_DOUBLE_EQ(MainUITester::computeFactors(4, 1000, 1600).stageWidth, 400);
    EXPECT_DOUBLE_EQ(MainUITester::computeFactors(1, 1000, 1600).stageWidth, 1536);
}

TEST(MainUITesterStart, RefusesToStartWithoutTheNotices) {
    PlayerNotices::install(nullptr);
    plat::EngineOptions options;
    options.mode = plat::EngineOptions::Mode::Headless;
    auto engine = plat::Engine::create(options);
    ASSERT_TRUE(engine) << engine.error();
    MainUITester entry(**engine);
    EXPECT_NE(entry.init().find("notices"), std::string::npos);
    EXPECT_EQ(entry.game(), nullptr) << "nothing of the start ran";
}
