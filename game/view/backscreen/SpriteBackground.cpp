#include "view/backscreen/SpriteBackground.h"

#include "data/Settings.h"
#include "helpers/AutoClicker.h"
#include "helpers/StageHelper.h"
#include "view/backscreen/KspriteBackground.h"

SpriteBackground::SpriteBackground(KspriteBackground& kspriteBackground, PopupFunction functionPopup, double dy)
    : _kspriteBackground(&kspriteBackground), _functionPopup(std::move(functionPopup)), _dy(dy) {}

void SpriteBackground::start() {
    _cLoadPending = 1 + cLoadExtra();
    std::weak_ptr<SpriteBackground> weakSelf = std::static_pointer_cast<SpriteBackground>(shared_from_this());
    // The newest screen takes the auto clicker over, even before it is shown.
    AutoClicker::addListener([weakSelf](bool fAuto) {
        if (auto self = weakSelf.lock()) self->doAction(fAuto);
    });
    auto arrive = [weakSelf](std::shared_ptr<plat::Sprite> background) {
        auto self = weakSelf.lock();
        if (!self || self->isDisposed()) return;
        if (background) self->addChildAt(std::move(background), 0);
        self->_fBackgroundComplete = true;
        self->removeLoadFlag();
        self->dispatchEventWith("complete");
    };
    if (backgroundSource) backgroundSource(*_kspriteBackground, std::move(arrive));
    else _kspriteBackground->buildSprite(std::move(arrive));
    buildPictures();
    current = weakSelf;
}

void SpriteBackground::doAction(bool fAuto) {
    if (Settings::inst().fAutoClicker && !fAuto && !AutoClicker::fActivated()) AutoClicker::activate();
}

void SpriteBackground::cleanup(bool, bool) {}

void SpriteBackground::addBuildingSprite(const std::shared_ptr<plat::DisplayObject>& spriteDone) {
    spriteDone->setX(StageHelper::stageWidth() / 2 - spriteDone->width() / 2);
    spriteDone->setY(StageHelper::stageHeight() * 0.83 - spriteDone->height() + _dy);
    addChild(spriteDone);
    removeLoadFlag();
}

void SpriteBackground::removeLoadFlag() {
    if (_cLoadPending > 0) --_cLoadPending;
}
