/*
 * Serves one skeletal figure in two forms: a still texture, rendered off-screen and cached by
 * scale, and a container holding a live armature. Requests for either first check that the level 0
 * picture and its atlas bytes are held; if not, loadThen fetches them and calls the same method
 * again. addSkeletonAnimation builds the figure for both, with fAdd telling the live one from the
 * one to be drawn. The parsed skeleton is shared by all scales, while the atlas is parsed anew for
 * each figure.
 */
#include "assets/AssetBlockSkeleton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <SDL.h>

#include "assets/AssetScale.h"
#include "platform/armature/Armature.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace {

// The looping extra parts each stage of five levels shows, on tracks 1 to 5.
constexpr std::array<std::array<const char*, 5>, 5> kStageParts = {{
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"0. item 1", "0. item 3", nullptr, nullptr, nullptr},
    {"0. item 1", "0. item 3", "0. item 2", nullptr, nullptr},
    {"0. item 1", "0. item 3", "0. item 2", "0. item 4", nullptr},
    {"0. item 1", "0. item 3", "0. item 2", "0. item 4", "0. item 5"},
}};
// The whole figure's tint from tier 1 (levels 5 to 9) on; tier 5 and above take the last.
constexpr std::array<plat::Color, 5> kTierTints = {0xFFF700, 0xEE82EE, 0xFFC0CB, 0xDDA0DD, 0x00CCCC};
// Part i plays on track i + 1, so updateLevel neither clears nor fills track 0.
constexpr int kFirstPartTrack = 1;

// The invisible rectangle under a full sprite's figure stands here, in scale-1 pixels.
constexpr double kHitX = 200, kHitY = 100;
// The still picture's size in scale-1 pixels.
constexpr double kSnapshotWidth = 380, kSnapshotHeight = 256;

std::string bytesText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

AssetBlockSkeleton::AssetBlockSkeleton(std::string folder, std::string skin, int cAssets, const Kspecialevent* event)
    : AssetBlock(std::move(folder), cAssets, event), _skin(std::move(skin)) {
    fSkeleton = true;
}

// Picture and atlas are stored under the same name, one as a texture and one as bytes, and a
// figure needs both.
bool AssetBlockSkeleton::fFilesHeld(const AssetScale& scale) const {
    return assetman().getTexture(getStTexture(0, scale)) && assetman().getByteArray(getStTexture(0, scale));
}

// Exactly one of the two functions runs once the load answers. retry runs only when both files are
// held, so the repeated request passes its own check and cannot start a second load. The closure
// keeps this and a reference to scale, so both must outlive the load.
void AssetBlockSkeleton::loadThen(const AssetScale& scale, std::function<void()> retry, std::function<void()> failed) {
    loadTexture(0, scale, false, [this, &scale, retry = std::move(retry), failed = std::move(failed)](auto) {
        if (fFilesHeld(scale)) {
            retry();
            return;
        }
        plat::log("the figure of {} has no picture or atlas at scale {}", stfolder(), scaleNumber(scale));
        failed();
    });
}

void AssetBlockSkeleton::getImage(int, const AssetScale& scale, bool, ImageCallback callback, int) {
    // A null texture becomes the placeholder, so the caller receives an image even when the figure
    // failed.
    getTexture(0, scale, false, [callback = std::move(callback)](std::shared_ptr<plat::Texture> texture) {
        callback(std::make_shared<plat::Image>(texture ? std::move(texture) : PictureLoader::placeholderTexture()));
    });
}

void AssetBlockSkeleton::getTexture(int, const AssetScale& scale, bool, TextureCallback callback) {
    if (!fFilesHeld(scale)) {
        // Both closures need the one callback, so it sits in a shared box; only one of them runs,
        // which makes moving it out sound.
        auto shared = std::make_shared<TextureCallback>(std::move(callback));
        loadThen(
            scale, [this, &scale, shared] { getTexture(0, scale, false, std::move(*shared)); },
            [shared] { (*shared)(nullptr); });
        return;
    }
    if (!_snapshots.count(scaleNumber(scale))) drawSnapshot(scale);
    // A failed drawing stores nothing, so this lookup can still miss. The caller then gets null,
    // and the next request tries to draw again.
    const auto it = _snapshots.find(scaleNumber(scale));
    callback(it == _snapshots.end() ? nullptr : it->second);
}

