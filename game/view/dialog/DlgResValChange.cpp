/*
 * Lays out the amounts over an OK button; onOk locks both buttons, runs the sprite's animation and
 * hands over to the caller's callback when it ends.
 */
#include "view/dialog/DlgResValChange.h"

#include "app/LangH.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "view/effects/SpriteResvalToCurrent.h"

DlgResValChange::DlgResValChange(std::vector<ResVal> rgresval, std::function<void()> callbackComplete)
    : Dlg(-1, LS("collect.collecting"), true), _callbackComplete(std::move(callbackComplete)) {
    if (!fBuilt()) return;
    _spriteResval = std::make_shared<SpriteResvalToCurrent>(std::move(rgresval), static_cast<int>(0.4 * dxPanel()));
    addDob(_spriteResval, 20, static_cast<int>(0.1 * dxPanel()));
    _buttonOk = DisplayH::makeButton(LS("button.ok"));
    addDob(_buttonOk, 20, static_cast<int>((dxPanel() - _buttonOk->width()) / 2));
    _buttonOk->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onOk(); });
    updateHeight();
}

void DlgResValChange::onOk() {
    // The disabled button doubles as the once-only flag, so a second press cannot start another
    // count.
    if (!_buttonOk->enabled()) return;
    _buttonOk->setEnabled(false);
    if (_buttonClose) _buttonClose->setVisible(false);
    std::weak_ptr<int> alive = _alive;
    // The animation can outlast the dialog; the expired token is tested before this is touched.
    _spriteResval->animate([this, alive] {
        if (alive.expired()) return;
        // The caller closes the dialog from the callback, which may drop its last owner.
        auto keep = shared_from_this();
        // Emptied before the call, so it runs at most once.
        auto callback = std::move(_callbackComplete);
        _callbackComplete = nullptr;
        if (callback) callback();
    });
}
