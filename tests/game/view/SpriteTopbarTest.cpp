/*
 * Tests the strip at the top of the screen: the level bar, the population and coin box, the fit to
 * the stage width and the strip as a whole. Most tests use blank textures of known sizes, so
 * expected positions and widths can be worked out by hand. The bars take these from a store behind
 * the static SpriteTopbar::assetman, which has to be set before a bar is made and cleared before
 * the store goes. The last fixture builds the complete strip and advances the simulated world
 * until its parts appear.
 */
#include "view/topbar/SpriteTopbar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "view/support/StageWorld.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "helpers/DebugMode.h"
#include "view/SpriteGembar.h"
#include "app/LangH.h"
#include "assets/AssetStore.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureSource.h"
#include "view/topbar/SpriteLevelbar.h"
#include "view/topbar/SpriteWorkerCoins.h"
#include "view/topbar/SpriteWorkerbar.h"

namespace {

// The strip's pictures as single pictures of known sizes: a frame 400 wide, digits 30 wide.
class TopbarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        SpriteTopbar::assetman = &store;
        auto blank = [](int w, int h) { return plat::Texture::fromSource(plat::TextureSource::blank(w, h)); };
        store.addTexture("Stamina_Bar", blank(400, 80));
        store.addTexture("Stamina_Bar_Fill", blank(250, 40));
        store.addTexture("Workers_Coins", blank(300, 120));
        // Each digit is looked up under a one-character name, "0" to "9".
        for (char digit = '0'; digit <= '9'; ++digit) store.addTexture(std::string(1, digit), blank(30, 50));
    }
    void TearDown() override {
        // The static pointer refers to a member of this fixture and would dangle in the next test.
        SpriteTopbar::assetman = nullptr;
        WidgetTest::TearDown();
    }
    std::shared_ptr<SpriteLevelbar> makeLevelbar() {
        auto bar = std::make_shared<SpriteLevelbar>(*ClickHelper::Game);
        stage().addChild(bar);
        return bar;
    }
    Kresource& xp() { return ClickHelper::Game->kresourceXP(); }

    AssetStore store;
};

struct DigitsCase {
    const char* name;
    double level;
    int cDigit;
    double dxRow;  // the row's drawn width
};
std::ostream& operator<<(std::ostream& os, const DigitsCase& c) { return os << c.name; }

// A quarter of the 400 wide frame is 100. Three digits take 90 and fit; four would take 120 and
// are squeezed to 100.
TEST_F(TopbarTest, TheDigitRowShowsEachDigitAndSqueezesIntoAQuarterOfTheFrame) {
    const std::vector<DigitsCase> cases{
        {"one digit", 7, 1, 30},
        {"three digits fit", 123, 3, 90},
        {"four digits squeezed to a quarter", 1234, 4, 100},
        {"fewer digits after a squeeze are full width again", 12, 2, 60},
    };
    // One bar serves the whole table, because the last case only means something after the squeeze
    // of the case before it.
    auto bar = makeLevelbar();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        bar->setLabelLevel(c.level);
        const auto& row = *bar->spriteLabelLevel();
        EXPECT_EQ(row.numChildren(), c.cDigit);
        EXPECT_NEAR(row.width(), c.dxRow, 1e-9);
        // The centre lies at 62 whatever the number of digits: a row 90 wide starts at 17, one 100
        // wide at 12.
        EXPECT_NEAR(row.x() + row.width() / 2, 0.155 * 400, 1e-9) << "centred on the frame's left part";
        EXPECT_EQ(bar->levelCurrent(), static_cast<int>(c.level));
    }
}

TEST_F(TopbarTest, TheLevelBarFollowsExperienceATenthOfASecondAfterEachChange) {
    auto bar = makeLevelbar();
    ASSERT_EQ(bar->levelCurrent(), static_cast<int>(ClickHelper::Game->getLevel()));
    const int levelBefore = bar->levelCurrent();
    // Jumps two levels in one change, so the bar has to work out the level from the experience
    // instead of counting up by one.
    xp().setValue(ClickHelper::Game->getExpForLevel(levelBefore + 2));
    EXPECT_EQ(bar->levelCurrent(), levelBefore) << "not before its refresh";
    // Twice the refresh delay, so the refresh has certainly run.
    hud.world.advance(0.2);
    EXPECT_EQ(bar->levelCurrent(), levelBefore + 2);
    EXPECT_EQ(bar->spriteLabelLevel()->numChildren(),
              static_cast<int>(std::to_string(levelBefore + 2).size()));
    // The fill shows the way to the next level and never overfills.
    bar->setPercentFill(2);
    EXPECT_NEAR(bar->imageFill()->scaleX(), 1.02, 1e-9);
    bar->setPercentFill(0.5);
    EXPECT_NEAR(bar->imageFill()->scaleX(), 0.51, 1e-9);
}

