#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/dialog/Dlg.h"

class City;
class Kresource;
class SpriteCityValues;

// After a sale: the city lowers its prices of the kinds sold, one step each, as the notice opens,
// and shows its prices before and after. Its "Okay" closes it, then calls back.
class DlgCityDowngrade : public Dlg {
public:
    static std::shared_ptr<DlgCityDowngrade> show(City& city, const std::vector<Kresource*>& rgkresourceSold,
                                                  std::function<void()> callbackClose);
    DlgCityDowngrade(City& city, const std::vector<Kresource*>& rgkresourceSold, std::function<void()> callbackClose);

    const std::shared_ptr<SpriteCityValues>& valuesBefore() const { return _valuesBefore; }
    const std::shared_ptr<SpriteCityValues>& valuesAfter() const { return _valuesAfter; }
    std::string typeName() const override { return "DlgCityDowngrade"; }

private:
    std::shared_ptr<SpriteCityValues> _valuesBefore, _valuesAfter;
};
