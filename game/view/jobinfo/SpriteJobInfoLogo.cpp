/*
 * Fills the home panel with its buttons and the event offers around them. Stats, News and the
 * winter sale are stacked upwards from the bottom, each placed from the one below, while the
 * early-access offer and the Go button are added after a short delay. The early-access offer is
 * refreshed by a repeating call that also follows its price and leaves for a fresh home screen
 * when there is no coming start to count down to. Callbacks that may run after the panel has gone
 * either test a token from whileShown before touching it or hold only what they need.
 */
#include "view/jobinfo/SpriteJobInfoLogo.h"
#include <algorithm>
#include <vector>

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
#include "view/menu/ArtifactPictures.h"
#include "data/artifacts/KartifactLevel.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Transitions.h"
#include "special/Kspecialevent.h"
#include "app/Ktimespecial.h"
#include "data/commands/EventCommands.h"
#include "data/stones/Kstone.h"
#include "helpers/PlatHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgYesNo.h"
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

// Reads the object's width as it is now, so the caption and scale have to be set first. An object
// 300 wide on a stage of 1000 goes to 350.
double xCentred(const plat::DisplayObject& dob) { return (StageHelper::stageWidth() - dob.width()) / 2; }

// The picture of the artifact an event's finish grants, when it has one, handed over once loaded.
void getRewardPicture(const Kspecialevent& event, ArtifactPictures::Deliver deliver) {
    // For an event without an artifact, deliver is dropped uncalled, so callers must look complete
    // before a picture comes.
    if (const KartifactLevel* artifact = event.kartifactLevel())
        ArtifactPictures::getImage(artifact->iasset(), false, std::move(deliver));
}

// The Go button's face becomes the event's reward picture, fitted inside its own bounds.
void showOnFace(plat::Button& button, const std::shared_ptr<plat::Image>& picture) {
    // The bounds are taken in the button's own coordinates because the picture becomes its child.
    // The button's scale, pulsing or not, then applies to both alike.
    const plat::Rect face = button.getBounds(&button);
    // The smaller ratio makes the whole picture fit: a 400 by 400 picture on a 200 by 100 face
    // gets min(0.5, 0.25) = 0.25 and is drawn 100 by 100, with 50 free on each side. The lower
    // limit of 1 avoids dividing by a zero size.
    const double f = std::min(face.width / std::max(1.0, picture->width()), face.height / std::max(1.0, picture->height()));
    picture->setScale(f);
    picture->setPosition(face.x + (face.width - picture->width()) / 2, face.y + (face.height - picture->height()) / 2);
    picture->setTouchable(false);
    if (plat::TextField* caption = button.captionField()) caption->setVisible(false);
    button.addChild(picture);
}

}  // namespace

SpriteJobInfoLogo::SpriteJobInfoLogo(std::shared_ptr<ScreenContext> context, double dyBottom)
    : SpriteJobInfoBase(std::move(context), dyBottom) {
    // In the tutorial the panel is only hidden and closed to touches; its buttons are still built,
    // so code that reads them finds them.
    if (Tutorial::fEnabled) {
        setVisible(false);
        setTouchable(false);
    }
    buildOptions();
}

void SpriteJobInfoLogo::buildOptions() {
    // The delayed call holds a bare this, so the token has to be tested before any member is used.
    // Whether an event is eligible is asked when the delay ends, not when the panel is built.
    AssetHost::delayCall(secondsGoDelay, [this, shown = whileShown()] {
        if (shown.expired()) return;
        buildSoonEvent();
        if (Kspecialevent::eligible && !Tutorial::fEnabled) buildButtonGo();
    });

    // With the register line at 800, buttons 100 high and a scale of 1, Stats goes to 800 - 20 -
    // 100 = 680 and News to 680 - 30 - 100 = 550. Stats must be placed before News reads its y.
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

    // Comes after the News badge, whose top edge the sale button has to clear.
    if (Ktimespecial::fHas(Ktimespecial::Winter) && !PlatHelper::fUnderground()) buildButtonWinterSale();

    if (NewGamePlus::fShowNewNew()) makeNewGameButton();
}

