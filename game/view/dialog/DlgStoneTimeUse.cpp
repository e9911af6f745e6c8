/*
 * Stages the charging of a time stone on top of `DlgCharging`, which receives the timing and the
 * final callback. The constructor requests the layered picture; `onPictureReady` then schedules
 * the speed-ups, the falling layers, the burst and the stone's own sound. The animation speed
 * lives in the shared `AssetBlockStones`, so `onClosed` has to undo it there.
 */
#include "view/dialog/DlgStoneTimeUse.h"

#include <numbers>

#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/stones/KstoneTime.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"
#include "view/effects/ImageExplode.h"

namespace {

double S() { return AssetScale::scale(); }

double between(double low, double high) { return low + (high - low) * plat::CosmeticRandom::unit(); }

// Spreads the gems over 3 seconds whatever their number: a cost of 10 sends one each 0.3 s. The
// cost is a divisor, so it must not be zero.
DlgCharging::Timing timingOf(const KstoneTime& kstone) {
    return {.secondsClose = kstone.secondsCharge(),
            .cBob = 30,
            .factorBob = 0.92,
            .fBobSound = true,
            .cGem = kstone.gemCost(),
            .secondsBetweenGems = 3.0 / kstone.gemCost()};
}

constexpr int kSpeedSteps = 30;
constexpr double kSecondsLayersStart = 5.5;
constexpr double kSecondsOwnSound = 7;

}  // namespace

std::shared_ptr<DlgStoneTimeUse> DlgStoneTimeUse::show(const KstoneTime& kstone, std::function<void()> callback) {
    auto dlg = std::make_shared<DlgStoneTimeUse>(kstone, std::move(callback));
    dlg->open();
    return dlg;
}

DlgStoneTimeUse::DlgStoneTimeUse(const KstoneTime& kstone, std::function<void()> callback)
    : DlgCharging(timingOf(kstone), std::move(callback)), _kstone(&kstone) {
    // The sprite may arrive after the dialog has gone, so the token is checked before `this` is
    // touched.
    AssetBlockStones::inst().getFullSprite(kstone.iasset(), AssetScale::Large, false,
                                           [this, alive = aliveToken()](std::shared_ptr<plat::Sprite> sprite) {
                                               if (!alive.expired()) setPicture(std::move(sprite));
                                           });
}

void DlgStoneTimeUse::onPictureReady() {
    const int level = _kstone->iasset();
    // The speed climbs evenly, from 1.4 at 0.1 s to 7.2 at 3 s. The steps capture the level by
    // value and do not need the dialog.
    for (int k = 1; k <= kSpeedSteps; ++k)
        later(0.1 * k, [level, k] { AssetBlockStones::inst().speedAnimFunc(1.2 + 0.2 * k, level); });
    const auto* layers = dynamic_cast<plat::DisplayObjectContainer*>(picture().get());
    const int n = layers ? layers->numChildren() : 0;
    // Falls from the top layer down, half a second apart. With 4 layers, 3, 2 and 1 fall at 6, 6.5
    // and 7 s, and layer 0 bursts at 7.5 s. Fallen layers stay children, so the lower indexes
    // remain valid.
    for (int i = n - 1; i >= 1; --i) later(kSecondsLayersStart + 0.5 * (n - i), [this, i] { dropLayer(i); });
    later(kSecondsLayersStart + 0.5 * n, [this] {
        // Sounds before the checks, so a picture without layers still gets its bang.
        Ksound::Chest_Explodes.play();
        auto* container = dynamic_cast<plat::DisplayObjectContainer*>(picture().get());
        if (!container || container->numChildren() == 0) return;
        auto* bottom = dynamic_cast<plat::Image*>(container->getChildAt(0).get());
        if (!bottom) return;
        auto burst = ImageExplode::create(*bottom, 16, 24);
        burst->setPosition(bottom->x(), bottom->y());
        container->addChild(burst);
        bottom->setVisible(false);
    });
    later(kSecondsOwnSound, [this] {
        if (Ksound* ksound = Ksound::fromName(_kstone->getKsound())) ksound->play();
    });
}

void DlgStoneTimeUse::dropLayer(int i) {
    auto* container = dynamic_cast<plat::DisplayObjectContainer*>(picture().get());
    plat::Juggler* j = juggler();
    // Looks everything up again because this runs seconds after it was scheduled; a layer that no
    // longer exists is skipped.
    if (!container || !j || i >= container->numChildren()) return;
    auto layer = container->getChildAt(i);
    auto fall = std::make_shared<plat::Tween>(layer, 1.5, plat::transitions::easeIn);
    // Drifts up to 50 units sideways and drops 500 to 600, turning at most 45 degrees either way.
    fall->moveTo(layer->x() + between(-50, 50) / S(), layer->y() + between(500, 600) / S())
        .fadeTo(0)
        .rotateTo(layer->rotation() + between(-std::numbers::pi / 4, std::numbers::pi / 4));
    j->add(fall);
}

void DlgStoneTimeUse::onClosed() {
    const int level = _kstone->iasset();
    AssetBlockStones::inst().disposeFullSpriteAssets(level);
    AssetBlockStones::inst().resetAnimFunc(level);
    Ksound::Big_Horns.play();
}
