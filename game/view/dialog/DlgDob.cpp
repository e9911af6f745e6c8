/*
 * Wraps a single display object in a dialog, and builds the buttonless waiting notice from the
 * same class.
 */
#include "view/dialog/DlgDob.h"

#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"

DlgDob::DlgDob(std::shared_ptr<plat::DisplayObject> dob, double width, double height, bool fClose)
    : Dlg(height, std::nullopt, fClose), _dob(std::move(dob)), _width(width) {
    if (!fBuilt() || !_dob) return;
    // With a width of 1000, an object 400 wide lands at x 300; a panel 360 high puts it at y 36.
    _dob->setPosition(_width / 2 - _dob->width() / 2, dyPanel() / 10);
    addChild(_dob);
}

std::shared_ptr<DlgDob> DlgDob::makeWait(const std::string& stwaiting) {
    const double s = AssetScale::scale();
    auto text = DisplayH::makeTextFieldSmall(stwaiting, 130 / s, Kfont::KoriganBold);
    auto dlg = std::make_shared<DlgDob>(text, StageHelper::getWidthDlg(), 360 / s, false);
    dlg->showModal();
    return dlg;
}
