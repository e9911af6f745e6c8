#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/city/CityDeal.h"
#include "view/dialog/Dlg.h"

class City;

namespace plat {
class Button;
class Sprite;
}

// A city's deal and the way to take it: "Pay Gems" for a secret map, "Trade" (after a question)
// for a resource trade, and "Free Deal" while the Love Rose has uses left. Taking it is the
// model's; the dialog shows what came of it. The collect callback runs once the deal is taken,
// the close callback on every close, the close after taking the deal too.
class DlgCityDeal : public Dlg {
public:
    static std::shared_ptr<DlgCityDeal> show(City& city, std::function<void()> callbackCollect,
                                             std::function<void()> callbackClose);
    // The deal opened from a city's Trade button: the button takes no taps while the dialog is up,
    // hides with what onCollect hides once the deal is taken, and takes taps again on close.
    static void showFromButton(City& city, const std::shared_ptr<plat::Button>& buttonTrade,
                               std::function<void()> onCollect = {});
    DlgCityDeal(City& city, std::function<void()> callbackCollect, std::function<void()> callbackClose);

    // The deal at a glance, dy high: the resource given, an arrow and the resource received; or
    // which map is sold.
    static std::shared_ptr<plat::Sprite> makeSpriteTrade(const CityDeal& deal, double dy);

    // "Pay Gems" for a map deal, "Trade" for a trade; disabled when the player cannot pay.
    const std::shared_ptr<plat::Button>& buttonPay() const { return _buttonPay; }
    // None unless the Love Rose can pay.
    const std::shared_ptr<plat::Button>& buttonFree() const { return _buttonFree; }
    void close() override;
    std::string typeName() const override { return "DlgCityDeal"; }

    // "Are you sure you want to sell ... and receive ...?" for a trade.
    static std::string stQuestionTrade(const CityDeal& deal);
    static constexpr double secondsDescriptionDelay = 1;
    static constexpr double secondsDescriptionFade = 1;

private:
    void addRowsPriced(const CityDeal& deal);
    void addRowsTrade(const CityDeal& deal);
    void addRowsRose(const CityDeal& deal);
    void addButtonPay(const std::string& caption, bool fEnabled);
    void onPay();
    void onFree();
    void take(bool fRose);

    City* _city;
    std::shared_ptr<CityDeal> _deal;
    std::function<void()> _callbackCollect;
    std::function<void()> _callbackClose;
    std::shared_ptr<plat::Button> _buttonPay;
    std::shared_ptr<plat::Button> _buttonFree;
};
