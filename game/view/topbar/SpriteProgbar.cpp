/*
 * Shows a fraction by stretching a fill picture behind a frame, and on a tap puts a short-lived
 * info box on the stage. openInfo() gets the box from the virtual buildSpriteInfo(), so a derived
 * bar supplies just the content and leaves placing, fading and removal to this class. _spriteInfo
 * also serves as the guard against a second box, until the end of the fade-out clears it.
 */
#include "view/topbar/SpriteProgbar.h"

#include <algorithm>
#include <cmath>

#include "app/MainUITester.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "view/topbar/SpriteTopbar.h"

SpriteProgbar::SpriteProgbar(AssetStore& assetman, const std::string& sttextureMain, const std::string& sttextureFill,
                             bool fAddTouch, plat::Color color)
    : _assetman(&assetman) {
    _imageMain = std::make_shared<plat::Image>(SpriteTopbar::texture(assetman, sttextureMain));
    addChild(_imageMain);
    _imageFillCurrent = std::make_shared<plat::Image>(SpriteTopbar::texture(assetman, sttextureFill));
    _imageFillCurrent->setColor(color);
    _imageFillCurrent->setScaleX(1.02);
    _imageFillCurrent->setScaleY(0.92);
    _imageFillCurrent->setPosition(0.3 * _imageMain->width(), 0.25 * _imageMain->height());
    addChildAt(_imageFillCurrent, 0);
    if (!fAddTouch) return;
    _listenTouch = plat::ScopedListener(*this, plat::events::kTouch, [this](plat::Event& event) {
        if (static_cast<plat::TouchEvent&>(event).getTouch(*this, plat::TouchPhase::Ended)) openInfo();
    });
}

SpriteProgbar::~SpriteProgbar() = default;

// percent is a fraction, not a number up to 100. The stored fraction leaves out scale, which only
// fits the fill to a narrowed frame: 0.5 at scale 0.88 gives a scaleX of 1.02 * 0.5 * 0.88 =
// 0.4488.
void SpriteProgbar::setPercentFill(double percent, double scale) {
    _fraction = std::clamp(percent, 0.0, 1.0);
    _imageFillCurrent->setScaleX(1.02 * _fraction * scale);
}

// The new frame takes over the old one's position and child index, so it stays in front of the
// fill, but not its colour or scale. A pointer taken from imageMain() earlier refers to the
// removed picture. A region 200 wide is cut from 60 on, leaving 140.
void SpriteProgbar::shortenFrame() {
    const auto& texture = _imageMain->texture();
    const plat::Rect region = texture->region();
    auto shortened = plat::Texture::subTexture(texture, {0.3 * region.width, 0, 0.7 * region.width, region.height});
    auto frame = std::make_shared<plat::Image>(shortened);
    frame->setPosition(_imageMain->x(), _imageMain->y());
    const int index = getChildIndex(_imageMain.get());
    _imageMain->removeFromParent(true);
    _imageMain = frame;
    addChildAt(_imageMain, index);
}

// The icon needs its final size beforehand. With the frame at x = 60, asset scale 1 and an icon 50
// wide, x is 14 and its right edge 64.
void SpriteProgbar::addIconAtLeft(const std::shared_ptr<plat::DisplayObject>& icon) {
    icon->setX(_imageMain->x() + 4 / AssetScale::scale() - icon->width());
    addChild(icon);
}

std::shared_ptr<plat::Sprite> SpriteProgbar::buildSpriteInfo() { return std::make_shared<plat::Sprite>(); }

void SpriteProgbar::openInfo() {
    plat::Stage* stage = this->stage();
    if (_spriteInfo || !stage) return;
    auto info = buildSpriteInfo();
    // Taps go through the box to whatever lies under it.
    info->setTouchable(false);
    info->setAlpha(0);
    info->setName("bar_info");
    // The box hangs on the stage and not on the bar, so it inherits neither position nor scale
    // from it. The scale is set before the position because the upright case subtracts the scaled
    // size.
    const plat::Point origin = localToGlobal({0, 0});
    info->setScaleX(MainUITester::scaleX);
    info->setScaleY(MainUITester::scaleY);
    // An upright bar (the events' level bars) opens its box up and to the left of its origin.
    if (std::abs(rotation()) > 1e-9) info->setPosition(origin.x - info->width(), origin.y - info->height());
    else info->setPosition(origin.x, origin.y + height() + 10 / AssetScale::scale());
    stage->addChild(info);
    _spriteInfo = info;
    plat::Juggler* juggler = AssetHost::juggler();
    if (!juggler) return;
    auto fadeIn = std::make_shared<plat::Tween>(info, secondsFade);
    fadeIn->fadeTo(1);
    juggler->add(fadeIn);
    std::weak_ptr<SpriteProgbar> weak = std::static_pointer_cast<SpriteProgbar>(shared_from_this());
    // Both tweens start now, this one after its delay, so the box is gone 3.5 s after the tap. The
    // box is held strongly and the bar weakly: the box is removed even if the bar has gone.
    auto fadeOut = std::make_shared<plat::Tween>(info, secondsFade);
    fadeOut->setDelay(secondsInfoShown).fadeTo(0).onComplete([weak, info] {
        info->removeFromParent(true);
        if (auto self = weak.lock()) self->_spriteInfo.reset();
    });
    juggler->add(fadeOut);
}