// The figure as built, not yet advanced: dressed for level 0, drawn where its own transform puts it.
void AssetBlockSkeleton::drawSnapshot(const AssetScale& scale) {
    // Without a container and with fAdd false the figure gets no hit rectangle, no place on the
    // clock and no stage listeners.
    const auto figure = addSkeletonAnimation(nullptr, 0, scale, false);
    if (!figure) return;
    const double device = AssetScale::scale();
    // Rounded up so that a partial pixel at the edge is kept: with a device scale of 1.5, 380 by
    // 256 becomes 254 by 171.
    const int width = static_cast<int>(std::ceil(kSnapshotWidth / device));
    const int height = static_cast<int>(std::ceil(kSnapshotHeight / device));
    SDL_Surface* surface = plat::renderToSurface(*figure, width, height, figure->transformationMatrix());
    // Only after rendering, since the surface now holds the pixels and the figure is not used
    // again.
    figure->dispose();
    auto source = plat::TextureSource::fromSurface(surface);
    if (!source) {
        plat::log("the snapshot of {} cannot be drawn: {}", stfolder(), source.error());
        return;
    }
    _snapshots[scaleNumber(scale)] = plat::Texture::fromSource(*source);
}

void AssetBlockSkeleton::disposeTexture(int level, const AssetScale& scale, bool fOn) {
    AssetBlock::disposeTexture(level, scale, fOn);
    // Requests for any level are answered with the level 0 snapshot, so releasing another level
    // must leave it in place.
    if (level == 0) _snapshots.erase(scaleNumber(scale));
}

void AssetBlockSkeleton::removeAll() {
    AssetBlock::removeAll();
    _snapshots.clear();
    // The next figure built after this reads and parses the skeleton again.
    _data.reset();
}

void AssetBlockSkeleton::setMixData(plat::AnimationMixes& mixes) const {
    mixes.set("1. idle cycle", "2. run cycle", 0.6);
    mixes.set("2. run cycle", "1. idle cycle", 0.6);
}

// Read from the file's own bytes, bounded in depth, and kept for every figure of the set.
std::shared_ptr<const plat::ArmatureData> AssetBlockSkeleton::skeletonData() {
    // Only a successful parse is kept; after a failure each later call tries, and logs, again.
    if (_data) return _data;
    const auto bytes = assetman().getByteArray("anim");
    if (!bytes) {
        plat::log("the figure of {} has no anim.json", stfolder());
        return nullptr;
    }
    auto data = plat::ArmatureData::fromJson(bytesText(*bytes));
    if (!data) {
        plat::log("the figure of {} cannot be read: {}", stfolder(), data.error());
        return nullptr;
    }
    _data = *data;
    return _data;
}

