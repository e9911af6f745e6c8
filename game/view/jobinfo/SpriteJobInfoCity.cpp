/*
 * Shows one city as a card of labels, prices and a deal picture, with a separate Plunder button
 * near the panel's bottom edge. The constructor lays the card out from top to bottom and then
 * listens for the city's change event, which swaps the price list and the deal picture for new
 * ones built from the city's current data. Taps on Trade and Plunder open dialogs whose callbacks
 * hold only weak pointers, since the dialogs may outlast the panel. Once a plunder goes ahead the
 * city pointer is null, and the tap handlers test it before doing anything.
 */
#include "view/jobinfo/SpriteJobInfoCity.h"

#include "assets/AssetScale.h"
#include "data/Kability.h"
#include "data/Kfont.h"
#include "data/city/City.h"
#include "data/city/CityCommands.h"
#include "data/city/Kcity.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/ScreenContext.h"
#include "view/SpriteCityValues.h"
#include "view/dialog/DlgCityDeal.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"

namespace {

double S() { return AssetScale::scale(); }

// Lengths here are divided by S() where they are used; the two scale factors and the seconds are
// not.
constexpr double xCard = 150;
constexpr double dyEntry = 90;
constexpr double scaleValues = 0.9;
// A re-rolled price list comes in smaller than the first one.
constexpr double scaleValuesNew = 0.7;
constexpr double dyBelowValues = 60;
constexpr double dyAbovePlunder = 30;
constexpr double secondsPanelFade = 1;

// Without a juggler nothing would run a tween, so the final alpha is set at once and the delay is
// ignored: the end state is the same either way.
void fade(plat::Juggler* j, const std::shared_ptr<plat::DisplayObject>& dob, double alpha, double delay,
          double seconds) {
    if (!j) {
        dob->setAlpha(alpha);
        return;
    }
    auto tween = std::make_shared<plat::Tween>(dob, seconds);
    tween->setDelay(delay).fadeTo(alpha);
    j->add(tween);
}

}  // namespace

// Each row takes its y from the y and height of the row above, so the rows have to be made and
// placed in this order.
SpriteJobInfoCity::SpriteJobInfoCity(std::shared_ptr<ScreenContext> context, City& city, double dyBottom)
    : SpriteJobInfo(std::move(context), nullptr, dyBottom), _city(&city) {
    const double W = StageHelper::stageWidth();
    _card = std::make_shared<plat::Sprite>();
    _card->setX(xCard / S());
    addChild(_card);
    _labelName = DisplayH::makeTextFieldSmall(city.kcity().nameDisplay(), 110 / S(), Kfont::KoriganBold);
    _labelName->setName("cityName");
    _card->addChild(_labelName);
    _labelDistance = DisplayH::makeTextFieldSmall("Distance:  " + Kfont::formatInteger(city.metersAway()), 70 / S(),
                                                  Kfont::KoriganBold);
    _labelDistance->setName("cityDistance");
    _labelDistance->setY(_labelName->y() + _labelName->height());
    _card->addChild(_labelDistance);
    _spriteValues = makeValues();
    _spriteValues->setScale(scaleValues);
    _spriteValues->setY(_labelDistance->y() + _labelDistance->height());
    _card->addChild(_spriteValues);
    _buttonTrade = DisplayH::makeButton("Trade");
    _buttonTrade->setName("cityTrade");
    // The room for the prices is worked out from the constants, not measured: 90 * 2 * 0.9 = 162,
    // plus 60, puts Trade 222 units below the top of the list. Trade therefore stays where it is
    // when a later list comes in at 0.7.
    _buttonTrade->setY(_spriteValues->y() + dyEntry / S() * 2 * scaleValues + dyBelowValues / S());
    _buttonTrade->setVisible(city.fHasDeal());
    _buttonTrade->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onTrade(); });
    _card->addChild(_buttonTrade);
    // Needs Trade in place, because the deal picture is centred under it.
    showSpriteTrade(false);
    // While plundering is locked the button stays null. plunder() uses it unchecked, as it is
    // reached only through this button's question.
    if (Kability::CityPlunder.fUnlocked()) {
        _buttonPlunder = DisplayH::makeButton("Plunder");
        _buttonPlunder->setName("cityPlunder");
        _buttonPlunder->setPosition((W - _buttonPlunder->width()) / 2,
                                    dyBottom - dyAbovePlunder / S() - _buttonPlunder->height());
        _buttonPlunder->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onPlunder(); });
        addChild(_buttonPlunder);
    }
    // Listening starts last, since onChange works on the price list, Trade and the deal picture
    // without checking that they exist.
    _subChange = plat::ScopedListener(city.events(), City::CHANGE, [this](plat::Event&) { onChange(); });
}

