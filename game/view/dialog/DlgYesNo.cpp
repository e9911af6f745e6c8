/*
 * Asks a question with two answers, in the game's own panel or, if that could not be built,
 * through the device. The dialog holds the power-stone countdown from its construction until
 * close() releases it.
 */
#include "view/dialog/DlgYesNo.h"

#include "app/CoreMobileH.h"
#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"

std::shared_ptr<DlgYesNo> DlgYesNo::show(std::string stquestion, std::function<void()> callbackYes,
                                         std::function<void()> callbackNo) {
    // The callbacks are copied here, because the device's question below may still need them.
    auto dlg = std::make_shared<DlgYesNo>(stquestion, callbackYes, callbackNo);
    // Without the panel picture the device's question carries it, so the answer is not lost.
    if (!dlg->fBuilt()) {
        // The device's question does not close this dialog, so without this the countdown would
        // stand still for as long as the caller keeps the returned pointer.
        dlg->_hold.release();
        CoreMobileH::showYesNo("", stquestion, std::move(callbackYes), std::move(callbackNo));
        return dlg;
    }
    dlg->showModal();
    return dlg;
}

DlgYesNo::DlgYesNo(std::string stquestion, std::function<void()> callbackYes, std::function<void()> callbackNo)
    : Dlg(-1, std::move(stquestion), true) {
    if (!fBuilt()) return;
    const auto make = [this](const std::string& caption, double dxCentre, std::function<void()> callback) {
        auto button = DisplayH::makeButton(caption);
        // The height is only provisional; updateHeight() sets the final one. In a panel 600 wide
        // the buttons are centred at 200 and 400.
        button->setPosition(dxCentre - button->width() / 2, dyHeightTextField + button->height() / 2);
        button->addEventListener(plat::events::kTriggered, [this, callback = std::move(callback)](plat::Event&) {
            close();
            if (callback) callback();
        });
        addChild(button);
        return button;
    };
    _buttonYes = make("Yes", dxPanel() / 3, std::move(callbackYes));
    _buttonNo = make("No", dxPanel() * 2 / 3, std::move(callbackNo));
    updateHeight();
}

void DlgYesNo::updateHeight(double dyExtra) {
    // Both buttons are made together, so testing one is enough; an unbuilt dialog has neither.
    // They move before the base class measures the panel.
    if (_buttonYes) {
        const double y = getHeightTrue() + 90 / AssetScale::scale();
        _buttonYes->setY(y);
        _buttonNo->setY(y);
    }
    Dlg::updateHeight(dyExtra);
}

void DlgYesNo::close() {
    // The pop-up manager may hold the last reference, which the base close lets go.
    auto keep = weak_from_this().lock();
    Dlg::close();
    // Released here and not left to the destructor, since others may still hold the closed dialog.
    // Closing twice is harmless to the count, as a hold is released once.
    _hold.release();
}
