#include "view/dialog/Dlg.h"

#include <algorithm>

#include "app/MainUITester.h"
#include "helpers/CalloutH.h"
#include "helpers/DisplayH.h"
#include "helpers/PopupH.h"
#include "helpers/PopupManMine.h"
#include "helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/Tween.h"

std::shared_ptr<plat::Texture> Dlg::textureBg() { return DisplayH::menuTexture("Dialog"); }

void Dlg::showModal(bool fModal, bool fAnimate) {
    setScaleX(MainUITester::scaleX);
    setScaleY(MainUITester::scaleY);
    const double stageHeight = StageHelper::stageHeight();
    if (stageHeight > 0 && height() > stageHeight) {
        const double shrink = stageHeight / height();
        setScaleX(scaleX() * shrink);
        setScaleY(scaleY() * shrink);
    }
    auto self = std::static_pointer_cast<Dlg>(shared_from_this());
    if (fAnimate && MainUITester::engine) {
        setAlpha(0);
        auto fade = std::make_shared<plat::Tween>(self, 0.3);
        fade->fadeTo(1);
        MainUITester::engine->juggler().add(fade);
    }
    if (PopupManMine* popups = PopupManMine::inst()) popups->addPopUp(self, fModal, true);
}

void Dlg::close() {
    PopupH::setPopupAlpha(0.4);
    dispatchEventWith("close");
    CalloutH::destroyCallouts();
    PopupManMine* popups = PopupManMine::inst();
    if (popups && popups->isPopUp(this)) {
        popups->removePopUp(this);
    } else {
        removeFromParent();
    }
}