// Leaves the list unscaled; the caller sets the scale, 0.9 for the first list and 0.7 for later
// ones.
std::shared_ptr<SpriteCityValues> SpriteJobInfoCity::makeValues() const {
    return std::make_shared<SpriteCityValues>(*_city, dyEntry / S(), 2, false);
}

// The callback is tied to the picture shown at the moment of the tap. If the deal changes while
// the dialog is open, it leaves the newer picture alone.
void SpriteJobInfoCity::onTrade() {
    if (!_city) return;
    std::weak_ptr<plat::Sprite> weakPicture = _spriteTrade;
    DlgCityDeal::showFromButton(*_city, _buttonTrade, [weakPicture] {
        if (auto picture = weakPicture.lock(); picture && !picture->isDisposed()) picture->setVisible(false);
    });
}

void SpriteJobInfoCity::showSpriteTrade(bool fAnimate) {
    // The member is emptied before anything else, so a city without a deal ends with no picture
    // even while the old one is still fading. The completion callback keeps its own pointer to the
    // old sprite until it is removed.
    if (auto old = std::exchange(_spriteTrade, nullptr)) {
        if (plat::Juggler* juggler = context()->juggler(); fAnimate && juggler) {
            auto tween = std::make_shared<plat::Tween>(old, secondsDealFade);
            tween->fadeTo(0).onComplete([old] { old->removeFromParent(true); });
            juggler->add(tween);
        } else {
            old->removeFromParent(true);
        }
    }
    if (!_city || !_city->citydeal()) return;
    _spriteTrade = DlgCityDeal::makeSpriteTrade(*_city->citydeal(), dyEntry / S());
    _spriteTrade->setName("cityDeal");
    _spriteTrade->setTouchable(false);
    _spriteTrade->setPosition(_buttonTrade->x() + (_buttonTrade->width() - _spriteTrade->width()) / 2,
                              _buttonTrade->y() + _buttonTrade->height() + 20 / S());
    _card->addChild(_spriteTrade);
    // The new picture waits as long as the old one takes to fade, so the two don't overlap: the
    // old one goes during the first second, the new one comes in during the next.
    if (fAnimate) {
        _spriteTrade->setAlpha(0);
        fade(context()->juggler(), _spriteTrade, 1, secondsDealFade, secondsDealFade);
    }
}

void SpriteJobInfoCity::onPlunder() {
    if (!_city) return;
    std::weak_ptr<SpriteJobInfoCity> weakSelf = std::static_pointer_cast<SpriteJobInfoCity>(shared_from_this());
    DlgYesNo::show(stPlunderQuestion, [weakSelf] {
        if (auto self = weakSelf.lock(); self && !self->isDisposed()) self->plunder();
    });
}

// Both buttons stop taking taps before the fade, as they remain on the stage while it runs.
void SpriteJobInfoCity::plunder() {
    if (!_city) return;
    _buttonTrade->setTouchable(false);
    _buttonPlunder->setTouchable(false);
    fade(context()->juggler(), _buttonPlunder, 0, 0, secondsPanelFade);
    fade(context()->juggler(), _card, 0, 0, secondsPanelFade);
    // The plunder removes the city: the panel lets go of it first.
    City* city = std::exchange(_city, nullptr);
    // onChange reads _city unchecked, so the subscription has to end before the plunder: a change
    // sent from within it would otherwise meet the null pointer.
    _subChange.reset();
    for (const std::string& stRecalled : CityCommands::plunder(*city).changed) DlgOkay::show(stRecalled);
}

// The new list takes the old one's position but not its scale. The name and the distance are left
// as the constructor wrote them.
void SpriteJobInfoCity::onChange() {
    auto old = _spriteValues;
    _spriteValues = makeValues();
    _spriteValues->setScale(scaleValuesNew);
    _spriteValues->setPosition(old->x(), old->y());
    _card->addChild(_spriteValues);
    SpriteCityValues::crossFade(old, _spriteValues);
    _buttonTrade->setVisible(_city->fHasDeal());
    showSpriteTrade(true);
}

void SpriteJobInfoCity::dispose() {
    _subChange.reset();
    SpriteJobInfo::dispose();
}
