/*
 * Pins down the fill bar's geometry, pictures, label and colour changes. The width cases build a
 * bar from plain numbers and read the fill back, while the later tests look at texture pixels and
 * step the fixture's clock to follow a colour glide. Values and colours behave differently over
 * time: a new maximum shows at the next update, whereas a new colour moves the fill gradually
 * unless the caller turns that off.
 */
#include "view/SpriteFillbar.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "WidgetWorld.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace {

// The bar in these cases is 200 wide, so dxExpected is 200 * valueCurrent / valueMax: 25 of 100
// gives 50, and 150 of 100 gives 300 because the fill is not clamped. A maximum of 0 gives 0
// instead of a division by zero.
struct FillCase {
    const char* name;
    double valueMax, valueCurrent, dxExpected;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class SpriteFillbarFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(SpriteFillbarFillTest, FillCoversTheFractionOfTheWidth) {
    const FillCase& c = GetParam();
    SpriteFillbar bar(c.valueMax, c.valueCurrent, 200, 20);
    EXPECT_NEAR(bar.getDxCurrent(), c.dxExpected, 1e-9);
    EXPECT_NEAR(bar.imageFill()->width(), c.dxExpected, 1e-9);
    EXPECT_DOUBLE_EQ(bar.imageFill()->x(), 0) << "the fill keeps its left edge";
    EXPECT_NEAR(bar.imageFill()->height(), 20, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Values, SpriteFillbarFillTest,
                         testing::Values(FillCase{"Empty", 100, 0, 0}, FillCase{"Quarter", 100, 25, 50},
                                         FillCase{"Full", 100, 100, 200}, FillCase{"OverRunsPastTheEnd", 100, 150, 300},
                                         FillCase{"NoMaximumShowsNothing", 0, 5, 0}),
                         [](const testing::TestParamInfo<FillCase>& param) { return std::string(param.param.name); });

std::uint32_t pixel(const plat::Image& image, int x, int y) {
    SDL_Surface* surface = image.texture()->source().surface();
    // The pitch counts bytes, so the row offset is added to a byte pointer before the cast; x then
    // steps in whole 32-bit pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

class SpriteFillbarTest : public WidgetTest {};

TEST_F(SpriteFillbarTest, PicturesAreWhiteShadedToGreyAndTintedWithTheColour) {
    SpriteFillbar bar(100, 50, 120, 40, 0x3366CC);
    EXPECT_EQ(pixel(*bar.imageFill(), 10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(*bar.imageFill(), 10, 12), 0xFFFFFFFFu) << "white down to about a third of the height";
    EXPECT_EQ(pixel(*bar.imageFill(), 10, 39), 0xFF999999u);
    EXPECT_EQ(bar.imageFill()->color(), 0x3366CCu);
    EXPECT_EQ(bar.imageOutline()->color(), 0x3366CCu);
    const double t = bar.lineThickness();
    EXPECT_DOUBLE_EQ(t, 2);
    EXPECT_EQ(pixel(*bar.imageOutline(), 0, 20), 0xFFFFFFFFu) << "the line";
    // The top byte is alpha, so shifting the rest away tests transparency whatever the colour bits
    // hold.
    EXPECT_EQ(pixel(*bar.imageOutline(), 60, 20) >> 24, 0u) << "the inside is clear";
}

TEST_F(SpriteFillbarTest, AnOutlineMakesTheBarAndItsLabelTTaller) {
    SpriteFillbar plain(100, 50, 120, 40, 0xFF0000, false);
    EXPECT_NEAR(plain.height(), 40, 1e-9);
    plain.addLabel(Kfont::Korigan);
    EXPECT_NEAR(plain.textfieldLabel()->boxHeight(), 40, 1e-9);

    // The outline is on by default and adds 2 to the height, 40 + 2 = 42, while the width stays at
    // 120. The label box takes the height of the whole bar, outline included.
    SpriteFillbar outlined(100, 50, 120, 40);
    EXPECT_NEAR(outlined.height(), 42, 1e-9);
    outlined.addLabel(Kfont::Korigan);
    EXPECT_NEAR(outlined.textfieldLabel()->boxHeight(), 42, 1e-9);
    EXPECT_NEAR(outlined.textfieldLabel()->boxWidth(), 120, 1e-9);
}

TEST_F(SpriteFillbarTest, LabelShowsTheNumbersAndFollowsUpdates) {
    SpriteFillbar bar(5000, 1250, 300, 40);
    bar.addLabel(Kfont::Korigan);
    EXPECT_EQ(bar.textfieldLabel()->text(), "1,250 / 5,000");
    // The fill stays at 300 * 1,250 / 5,000 = 75 here. After update(2500) it is 300 * 2,500 /
    // 10,000 = 75 again, so it is the label that proves the new maximum was taken up.
    bar.setValueMax(10000);
    EXPECT_EQ(bar.textfieldLabel()->text(), "1,250 / 5,000");
    EXPECT_NEAR(bar.imageFill()->width(), 75, 1e-9) << "the new maximum waits for the next update";
    bar.update(2500);
    EXPECT_EQ(bar.textfieldLabel()->text(), "2,500 / 10,000");
    EXPECT_NEAR(bar.imageFill()->width(), 75, 1e-9);
    bar.setLabelText("Done");
    EXPECT_EQ(bar.textfieldLabel()->text(), "Done");

    SpriteFillbar alone(5000, 1250, 300, 40);
    alone.addLabel(Kfont::Korigan, 0xFFFFFF, 0, std::string(" left"), false);
    EXPECT_EQ(alone.textfieldLabel()->text(), "1,250 left");
}

TEST_F(SpriteFillbarTest, ColourGlidesOverOneSecondWhileTheOutlineChangesAtOnce) {
    auto bar = std::make_shared<SpriteFillbar>(100, 50, 120, 40, 0xFF0000);
    bar->setColor(0x0000FF);
    EXPECT_EQ(bar->imageOutline()->color(), 0x0000FFu);
    EXPECT_EQ(bar->color(), 0xFF0000u);
    hud.world.advance(0.5);
    // Half of 255 is about 128; the tolerance of 3 leaves room for rounding and for where the
    // clock's steps fall.
    EXPECT_NEAR(plat::redOf(bar->color()), 128, 3) << "dark purple half-way";
    EXPECT_NEAR(plat::blueOf(bar->color()), 128, 3);
    EXPECT_EQ(bar->imageFill()->color(), bar->color());
    // 0.5 + 0.6 = 1.1 seconds, just past the end of the one-second glide, so the colour must be
    // exact.
    hud.world.advance(0.6);
    EXPECT_EQ(bar->color(), 0x0000FFu);

    bar->setColor(0xFF0000, false);
    EXPECT_EQ(bar->color(), 0xFF0000u);
    EXPECT_EQ(bar->imageOutline()->color(), 0xFF0000u);
}

TEST_F(SpriteFillbarTest, ANewColourTakesOverFromTheColourShown) {
    auto bar = std::make_shared<SpriteFillbar>(100, 50, 120, 40, 0xFF0000);
    bar->addLabel(Kfont::Korigan);
    bar->setColor(0x0000FF);
    hud.world.advance(0.5);
    const plat::Color halfway = bar->color();
    bar->setColor(0x00FF00);
    EXPECT_EQ(bar->color(), halfway);
    hud.world.advance(0.5);
    // Had the first glide kept running, blue would have climbed from about 128 towards 255; a
    // falling blue shows that the second glide replaced it.
    EXPECT_LT(plat::blueOf(bar->color()), plat::blueOf(halfway)) << "heading to green, not on to blue";
    hud.world.advance(0.6);
    EXPECT_EQ(bar->color(), 0x00FF00u);
    // Starts a glide that dispose must stop: 1.1 seconds would be enough to reach blue, yet the
    // bar stays green.
    bar->setColor(0x0000FF);
    bar->dispose();
    hud.world.advance(1.1);  // the glide ends with the bar
    EXPECT_EQ(bar->color(), 0x00FF00u);
}

}  // namespace