void SpriteJobInfoLogo::buildSoonEvent() {
    _eventSoon = Kspecialevent::getEventWeekEarly();
    if (!_eventSoon) return;
    // The label is made before the picture is requested, because the picture's arrival runs
    // updateSoonEvent, which writes to the label.
    _labelSoon = DisplayH::makeTextFieldSmall("", 60 / s(), Kfont::KoriganBold, 0xFFFFFF);
    _labelSoon->setName("labelEarlyAccess");
    DisplayH::addGlow(*_labelSoon);
    addChild(_labelSoon);
    getRewardPicture(*_eventSoon, [this, shown = whileShown()](std::shared_ptr<plat::Image> picture) {
        if (shown.expired() || !picture) return;
        _pictureSoon = picture;
        _pictureSoon->setPosition(0, 540 / s());
        _pictureSoon->setTouchable(false);
        // Goes in at the very back, so the offer button and the countdown are drawn over the
        // picture even when it arrives after them.
        addChildAt(_pictureSoon, 0);
        updateSoonEvent();
    });
    updateSoonEvent();
    // Refreshes the countdown once a second. Without a juggler the text stays as the last direct
    // update left it.
    if (plat::Juggler* juggler = AssetHost::juggler())
        juggler->repeatCall(1, [this, shown = whileShown()] {
            if (!shown.expired()) updateSoonEvent();
        })->setOwner(_labelSoon);
}

// Runs at first build, when the picture arrives and on each repeat, so it has to cope with the
// picture and the button being there or not. It sets positions anew each time, as either may have
// changed size.
void SpriteJobInfoLogo::updateSoonEvent() {
    const auto begin = _eventSoon ? _eventSoon->dateBeginSoon() : std::nullopt;
    const auto now = TimeHelper::getDateNow();
    // Without a coming start or a known current time there is nothing to count down. The return is
    // needed because both values are dereferenced below and the screen change may take this panel
    // away.
    if (!begin || !now) {
        if (ScreenMan::current) ScreenMan::current->gotoHomeScreen({}, true);
        return;
    }
    const int price = EventCommands::priceEarlyAccess(*_eventSoon);
    // The button shows its price in its row, made once per price.
    if (!_buttonEarlyAccess || price != _priceEarlyAccess) {
        // Only a new price replaces the button. At an unchanged price the same one is kept, so the
        // repeated updates don't pull it from under a finger that is pressing it.
        if (_buttonEarlyAccess) _buttonEarlyAccess->removeFromParent(true);
        _priceEarlyAccess = price;
        _buttonEarlyAccess = DisplayH::makeButtonTime(price, LS("event.early"));
        _buttonEarlyAccess->setName("buttonEarlyAccess");
        _buttonEarlyAccess->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onEarlyAccessHit(); });
        addChild(_buttonEarlyAccess);
    }
    // The offer stands over the event's reward picture, its countdown under it.
    if (_pictureSoon) {
        // Centred on the picture, which starts at x 0, but never past the left edge: a button 300
        // wide over a picture 200 wide would land at -50 and is held at 0.
        _buttonEarlyAccess->setPosition(std::max(0.0, (_pictureSoon->width() - _buttonEarlyAccess->width()) / 2),
                                        _pictureSoon->y() + (_pictureSoon->height() - _buttonEarlyAccess->height()) / 2);
    } else {
        _buttonEarlyAccess->setPosition(30 / s(), 540 / s());
    }
    // The countdown goes under whichever reaches lower. At scale 1, a picture at 540 and 100 high
    // ends at 640; a button 160 high centred on it runs from 510 to 670, so the label goes to 680.
    const double yBelow = std::max(_buttonEarlyAccess->y() + _buttonEarlyAccess->height(),
                                   _pictureSoon ? _pictureSoon->y() + _pictureSoon->height() : 0.0);
    _labelSoon->setText(TimeLeft(*begin - *now).getStringShort());
    _labelSoon->setPosition(_buttonEarlyAccess->x(), yBelow + 10 / s());
}

