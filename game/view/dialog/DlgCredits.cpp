/*
 * Builds the credits from the app settings, giving each entry a role, a name below it and a button
 * that opens the entry's page and closes the dialog. A closing line names the source of the stock
 * media, and the height is updated once all rows are in.
 */
#include "view/dialog/DlgCredits.h"

#include "app/AppConfig.h"
#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "helpers/VersionH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

std::shared_ptr<DlgCredits> DlgCredits::show() {
    auto dlg = std::make_shared<DlgCredits>();
    dlg->showModal();
    return dlg;
}

DlgCredits::DlgCredits() : Dlg(-1, std::nullopt, true) {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    for (const AppConfig::Credit& credit : AppConfig::current().credits) {
        auto role = DisplayH::makeTextFieldSmall(credit.role, 56 / s);
        addDob(role, 6);
        auto name = DisplayH::makeTextFieldSmall(credit.name, 60 / s, Kfont::KoriganBold);
        addDob(name, 30, static_cast<int>(dx() + 30 / s));
        auto more = DisplayH::makeButton("Find out More", 0.8);
        // Placed by hand on the role's line, its right edge dx() short of the panel's right edge.
        more->setPosition(dxPanel() - dx() - more->width(), role->y());
        addChild(more);
        // The listener captures this copy by value, so a later tap does not depend on the loop's
        // credit reference.
        const std::string page = credit.page;
        more->addEventListener(plat::events::kTriggered, [this, page](plat::Event&) {
            VersionH::openUrl(page);
            close();
        });
    }
    addDob(DisplayH::makeTextFieldWrap("Other assorted art and sounds come from " + AppConfig::current().stockMediaSite + ".",
                                       48 / s, dxPanel() - 2 * dx()));
    updateHeight();
}
