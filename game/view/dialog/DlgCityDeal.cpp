/*
 * Presents a city's deal and carries it out. The constructor picks the rows by the kind of deal, a
 * price in gems or an exchange of resources, and adds a free way to pay when the Rose can be used.
 * Both buttons end in take, the single place where the deal is concluded; trades and free deals
 * pass through a confirmation first. On success the dialog closes, which runs the close callback,
 * then the result is shown and the collect callback runs last. Confirmations hold the dialog
 * weakly, because it may go while they are open.
 */
#include "view/dialog/DlgCityDeal.h"

#include <numbers>
#include <vector>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/artifacts/KartifactTime.h"
#include "data/city/City.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Loot.h"
#include "data/treasure/MapTreasureSecret.h"
#include "assets/AssetHost.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/ResourceIcon.h"
#include "view/effects/SpriteValueChange.h"
#include "view/effects/StonePicture.h"
#include "view/helpers/PictureBox.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgSecretMap.h"
#include "view/dialog/DlgYesNo.h"
#include "view/helpers/DisplayH.h"

namespace {

double S() { return AssetScale::scale(); }

// Sizes before the asset scale is applied: at a scale of 2, dyText comes out as 30.
constexpr double dyText = 60;
constexpr double dyTextLarge = 70;
constexpr double dyIcon = 110;

// A resource the game does not know is shown by the name stored in the deal. The sign is left to
// the caller.
std::string stAmount(const ResVal& resval) {
    const Kresource* kresource = Kresource::fromName(resval.stkresource);
    return Kfont::formatInteger(resval.value) + " " + (kresource ? kresource->getNameDisplay() : resval.stkresource);
}

std::string stKresource(const ResVal& resval) {
    const Kresource* kresource = Kresource::fromName(resval.stkresource);
    return kresource ? kresource->getNameDisplay() : resval.stkresource;
}

// The resource's icon, or its name where the deal names a resource the game does not know.
std::shared_ptr<plat::DisplayObject> iconOf(const ResVal& resval, double dx) {
    if (const Kresource* kresource = Kresource::fromName(resval.stkresource)) return ResourceIcon::box(*kresource, dx);
    return DisplayH::makeTextFieldSmall(resval.stkresource, dx, Kfont::KoriganBold);
}

// The arrow from what is given to what is received, dy high.
std::shared_ptr<plat::DisplayObject> arrowRight(double dy) {
    auto arrow = std::make_shared<plat::Image>(DisplayH::menuTexture("Button_Arrow"));
    // Without a usable width the division below would fail, so the bare image is returned unturned
    // and unscaled.
    if (!arrow->texture() || arrow->texture()->width() <= 0) return arrow;
    arrow->setRotation(std::numbers::pi / 2);
    // After the quarter turn the texture's width runs vertically, so the scale is taken from the
    // width: a texture 200 wide at dy 66 is scaled by 0.33.
    arrow->setScale(dy / arrow->texture()->width());
    auto box = std::make_shared<plat::Sprite>();
    box->addChild(arrow);
    // Turning about the origin pushes the picture off the box's corner. Shifting it by its bounds
    // puts its top left at 0,0, which row relies on when it places pieces.
    const plat::Rect bounds = arrow->getBounds(box.get());
    arrow->setPosition(arrow->x() - bounds.x, arrow->y() - bounds.y);
    return box;
}

// A row of pieces side by side, each centred on the row's height.
std::shared_ptr<plat::Sprite> row(const std::vector<std::shared_ptr<plat::DisplayObject>>& rgdob, double dy) {
    auto sprite = std::make_shared<plat::Sprite>();
    double x = 0;
    for (const auto& dob : rgdob) {
        // In a row 110 high, a piece 60 high sits 25 down, and the next piece follows after a gap
        // of 22.
        dob->setPosition(x, (dy - dob->height()) / 2);
        sprite->addChild(dob);
        x += dob->width() + 0.2 * dy;
    }
    return sprite;
}

}  // namespace

// The trade button is disabled while the dialog is open, so it cannot open a second one. Closing
// enables it again; after a successful deal the collect callback runs later than the close
// callback and hides it.
void DlgCityDeal::showFromButton(City& city, const std::shared_ptr<plat::Button>& buttonTrade,
                                 std::function<void()> onCollect) {
    if (!city.fHasDeal()) return;
    buttonTrade->setEnabled(false);
    // The button may be removed while the dialog is open, so both callbacks check that it still
    // exists and is not disposed.
    std::weak_ptr<plat::Button> weakTrade = buttonTrade;
    show(
        city,
        [weakTrade, onCollect = std::move(onCollect)] {
            if (auto trade = weakTrade.lock(); trade && !trade->isDisposed()) trade->setVisible(false);
            if (onCollect) onCollect();
        },
        [weakTrade] {
            if (auto trade = weakTrade.lock(); trade && !trade->isDisposed()) trade->setEnabled(true);
        });
}

