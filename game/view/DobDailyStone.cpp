/*
 * Builds a daily stone from one loaded picture: create() asks for the picture, and the answer goes
 * to setPicture(), which adds a glowing copy and then a recoloured one as children. Both effects
 * follow one progress value p taken from the level.
 */
#include "view/DobDailyStone.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "data/daily/DailyReward.h"
#include "platform/display/Image.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {
// The majestic stamina stone's place in the stone pictures.
constexpr int kiassetStone = 7;
constexpr plat::Color kColorGlow = 0xFFFF00;
}  // namespace

std::shared_ptr<DobDailyStone> DobDailyStone::create(int level) {
    auto dob = std::make_shared<DobDailyStone>(level);
    std::weak_ptr<DobDailyStone> weak = dob;
    // Holds only a weak pointer, so a pending load does not keep the stone alive.
    AssetBlockStones::inst().getImage(kiassetStone, AssetScale::Large, false, [weak](std::shared_ptr<plat::Image> image) {
        auto shown = weak.lock();
        if (!shown || shown->isDisposed() || !image || !image->texture()) return;
        shown->setPicture(*image->texture());
    });
    return dob;
}

void DobDailyStone::setPicture(const plat::Texture& stone) {
    // 0 at level 1, 1 at level 7.
    const double p = std::clamp((_level - 1) / double(DailyReward::levelMax - 1), 0.0, 1.0);
    const double scale = stone.scale();

    // The blur is 10 p stage units at full size, in the picture's own pixels.
    const int radius = static_cast<int>(std::lround(10 * p / AssetScale::scale() * scale));
    // Fewer passes as the level rises: p = 0 rounds 3.3 to 3, p = 0.5 rounds 1.8 to 2, and p = 1
    // rounds 0.3 to 0, which max lifts to 1.
    const int passes = std::max(1, static_cast<int>(std::lround(3 * (1 - p) + 0.3)));
    const plat::GlowResult glow = plat::applyGlow(*plat::copyPixels(stone), kColorGlow, 0.5 + 0.5 * p, radius, passes);
    auto below = std::make_shared<plat::Image>(plat::Texture::fromSource(glow.source, scale));
    // Shifts the glow left and up by its padding, turned from pixels into stage units, so that it
    // lines up with the stone above it.
    below->setX(-glow.pad / scale);
    below->setY(-glow.pad / scale);
    addChild(below);

    // Works on a second copy because applyColorMatrix changes the pixels it is given.
    auto pixels = plat::copyPixels(stone);
    plat::applyColorMatrix(*pixels, plat::ColorMatrix::saturation(p));
    addChild(std::make_shared<plat::Image>(plat::Texture::fromSource(pixels, scale)));
}
