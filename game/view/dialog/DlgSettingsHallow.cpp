/*
 * Builds the event editions' shorter settings out of the base class's blocks, passing the height
 * by hand from the check box to the mute controls.
 */
#include "view/dialog/DlgSettingsHallow.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kgame.h"
#include "data/Settings.h"
#include "platform/ui/CheckBox.h"

std::shared_ptr<DlgSettingsHallow> DlgSettingsHallow::show() {
    auto dlg = std::make_shared<DlgSettingsHallow>();
    dlg->showModal();
    return dlg;
}

DlgSettingsHallow::DlgSettingsHallow() {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    // Stays at this value when there is no check box, so the mute controls move up and leave no
    // gap.
    double y = dyHeightTextField;
    if (Kgame::fStandalone()) {
        auto check = makeCheck(LS("settings.auto_clicker"), [](bool fOn) { Settings::inst().fAutoClicker = fOn; },
                               Settings::inst().fAutoClicker);
        check->setY(y);
        y += check->height() + 40 / s;
    }
    addSoundSettings(y);
    addServerSave();
    updateHeight();
}
