/*
 * Lowers a city's prices for the kinds just sold and shows its price table from before and after,
 * one above the other. The constructor does the lowering itself, so merely creating the dialog
 * changes the city; show only adds the modal display.
 */
#include "view/dialog/DlgCityDowngrade.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/city/City.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "view/SpriteCityValues.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

std::shared_ptr<DlgCityDowngrade> DlgCityDowngrade::show(City& city, const std::vector<Kresource*>& rgkresourceSold,
                                                         std::function<void()> callbackClose) {
    auto dlg = std::make_shared<DlgCityDowngrade>(city, rgkresourceSold, std::move(callbackClose));
    dlg->showModal();
    return dlg;
}

DlgCityDowngrade::DlgCityDowngrade(City& city, const std::vector<Kresource*>& rgkresourceSold,
                                   std::function<void()> callbackClose)
    : Dlg(-1, LS("city_downgrade.title")) {
    const double dyRow = 80 / S();
    _valuesBefore = std::make_shared<SpriteCityValues>(city, dyRow, 2, false);
    // The prices fall as the notice opens, whatever the player does with it.
    city.downgradeSellValues(rgkresourceSold);
    // Built from the same city with the same arguments as the first table, so the two can differ
    // only because the price drop runs between them. Keep that order.
    _valuesAfter = std::make_shared<SpriteCityValues>(city, dyRow, 2, false);
    // The prices have already fallen here. Without a built dialog there is no Okay button to run
    // the callback, so it runs at once.
    if (!fBuilt()) {
        if (callbackClose) callbackClose();
        return;
    }
    addDob(DisplayH::makeTextFieldSmall(LS("city_downgrade.before"), 60 / S(), Kfont::KoriganBold), 10);
    addDob(_valuesBefore);
    addDob(DisplayH::makeTextFieldSmall(LS("city_downgrade.after"), 60 / S(), Kfont::KoriganBold), 10);
    addDob(_valuesAfter);
    addButtonOkay(std::move(callbackClose));
}