// With dy 100 the icons are 100, the arrow is 60 high and the gaps are 20. A deal lacking either
// side of an exchange is shown by a caption instead.
std::shared_ptr<plat::Sprite> DlgCityDeal::makeSpriteTrade(const CityDeal& deal, double dy) {
    const ResVal* cost = deal.resvalCost();
    const ResVal* gain = deal.resvalDeal();
    if (cost && gain) return row({iconOf(*cost, dy), arrowRight(0.6 * dy), iconOf(*gain, dy)}, dy);
    return row({DisplayH::makeTextFieldSmall(deal.fGemMap() ? "Gem Map" : "Secret Map!", 0.8 * dy, Kfont::KoriganBold)},
               dy);
}

std::shared_ptr<DlgCityDeal> DlgCityDeal::show(City& city, std::function<void()> callbackCollect,
                                               std::function<void()> callbackClose) {
    auto dlg = std::make_shared<DlgCityDeal>(city, std::move(callbackCollect), std::move(callbackClose));
    // Closing runs callbackClose here too, so a trade button disabled by showFromButton is enabled
    // again. The caller gets the closed dialog, not null.
    if (!dlg->fBuilt()) {
        dlg->close();
        return dlg;
    }
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

// A city without a deal gets the general title and just an Okay button. The deal is held by the
// dialog itself, so the rows and later texts do not have to ask the city again.
DlgCityDeal::DlgCityDeal(City& city, std::function<void()> callbackCollect, std::function<void()> callbackClose)
    : Dlg(-1, city.citydeal() ? city.citydeal()->stdialogPre() : LS("city_deal.title"), true),
      _city(&city),
      _deal(city.citydeal()),
      _callbackCollect(std::move(callbackCollect)),
      _callbackClose(std::move(callbackClose)) {
    if (!fBuilt()) return;
    const double width = dxPanel() - 2 * dx();
    if (!_deal) {
        addButtonOkay();
        return;
    }
    auto description = DisplayH::makeTextFieldWrap(_deal->stdialog(), dyTextLarge / S(), width, Kfont::KoriganBold);
    description->setName("dealDescription");
    addDob(description);
    // The text is made transparent only when there is a juggler to fade it in; otherwise it would
    // stay invisible.
    if (plat::Juggler* juggler = AssetHost::juggler()) {
        description->setAlpha(0);
        auto fade = std::make_shared<plat::Tween>(description, secondsDescriptionFade);
        fade->setDelay(secondsDescriptionDelay).fadeTo(1);
        juggler->add(fade);
    }
    addDob(DisplayH::makeTextFieldWrap(
        "Would you like to pay for this " + _deal->fStringGet() + "?\nYou can come back later...", dyText / S(), width));
    // Exactly one of the two kinds of rows is built; the free offer below comes in addition to it.
    if (_deal->fCoinGemCost()) addRowsPriced(*_deal);
    else addRowsTrade(*_deal);
    if (CityDeal::fRoseCanPay()) addRowsRose(*_deal);
}

void DlgCityDeal::addRowsPriced(const CityDeal& deal) {
    const double dy = dyIcon / S();
    // The box takes its place in the row now and receives the picture when it is delivered, which
    // may be after the dialog has gone.
    auto gem = std::make_shared<PictureBox>(dy);
    std::weak_ptr<PictureBox> weakGem = gem;
    getStonePictureStill(KstoneOther::Gem, [weakGem](std::shared_ptr<plat::DisplayObject> picture) {
        if (auto box = weakGem.lock()) box->take(picture);
    });
    auto price = DisplayH::makeTextFieldSmall(std::to_string(deal.costGems()), 0.8 * dy, Kfont::KoriganBold);
    price->setName("dealGems");
    auto block = row({gem, price}, dy);
    block->setName("dealGemBlock");
    addDob(block, 20, static_cast<int>((dxPanel() - block->width()) / 2));
    // Having exactly the price is enough. The balance is read once, while the dialog is built.
    addButtonPay("Pay Gems", Player::inst().cGem() >= deal.costGems());
}

void DlgCityDeal::addRowsTrade(const CityDeal& deal) {
    const ResVal* cost = deal.resvalCost();
    const ResVal* gain = deal.resvalDeal();
    // With one side missing there is neither an exchange nor a pay button.
    if (!cost || !gain) return;
    const double dy = dyIcon / S();
    // Still: what is given counts nothing down, what is received stands at its amount.
    auto exchange = std::make_shared<SpriteValueChange>(gain->value, cost->value, iconOf(*cost, dy), iconOf(*gain, dy),
                                                        static_cast<int>(0.5 * dxPanel()));
    exchange->setName("dealExchange");
    addDob(exchange, 20, static_cast<int>((dxPanel() - exchange->width()) / 2));
    const Kresource* kresourceCost = Kresource::fromName(cost->stkresource);
    // An unknown resource counts as not enough, so the button is disabled and the apology below
    // appears.
    const bool fEnough = kresourceCost && kresourceCost->getValue() >= cost->value;
    addButtonPay("Trade", fEnough);
    if (!fEnough)
        addDob(DisplayH::makeTextFieldWrap("Sorry, you don't have enough " + stKresource(*cost) +
                                               " to trade right now...",
                                           dyText / S(), dxPanel() - 2 * dx()));
}

void DlgCityDeal::addButtonPay(const std::string& caption, bool fEnabled) {
    // Kept as a member because take disables it when the deal fails.
    _buttonPay = DisplayH::makeButton(caption);
    _buttonPay->setName("dealPay");
    _buttonPay->setEnabled(fEnabled);
    _buttonPay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onPay(); });
    addDob(_buttonPay, 30, static_cast<int>((dxPanel() - _buttonPay->width()) / 2));
}

