#include "view/building_ui/SpriteBuildingIncomplete.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetBlock.h"
#include "data/NewGamePlus.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/ship/Kship.h"
#include "data/worker/Kworker.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "view/menu/BuildablePictures.h"

namespace {

constexpr double alphaSilhouette = 0.4;

void requestImage(const Kbuildable& kbuildable, int level, const AssetScale& scale,
                  std::function<void(std::shared_ptr<plat::Image>)> deliver) {
    if (BuildablePictures::imageSource)
        BuildablePictures::imageSource(kbuildable, level, std::move(deliver));
    else
        BuildablePictures::assetblock(kbuildable).getImage(level, scale, false, std::move(deliver));
}

plat::Color colorPlus(const Building& building) { return NewGamePlus::getColorPlus(std::max(0, building.iPlus())); }

// The finished picture below a band of that height at its top, cut at a whole pixel and standing
// where it stands in the whole picture: a part of the same pixels, so nothing is drawn on the CPU
// and every picture of the same look shares them.
std::shared_ptr<plat::Texture> belowBand(const std::shared_ptr<plat::Texture>& full, double dyBand) {
    const plat::Rect& region = full->region();
    const plat::Rect frame = full->frame().value_or(plat::Rect{0, 0, region.width, region.height});
    // The band is measured from the top of the frame, which a trimmed picture's region lies below.
    const double cut =
        std::clamp(std::round((dyBand + frame.y) * full->scale()) / full->scale(), 0.0, region.height);
    auto part = plat::Texture::subTexture(full, {0, cut, region.width, region.height - cut},
                                          plat::Rect{frame.x, frame.y - cut, frame.width, frame.height});
    part->setPivot(full->pivot());
    return part;
}

}  // namespace

std::shared_ptr<SpriteBuildingIncomplete> SpriteBuildingIncomplete::create(Building& building, const AssetScale& scale,
                                                                           Callback callback) {
    auto sprite = std::make_shared<SpriteBuildingIncomplete>(building);
    sprite->build(scale, std::move(callback));
    return sprite;
}

SpriteBuildingIncomplete::SpriteBuildingIncomplete(Building& building) : _building(&building) {}

SpriteBuildingIncomplete::~SpriteBuildingIncomplete() = default;

void SpriteBuildingIncomplete::build(const AssetScale& scale, Callback callback) {
    // The picture holds itself until its texture arrives: callers keep it only from their callback.
    auto self = std::static_pointer_cast<SpriteBuildingIncomplete>(shared_from_this());
    const Kbuildable& kbuildable = _building->getKbuildable();
    const int level = _building->ibuildPhaseDisplay();
    const AssetScale* pscale = &scale;
    requestImage(kbuildable, level, scale, [self, pscale, &kbuildable, level, callback](std::shared_ptr<plat::Image> image) {
        if (self->_fDisposed || !image || !image->texture()) return;
        self->_textureFull = image->texture();
        if (self->_building->fPhaseFinished()) {
            image->setColor(colorPlus(*self->_building));
            self->_imageRevealed = image;
            self->addChild(image);
            if (callback) callback(*self);
            return;
        }
        // A ship being upgraded grows out of the level it has; anything else out of its shadow.
        if (dynamic_cast<const Kship*>(&kbuildable) && level > 0) {
            requestImage(kbuildable, level - 1, *pscale, [self, callback](std::shared_ptr<plat::Image> previous) {
                if (!self->_fDisposed) self->layOut(std::move(previous), callback);
            });
            return;
        }
        auto silhouette = std::make_shared<plat::Image>(self->_textureFull);
        silhouette->setColor(0x000000);
        silhouette->setAlpha(alphaSilhouette);
        self->layOut(std::move(silhouette), callback);
    });
}

void SpriteBuildingIncomplete::layOut(std::shared_ptr<plat::Image> base, Callback callback) {
    _imageBase = std::move(base);
    if (_imageBase) addChild(_imageBase);
    draw();
    _listenWorker = plat::ScopedListener(_building->events(), Kworker::EVENT_CHANGE, [this](plat::Event&) { update(); });
    if (callback) callback(*this);
}

void SpriteBuildingIncomplete::update() {
    const double progress = std::clamp(_building->getPercentComplete(), 0.0, 1.0);
    // Less than a unit is not worth drawing the picture again.
    if (std::abs(_textureFull->height() * (1 - progress) - _dyErased) < 1) return;
    draw();
}

void SpriteBuildingIncomplete::draw() {
    const double progress = std::clamp(_building->getPercentComplete(), 0.0, 1.0);
    _dyErased = _textureFull->height() * (1 - progress);
    auto texture = belowBand(_textureFull, _dyErased);
    if (_imageRevealed) {
        _imageRevealed->setTexture(texture);
        return;
    }
    _imageRevealed = std::make_shared<plat::Image>(texture);
    _imageRevealed->setColor(colorPlus(*_building));
    addChild(_imageRevealed);
}

void SpriteBuildingIncomplete::dispose() {
    if (parent() || _fDisposed) return;
    _fDisposed = true;
    _listenWorker.reset();
    plat::Sprite::dispose();
}