void SpriteJobInfoLogo::onEarlyAccessHit() {
    if (!_eventSoon) return;
    Kspecialevent& event = *_eventSoon;
    // The price is worked out again at the tap, so the question and the gem check use the current
    // one rather than the one last drawn.
    const int price = EventCommands::priceEarlyAccess(event);
    // Having exactly the price is enough: 30 gems pass for a price of 30, 29 lead to the offer to
    // get more.
    if (Kspecialevent::getStoneValue(KstoneOther::Gem) < price) {
        DlgOkay::show(LS("event.early.more_gems", event.name(), price), [context = context()] {
            if (context && context->hud) context->hud->linkToMenuBuy();
        });
        return;
    }
    // The callback keeps the event by reference and nothing of the panel, so the answer still
    // works after the panel has gone, but the event itself has to outlive the dialog.
    DlgYesNo::show(LS("event.early.ask", event.name(), price), [&event] {
        // The purchase can still be refused after the check above, and then its own message is
        // shown. When it succeeds the home screen is opened anew, so the offers are built again
        // from the new state.
        const auto result = EventCommands::buyEarlyAccess(event);
        if (!result.fDone) DlgOkay::show(result.refusal);
        else if (ScreenMan::current) ScreenMan::current->gotoHomeScreen({}, true);
    });
}

void SpriteJobInfoLogo::buildButtonWinterSale() {
    _buttonWinterSale = DisplayH::makeButton("", 2);
    _buttonWinterSale->setName("buttonWinterSale");
    // Centred across, above the News button and its badge with the room the panel's other rows keep.
    const double yAbove = _badgeNews ? std::min(_badgeNews->y(), _buttonNews->y()) : _buttonNews->y();
    _buttonWinterSale->setPosition(xCentred(*_buttonWinterSale), yAbove - 30 / s() - _buttonWinterSale->height());
    _buttonWinterSale->addEventListener(plat::events::kTriggered, [context = context()](plat::Event&) {
        if (context && context->hud) context->hud->linkToMenuBuy();
    });
    addChild(_buttonWinterSale);
    // The button is drawn at twice its size, its children with it: they are laid out in its own units.
    const double k = _buttonWinterSale->scaleX();
    // Dividing by k turns drawn sizes into the button's own units: with k = 2 a face drawn 400
    // wide is 200 inside, and a text of 45 is drawn as 90.
    const double dxFace = _buttonWinterSale->width() / k, dyFace = _buttonWinterSale->height() / k;
    // White reads on the button's dark green face, where black does not.
    auto label2x = DisplayH::makeTextFieldSmall(LS("home.winter_sale.2x"), 90 / s() / k, Kfont::KoriganBold, 0xFFFFFF);
    auto labelSale = DisplayH::makeTextFieldSmall(LS("home.winter_sale.gem"), 90 / s() / k, Kfont::KoriganBold, 0xFFFFFF);
    auto row = std::make_shared<plat::Sprite>();
    row->setName("winterSaleRow");
    row->setTouchable(false);
    std::vector<std::shared_ptr<plat::DisplayObject>> parts{label2x};
    // The gem stands between the two as high as the labels and 20/S more.
    if (auto texture = DisplayH::menuTexture("Gem")) {
        auto gem = std::make_shared<plat::Image>(texture);
        gem->setScale((label2x->height() + 20 / s() / k) / std::max(1.0, gem->height()));
        parts.push_back(gem);
    }
    parts.push_back(labelSale);
    // x moves on by a gap after each part, the last one included, so the row's true width is x
    // less one gap: parts of 60, 50 and 90 with gaps of 5 leave x at 215 and a row of 210.
    double x = 0;
    const double dyRow = label2x->height() + 20 / s() / k;
    const double dxGap = 10 / s() / k;
    for (const auto& part : parts) {
        part->setPosition(x, (dyRow - part->height()) / 2);
        row->addChild(part);
        x += part->width() + dxGap;
    }
    // The row keeps inside the button's face, whatever the language's words.
    const double dxRow = x - dxGap;
    // The row may take 0.85 of the face's width and 0.8 of its height, and is never enlarged. A
    // row of 210 by 55 on a face of 200 by 80 gets min(1, 0.81, 1.16) = 0.81, which makes it 170
    // wide with 15 free on each side.
    const double f = std::min({1.0, dxFace * 0.85 / dxRow, dyFace * 0.8 / dyRow});
    row->setScale(f);
    row->setPosition((dxFace - dxRow * f) / 2, (dyFace - dyRow * f) / 2);
    _buttonWinterSale->addChild(row);
}

