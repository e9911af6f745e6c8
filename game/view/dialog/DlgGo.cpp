/*
 * Sets a message on the left and an action button on the right of an untitled panel, leaving the
 * showing to others.
 */
#include "view/dialog/DlgGo.h"

#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"

DlgGo::DlgGo(std::string stmessage, std::function<void()> functionGo, const std::string& stGo)
    : Dlg(-1, std::string()), stmessageGo(std::move(stmessage)) {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    _label = DisplayH::makeTextFieldScale(stmessageGo, 80 / s, static_cast<int>(0.55 * dxPanel()),
                                          static_cast<int>(0.25 * dyPanel()), Kfont::KoriganBold);
    _label->setPosition(dx(), 0.14 * dyPanel());
    addChild(_label);
    _buttonGo = DisplayH::makeButton(stGo);
    _buttonGo->setPosition(dxPanel() - dx() - 0.9 * _buttonGo->width(), 0.12 * dyPanel());
    // A plain pointer, because a shared one held by the button's own listener would keep the
    // button alive in a cycle.
    plat::Button* button = _buttonGo.get();
    _buttonGo->addEventListener(plat::events::kTriggered, [button, functionGo = std::move(functionGo)](plat::Event&) {
        if (!button->enabled()) return;
        // An empty functionGo is allowed; the press then only disables the button.
        if (functionGo) functionGo();
        button->setEnabled(false);
    });
    addChild(_buttonGo);
}
