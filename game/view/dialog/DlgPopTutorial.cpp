#include "view/dialog/DlgPopTutorial.h"

#include "app/model/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "view/helpers/DisplayH.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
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
}  // namespace

std::shared_ptr<Dlg> DlgPopTutorial::open() {
    ++cOpened;
    const double s = AssetScale::scale();
    auto dlg = std::make_shared<Dlg>();
    dlg->setName("DlgPopTutorial");
    const int dxText = static_cast<int>(0.15 * dlg->dxPanel());
    auto population = DisplayH::makeTextFieldWrap(stPopulation, 56 / s, 0.7 * dlg->dxPanel());
    dlg->addDob(population, 40, dxText);
    fadeIn(population, 0.5);
    auto coin = DisplayH::makeTextFieldWrap(stCoin, 56 / s, 0.7 * dlg->dxPanel());
    dlg->addDob(coin, 40, dxText);
    fadeIn(coin, 2);
    // It takes taps from the moment it is placed, also while it fades in.
    auto okay = DisplayH::makeButton(LS("button.ok"));
    dlg->addDob(okay, 20, static_cast<int>((dlg->dxPanel() - okay->width()) / 2));
    fadeIn(okay, 2.5);
    std::weak_ptr<Dlg> weak = dlg;
    okay->addEventListener(plat::events::kTriggered, [weak](plat::Event&) {
        if (auto shown = weak.lock()) shown->close();
    });
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}
