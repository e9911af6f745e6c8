#include "view/dialog/DlgDob.h"

#include "assets/AssetScale.h"
#include "helpers/DisplayH.h"
#include "helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"

DlgDob::DlgDob(std::shared_ptr<plat::DisplayObject> dob, double width, double height, bool fClose)
    : _dob(std::move(dob)), _width(width), _height(height) {
    const double dyDob = _dob ? _dob->height() : 0;
    if (_height < 0) _height = dyDob * 1.2;
    auto panel = std::make_shared<plat::Image>(textureBg());
    panel->setWidth(_width);
    panel->setHeight(_height);
    addChild(panel);
    if (_dob) {
        _dob->setPosition((_width - _dob->width()) / 2, _height / 10);
        addChild(_dob);
    }
    if (fClose) {
        auto button = DisplayH::makeButtonClose();
        button->setPosition(_width - button->width(), 0);
        DlgDob* self = this;
        button->addEventListener(plat::events::kTriggered, [self](plat::Event&) { self->close(); });
        addChild(button);
    }
}

std::shared_ptr<DlgDob> DlgDob::makeWait(const std::string& stwaiting) {
    const double s = AssetScale::scale();
    auto text = DisplayH::makeTextFieldSmall(stwaiting, 130 / s, Kfont::KoriganBold);
    auto dlg = std::make_shared<DlgDob>(text, StageHelper::getWidthDlg(), 360 / s, false);
    dlg->showModal();
    return dlg;
}
