#include "view/building_ui/ErasedPictures.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/display/SurfaceDraw.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

constexpr double kStepsPerPixel = 256;

struct Look {
    std::weak_ptr<plat::Texture> full;
    std::shared_ptr<plat::Texture> erased;
};

// By the finished picture and the erased band in 256ths of a pixel.
using Key = std::pair<const plat::Texture*, long>;

std::map<Key, Look>& looks() {
    static std::map<Key, Look> kept;
    return kept;
}

std::shared_ptr<plat::Texture> draw(const plat::Texture& full, long steps) {
    auto source = plat::copyPixels(full);
    plat::eraseRect(source->surface(), 0, 0, source->pixelWidth(), steps / kStepsPerPixel);
    source->pixelsChanged();
    return plat::Texture::fromSource(std::move(source), full.scale());
}

// Looks whose picture is gone, and those of this picture that nothing shows.
void dropUnused(const plat::Texture* full) {
    auto& kept = looks();
    for (auto it = kept.begin(); it != kept.end();) {
        const bool fGone = it->second.full.expired();
        const bool fUnshown = it->first.first == full && it->second.erased.use_count() == 1;
        it = fGone || fUnshown ? kept.erase(it) : std::next(it);
    }
}

}  // namespace

namespace ErasedPictures {

std::shared_ptr<plat::Texture> get(const std::shared_ptr<plat::Texture>& full, double dyErased) {
    const long steps = std::lround(dyErased * full->scale() * kStepsPerPixel);
    const Key key{full.get(), steps};
    auto& kept = looks();
    // A picture made where a gone one stood has the same address: its look is not the old one.
    if (auto it = kept.find(key); it != kept.end() && it->second.full.lock() == full) return it->second.erased;
    dropUnused(full.get());
    auto erased = draw(*full, steps);
    kept[key] = Look{full, erased};
    return erased;
}

std::size_t count() { return looks().size(); }

}  // namespace ErasedPictures
