/*
 * Shows a badge that follows a countdown it does not own, from the arrival of its picture to its
 * fade at the end. The object is made first and only then asks for the picture; build lays out the
 * labels and the picture once that arrives. The countdown's events drive the rest: a change
 * rewrites the time and sounds the tick, and completion cuts the link to the countdown and removes
 * the badge.
 */
#include "view/SpriteKstonePower.h"

#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/stones/KstonePower.h"
#include "view/helpers/DisplayH.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/ScreenContext.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr double kSizeFont = 60;
constexpr double kDyLabel = 64;

}  // namespace

std::function<void()> SpriteKstonePower::soundTick = [] { Ksound::Clock_Tick.play(); };

SpriteKstonePower::SpriteKstonePower(const std::shared_ptr<ScreenContext>& context, const KstonePower& kstonePower,
                                     TimeLeft& timeleft)
    : _context(context), _kstonePower(&kstonePower), _timeleft(&timeleft) {
    _listenChange = plat::ScopedListener(timeleft.events(), plat::events::kChange, [this](plat::Event&) { onSecond(); });
    _listenComplete =
        plat::ScopedListener(timeleft.events(), plat::events::kComplete, [this](plat::Event&) { onComplete(); });
}

std::shared_ptr<SpriteKstonePower> SpriteKstonePower::create(const std::shared_ptr<ScreenContext>& context,
                                                             const KstonePower& kstonePower, TimeLeft& timeleft) {
    auto badge = std::make_shared<SpriteKstonePower>(context, kstonePower, timeleft);
    // The picture may arrive after the badge is gone, so the callback holds it weakly and does
    // nothing for a lost or disposed badge or a null picture.
    std::weak_ptr<SpriteKstonePower> weak = badge;
    ImageCallback callback = [weak](std::shared_ptr<plat::Image> image) {
        auto shown = weak.lock();
        if (shown && !shown->isDisposed() && image) shown->build(image);
    };
    if (pictureSource) pictureSource(kstonePower, std::move(callback));
    else AssetBlockStones::inst().getImage(kstonePower.iasset(), AssetScale::Large, false, std::move(callback));
    return badge;
}

void SpriteKstonePower::build(const std::shared_ptr<plat::Image>& image) {
    image->setScale(0.8);
    // Read after scaling, so both labels are as wide as the picture shown: one 200 wide gives 160.
    const int dx = static_cast<int>(image->width());
    const int dy = static_cast<int>(kDyLabel / S());
    _labelPower = DisplayH::makeTextFieldScale(std::to_string(_kstonePower->multiplier) + "x", kSizeFont / S(), dx, dy,
                                               Kfont::KoriganBoldBitmap);
    _labelPower->setHAlign(plat::HAlign::Center);
    addChild(_labelPower);
    image->setY(dy);
    addChild(image);
    // The countdown may have completed before the picture came; _timeleft is then null and the
    // label reads 00:00.
    _labelTime = DisplayH::makeTextFieldScale(_timeleft ? _timeleft->getStringShort() : "00:00", kSizeFont / S(), dx,
                                              dy, Kfont::KoriganBoldBitmap);
    _labelTime->setHAlign(plat::HAlign::Center);
    _labelTime->setY(image->y() + image->height());
    addChild(_labelTime);
}

void SpriteKstonePower::onSecond() {
    // The label is missing until build has run, but the tick sounds regardless.
    if (_labelTime && _timeleft) _labelTime->setText(_timeleft->getStringShort());
    if (soundTick) soundTick();
}

void SpriteKstonePower::onComplete() {
    _listenChange.reset();
    _listenComplete.reset();
    // The badge can outlast the countdown while it fades, so the pointer is cleared and the other
    // methods test it for null.
    _timeleft = nullptr;
    // Keeps the badge alive through this method, even if leaving the parent drops the last other
    // reference.
    auto self = shared_from_this();
    const auto context = _context.lock();
    plat::Juggler* juggler = context ? context->juggler() : nullptr;
    if (!juggler) {
        removeFromParent(true);
        return;
    }
    auto fade = std::make_shared<plat::Tween>(self, 1.0);
    fade->fadeTo(0).onComplete([weak = std::weak_ptr<plat::DisplayObject>(self)] {
        if (auto badge = weak.lock()) badge->removeFromParent(true);
    });
    juggler->add(fade);
}
