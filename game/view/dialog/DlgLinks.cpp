/*
 * Lists three captions, each with a button at the right edge, and looks up each button's page in
 * the settings while the dialog is built.
 */
#include "view/dialog/DlgLinks.h"

#include <utility>

#include "app/AppConfig.h"
#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "helpers/VersionH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

std::shared_ptr<DlgLinks> DlgLinks::show() {
    auto dlg = std::make_shared<DlgLinks>();
    dlg->showModal();
    return dlg;
}

DlgLinks::DlgLinks() : Dlg(-1, std::string("Game Links"), true) {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    const std::pair<const char*, const char*> entries[] = {
        {"Facebook Page:", "facebook"}, {"Reddit:", "reddit"}, {"Wiki - Add Info!", "wiki"}};
    const auto& pages = AppConfig::current().pages;
    for (const auto& [label, key] : entries) {
        auto text = DisplayH::makeTextFieldSmall(label, 60 / s, Kfont::KoriganBold);
        addDob(text, 40);
        auto here = DisplayH::makeButton("Here", 0.8);
        // The button takes its height on the panel from the caption, so the caption must have been
        // added first.
        here->setPosition(dxPanel() - dx() - here->width(), text->y());
        addChild(here);
        const auto found = pages.find(key);
        // A key absent from the settings gives an empty page, and its button then only closes the
        // dialog.
        const std::string page = found == pages.end() ? "" : found->second;
        here->addEventListener(plat::events::kTriggered, [this, page](plat::Event&) {
            if (!page.empty()) VersionH::openUrl(page);
            close();
        });
    }
    updateHeight();
}
