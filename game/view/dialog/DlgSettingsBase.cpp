#include "view/dialog/DlgSettingsBase.h"

#include <utility>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Account.h"
#include "data/commands/AccountCommands.h"
#include "helpers/DelayedSeconds.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/ui/CheckBox.h"
#include "view/dialog/DlgDob.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"

namespace {

double s() { return AssetScale::scale(); }

void closeIfOpen(const std::weak_ptr<DlgDob>& weak) {
    if (auto dlg = weak.lock(); dlg && dlg->fShowingModal()) dlg->close();
}

// Runs on its own, with the settings dialog possibly gone: the wait dialog and the pending calls
// are all it needs. A result that comes after the watchdog's message still gets its own.
void saveToServer() {
    std::weak_ptr<DlgDob> wait = DlgDob::makeWait(LS("home.please_wait"));
    // A save that never answers must not leave the wait dialog up for good, so the call is
    // handed to the timer rather than held by the save.
    DelayedSeconds::call(DlgSettingsBase::secondsServerSaveWatchdog, [wait] {
        if (auto dlg = wait.lock(); !dlg || !dlg->fShowingModal()) return;
        DlgOkay::show(LS("settings.server_save.slow"));
        closeIfOpen(wait);
    }).release();
    AccountCommands::saveToServer([wait](const CommandResult<>& saved) {
        DlgOkay::show(saved.fDone ? LS("settings.server_save.done") : saved.refusal);
        closeIfOpen(wait);
    });
}

}  // namespace

DlgSettingsBase::DlgSettingsBase() : Dlg(-1, LS("settings.title"), true) {}

std::shared_ptr<plat::CheckBox> DlgSettingsBase::makeCheck(const std::string& st, std::function<void(bool)> functionSelect,
                                                           bool fSelected) {
    auto check = DisplayH::makeCheckbox(0.7, std::move(functionSelect), st, 70 / s(), 0.9 * StageHelper::getWidthDlg(),
                                        fSelected);
    check->setX(dx());
    addChild(check);
    return check;
}

void DlgSettingsBase::addSoundSettings(double dy) {
    buttonMuteMusic = DisplayH::makeButtonMute(true);
    buttonMuteSound = DisplayH::makeButtonMute(false);
    buttonMuteMusic->setPosition(dx(), dy);
    buttonMuteSound->setPosition(dx() + buttonMuteMusic->width() + 100 / s(), dy);
    addChild(buttonMuteMusic);
    addChild(buttonMuteSound);
}

void DlgSettingsBase::addServerSave() {
    if (Account::fGuest()) return;
    auto button = DisplayH::makeButton(LS("settings.server_save"));
    button->setName("server_save");
    button->addEventListener(plat::events::kTriggered, [](plat::Event&) {
        DlgYesNo::show(LS("settings.server_save.confirm"), saveToServer);
    });
    addDob(button, 20, -1, static_cast<int>(getHeightTrue() - 40 / s()));
}
