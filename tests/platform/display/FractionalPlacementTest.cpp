#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

constexpr std::uint32_t kBackground = 0x000080;
constexpr std::uint32_t kRed = 0xFF0000;

// Pictures and fills laid edge to edge at places between whole pixels, as a stretched panel's
// slices are, cover every pixel row and column between them: no background shows through a seam,
// wherever the shared edge falls.
TEST(FractionalPlacement, PartsLaidEdgeToEdgeLeaveNoSeam) {
    auto created = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = 100, .pixelHeight = 100});
    ASSERT_TRUE(created) << created.error();
    auto& engine = **created;
    engine.stage().setColor(kBackground);
    auto source = plat::TextureSource::blank(8, 8);
    SDL_FillRect(source->surface(), nullptr, 0xFFFF0000u);
    source->pixelsChanged();
    const auto texture = plat::Texture::fromSource(source);

    for (const double top : {10.0, 10.3, 10.6, 10.5, 10.9}) {
        SCOPED_TRACE(top);
        engine.stage().removeChildren();
        const double dyTop = 22.5, dyMiddle = 30.25;
        auto upper = std::make_shared<plat::Image>(texture);
        upper->setPosition(10.4, top);
        upper->setWidth(20.3);
        upper->setHeight(dyTop);
        auto lower = std::make_shared<plat::Image>(texture);
        lower->setPosition(10.4, top + dyTop);
        lower->setWidth(20.3);
        lower->setHeight(dyMiddle);
        auto beside = std::make_shared<plat::Quad>(15.7, dyTop, kRed);
        beside->setPosition(10.4 + 20.3, top);
        engine.stage().addChild(upper);
        engine.stage().addChild(lower);
        engine.stage().addChild(beside);
        engine.render();
        for (int y = 12; y < static_cast<int>(top + dyTop + dyMiddle) - 1; ++y)
            EXPECT_EQ(engine.pixelAt(20, y) & 0xFFFFFF, kRed) << "row " << y;
        for (int x = 12; x < 45; ++x) EXPECT_EQ(engine.pixelAt(x, 20) & 0xFFFFFF, kRed) << "column " << x;
    }
}

}  // namespace
