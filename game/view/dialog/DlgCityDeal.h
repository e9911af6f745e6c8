#pragma once
#include <functional>
#include <memory>

#include "app/model/LangH.h"
#include "view/dialog/DlgOkay.h"

class City;

// A city's deal, which shows itself. The deal itself comes with the deals; until then it shows
// its title and Okay, which closes it as unchanged and calls back.
class DlgCityDeal {
public:
    static std::shared_ptr<Dlg> show(City& /*city*/, std::function<void()> callbackClose) {
        return DlgOkay::show(LS("city_deal.title"), std::move(callbackClose));
    }
};
