/*
 * Shows one level of a picture set as something to tap, optionally with a used-up share cut away.
 * load subscribes to touches and fetches the pictures, the empty one before the full one;
 * addPicture then centres the pivot and keeps the untouched texture. From that texture erase
 * builds a fresh cut version whenever it is called, so the owner must call it again when the share
 * changes. A finished touch runs onTap, which gives sound and growth before the owner's callback.
 */
#include "view/backscreen/SpriteClickable.h"

#include <algorithm>
#include <cmath>

#include "app/MainUITester.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Juggler.h"
#include "platform/input/Touch.h"

SpriteClickable::SpriteClickable(AssetBlock& assetblock, int level, Ksound* ksound, Callback functionOnTouch,
                                 bool fExpandOnClick, int levelEmpty)
    : _assetblock(&assetblock),
      _level(level),
      _levelEmpty(levelEmpty),
      _ksound(ksound),
      _functionOnTouch(std::move(functionOnTouch)),
      _fExpandOnClick(fExpandOnClick) {}

void SpriteClickable::load(LoadCallback functionOnLoad) {
    std::weak_ptr<SpriteClickable> weakSelf = std::static_pointer_cast<SpriteClickable>(shared_from_this());
    _subTouch = plat::ScopedListener(*this, plat::events::kTouch, [weakSelf](plat::Event& e) {
        auto self = weakSelf.lock();
        const auto& touch = static_cast<plat::TouchEvent&>(e);
        if (self && touch.getTouch(*self, plat::TouchPhase::Ended)) self->onTap();
    });
    auto finish = [weakSelf, functionOnLoad = std::move(functionOnLoad)](std::shared_ptr<plat::DisplayObject> full) {
        auto self = weakSelf.lock();
        if (!self || self->isDisposed()) return;
        self->addPicture(std::move(full));
        if (functionOnLoad) functionOnLoad(*self);
    };
    if (_levelEmpty < 0) {
        getPicture(_level, std::move(finish));
        return;
    }
    // The empty picture goes in first, beneath the full one, which is erased over it.
    getPicture(_levelEmpty, [weakSelf, finish = std::move(finish)](std::shared_ptr<plat::DisplayObject> empty) mutable {
        auto self = weakSelf.lock();
        if (!self || self->isDisposed()) return;
        self->addChild(std::move(empty));
        self->getPicture(self->_level, std::move(finish));
    });
}

void SpriteClickable::getPicture(int level, PictureCallback callback) {
    if (pictureSource) pictureSource(*_assetblock, level, std::move(callback));
    else _assetblock->getImage(level, AssetScale::Large, false, std::move(callback));
}

void SpriteClickable::addPicture(std::shared_ptr<plat::DisplayObject> picture) {
    setPivot(picture->width() / 2, picture->height() / 2);
    _imageFull = std::dynamic_pointer_cast<plat::Image>(picture);
    if (_imageFull) _textureFull = _imageFull->texture();
    addChild(std::move(picture));
    // The share function may have been set before the picture arrived, when erase had nothing to
    // work on.
    erase();
}

void SpriteClickable::setFunctionPercentEmpty(std::function<double()> functionPercentEmpty, double percentDxEmpty) {
    _functionPercentEmpty = std::move(functionPercentEmpty);
    _percentDxEmpty = percentDxEmpty;
    erase();
}

// Cuts from _textureFull and not from the texture shown, so cuts do not add up and the share can
// shrink again. For a width of 200, a share of 0.25 and percentDxEmpty 0.2, dxErased is 0.25 * 200
// * 0.8 = 40, which clears x from 160 to 200; a share of 1 still leaves the left 40. Each cut
// copies all pixels, so it is too costly to run per frame.
void SpriteClickable::erase() {
    if (!_functionPercentEmpty || !_imageFull || !_textureFull) return;
    double p = _functionPercentEmpty();
    // An empty pool can give 0/0. Comparisons with NaN are false, so clamp would let it through.
    if (std::isnan(p)) p = 1;
    p = std::clamp(p, 0.0, 1.0);
    if (p == 0) {
        _imageFull->setTexture(_textureFull);
        return;
    }
    // Erased on the CPU: the software renderer has no erase blend, and both must look alike.
    auto source = plat::copyPixels(*_textureFull);
    const double width = source->pixelWidth(), height = source->pixelHeight();
    const double dxErased = p * width * (1 - _percentDxEmpty);
    plat::eraseRect(source->surface(), width - dxErased, 0, dxErased, height);
    _imageFull->setTexture(plat::Texture::fromSource(std::move(source), _textureFull->scale()));
}

void SpriteClickable::cleanup(bool fDisposeAssets) {
    _subTouch.reset();
    if (!fDisposeAssets) return;
    // The pictures shown keep their own textures while the scene fades out.
    _assetblock->disposeTexture(_level, AssetScale::Large);
    if (_levelEmpty >= 0) _assetblock->disposeTexture(_levelEmpty, AssetScale::Large);
}

// grow plays the sound itself, so the other branch plays it only for pictures that do not grow,
// and it is heard once per tap.
void SpriteClickable::onTap() {
    if (_fExpandOnClick) grow();
    else if (_ksound) _ksound->play();
    if (_functionOnTouch) _functionOnTouch();
}

void SpriteClickable::grow() {
    if (_ksound) _ksound->play();
    // Multiplies and later divides instead of setting fixed values, which keeps the scale the
    // scene gave and survives overlapping taps: 1 goes to 1.05, then 1.1025, and the two delayed
    // calls bring it back to 1.
    setScaleX(scaleX() * scaleGrow);
    setScaleY(scaleY() * scaleGrow);
    if (!MainUITester::engine) return;
    std::weak_ptr<plat::DisplayObject> weakSelf = shared_from_this();
    MainUITester::engine->juggler().delayCall(secondsGrow, [weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->setScaleX(self->scaleX() / scaleGrow);
            self->setScaleY(self->scaleY() / scaleGrow);
        }
    });
}
