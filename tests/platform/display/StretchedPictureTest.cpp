#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

constexpr int kStage = 100;

// A picture of 7 x 5 pixels, each of its own colour, the right half letting light through.
std::shared_ptr<plat::TextureSource> patternedPicture() {
    auto source = plat::TextureSource::blank(7, 5);
    auto* pixels = static_cast<std::uint32_t*>(source->surface()->pixels);
    const int pitch = source->surface()->pitch / 4;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            pixels[y * pitch + x] = (x < 4 ? 0xFF000000u : 0x80000000u) | static_cast<std::uint32_t>(x * 36 << 16 | y * 60 << 8 | 0x40);
    source->pixelsChanged();
    return source;
}

std::vector<std::uint32_t> stretchedFrame(plat::Engine& engine) {
    engine.render();
    std::vector<std::uint32_t> shown;
    for (int y = 0; y < kStage; ++y)
        for (int x = 0; x < kStage; ++x) shown.push_back(engine.pixelAt(x, y));
    return shown;
}

// The software renderer stretches a picture drawn at the same size again and again once, into a
// copy it then draws unstretched: every frame shows the same pixels, solid, blended, tinted and
// faded, a region of a larger picture as a whole one, but for the last bit of a colour, which the
// renderer's unstretched blend rounds its own way. (A pixel picked one off would differ by far more.)
TEST(StretchedPicture, DrawsTheSamePixelsEveryFrameOnceItsStretchedCopyIsUsed) {
    auto created = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = kStage, .pixelHeight = kStage});
    ASSERT_TRUE(created) << created.error();
    auto& engine = **created;
    engine.stage().setColor(0x205080);
    auto source = patternedPicture();
    auto whole = plat::Texture::fromSource(source);
    struct Placed {
        std::shared_ptr<plat::Texture> texture;
        double x, y, scaleX, scaleY, alpha;
        plat::Color tint;
    };
    const Placed placed[] = {
        {whole, 2.3, 1.6, 5.3, 7.1, 1, 0xFFFFFF},
        {plat::Texture::subTexture(whole, plat::Rect{1, 1, 5, 3}), 45.5, 3, 9.4, 4.2, 1, 0xFFFFFF},
        {whole, 10, 50, 11.7, 3.3, 0.6, 0xFF8040},
        {plat::Texture::subTexture(whole, plat::Rect{0, 0, 4, 5}), 60, 60, 3.5, 6.5, 1, 0xFFFFFF},
        // Cut by the edges of the stage.
        {whole, -13.2, 70.4, 6.1, 9.3, 1, 0xFFFFFF},
        {plat::Texture::subTexture(whole, plat::Rect{0, 0, 4, 5}), 85.3, -7.7, 5.2, 4.9, 1, 0xFFFFFF},
    };
    for (const Placed& p : placed) {
        auto image = std::make_shared<plat::Image>(p.texture);
        image->setPosition(p.x, p.y);
        image->setScaleX(p.scaleX);
        image->setScaleY(p.scaleY);
        image->setAlpha(p.alpha);
        image->setColor(p.tint);
        engine.stage().addChild(image);
    }
    const auto first = stretchedFrame(engine);
    for (int i = 2; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto shown = stretchedFrame(engine);
        int differenceMax = 0;
        for (std::size_t p = 0; p < shown.size(); ++p)
            for (int shift : {0, 8, 16})
                differenceMax = std::max(differenceMax, std::abs(static_cast<int>((shown[p] >> shift) & 0xFF) -
                                                                 static_cast<int>((first[p] >> shift) & 0xFF)));
        EXPECT_LE(differenceMax, 1);
    }
}

TEST(StretchedPicture, ACopyIsMadeTheSecondTimeASizeIsAskedForAndKeptUntilThePixelsChange) {
    auto source = patternedPicture();
    EXPECT_EQ(source->stretched(0, 0, 7, 5, 14, 15, false), nullptr) << "a size asked for once may be a tween's";
    const auto copy = source->stretched(0, 0, 7, 5, 14, 15, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->pixelWidth(), 14);
    EXPECT_EQ(copy->pixelHeight(), 15);
    EXPECT_EQ(source->stretched(0, 0, 7, 5, 14, 15, false), copy) << "made once";
    // The nearest pixel of each: pixel (5, 4) of the copy is pixel (2, 1) of the picture.
    const auto at = [](const plat::TextureSource& s, int x, int y) {
        return static_cast<const std::uint32_t*>(s.surface()->pixels)[y * s.surface()->pitch / 4 + x];
    };
    EXPECT_EQ(at(*copy, 5, 4), at(*source, 2, 1));
    EXPECT_EQ(at(*copy, 13, 14), at(*source, 6, 4)) << "alpha kept";
    EXPECT_EQ(source->stretched(1, 1, 5, 3, 14, 15, false), nullptr) << "another region is another copy";
    EXPECT_EQ(source->stretched(0, 0, 7, 5, 14, 15, true), nullptr) << "and the pick of a solid picture another";

    source->pixelsChanged();
    EXPECT_EQ(source->stretched(0, 0, 7, 5, 14, 15, false), nullptr) << "the pixels changed: the copy is gone";
    EXPECT_NE(source->stretched(0, 0, 7, 5, 14, 15, false), nullptr);
}

}  // namespace
