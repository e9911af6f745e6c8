#include "view/ScreenMan.h"

#include "app/ApplicationH.h"
#include "helpers/StageHelper.h"
#include "special/Kspecialevent.h"
#include "view/SpriteUI.h"

namespace {

std::shared_ptr<SpriteUI>& hudBase() {
    static std::shared_ptr<SpriteUI> hud;
    return hud;
}

}  // namespace

void ScreenMan::gotoEvent(const std::function<void()>& callback, Kspecialevent* kspecialevent) {
    Kspecialevent::current = kspecialevent ? kspecialevent : Kspecialevent::eligible;
    if (callback) callback();
}

void ScreenMan::setSpriteUI(std::shared_ptr<SpriteUI> hud) {
    if (hud) hud->setY(ApplicationH::getPixelCutoutTop());
    hudBase() = std::move(hud);
}

const std::shared_ptr<SpriteUI>& ScreenMan::spriteUI() { return hudBase(); }

double ScreenMan::getWidthTopbar() {
    const auto& hud = hudBase();
    if (!hud || !hud->topbar()) return StageHelper::stageWidth();
    return hud->topbar()->width();
}

void ScreenMan::gotoHomeScreen(const std::function<void()>& callback, bool fForce) {
    if (_fHomeScreen && !fForce) return;
    _fHomeScreen = true;
    if (callback) callback();
}
