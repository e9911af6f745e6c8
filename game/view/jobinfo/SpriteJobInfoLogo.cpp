#include "view/jobinfo/SpriteJobInfoLogo.h"

#include "app/LangH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "view/helpers/ButtonF.h"
#include "helpers/ClickHelper.h"
#include "view/helpers/ControlsH.h"
#include "helpers/DebugMode.h"
#include "view/helpers/DisplayH.h"
#include "assets/S3Helper.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Transitions.h"
#include "special/Kspecialevent.h"
#include "view/ScreenMan.h"
#include "view/bottombar/SpriteNotify.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgNewNewGame.h"
#include "view/dialog/DlgNews.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/dialog/DlgStats.h"

namespace {

double s() { return AssetScale::scale(); }

double xCentred(const plat::DisplayObject& dob) { return (StageHelper::stageWidth() - dob.width()) / 2; }

}  // namespace

SpriteJobInfoLogo::SpriteJobInfoLogo(std::shared_ptr<ScreenContext> context, double dyBottom)
    : SpriteJobInfoBase(std::move(context), dyBottom) {
    if (Tutorial::fEnabled) {
        setVisible(false);
        setTouchable(false);
    }
    buildOptions();
}

void SpriteJobInfoLogo::buildOptions() {
    AssetHost::delayCall(secondsGoDelay, [this, shown = whileShown()] {
        if (!shown.expired() && Kspecialevent::eligible && !Tutorial::fEnabled) buildButtonGo();
    });

    _buttonStats = DisplayH::makeButton(LS("home.stats"));
    _buttonStats->setPosition(xCentred(*_buttonStats), yRegister(_buttonStats->height()) - 20 / s() - _buttonStats->height());
    _buttonStats->addEventListener(plat::events::kTriggered, [](plat::Event&) { DlgStats::show(); });
    addChild(_buttonStats);

    _buttonNews = DisplayH::makeButton(LS("home.news"));
    _buttonNews->setPosition(xCentred(*_buttonNews), _buttonStats->y() - 30 / s() - _buttonNews->height());
    _buttonNews->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onNewsHit(); });
    addChild(_buttonNews);
    if (!Player::inst().fSeenUpdate) {
        _badgeNews = SpriteNotify::buildSpriteGeneric();
        // Off the button's corner, clear of its caption, which runs to the button's edge.
        _badgeNews->setPosition(_buttonNews->x() + _buttonNews->width() - _badgeNews->width() / 4,
                                _buttonNews->y() - 3 * _badgeNews->height() / 4);
        addChild(_badgeNews);
    }

    if (NewGamePlus::fShowNewNew()) makeNewGameButton();
}

double SpriteJobInfoLogo::yRegister(double dyButton) const {
    return buttonRegister ? buttonRegister->y() : dyBottom() - 1.8 * dyButton;
}

void SpriteJobInfoLogo::buildButtonGo() {
    _buttonGo = DisplayH::makeButton(LS("home.go"), 1.5);
    _buttonGo->setPosition(30 / s(), 900 / s() - _buttonGo->height() / 2);
    _buttonGo->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onGoHit(); });
    addChild(_buttonGo);
    auto arrow = DisplayH::buildImageArrowTweening();
    arrow->setPosition(_buttonGo->x() + (_buttonGo->width() - arrow->width()) / 2, _buttonGo->y() + _buttonGo->height());
    addChild(arrow);
    // Tweens end with their target, so the pulse stops when the panel goes.
    if (plat::Juggler* juggler = AssetHost::juggler())
        juggler->tween(_buttonGo, 0.7, {{plat::TweenProperty::Scale, 0.8}},
                       {.transition = plat::transitions::easeInOut, .repeatCount = 0, .reverse = true});
}

void SpriteJobInfoLogo::onGoHit() {
    if (!Kspecialevent::eligible) {
        DlgOkay::show(LS("home.go.expired"));
    } else if (ClickHelper::Game && ClickHelper::Game->getLevel() < levelEvent && !DebugMode::fEnabled) {
        DlgOkay::show(LS("home.go.level", levelEvent));
    } else if (S3Helper::fDownloading()) {
        DlgPopupBottom::show(std::make_shared<DlgLabel>(LS("home.go.downloading", static_cast<int>(S3Helper::getPercent()))));
    } else {
        ScreenMan::gotoEvent({}, nullptr);
    }
}

void SpriteJobInfoLogo::onNewsHit() {
    Player::inst().fSeenUpdate = true;
    if (_badgeNews) _badgeNews->removeFromParent(true);
    _badgeNews.reset();
    _buttonNews->setEnabled(false);
    auto dlg = DlgNews::show();
    dlg->addEventListener("close", [this, shown = whileShown()](plat::Event&) {
        if (!shown.expired()) _buttonNews->setEnabled(true);
    });
}

void SpriteJobInfoLogo::makeNewGameButton() {
    auto text = DisplayH::makeTextFieldWrap(LS("home.new_new_game"), 100 / s(), 700 / s(), Kfont::KoriganBold);
    text->setHAlign(plat::HAlign::Center);
    _buttonNewNew = ControlsH::makeButtonDob(text, this, 0, 0, [this] { DlgNewNewGame::show(_buttonNewNew); });
    _buttonNewNew->setPosition(xCentred(*_buttonNewNew), _buttonNews->y() - 620 / s());
}

void SpriteJobInfoLogo::dispose() {
    if (plat::Juggler* juggler = AssetHost::juggler(); juggler && _buttonGo) juggler->removeTweens(_buttonGo.get());
    SpriteJobInfoBase::dispose();
}