TEST_F(TopbarTest, AnEndlessLevelShowsMaxWithoutDigitsAndItsInfoSaysSo) {
    auto bar = makeLevelbar();
    xp().setValue(std::numeric_limits<double>::infinity());
    hud.world.advance(0.2);
    // Whether infinite experience gives an infinite level depends on the click rules, so the rest
    // runs only where it does. TearDown() still runs after a skip.
    if (!std::isinf(ClickHelper::Game->getLevel())) GTEST_SKIP() << "this build's click rules keep levels finite";
    ASSERT_TRUE(bar->labelMax());
    EXPECT_EQ(bar->labelMax()->text(), LS("topbar.max"));
    // An infinite level has no digits to lay out, so the row is empty and the text label takes its
    // place.
    EXPECT_EQ(bar->spriteLabelLevel()->numChildren(), 0);
    bar->openInfo();
    ASSERT_TRUE(bar->spriteInfo());
    // The cast is needed to reach getChildByName(), which finds the value's text field inside the
    // box.
    auto box = std::dynamic_pointer_cast<plat::Sprite>(bar->spriteInfo());
    ASSERT_TRUE(box);
    auto value = std::dynamic_pointer_cast<plat::TextField>(box->getChildByName("bar_info_value"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->text(), LS("topbar.max_level"));
}

TEST_F(TopbarTest, ATapOpensOneInfoBoxBelowTheBarForItsTime) {
    auto bar = makeLevelbar();
    bar->setPosition(50, 20);
    bar->openInfo();
    auto box = bar->spriteInfo();
    ASSERT_TRUE(box);
    // The box hangs on the stage and not on the bar, so its position is in stage units: the bar's
    // own corner, moved down by its height and a gap.
    EXPECT_EQ(box->parent(), &stage());
    EXPECT_NEAR(box->x(), 50, 1e-9);
    EXPECT_NEAR(box->y(), 20 + bar->height() + 10 / AssetScale::scale(), 1e-9);
    hud.world.advance(1);
    bar->openInfo();
    EXPECT_EQ(bar->spriteInfo(), box) << "a tap while it shows does nothing";
    // One second has passed already, so this wait ends a full second after the box should have
    // gone.
    hud.world.advance(SpriteProgbar::secondsInfoShown + SpriteProgbar::secondsFade);
    EXPECT_FALSE(bar->spriteInfo());
    // The local pointer keeps the box alive, which makes it possible to see that it was taken off
    // the stage and not merely forgotten by the bar.
    EXPECT_EQ(box->parent(), nullptr);
    bar->openInfo();
    EXPECT_TRUE(bar->spriteInfo());
}

TEST_F(TopbarTest, AnUprightBarOpensItsBoxUpAndToTheLeft) {
    auto bar = makeLevelbar();
    bar->setPosition(300, 400);
    // A quarter turn makes the bar upright. The box then has its lower right corner at the bar's
    // position, where a bar lying flat has it start below.
    bar->setRotation(-std::numbers::pi / 2);
    bar->openInfo();
    auto box = bar->spriteInfo();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->x(), 300 - box->width(), 1e-6);
    EXPECT_NEAR(box->y(), 400 - box->height(), 1e-6);
}

TEST_F(TopbarTest, TheBoxShowsThePopulationInUseOutOfTheTotalAndTheCoinAndFollowsThem) {
    SpriteWorkerCoins box(store);
    fund(1234, 40);
    // The values are given directly here, which checks the formatting: a fraction is kept in the
    // used part, and the total gets a leading slash.
    box.setLabelPopulation(12.5, 40);
    EXPECT_EQ(box.labelPopulation()->text(), "12.5");
    EXPECT_EQ(box.labelPopulationTotal()->text(), "/40");
    EXPECT_NEAR(box.labelPopulationTotal()->x(), 0.58 * 300, 1e-9);
    EXPECT_EQ(box.labelCoins()->text(), "1,234");
    // No setter is called after this; the box has to pick up the changed population by itself.
    ASSERT_TRUE(Kresource::Stone.addWorker());
    EXPECT_EQ(box.labelPopulation()->text(), Kfont::formatInteger(KgenStat::Population.getValueUsed(), nullptr, true));
}

