/*
 * Gives a bottom-bar button its picture, badge and touch area, and turns a tap into a call of the
 * click function it was given. skinOf picks the picture for the base class, and the constructor
 * body then fits its size. The buttons of a bar share one row, held by reference: a tap schedules
 * a call that makes the whole row touchable again. Timers and fades go through juggler(), which is
 * null once the context is gone.
 */
#include "view/bottombar/ButtonBottom.h"

#include <algorithm>
#include <utility>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "view/ScreenContext.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/bottombar/SpriteNotify.h"

namespace {

// A replacement object wins over the option's own texture, that wins over its atlas name, and
// "Button_Cities" stands in when there is none. For the Cart the texture is written into the
// shared option, where the constructor and the bar's build read it to choose the scale.
std::shared_ptr<plat::DisplayObject> skinOf(AssetStore& assetmanMenu, Koptionbottom& option) {
    if (&option == &Koptionbottom::Cart) option.texture = assetmanMenu.getTexture("Button_Cart");
    if (option.dobDefault) return option.dobDefault;
    auto texture = option.texture;
    if (!texture && option.sttexture) texture = DisplayH::menuTexture(*option.sttexture);
    if (!texture) texture = DisplayH::menuTexture("Button_Cities");
    return std::make_shared<plat::Image>(texture);
}

}  // namespace

ButtonBottom::ButtonBottom(const std::shared_ptr<ScreenContext>& context, AssetStore& assetmanMenu,
                           Koptionbottom& koptionBottom, std::function<void(Koptionbottom&)> functionClick,
                           const Row& rgbuttonbottom)
    : plat::Button(skinOf(assetmanMenu, koptionBottom)),
      _context(context),
      _koptionBottom(koptionBottom),
      _functionClick(std::move(functionClick)),
      _rgbuttonbottom(rgbuttonbottom) {
    setName(koptionBottom.stname);
    // At an asset scale of 1, a picture 240 high gets 180 / 240 = 0.75. showNotify then gives its
    // badge 0.6 / 0.75 = 0.8, which comes out at 0.6 on the scaled button. A height of 0 would
    // divide by zero.
    if (koptionBottom.texture && !koptionBottom.dobDefault && height() > 0) {
        _scaleFit = 180 / AssetScale::scale() / height();
        setScale(_scaleFit);
    }
    addEventListener(plat::events::kTriggered, [this](plat::Event&) { onTriggered(); });
}

ButtonBottom* ButtonBottom::getFromOption(const Koptionbottom& koptionbottom, const Row& rgbuttonbottom) {
    const auto it = std::find_if(rgbuttonbottom.begin(), rgbuttonbottom.end(),
                                 [&](const auto& button) { return &button->koptionBottom() == &koptionbottom; });
    return it != rgbuttonbottom.end() ? it->get() : nullptr;
}

void ButtonBottom::showNotify(int c) {
    if (_spriteNotify) {
        if (auto* count = dynamic_cast<SpriteNotify*>(_spriteNotify.get()); count && count->cNotify() != c) {
            count->setLabel(c);
            count->setCNotify(c);
        }
        return;
    }
    _fNotifyCount = c != -1;
    _spriteNotify = _fNotifyCount ? std::make_shared<SpriteNotify>(c) : SpriteNotify::buildSpriteGeneric();
    // As large on every button, whatever its picture's size.
    _spriteNotify->setScale(0.6 / _scaleFit);
    // In the button's own space: at 66 % of its width, a third of the badge above its top.
    _spriteNotify->setPosition(0.66 * width() / scaleX(), -_spriteNotify->height() / 3);
    addChild(_spriteNotify);
}

void ButtonBottom::removeNotify() {
    if (_spriteNotify) _spriteNotify->removeFromParent(true);
    _spriteNotify.reset();
}

bool ButtonBottom::fLinkedClass(const MenuClass& classMenu) const {
    return _koptionBottom.classMenu && *_koptionBottom.classMenu == classMenu;
}

void ButtonBottom::disable() {
    setTouchable(false);
    setAlpha(0.2);
}

void ButtonBottom::enable() {
    setTouchable(true);
    plat::Juggler* frames = juggler();
    if (!frames) return setAlpha(1);
    frames->tween(shared_from_this(), 0.5, {{plat::TweenProperty::Alpha, 1}});
}

plat::Juggler* ButtonBottom::juggler() const {
    const auto context = _context.lock();
    return context ? context->juggler() : nullptr;
}

// The spacing is in the parent's units and is divided by the scale to match the bounds: 30 at a
// scale of 1.2 gives 25 on each side. The lower limit on the scale prevents a division by zero.
plat::DisplayObject* ButtonBottom::hitTest(plat::Point local) {
    if (!isHitTestable()) return nullptr;
    const plat::Rect bounds = getBounds(this);
    const double dx = _dxSpacing / std::max(scaleX(), 1e-9), dy = bounds.height / 9;
    const plat::Rect area{bounds.x - dx, bounds.y - dy, bounds.width + 2 * dx, bounds.height + 2 * dy};
    return area.contains(local) ? this : nullptr;
}

void ButtonBottom::onTriggered() {
    // The Cart's "!" stays until the free gem is collected; a count badge stays with its count.
    if (_spriteNotify && !_fNotifyCount && &_koptionBottom != &Koptionbottom::Cart) removeNotify();
    setTouchable(false);
    if (plat::Juggler* frames = juggler()) {
        // The call gets the address of the row and not a copy, so it reaches the buttons the bar
        // has when the second is over.
        const Row* row = &_rgbuttonbottom;
        frames->delayCall(1.0, [row] {
                  for (const auto& button : *row) button->setTouchable(true);
              })->setOwner(shared_from_this());
    }
    // Comes last, because the click function may take the bar down; nothing here uses the button
    // afterwards.
    if (_functionClick) _functionClick(_koptionBottom);
}
