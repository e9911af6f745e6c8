/*
 * Recolours the stamina bar's pictures and uses them to show the work level, read from
 * ClickHelperWork's static functions. A change of the work experience leads straight to a forced
 * refresh(), which redraws the digits and sets the fill. create() is the way to get a bar with the
 * builder's picture; the constructor alone makes one without it.
 */
#include "view/topbar/SpriteWorkerbar.h"

#include <cmath>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/worker/Kworker.h"
#include "helpers/ClickHelper.h"
#include "platform/display/Image.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/Texture.h"
#include "view/WorkerPicture.h"

namespace {

// The bar's own pink: a full tint and a little more light.
std::shared_ptr<plat::Texture> pink(const std::shared_ptr<plat::Texture>& texture) {
    // Works on a copy of the pixels, since the level bar draws from the same atlas pictures. The
    // copy keeps the texture's scale, so the layout sizes hold. Null is passed through.
    if (!texture) return texture;
    auto pixels = plat::copyPixels(*texture);
    plat::applyColorMatrix(*pixels, plat::ColorMatrix::brightness(0.13).after(plat::ColorMatrix::tint(0xFF66FF, 1)));
    return plat::Texture::fromSource(pixels, texture->scale());
}

}  // namespace

SpriteWorkerbar::SpriteWorkerbar(AssetStore& assetman) : SpriteProgbar(assetman, "Stamina_Bar", "Stamina_Bar_Fill") {
    _imageMain->setTexture(pink(_imageMain->texture()));
    _imageFillCurrent->setTexture(pink(_imageFillCurrent->texture()));
    _imageMain->setScaleX(scale);
    // The base class placed the fill for a full-width frame. The texture's width is used because
    // the image's already includes the scale: for 400 the fill starts at 0.88 * 0.3 * 400 = 105.6,
    // not 120.
    _imageFillCurrent->setX(scale * 0.3 * _imageMain->texture()->width());
    _spriteLabelLevel = std::make_shared<LevelDigits>();
    _spriteLabelLevel->setY(0.18 * _imageMain->height());
    addChild(_spriteLabelLevel);
    _listenXP = plat::ScopedListener(Kresource::ExperienceWork.events(), plat::events::kChange,
                                     [this](plat::Event&) { refresh(true); });
    refresh(true);
}

std::shared_ptr<SpriteWorkerbar> SpriteWorkerbar::create(AssetStore& assetman) {
    auto bar = std::make_shared<SpriteWorkerbar>(assetman);
    std::weak_ptr<SpriteWorkerbar> weak = bar;
    // The picture may arrive after the bar has gone or been disposed of, so the callback holds it
    // weakly and checks.
    WorkerPicture::get(Kworker::Builder, [weak](std::shared_ptr<plat::Texture> texture) {
        auto self = weak.lock();
        if (!self || !texture || self->isDisposed()) return;
        auto builder = std::make_shared<plat::Image>(texture);
        const auto& frame = self->_imageMain;
        // A quarter of the picture, less 4, overlaps the frame's end: frame 352 and picture 80
        // give x = 336 at asset scale 1. A picture taller than the frame gets a negative y and
        // sticks out equally above and below.
        builder->setPosition(frame->width() - builder->width() / 4 + 4 / AssetScale::scale(),
                             (frame->height() - builder->height()) / 2);
        self->addChild(builder);
    });
    return bar;
}

SpriteWorkerbar::~SpriteWorkerbar() = default;

void SpriteWorkerbar::setLabelLevel(double level) {
    // Scale is 1 here because the frame's width already contains the 0.88; passing it again would
    // squeeze the digits twice.
    _spriteLabelLevel->set(*_assetman, level, 0xFFFFFF, _imageMain->width(), 1);
    _levelCurrent = static_cast<int>(level);
}

void SpriteWorkerbar::refresh(bool fForce) {
    const double level = ClickHelperWork::getLevel();
    if (fForce || static_cast<int>(level) != _levelCurrent) setLabelLevel(level);
    // The fill needs the frame's scale each time, as setPercentFill() overwrites scaleX.
    setPercentFill(ClickHelperWork::getPercentNextLevel(), scale);
}

std::shared_ptr<plat::Sprite> SpriteWorkerbar::buildSpriteInfo() {
    // The callback captures nothing, so the box does not depend on the bar. At level 4 it shows
    // the experience held against what level 5 takes.
    return buildLevelInfo(LS("topbar.worker_xp"), Kresource::ExperienceWork, [] {
        const double level = ClickHelperWork::getLevel();
        return Kfont::formatInteger(Kresource::ExperienceWork.getValue(), nullptr, false, false) + " / " +
               Kfont::formatInteger(ClickHelperWork::getExpForLevel(static_cast<int>(level) + 1), nullptr, false, false);
    });
}