struct FitCase {
    const char* name;
    double dxStage;
    double scaleX;
    double scaleY;
};
std::ostream& operator<<(std::ostream& os, const FitCase& c) { return os << c.name; }

TEST_F(TopbarTest, TheStripFitsTheStageWidth) {
    SpriteTopbar bar;
    auto strip = std::make_shared<plat::Quad>(1000, 100);
    // The strip's only content, so its unscaled width is exactly 1000 and the scales below are
    // plain fractions of that.
    bar.addChild(strip);
    const std::vector<FitCase> cases{
        {"narrow: 98% wide, shrunk half as much in height", 816.32653061224494, 0.8, 0.9},
        {"a little wider: no height change", 1050, 1.029, 1},
        {"wide: stops at 1.1", 2000, 1.1, 1},
    };
    // The same bar is fitted again and again, so the fit must start from the unscaled width.
    // Measuring the 800 left by the first case would send the second to the 1.1 limit instead of
    // 1.029.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        // The first case in numbers: 98% of 816.33 is 800, so the width scale is 0.8. The height
        // loses half of the missing 0.2 and ends at 0.9. At 2000 the width scale would be 1.96 and
        // is held at 1.1.
        bar.fitToStage(c.dxStage);
        EXPECT_NEAR(bar.scaleX(), c.scaleX, 1e-9);
        EXPECT_NEAR(bar.scaleY(), c.scaleY, 1e-9);
        // At the limit the strip, 1100 wide, no longer fills 98% of the stage, so its place near
        // the middle is checked instead.
        if (c.scaleX < 1.1) EXPECT_NEAR(bar.width(), 0.98 * c.dxStage, 1e-9);
        else EXPECT_NEAR(bar.x(), c.dxStage / 2 - 1100.0 / 2 - 20 / AssetScale::scale(), 1e-9);
    }
}

}  // namespace

// The built strip, from the shipped pictures, for a player who has had a gem stone.
class TopbarBuiltTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Done before a strip is built, so that the gem bar's absence in the plain edition cannot
        // be put down to a player without gems.
        Player::inst().addStone(KstoneOther::Gem, 1, true, false);
    }
    void TearDown() override {
        // Both flags are static and would otherwise turn later tests into the underground edition.
        DebugMode::fEnabled = false;
        DebugMode::Set::fUnderground = false;
        PlayerTest::TearDown();
    }
    std::shared_ptr<SpriteTopbar> build() {
        auto bar = SpriteTopbar::create({}, {});
        world.stage().addChild(bar);
        // The strip is not complete when create() returns. This waits up to 30 simulated seconds
        // and then gives up silently, so callers assert that the level bar is there.
        for (int i = 0; i < 600 && !bar->spriteLevelbar(); ++i) world.advance(0.05);
        return bar;
    }

    StageWorld world{800, 1280};
};

TEST_F(TopbarBuiltTest, TheGemBarJoinsTheBarsOnlyInTheUndergroundEdition) {
    auto plain = build();
    ASSERT_TRUE(plain->spriteLevelbar()) << "the strip was built";
    EXPECT_EQ(plain->spriteGembar(), nullptr);

    // The flags are switched between the two builds, so the first strip is built without them and
    // the second with them.
    DebugMode::fEnabled = true;
    DebugMode::Set::fUnderground = true;
    auto underground = build();
    ASSERT_TRUE(underground->spriteLevelbar());
    // The gem bar may come later than the level bar that build() waits for, so it gets a wait of
    // its own.
    for (int i = 0; i < 600 && !underground->spriteGembar(); ++i) world.advance(0.05);
    ASSERT_TRUE(underground->spriteGembar()) << "the gem's picture arrived";
    EXPECT_TRUE(underground->spriteGembar()->visible());
    EXPECT_EQ(underground->spriteGembar()->parent(), underground->spriteLevelbar()->parent());
    // The bars share one container, and it is the container that is scaled down to make room for
    // them.
    EXPECT_NEAR(underground->spriteLevelbar()->parent()->scaleX(), 0.66, 1e-9);
}