// The player's gems and resources are not looked at here, so the free button works even when the
// pay button is disabled.
void DlgCityDeal::addRowsRose(const CityDeal& /*deal*/) {
    addDob(DisplayH::makeTextFieldWrap("You have a " + KartifactTime::Rose.name() + "!  Get this deal for Free!",
                                       dyText / S(), dxPanel() - 2 * dx()));
    _buttonFree = DisplayH::makeButton("Free Deal");
    _buttonFree->setName("dealFree");
    _buttonFree->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onFree(); });
    addDob(_buttonFree, 30, static_cast<int>((dxPanel() - _buttonFree->width()) / 2));
}

// Gives an empty text when either side of the exchange is missing.
std::string DlgCityDeal::stQuestionTrade(const CityDeal& deal) {
    const ResVal* cost = deal.resvalCost();
    const ResVal* gain = deal.resvalDeal();
    if (!cost || !gain) return {};
    return "Are you sure you want to sell " + Kfont::formatInteger(cost->value) + " " + stKresource(*cost) +
           " and receive " + Kfont::formatInteger(gain->value) + " " + stKresource(*gain) + "?";
}

void DlgCityDeal::onPay() {
    if (!_deal) return;
    // A price in gems is paid on the tap, with no further question; a trade asks first.
    if (_deal->fCoinGemCost()) {
        take(false);
        return;
    }
    std::weak_ptr<DlgCityDeal> weakSelf = std::static_pointer_cast<DlgCityDeal>(shared_from_this());
    DlgYesNo::show(stQuestionTrade(*_deal), [weakSelf] {
        if (auto self = weakSelf.lock(); self && !self->isDisposed()) self->take(false);
    });
}

void DlgCityDeal::onFree() {
    if (!_deal) return;
    // A trade is named by the amount received, another deal by its first piece of loot.
    std::string reward;
    if (_deal->fResourceTrade()) reward = stAmount(*_deal->resvalDeal());
    else if (!_deal->rglootDeal().empty()) reward = _deal->rglootDeal().front()->getName();
    const std::string question = "Are you sure you want to use your " + KartifactTime::Rose.name() + " for " + reward +
                                 "?  You can only use it " + std::to_string(KartifactTime::Rose.cUse()) +
                                 " more times!";
    std::weak_ptr<DlgCityDeal> weakSelf = std::static_pointer_cast<DlgCityDeal>(shared_from_this());
    // Two dialogs come in turn, and the deal is taken only from the second one's callback;
    // answering Yes alone spends nothing yet.
    DlgYesNo::show(question, [weakSelf] {
        DlgOkay::show("Aw, you shouldn't have.  You're so sweet.  You know what?  This one's on me.", [weakSelf] {
            if (auto self = weakSelf.lock(); self && !self->isDisposed()) self->take(true);
        });
    });
}

void DlgCityDeal::take(bool fRose) {
    // This share keeps the deal readable for the messages below, whatever taking it does to the
    // city and closing does to the dialog.
    const std::shared_ptr<CityDeal> deal = _deal;
    // On failure the dialog stays open with its callbacks untouched, and the pay button is
    // disabled.
    if (!CityDeal::take(*_city, fRose).fDone) {
        // What changed since the dialog was built (gems spent elsewhere) shows on a fresh look.
        if (_buttonPay) _buttonPay->setEnabled(false);
        return;
    }
    // Moved out before close, which may release the dialog; from there on only locals and the
    // parameter are used.
    auto callbackCollect = std::move(_callbackCollect);
    close();
    if (const MapTreasureSecret* map = deal->map()) DlgSecretMap::show(DlgSecretMap::pictureOf(*map));
    if (deal->fResourceTrade()) {
        std::string stTrade = "+" + stAmount(*deal->resvalDeal());
        // A deal paid with the Rose cost no resources, so the line with the minus is left out.
        if (!fRose) stTrade += "\n-" + stAmount(*deal->resvalCost());
        DlgOkay::show("Thanks for the Trade!\n" + stTrade);
    }
    if (callbackCollect) callbackCollect();
}

// The callback is moved into a local, so it runs at most once and survives the dialog being
// released by the base's close. It runs after that close, and a later call goes straight to the
// base.
void DlgCityDeal::close() {
    if (auto callback = std::move(_callbackClose)) {
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
        // otherwise a second close could find it still callable.
        _callbackClose = {};
        Dlg::close();
        callback();
        return;
    }
    Dlg::close();
}
