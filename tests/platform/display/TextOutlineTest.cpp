/*
 * Renders text with and without an outline on a headless stage and compares the frames pixel by
 * pixel. Picture::of takes a frame; the plain one gives each pixel's distance to the glyphs, and
 * that distance decides what the outlined one must show there. Paper, ink and outline are white,
 * red and blue, so the colour channels tell them apart. The remaining tests compare measured
 * bounds with the outline's reach, or change the format of a field on the stage and render again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/display/TextField.h"

namespace {

using plat::TextField;
using plat::TextFormat;
using plat::TextOutline;

// The stage is drawn at twice its size, so one unit is two pixels.
constexpr int kPixelsPerUnit = 2;
// The frame is 240 by 120 pixels for a stage of 120 by 60 units, the same size label() gives its
// field.
constexpr int kWidth = 120 * kPixelsPerUnit;
constexpr int kHeight = 60 * kPixelsPerUnit;
constexpr plat::Color kPaper = 0xFFFFFF;
// Colours are written 0xRRGGBB, so channel() reads red, green and blue with shifts of 16, 8 and 0.
constexpr plat::Color kInk = 0xFF0000;
constexpr plat::Color kOutline = 0x0000FF;

// Gives null when no engine can be made. ADD_FAILURE records the failure but does not end the
// test, so callers assert on the pointer before using it.
std::unique_ptr<plat::Engine> headless() {
    auto engine = plat::Engine::create(plat::EngineOptions{
        .mode = plat::EngineOptions::Mode::Headless, .pixelWidth = kWidth, .pixelHeight = kHeight});
    if (!engine) {
        ADD_FAILURE() << engine.error();
        return nullptr;
    }
    (*engine)->stage().setStageSize(kWidth / kPixelsPerUnit, kHeight / kPixelsPerUnit);
    (*engine)->stage().setColor(kPaper);
    // The engine is held by a unique_ptr inside the result, which can only be moved out, not
    // copied.
    return std::move(*engine);
}

int channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// How far a pixel has moved from white paper toward pure blue, 0..1: red ink and its edges on
// white keep their red channel, so this is the outline alone.
double blueness(std::uint32_t c) { return std::clamp((channel(c, 0) - channel(c, 16)) / 255.0, 0.0, 1.0); }

// A rendered frame of the stage.
struct Picture {
    // Row after row, so pixel (x, y) is at y * kWidth + x. The top byte is masked off, which lets
    // entries be compared directly with kPaper and kInk.
    std::vector<std::uint32_t> pixels;

    // Rendering comes first because pixelAt reads the finished frame. A change to a field
    // therefore shows only in a Picture taken after it.
    static Picture of(plat::Engine& engine) {
        engine.render();
        Picture out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) out.pixels.push_back(engine.pixelAt(x, y) & 0xFFFFFF);
        return out;
    }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
    // White and red both have a blueness of 0, the red one by clamping. Pure blue has 1, and blue
    // half mixed into white, 0x8080FF, gives (255 - 128) / 255, about 0.5.
    int count(double minBlueness) const {
        return static_cast<int>(
            std::count_if(pixels.begin(), pixels.end(), [&](std::uint32_t c) { return blueness(c) >= minBlueness; }));
    }
    // Per pixel, the distance in pixels to the nearest pixel that is not paper, up to `limit`.
    std::vector<double> distanceToInk(int limit) const {
        // Every pixel starts at the limit, so whatever is farther away reads as exactly `limit`.
        std::vector<double> out(pixels.size(), limit);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Only exact paper is skipped. The faint edge pixels of a glyph count as ink, and
                // distances start from them.
                if (at(x, y) == kPaper) continue;
                // Each ink pixel lowers the distances in the square around it, clipped to the
                // frame. Ink at (10, 10) gives (13, 14) a distance of 5, unless other ink is
                // nearer. In the corners of the square the distance exceeds the limit, and the
                // minimum keeps the limit there.
                for (int ty = std::max(y - limit, 0); ty <= std::min(y + limit, kHeight - 1); ++ty)
                    for (int tx = std::max(x - limit, 0); tx <= std::min(x + limit, kWidth - 1); ++tx) {
                        double& d = out[static_cast<std::size_t>(ty * kWidth + tx)];
                        d = std::min(d, std::hypot(tx - x, ty - y));
                    }
            }
        return out;
    }
};

std::shared_ptr<TextField> label(plat::Engine& engine, std::optional<TextOutline> outline = {}) {
    TextFormat format{.size = 30, .color = kInk};
    format.outline = outline;
    return std::make_shared<TextField>(engine.fonts(), 120, 60, "Hog", format);
}

struct OutlineCase {
    const char* name;
    // The solid part of the ring, and the fading band outside it. The ring reaches as far as both
    // together.
    double width, softness;  // units
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutlineCase.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class OutlinedText : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlinedText, RingsTheGlyphsAsFarAsItReachesAndNoFurther) {
    const OutlineCase& c = GetParam();
    auto engine = headless();
    ASSERT_TRUE(engine);
    auto field = label(*engine);
    engine->stage().addChild(field);
    const Picture plain = Picture::of(*engine);
    EXPECT_EQ(plain.count(0.1), 0) << "plain text has nothing of the outline's colour";

    // The same field is reformatted in place. Its text is centred and the outline adds the same on
    // each side, so the glyphs do not move and the two frames can be compared pixel for pixel.
    field->setFormat(TextFormat{.size = 30, .color = kInk, .outline = TextOutline{kOutline, c.width, c.softness}});
    const Picture outlined = Picture::of(*engine);
    const double solid = c.width * kPixelsPerUnit;
    const double reach = (c.width + c.softness) * kPixelsPerUnit;
    // The limit has to lie above reach + 1.5, or distant pixels would never count as beyond reach.
    // For HardEdge the reach is 6 and the limit 10, so a pixel 30 away reads 10 and is still past
    // 7.5.
    const int limit = static_cast<int>(reach) + 4;
    const std::vector<double> distance = plain.distanceToInk(limit);

    int ringed = 0, solidMisses = 0, beyondReach = 0, glyphsLost = 0, glyphsKept = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double d = distance[static_cast<std::size_t>(y * kWidth + x)];
            const std::uint32_t was = plain.at(x, y);
            const std::uint32_t now = outlined.at(x, y);
            // Only pixels of pure ink are followed. Edge pixels blend with what lies behind them
            // and change once that is blue.
            if (was == kInk) (now == kInk ? glyphsKept : glyphsLost) += 1;
            if (blueness(now) > 0.1) ++ringed;
            // Blits land on whole pixels: a pixel of slack on either side of the ring.
            if (d >= 1 && d <= solid - 2 && blueness(now) < 0.9) ++solidMisses;
            // HardEdge has solid and reach both at 6: full blue is required from 1 to 4 pixels
            // away and paper beyond 7.5, with either accepted in between. AllSoft has no solid
            // part, so the check above matches no pixel.
            if (d > reach + 1.5 && now != kPaper) ++beyondReach;
        }
    // The two minimum counts keep the zero checks from passing on a frame without any text or
    // ring.
    EXPECT_GT(ringed, 300);
    EXPECT_EQ(solidMisses, 0) << "the solid part of the outline is fully coloured";
    EXPECT_EQ(beyondReach, 0) << "nothing is drawn past the outline's reach";
    EXPECT_GT(glyphsKept, 200);
    EXPECT_EQ(glyphsLost, 0) << "the outline lies behind the glyphs";
    // The band runs from 4 to 7 pixels for SoftEdge and from 1 to 5 for AllSoft. HardEdge has none
    // and must skip this, as the assertion on `band` would fail.
    if (c.softness > 0) {
        // The fading band is neither paper nor full colour on average.
        double sum = 0;
        int band = 0;
        for (std::size_t i = 0; i < distance.size(); ++i)
            if (distance[i] > solid + 1 && distance[i] < reach - 1) {
                sum += blueness(outlined.pixels[i]);
                ++band;
            }
        ASSERT_GT(band, 0);
        EXPECT_GT(sum / band, 0.1);
        EXPECT_LT(sum / band, 0.9);
    }
}

INSTANTIATE_TEST_SUITE_P(TextOutline, OutlinedText,
                         testing::Values(OutlineCase{"HardEdge", 3, 0}, OutlineCase{"SoftEdge", 1.5, 2.5},
                                         OutlineCase{"AllSoft", 0, 3}),
                         [](const testing::TestParamInfo<OutlineCase>& param) {
                             // This becomes part of the test's name, so the names must differ and
                             // hold nothing but letters, digits and underscores.
                             return std::string(param.param.name);
                         });

TEST(TextOutline, WidensTheTextsBoundsByItsReach) {
    auto engine = headless();
    ASSERT_TRUE(engine);
    const TextOutline outline{kOutline, 1.5, 1};
    struct Case {
        plat::AutoSize mode;
        plat::HAlign hAlign;
    } cases[] = {{plat::AutoSize::Both, plat::HAlign::Left}, {plat::AutoSize::None, plat::HAlign::Center},
                 {plat::AutoSize::Vertical, plat::HAlign::Right}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TextField plain(engine->fonts(), 100, 40, "Some words", TextFormat{.size = 20, .hAlign = c.hAlign});
        plain.setAutoSize(c.mode);
        TextField outlined(engine->fonts(), 100, 40, "Some words",
                           TextFormat{.size = 20, .hAlign = c.hAlign, .outline = outline});
        outlined.setAutoSize(c.mode);
        const plat::Rect before = plain.textBounds();
        const plat::Rect after = outlined.textBounds();
        // With a reach of 1.5 + 1 = 2.5 units on every side, the width and height each grow by 5.
        EXPECT_NEAR(after.width, before.width + 2 * outline.reach(), 1e-9);
        EXPECT_NEAR(after.height, before.height + 2 * outline.reach(), 1e-9);
        // True for the modes listed above only. AutoSize::Horizontal would need both of these
        // conditions changed before it could join the cases.
        const bool followsWidth = c.mode == plat::AutoSize::Both;
        const bool followsHeight = c.mode != plat::AutoSize::None;
        EXPECT_NEAR(outlined.boxWidth(), plain.boxWidth() + (followsWidth ? 2 * outline.reach() : 0), 1e-9);
        EXPECT_NEAR(outlined.boxHeight(), plain.boxHeight() + (followsHeight ? 2 * outline.reach() : 0), 1e-9);
        // Aligned as a whole: a left-aligned outline starts at the box's edge.
        if (c.hAlign == plat::HAlign::Left) {
            EXPECT_NEAR(after.x, 0, 1e-9);
        } else if (c.hAlign == plat::HAlign::Center) {
            EXPECT_NEAR(after.x + after.width / 2, before.x + before.width / 2, 1e-9);
        }
    }
    // Shrinking to fit makes room for the outline too.
    TextField tight(engine->fonts(), 200, 24, "Tight", TextFormat{.size = 24});
    tight.setShrinkToFit(true);
    // The ring takes 3 units above and 3 below, which leaves the glyphs 18 of the 24 units.
    TextField ringed(engine->fonts(), 200, 24, "Tight", TextFormat{.size = 24, .outline = TextOutline{kOutline, 3, 0}});
    ringed.setShrinkToFit(true);
    EXPECT_LT(ringed.fontSizeUsed(), tight.fontSizeUsed());
    EXPECT_LE(ringed.textBounds().height, 24 + 1e-6);
    // No text, no outline.
    TextField empty(engine->fonts(), 100, 40, "", TextFormat{.outline = outline});
    empty.setAutoSize(plat::AutoSize::Both);
    // The box follows the text here, so an outline around nothing would show up as a width of 5.
    EXPECT_DOUBLE_EQ(empty.boxWidth(), 0);
}

TEST(TextOutline, FormatChangesRedrawOrRetintTheOutline) {
    auto engine = headless();
    ASSERT_TRUE(engine);
    auto field = label(*engine, TextOutline{kOutline, 2, 0});
    engine->stage().addChild(field);
    const Picture thin = Picture::of(*engine);
    const int thinRing = thin.count(0.5);
    // The later checks are multiples of this count and would mean little if the first ring were
    // almost empty.
    ASSERT_GT(thinRing, 100);

    // This is a copy: changes to it reach the field only through setFormat.
    TextFormat format = field->format();
    format.outline->width = 4;
    field->setFormat(format);
    EXPECT_GT(Picture::of(*engine).count(0.5), thinRing * 3 / 2) << "a wider outline is drawn again";

    // A colour change alone retints the same ring.
    format.outline->color = 0x00FF00;
    field->setFormat(format);
    const Picture green = Picture::of(*engine);
    // Green has neither blue nor red and so a blueness of 0. Anything counted here would be left
    // over from the blue ring.
    EXPECT_EQ(green.count(0.1), 0);
    int greenRing = 0;
    for (std::uint32_t c : green.pixels)
        if (channel(c, 16) < 60 && channel(c, 8) > 200 && channel(c, 0) < 60) ++greenRing;
    EXPECT_GT(greenRing, thinRing * 3 / 2);

    format.outline.reset();
    field->setFormat(format);
    const Picture plain = Picture::of(*engine);
    // Little red and much green can only come from the outline: paper has full red, and so have
    // the glyphs and their blended edges.
    EXPECT_EQ(std::count_if(plain.pixels.begin(), plain.pixels.end(),
                            [](std::uint32_t c) { return channel(c, 16) < 60 && channel(c, 8) > 200; }),
              0)
        << "taking the outline away draws the text without it";
}

}  // namespace
