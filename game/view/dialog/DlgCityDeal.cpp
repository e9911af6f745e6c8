#include "view/dialog/DlgCityDeal.h"

#include "app/model/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/artifacts/KartifactTime.h"
#include "data/city/City.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Loot.h"
#include "data/treasure/MapTreasureSecret.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgSecretMap.h"
#include "view/dialog/DlgYesNo.h"
#include "view/helpers/DisplayH.h"

namespace {

double S() { return AssetScale::scale(); }

constexpr double dyText = 60;
constexpr double dyTextLarge = 70;

std::string stAmount(const ResVal& resval) {
    const Kresource* kresource = Kresource::fromName(resval.stkresource);
    return Kfont::formatInteger(resval.value) + " " + (kresource ? kresource->getNameDisplay() : resval.stkresource);
}

std::string stKresource(const ResVal& resval) {
    const Kresource* kresource = Kresource::fromName(resval.stkresource);
    return kresource ? kresource->getNameDisplay() : resval.stkresource;
}

}  // namespace

std::shared_ptr<DlgCityDeal> DlgCityDeal::show(City& city, std::function<void()> callbackCollect,
                                               std::function<void()> callbackClose) {
    auto dlg = std::make_shared<DlgCityDeal>(city, std::move(callbackCollect), std::move(callbackClose));
    if (!dlg->fBuilt()) {
        dlg->close();
        return dlg;
    }
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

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
    addDob(DisplayH::makeTextFieldWrap(_deal->stdialog(), dyTextLarge / S(), width, Kfont::KoriganBold));
    addDob(DisplayH::makeTextFieldWrap(
        "Would you like to pay for this " + _deal->fStringGet() + "?\nYou can come back later...", dyText / S(), width));
    if (_deal->fCoinGemCost()) addRowsPriced(*_deal);
    else addRowsTrade(*_deal);
    if (CityDeal::fRoseCanPay()) addRowsRose(*_deal);
}

void DlgCityDeal::addRowsPriced(const CityDeal& deal) {
    const std::string stGems = Kfont::formatInteger(deal.costGems()) + " " + KstoneOther::Gem.nameDisplay() + "s";
    addDob(DisplayH::makeTextFieldSmall(stGems, dyTextLarge / S(), Kfont::KoriganBold));
    _buttonPay = DisplayH::makeButton("Pay Gems");
    _buttonPay->setName("dealPay");
    _buttonPay->setEnabled(Player::inst().cGem() >= deal.costGems());
    _buttonPay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onPay(); });
    addDob(_buttonPay, 30, static_cast<int>((dxPanel() - _buttonPay->width()) / 2));
}

void DlgCityDeal::addRowsTrade(const CityDeal& deal) {
    const ResVal* cost = deal.resvalCost();
    const ResVal* gain = deal.resvalDeal();
    if (!cost || !gain) return;
    addDob(DisplayH::makeTextFieldWrap(stAmount(*cost) + "  >  " + stAmount(*gain), dyTextLarge / S(),
                                       dxPanel() - 2 * dx(), Kfont::KoriganBold));
    const Kresource* kresourceCost = Kresource::fromName(cost->stkresource);
    const bool fEnough = kresourceCost && kresourceCost->getValue() >= cost->value;
    _buttonPay = DisplayH::makeButton("Trade");
    _buttonPay->setName("dealPay");
    _buttonPay->setEnabled(fEnough);
    _buttonPay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onPay(); });
    addDob(_buttonPay, 30, static_cast<int>((dxPanel() - _buttonPay->width()) / 2));
    if (!fEnough)
        addDob(DisplayH::makeTextFieldWrap("Sorry, you don't have enough " + stKresource(*cost) +
                                               " to trade right now...",
                                           dyText / S(), dxPanel() - 2 * dx()));
}

void DlgCityDeal::addRowsRose(const CityDeal& /*deal*/) {
    addDob(DisplayH::makeTextFieldWrap("You have a " + KartifactTime::Rose.name() + "!  Get this deal for Free!",
                                       dyText / S(), dxPanel() - 2 * dx()));
    _buttonFree = DisplayH::makeButton("Free Deal");
    _buttonFree->setName("dealFree");
    _buttonFree->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onFree(); });
    addDob(_buttonFree, 30, static_cast<int>((dxPanel() - _buttonFree->width()) / 2));
}

std::string DlgCityDeal::stQuestionTrade(const CityDeal& deal) {
    const ResVal* cost = deal.resvalCost();
    const ResVal* gain = deal.resvalDeal();
    if (!cost || !gain) return {};
    return "Are you sure you want to sell " + Kfont::formatInteger(cost->value) + " " + stKresource(*cost) +
           " and receive " + Kfont::formatInteger(gain->value) + " " + stKresource(*gain) + "?";
}

void DlgCityDeal::onPay() {
    if (!_deal) return;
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
    std::string reward;
    if (_deal->fResourceTrade()) reward = stAmount(*_deal->resvalDeal());
    else if (!_deal->rglootDeal().empty()) reward = _deal->rglootDeal().front()->getName();
    const std::string question = "Are you sure you want to use your " + KartifactTime::Rose.name() + " for " + reward +
                                 "?  You can only use it " + std::to_string(KartifactTime::Rose.cUse()) +
                                 " more times!";
    std::weak_ptr<DlgCityDeal> weakSelf = std::static_pointer_cast<DlgCityDeal>(shared_from_this());
    DlgYesNo::show(question, [weakSelf] {
        DlgOkay::show("Aw, you shouldn't have.  You're so sweet.  You know what?  This one's on me.", [weakSelf] {
            if (auto self = weakSelf.lock(); self && !self->isDisposed()) self->take(true);
        });
    });
}

void DlgCityDeal::take(bool fRose) {
    const std::shared_ptr<CityDeal> deal = _deal;
    const CityDeal::TakeResult result = CityDeal::take(*_city, fRose);
    if (result != CityDeal::TakeResult::Taken) {
        // What changed since the dialog was built (gems spent elsewhere) shows on a fresh look.
        if (_buttonPay) _buttonPay->setEnabled(false);
        return;
    }
    auto callbackCollect = std::move(_callbackCollect);
    close();
    if (const MapTreasureSecret* map = deal->map()) DlgSecretMap::show(DlgSecretMap::pictureOf(*map));
    if (deal->fResourceTrade()) {
        std::string stTrade = "+" + stAmount(*deal->resvalDeal());
        if (!fRose) stTrade += "\n-" + stAmount(*deal->resvalCost());
        DlgOkay::show("Thanks for the Trade!\n" + stTrade);
    }
    if (callbackCollect) callbackCollect();
}

void DlgCityDeal::close() {
    if (auto callback = std::move(_callbackClose)) {
        _callbackClose = {};
        Dlg::close();
        callback();
        return;
    }
    Dlg::close();
}
