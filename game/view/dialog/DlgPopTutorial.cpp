#include "view/dialog/DlgPopTutorial.h"

#include <algorithm>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/dialog/Dlg.h"

namespace {

void fadeIn(const std::shared_ptr<plat::DisplayObject>& dob, double delay) {
    if (!MainUITester::engine) return;
    dob->setAlpha(0);
    auto fade = std::make_shared<plat::Tween>(dob, 1);
    fade->setDelay(delay).fadeTo(1);
    MainUITester::engine->juggler().add(fade);
}

// One row from y down: the menu's icon at the left, the text beside it, each fading in after its
// delay. Returns where the next row starts.
double addRow(Dlg& dlg, double y, const std::string& icon, const char* text, double delayIcon, double delayText) {
    const double s = AssetScale::scale();
    const double dxIcon = 180 / s;
    auto image = std::make_shared<plat::Image>(DisplayH::menuTexture(icon));
    image->setName(icon);
    DisplayH::scaleToSize(*image, dxIcon, dxIcon, true);
    const double xText = dlg.dx() + dxIcon + 30 / s;
    auto field = DisplayH::makeTextFieldWrap(text, 56 / s, dlg.dxPanel() - xText - dlg.dx());
    const double dyRow = std::max(image->height(), field->height());
    // Both centred on the row.
    image->setPosition(dlg.dx() + (dxIcon - image->width()) / 2, y + (dyRow - image->height()) / 2);
    dlg.addChild(image);
    dlg.addDob(field, 40, static_cast<int>(xText), static_cast<int>(y + (dyRow - field->height()) / 2));
    fadeIn(image, delayIcon);
    fadeIn(field, delayText);
    return y + dyRow + 40 / s;
}

}  // namespace

std::shared_ptr<Dlg> DlgPopTutorial::open() {
    ++cOpened;
    auto dlg = std::make_shared<Dlg>();
    dlg->setName("DlgPopTutorial");
    // The HUD has loaded the menu's pictures before any population can arrive.
    double y = addRow(*dlg, 60 / AssetScale::scale(), "Population", stPopulation, 0, 0.5);
    y = addRow(*dlg, y, "Coin", stCoin, 1.5, 2);
    // It takes taps from the moment it is placed, also while it fades in.
    auto okay = DisplayH::makeButton(LS("button.ok"));
    dlg->addDob(okay, 20, static_cast<int>((dlg->dxPanel() - okay->width()) / 2), static_cast<int>(y));
    fadeIn(okay, 2.5);
    std::weak_ptr<Dlg> weak = dlg;
    okay->addEventListener(plat::events::kTriggered, [weak](plat::Event&) {
        if (auto shown = weak.lock()) shown->close();
    });
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}