// Gives the line the stack of buttons is built up from. Without a register button it is 1.8 button
// heights above the bottom: with a bottom of 1000 and a height of 100, that is 820.
double SpriteJobInfoLogo::yRegister(double dyButton) const {
    return buttonRegister ? buttonRegister->y() : dyBottom() - 1.8 * dyButton;
}

// Must be called only while Kspecialevent::eligible is set, because it is dereferenced below
// without a test.
void SpriteJobInfoLogo::buildButtonGo() {
    _buttonGo = DisplayH::makeButton(LS("home.go"), 1.5);
    // Subtracting half the height keeps the button's middle at 900 units whatever its size: one
    // 150 high runs from 825 to 975.
    _buttonGo->setPosition(30 / s(), 900 / s() - _buttonGo->height() / 2);
    _buttonGo->setName("buttonGo");
    _buttonGo->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onGoHit(); });
    addChild(_buttonGo);
    // The callback holds the button weakly and touches nothing else of the panel, so it needs no
    // token. Until a picture comes the button shows its caption.
    getRewardPicture(*Kspecialevent::eligible, [button = std::weak_ptr<plat::Button>(_buttonGo)](std::shared_ptr<plat::Image> picture) {
        if (const auto go = button.lock(); go && picture) showOnFace(*go, picture);
    });
    auto arrow = DisplayH::buildImageArrowTweening();
    // Placed from the button's full size, before the pulse starts to change its scale.
    arrow->setPosition(_buttonGo->x() + (_buttonGo->width() - arrow->width()) / 2, _buttonGo->y() + _buttonGo->height());
    addChild(arrow);
    // Tweens end with their target, so the pulse stops when the panel goes.
    if (plat::Juggler* juggler = AssetHost::juggler())
        juggler->tween(_buttonGo, 0.7, {{plat::TweenProperty::Scale, 0.8}},
                       {.transition = plat::transitions::easeInOut, .repeatCount = 0, .reverse = true});
}

void SpriteJobInfoLogo::onGoHit() { ScreenMan::gotoEvent({}, nullptr); }

void SpriteJobInfoLogo::onNewsHit() {
    Player::inst().fSeenUpdate = true;
    if (_badgeNews) _badgeNews->removeFromParent(true);
    _badgeNews.reset();
    // Disabled while the dialog is open, so a second tap can't open another. The close handler
    // tests the token first, as the dialog may be closed after the panel has gone.
    _buttonNews->setEnabled(false);
    auto dlg = DlgNews::show();
    dlg->addEventListener("close", [this, shown = whileShown()](plat::Event&) {
        if (!shown.expired()) _buttonNews->setEnabled(true);
    });
}

void SpriteJobInfoLogo::makeNewGameButton() {
    auto text = DisplayH::makeTextFieldWrap(LS("home.new_new_game"), 100 / s(), 700 / s(), Kfont::KoriganBold);
    text->setHAlign(plat::HAlign::Center);
    // The tap handler reads _buttonNewNew when it runs, not when it is made, so it finds the
    // button although the member is assigned only after this call returns.
    _buttonNewNew = ControlsH::makeButtonDob(text, this, 0, 0, [this] { DlgNewNewGame::show(_buttonNewNew); });
    _buttonNewNew->setPosition(xCentred(*_buttonNewNew), _buttonNews->y() - 620 / s());
}

void SpriteJobInfoLogo::dispose() {
    // The Go button's pulse is taken off the juggler before the base class disposes of the panel,
    // so no tween goes on changing a disposed button. _buttonGo is null when the delay hasn't
    // ended or no event was eligible.
    if (plat::Juggler* juggler = AssetHost::juggler(); juggler && _buttonGo) juggler->removeTweens(_buttonGo.get());
    SpriteJobInfoBase::dispose();
}
