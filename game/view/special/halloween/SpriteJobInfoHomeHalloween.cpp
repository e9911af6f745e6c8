/*
 * Rewires the links button of the panel it extends and, outside the standalone edition, hangs a
 * countdown row on it. The constructor makes the first attempt at the row; if the HUD or its
 * gargoyle texture is not there yet, the attempt repeats through the juggler until it succeeds or
 * the panel is gone. Once built, the row stays as it is and just its text changes, driven by the
 * change event of a time-left object that the panel owns. dispose() ends that subscription and the
 * object before the base class cleans up.
 */
#include "view/special/halloween/SpriteJobInfoHomeHalloween.h"

#include "app/Ktimespecial.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kfont.h"
#include "data/Kgame.h"
#include "helpers/TimeLeft.h"
#include "helpers/VersionH.h"
#include "platform/core/Event.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/ScreenContext.h"
#include "view/helpers/DisplayH.h"
#include "view/special/SpriteUISpecial.h"

namespace {

double s() { return AssetScale::scale(); }

constexpr double scaleGargoyle = 0.4;
constexpr double dxLabel = 16;
constexpr double sizeLabel = 94;
constexpr double dyCountdown = 80;

}  // namespace

SpriteJobInfoHomeHalloween::SpriteJobInfoHomeHalloween(std::shared_ptr<ScreenContext> context, double dyBottom,
                                                       SpecialDataHalloween& specialdata)
    // The panel stands lower than a home panel does: its two buttons stay above the bottom bar.
    : SpriteJobInfoHome(std::move(context), dyBottom, specialdata, stResetQuestion, dyBelowUnits) {
    // The button may be absent. Its earlier listeners are removed first, since a tap would
    // otherwise run them as well as open the page.
    if (buttonFB) {
        buttonFB->setCaptionText(stLinks);
        buttonFB->removeEventListeners();
        buttonFB->addEventListener(plat::events::kTriggered, [](plat::Event&) {
            if (const Kgame* kgame = Kgame::kgameCurrent()) VersionH::openUrl(kgame->linkFBPage());
        });
    }
    if (!Kgame::fStandalone()) addCountdownWhenPictured();
}

SpriteJobInfoHomeHalloween::~SpriteJobInfoHomeHalloween() = default;

// The event's HUD loads its pictures after the home panel stands.
void SpriteJobInfoHomeHalloween::addCountdownWhenPictured() {
    const auto& hud = context()->hudSpecial;
    if (hud && hud->assetmanUI().getTexture("gargoyle")) return addCountdown();
    plat::Juggler* juggler = context()->juggler();
    if (!juggler) return;
    // The token is checked before the panel is touched, because the panel may be gone when the 0.2
    // s are over.
    juggler->delayCall(secondsRetryPictures, [this, shown = whileShown()] {
        if (!shown.expired()) addCountdownWhenPictured();
    });
}

void SpriteJobInfoHomeHalloween::addCountdown() {
    _spriteCountdown = std::make_shared<plat::Sprite>();
    _spriteCountdown->setName("countdownEvent");
    auto gargoyle = std::make_shared<plat::Image>(context()->hudSpecial->assetmanUI().getTexture("gargoyle"));
    gargoyle->setScale(scaleGargoyle);
    _spriteCountdown->addChild(gargoyle);
    _timeleft = Ktimespecial::HalloweenEvent.getTimeLeftEnd(true);
    _labelEndsIn = DisplayH::makeTextFieldSmall(stEndsIn + _timeleft->getStringShort(), sizeLabel / s(),
                                                Kfont::KoriganBoldBitmap, 0xFFFFFF);
    _labelEndsIn->setName("labelEndsIn");
    _labelEndsIn->setPosition(gargoyle->width() + dxLabel / s(), (gargoyle->height() - _labelEndsIn->height()) / 2);
    _spriteCountdown->addChild(_labelEndsIn);
    _subTimeleft = plat::ScopedListener(_timeleft->events(), plat::events::kChange, [this](plat::Event&) {
        if (_labelEndsIn) _labelEndsIn->setText(stEndsIn + _timeleft->getStringShort());
    });
    // Comes after both children are added, as the width depends on them: a row 300 wide on a panel
    // 800 wide starts at 250.
    _spriteCountdown->setPosition((width() - _spriteCountdown->width()) / 2, dyCountdown / s());
    addChild(_spriteCountdown);
}

void SpriteJobInfoHomeHalloween::dispose() {
    _subTimeleft = {};
    // Null when the countdown was never built.
    if (_timeleft) _timeleft->destroy();
    SpriteJobInfoHome::dispose();
}
