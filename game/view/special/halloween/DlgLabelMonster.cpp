#include "view/special/halloween/DlgLabelMonster.h"

#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "special/halloween/Kmonster.h"
#include "view/helpers/DisplayH.h"
#include "view/special/halloween/ListMonster.h"

namespace {

// In layout units at asset scale 1.
constexpr double dxIcon = 460, dxHeadOut = 100, dyHeadOut = 80, sizeText = 72, dyText = 160;
constexpr double shareTextWidth = 0.75, shareTextLeft = 0.17, shareTextTop = 0.08;

double S() { return AssetScale::scale(); }

}  // namespace

std::shared_ptr<DlgLabelMonster> DlgLabelMonster::make(const Kmonster& kmonster, const std::string& st, double height) {
    auto dlg = std::make_shared<DlgLabelMonster>(st, height);
    if (!dlg->fBuilt()) return dlg;
    std::weak_ptr<DlgLabelMonster> weak = dlg;
    ListMonster::drawFigure(kmonster, [weak, &kmonster](std::shared_ptr<plat::Texture> texture) {
        if (auto shown = weak.lock(); shown && texture) shown->placeIcon(kmonster, std::make_shared<plat::Image>(std::move(texture)));
    });
    return dlg;
}

DlgLabelMonster::DlgLabelMonster(const std::string& st, double height)
    : Dlg(height), _stlabel("\"" + st + "\"") {
    // A toast: taps go through it to the fight.
    setTouchable(false);
    if (!fBuilt()) return;
    _label = DisplayH::makeTextFieldScale(_stlabel, sizeText / S(), static_cast<int>(shareTextWidth * dxPanel()),
                                          static_cast<int>(dyText / S()), Kfont::KoriganBold);
    _label->setName("tauntLabel");
    _label->setHAlign(plat::HAlign::Center);
    _label->setVAlign(plat::VAlign::Top);
    _label->setPosition(shareTextLeft * dxPanel(), shareTextTop * dyPanel());
    _label->setTouchable(false);
    addChild(_label);
}

void DlgLabelMonster::placeIcon(const Kmonster& kmonster, std::shared_ptr<plat::Image> image) {
    if (image->width() <= 0) return;
    image->setScale(dxIcon / S() / image->width());
    // The T-Rex's head fills the corner; every other head stands out of the panel above its left.
    if (kmonster.id() != "trex") image->setPosition(-dxHeadOut / S(), -dyHeadOut / S());
    image->setName("monsterIcon");
    image->setTouchable(false);
    // Under the line, which stays readable where the head reaches into it.
    addChildAt(image, getChildIndex(_label.get()));
    _imageMonster = std::move(image);
}
