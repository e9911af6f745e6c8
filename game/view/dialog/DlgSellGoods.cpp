/*
 * Shows what an arrived ship's cargo brings and carries out the sale in two stages. The
 * constructor lays out the lines and the coin count; a tap on the button starts the count, and its
 * end leads to finishSale(), the one place here that calls sellCargo(). Until then the ship still
 * holds its cargo.
 */
#include "view/dialog/DlgSellGoods.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/ResVal.h"
#include "data/city/City.h"
#include "data/ship/Ship.h"
#include "view/helpers/DisplayH.h"
#include "helpers/NumberText.h"
#include "platform/display/Button.h"
#include "view/TextFieldVH.h"
#include "view/dialog/DlgCityDowngrade.h"
#include "view/effects/SpriteResvalToCurrent.h"

namespace {

// Layout sizes are divided by this: 80 at a scale of 2 becomes 40.
double S() { return AssetScale::scale(); }

}  // namespace

DlgSellGoods::DlgSellGoods(Ship& ship, std::function<void()> callbackDone)
    : Dlg(-1, LS("sell_goods.title")), _ship(&ship), _callbackDone(std::move(callbackDone)) {
    if (!fBuilt()) return;
    const City* city = ship.getCityTravel();
    const double dyRow = 80 / S();
    for (const Cargo& cargo : ship.getRgCargo()) {
        // Without a city the price is 0, so the line still appears but shows no gain. With a price
        // of 3, a cargo of 40 shows 120 coin.
        const double price = city ? city->getCoinResource(*cargo.kresource) : 0;
        // One unit for the city's price as it stands, unlike the price list's whole-unit ratios.
        const std::string stRatio = "1 : " + toStNumber(price);
        const std::string stCoin = Kfont::formatInteger(price * cargo.value);
        const std::string st = TextFieldVH::getStResourceIcon(*cargo.kresource, false, false, cargo.value) + "  >  " + stRatio +
                               "  >  " + TextFieldVH::getStResourceIcon(KresourceRefined::Coin, false, false, price * cargo.value);
        addDob(std::make_shared<TextFieldVH>(st, 0.83 * dxPanel(), dyRow, Kfont::KoriganBold), 10);
        _rowTexts.push_back(Kfont::formatInteger(cargo.value) + " " + cargo.kresource->getName() + "  " + stRatio + "  " +
                            stCoin);
    }
    // The amount counted comes from the ship's own payout, not from a sum of the lines above.
    _spriteCoin = std::make_shared<SpriteResvalToCurrent>(
        std::vector<ResVal>{{KresourceRefined::Coin.getName(), ship.getCoinPayout()}}, static_cast<int>(0.4 * dxPanel()));
    addDob(_spriteCoin);
    _buttonCollect = DisplayH::makeButton(LS("sell_goods.collect"));
    addDob(_buttonCollect, 20, static_cast<int>((dxPanel() - _buttonCollect->width()) / 2));
    _buttonCollect->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onCollect(); });
    updateHeight();
}

void DlgSellGoods::onCollect() {
    if (!_buttonCollect->enabled()) return;
    _buttonCollect->setEnabled(false);
    // The count runs on after this call returns, so it gets a weak pointer and does nothing at its
    // end if the dialog is gone.
    std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
    _spriteCoin->animate([weakSelf] {
        if (auto self = std::static_pointer_cast<DlgSellGoods>(weakSelf.lock())) self->finishSale();
    });
}

void DlgSellGoods::finishSale() {
    // Holds the dialog until the end of the method, since removeFromParent may drop the last other
    // reference.
    auto keep = shared_from_this();
    Ship& ship = *_ship;
    // Read before sellCargo(), so that the check below does not depend on what the sale leaves in
    // the ship.
    City* city = ship.getCityTravel();
    const std::vector<Kresource*> rgkresourceSold = ship.sellCargo();
    // The callback takes exactly one of two ways: handed to the price-drop notice, or called here
    // if there is one.
    if (city && city->fCanDowngrade(rgkresourceSold)) DlgCityDowngrade::show(*city, rgkresourceSold, _callbackDone);
    else if (_callbackDone) _callbackDone();
    removeFromParent(true);
}
