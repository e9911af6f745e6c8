/*
 * Shows a message with one button, or hands the message to the device's own popup when the panel
 * cannot be built. The button is created only on a built panel, so code that can run without one
 * tests it first. A tap and Escape end in the same listener, which closes the dialog and then runs
 * the callback.
 */
#include "view/dialog/DlgOkay.h"

#include "app/CoreMobileH.h"
#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"

std::shared_ptr<DlgOkay> DlgOkay::show(std::string stmessage, std::function<void()> callback, bool fClose) {
    auto dlg = std::make_shared<DlgOkay>(stmessage, callback, fClose);
    // Without the panel picture the device's alert carries the message, so it is not lost.
    if (!dlg->fBuilt()) {
        // This dialog is returned without being shown, so the countdown must not wait for a close
        // that may never come.
        dlg->_hold.release();
        CoreMobileH::showPopup("", stmessage, std::move(callback));
        return dlg;
    }
    dlg->showModal();
    return dlg;
}

DlgOkay::DlgOkay(std::string stmessage, std::function<void()> callback, bool fClose)
    : Dlg(-1, std::move(stmessage), fClose) {
    if (!fBuilt()) return;
    _buttonOkay = DisplayH::makeButton("Okay");
    _buttonOkay->setPosition((dxPanel() - _buttonOkay->width()) / 2, dyHeightTextField);
    _buttonOkay->addEventListener(plat::events::kTriggered, [this, callback = std::move(callback)](plat::Event&) {
        close();
        if (callback) callback();
    });
    addChild(_buttonOkay);
    updateHeight();
}

bool DlgOkay::dismiss() {
    if (Dlg::dismiss()) return true;
    if (!_buttonOkay || !_buttonOkay->enabled() || !_buttonOkay->touchable()) return false;
    // Escape takes the same path as a tap, so the callback runs too; a disabled or untouchable
    // button refuses both.
    _buttonOkay->dispatchEventWith(plat::events::kTriggered, true);
    return true;
}

void DlgOkay::setOkayText(const std::string& st) {
    if (_buttonOkay) _buttonOkay->setCaptionText(st);
}

void DlgOkay::updateHeight(double dyExtra) {
    // A button that is not a direct child of this dialog keeps its place.
    if (_buttonOkay && _buttonOkay->parent() == this)
        _buttonOkay->setY(getHeightTrue() + 46 / AssetScale::scale() + dyExtra);
    Dlg::updateHeight(dyExtra);
}

void DlgOkay::close() {
    // The pop-up manager may hold the last reference, which the base close lets go.
    auto keep = weak_from_this().lock();
    Dlg::close();
    _hold.release();
}
