#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

constexpr std::uint32_t kSolidBackground = 0x000080;

// A picture with every pixel solid is drawn without blending, and still draws as blending would
// have: covering what lies under it at full strength, letting it through when faded. One pixel
// that lets light through, in the region drawn, makes it blend; a change of the pixels is seen.
TEST(SolidPicture, DrawsAsBlendingWouldAndIsLookedAtAgainWhenItsPixelsChange) {
    auto created = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = 100, .pixelHeight = 100});
    ASSERT_TRUE(created) << created.error();
    auto& engine = **created;
    engine.stage().setColor(kSolidBackground);
    auto source = plat::TextureSource::blank(40, 20);
    SDL_FillRect(source->surface(), nullptr, 0xFFFF0000u);
    SDL_Rect corner{39, 19, 1, 1};
    SDL_FillRect(source->surface(), &corner, 0x00000000u);
    source->pixelsChanged();
    auto whole = plat::Texture::fromSource(source);
    auto left = plat::Texture::subTexture(whole, plat::Rect{0, 0, 20, 20});
    EXPECT_FALSE(whole->opaque()) << "its corner lets light through";
    EXPECT_TRUE(left->opaque()) << "the left half is solid";

    auto image = std::make_shared<plat::Image>(left);
    image->setPosition(10, 10);
    engine.stage().addChild(image);
    engine.render();
    EXPECT_EQ(engine.pixelAt(15, 15) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(engine.pixelAt(5, 5) & 0xFFFFFF, kSolidBackground) << "nothing outside it";

    image->setAlpha(0.5);
    engine.render();
    const std::uint32_t faded = engine.pixelAt(15, 15);
    EXPECT_NEAR(static_cast<int>((faded >> 16) & 0xFF), 128, 2) << "faded, it blends";
    EXPECT_NEAR(static_cast<int>(faded & 0xFF), 64, 2);

    SDL_Rect hole{5, 5, 1, 1};
    SDL_FillRect(source->surface(), &hole, 0x00000000u);
    source->pixelsChanged();
    EXPECT_FALSE(left->opaque()) << "looked at again after the change";
    image->setAlpha(1);
    engine.render();
    EXPECT_EQ(engine.pixelAt(15, 15) & 0xFFFFFF, kSolidBackground) << "the new hole shows what is under it";
    EXPECT_EQ(engine.pixelAt(20, 20) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
