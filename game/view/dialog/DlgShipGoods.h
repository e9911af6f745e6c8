#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/dialog/Dlg.h"

class City;
class Kresource;
class Ship;
class SpriteFillbar;

namespace plat {
class Button;
class Sprite;
class TextField;
}  // namespace plat

// Loads a resting ship for a cargo trip: the player picks one of the found cities, then adds
// cargo of what the city buys, never more than held nor than the hold takes, and sees the time to
// arrive and the pay. "Sail" starts the trip and calls back; closing drops the planned cargo,
// which was never taken from the player. Lengths are written for the largest pictures and divided
// by the asset scale.
class DlgShipGoods : public Dlg {
public:
    DlgShipGoods(Ship& ship, std::function<void()> callbackSail);

    // Adds what the player picked from the resources menu, asking how much first.
    void onKresourcePicked(Kresource& kresource);
    void chooseCity(City& city);

    City* city() const { return _city; }
    const std::shared_ptr<plat::Button>& buttonChoose() const { return _buttonChoose; }
    // One per found city while the player picks, none once one is chosen.
    const std::vector<std::shared_ptr<plat::Button>>& rgbuttonCity() const { return _rgbuttonCity; }
    const std::shared_ptr<plat::Button>& buttonAdd() const { return _buttonAdd; }
    const std::shared_ptr<plat::Button>& buttonSail() const { return _buttonSail; }
    const std::shared_ptr<SpriteFillbar>& barCargo() const { return _barCargo; }
    // Each cargo entry as "Resource amount", in loading order.
    const std::vector<std::string>& cargoTexts() const { return _cargoTexts; }
    std::string stTimeArrive() const;
    std::string stPay() const;

    void close() override;
    std::string typeName() const override { return "DlgShipGoods"; }

private:
    void buildCity();
    void buildCityPicker();
    void buildGoods();
    void onAdd();
    void onSail();

    Ship* _ship;
    std::function<void()> _callbackSail;
    City* _city = nullptr;
    bool _fSailed = false;
    std::shared_ptr<plat::Sprite> _spriteCity, _spriteGoods;
    std::shared_ptr<plat::Button> _buttonChoose, _buttonAdd, _buttonSail;
    std::vector<std::shared_ptr<plat::Button>> _rgbuttonCity;
    std::shared_ptr<SpriteFillbar> _barCargo;
    std::shared_ptr<plat::TextField> _labelTime, _labelPay;
    std::vector<std::string> _cargoTexts;
    plat::ScopedListener _subCargo;
};
