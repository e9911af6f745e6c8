/*
 * Places one centred caption in a box eight tenths of the panel wide, starting a tenth in, and
 * leaves the label null when the panel was not built.
 */
#include "view/dialog/DlgLabel.h"

#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"

DlgLabel::DlgLabel(const std::string& st, double height) : Dlg(height), _stlabel(st) {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    _label = DisplayH::makeTextFieldScale(st, 72 / s, static_cast<int>(0.8 * dxPanel()), static_cast<int>(160 / s),
                                          Kfont::KoriganBold);
    _label->setHAlign(plat::HAlign::Center);
    _label->setPosition(0.1 * dxPanel(), 0.08 * dyPanel());
    addChild(_label);
}