std::shared_ptr<plat::Armature> AssetBlockSkeleton::addSkeletonAnimation(const std::shared_ptr<plat::Sprite>& container,
                                                                         int level, const AssetScale& scale, bool fAdd) {
    const auto page = assetman().getTexture(getStTexture(0, scale));
    const auto description = assetman().getByteArray(getStTexture(0, scale));
    const auto data = skeletonData();
    if (!page || !description || !data) return nullptr;
    // The atlas counts pixels of its own scale's page; the skeleton counts scale-1 pixels.
    const double s = scaleNumber(scale);
    // Wraps the held page's source in a second texture with its own scale, leaving the held
    // texture as it is. At scale number 2 that scale is 0.5, the same factor the figure gets
    // below.
    auto atlas = plat::TextureAtlas::fromText(bytesText(*description), plat::Texture::fromSource(page->sharedSource(), 1.0 / s));
    if (!atlas) {
        plat::log("the atlas of {} at scale {} cannot be read: {}", stfolder(), s, atlas.error());
        return nullptr;
    }
    plat::AnimationMixes mixes;
    setMixData(mixes);
    // A folder name containing "demon" anywhere overrides the skin given to the constructor.
    const std::string skin = stfolder().find("demon") != std::string::npos ? "diablo" : _skin;
    auto made = plat::Armature::create(data, **atlas, skin, std::move(mixes));
    if (!made) {
        plat::log("the figure of {} cannot be built: {}", stfolder(), made.error());
        return nullptr;
    }
    const std::shared_ptr<plat::Armature> figure = *made;
    figure->setName(figureName);
    if (container) container->addChild(figure);
    if (fAdd) figure->setToSetupPose();
    // s is a double, so scale number 2 gives 0.5 here; an integer division would give 0.
    figure->setScale(1 / s);
    if (fAdd) {
        // On the clock while on the stage: a scene that closes takes its figures off with it,
        // and one shown again puts them back.
        armatureClock().add(figure);
        // The figure owns its listeners, so a shared pointer captured in them would keep it alive
        // for good.
        std::weak_ptr<plat::Armature> weak = figure;
        figure->addEventListener(plat::events::kRemovedFromStage, [weak](plat::Event&) {
            if (const auto held = weak.lock()) armatureClock().remove(held.get());
        });
        figure->addEventListener(plat::events::kAddedToStage, [weak](plat::Event&) {
            const auto held = weak.lock();
            // The figure joined the clock when it was built, so its first arrival on the stage
            // must not add it twice.
            if (held && !armatureClock().contains(held.get())) armatureClock().add(held);
        });
    }
    if (container) {
        const double device = AssetScale::scale();
        // Taken from the skeleton's scale-1 size: with a device scale of 2 the rectangle is half
        // that size and stands at 100, 50. Index 0 puts it beneath the figure.
        auto hit = std::make_shared<plat::Quad>(data->width() / device, data->height() / device, plat::colors::kBlack);
        hit->setAlpha(0);
        hit->setPosition(kHitX / device, kHitY / device);
        container->addChildAt(hit, 0);
    }
    updateLevel(*figure, level);
    return figure;
}

// Level 13 gives stage 3 and tier 2: four parts on tracks 1 to 4, track 5 empty, and the tint
// 0xEE82EE. The level must not be negative, because its remainder would index outside the table.
void AssetBlockSkeleton::updateLevel(plat::Armature& figure, int level) const {
    const int stage = level % 5;
    const int tier = level / 5;
    const auto& parts = kStageParts[static_cast<std::size_t>(stage)];
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int track = kFirstPartTrack + static_cast<int>(i);
        // Cleared even when the new stage has no part here, so that parts of an earlier level do
        // not play on or queue up on a second call.
        figure.clearTrack(track);
        if (!parts[i]) continue;
        // A part that cannot be added is logged, and the remaining ones are still tried.
        if (auto added = figure.addAnimation(track, parts[i], true); !added) {
            plat::log("the figure of {} at level {}: {}", stfolder(), level, added.error());
        }
    }
    if (tier >= 1) figure.setColor(kTierTints[static_cast<std::size_t>(std::min(4, tier - 1))]);
}

void AssetBlockSkeleton::loadFinish(const std::shared_ptr<plat::Sprite>& sprite, int, const AssetScale& scale, bool) {
    // The base class is told level 0 and plain whatever was asked, matching the one picture there
    // is.
    AssetBlock::loadFinish(sprite, 0, scale, false);
}

void AssetBlockSkeleton::getFullSprite(int level, const AssetScale& scale, bool, SpriteCallback callback, int) {
    if (!fFilesHeld(scale)) {
        auto shared = std::make_shared<SpriteCallback>(std::move(callback));
        // On failure the caller gets an empty sprite, not null.
        loadThen(
            scale, [this, level, &scale, shared] { getFullSprite(level, scale, false, std::move(*shared)); },
            [shared] { (*shared)(std::make_shared<plat::Sprite>()); });
        return;
    }
    auto container = std::make_shared<plat::Sprite>();
    setCurrentFullSprite(container);
    loadFinish(container, 0, scale, false);
    // The result is not checked: if the figure cannot be built, the callback still receives the
    // container, just without it.
    addSkeletonAnimation(container, level, scale, true);
    callback(container);
}
