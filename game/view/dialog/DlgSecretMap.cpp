/*
 * Turns a secret map's picture into a modal dialog in steps: the description is taken from the
 * map, the display object is built from it, and the dialog is created once that object arrives.
 */
#include "view/dialog/DlgSecretMap.h"

#include "app/LangH.h"
#include "data/treasure/MapTreasureSecret.h"
#include "platform/display/DisplayObject.h"
#include "view/effects/LootFloat.h"

LootPicture DlgSecretMap::pictureOf(const MapTreasureSecret& map) {
    LootPicture picture;
    // The callback fills a local by reference, so getDob must call it before returning.
    map.getDob([&picture](const LootPicture& built) { picture = built; });
    return picture;
}

void DlgSecretMap::show(const LootPicture& picture) {
    LootFloat::buildDob(picture, LS("map.secret.got"), [](std::shared_ptr<plat::DisplayObject> dob) {
        auto dlg = std::make_shared<DlgSecretMap>(dob);
        dlg->updateHeight();
        dlg->showModal();
    });
}

DlgSecretMap::DlgSecretMap(const std::shared_ptr<plat::DisplayObject>& picture) : Dlg(-1, LS("map.secret.got")) {
    if (!fBuilt()) return;
    // Without a picture the dialog still opens, with its title and Okay.
    if (picture) {
        picture->setScale(scalePicture);
        addDob(picture, 20, static_cast<int>((dxPanel() - picture->width()) / 2));
    }
    addButtonOkay();
}
