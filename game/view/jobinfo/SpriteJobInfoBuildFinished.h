#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Color.h"
#include "view/jobinfo/SpriteJobInfo.h"

class Building;
class Dlg;
class Ship;
class SpriteCoinbar;
class SpriteFillbar;
class TextFieldVH;

namespace plat {
class Button;
class DisplayObject;
class Image;
class Sprite;
class TextField;
}  // namespace plat

// The panel over a finished building: its name, and the Inn's coin bar under it. For a ship it is
// the ship's control panel. A resting ship offers "Ship Goods" (never on the Battleship, which
// only explores) and "Explore", each opening its dialog inside the panel. A travelling ship shows
// what it searches for, a bar of the metres covered with the ship riding on it towards its
// destination, its crew, a cargo trip's cargo and payment, the fuel held and "Cancel"; the panel
// follows the ship until the trip completes, then hands over to the trip-finished panel.
// Lengths are written for the largest pictures and divided by the asset scale.
class SpriteJobInfoBuildFinished : public SpriteJobInfo {
public:
    using PictureCallback = std::function<void(std::shared_ptr<plat::Image>)>;
    // Replaces the ship's sailing picture at the small scale (tests).
    static inline std::function<void(const Ship&, PictureCallback)> pictureSource;

    SpriteJobInfoBuildFinished(std::shared_ptr<ScreenContext> context, Building* building, double dyBottom);

    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<SpriteCoinbar>& coinbar() const { return _coinbar; }
    const std::shared_ptr<plat::Button>& buttonShipGoods() const { return _buttonShipGoods; }
    const std::shared_ptr<plat::Button>& buttonExplore() const { return _buttonExplore; }
    const std::shared_ptr<plat::Button>& buttonCancel() const { return _buttonCancel; }
    // The dialog opened inside the panel by "Ship Goods" or "Explore", while it is open.
    std::shared_ptr<Dlg> dlgOpen() const { return _dlgOpen.lock(); }
    const std::shared_ptr<plat::TextField>& labelExplore() const { return _labelExplore; }
    const std::shared_ptr<SpriteFillbar>& fillbar() const { return _fillbar; }
    const std::shared_ptr<plat::Sprite>& imageShip() const { return _imageShip; }
    const std::shared_ptr<plat::TextField>& labelInfo() const { return _labelInfo; }
    const std::shared_ptr<SpriteFillbar>& barCargo() const { return _barCargo; }
    const std::shared_ptr<plat::TextField>& labelPayment() const { return _labelPayment; }
    const std::shared_ptr<TextFieldVH>& labelFuel() const { return _labelFuel; }
    const std::shared_ptr<plat::Sprite>& destination() const { return _destination; }
    // The city's prices each tap on a cargo trip's destination showed, while they are shown.
    std::vector<std::shared_ptr<plat::Sprite>> spritesPrices() const;

    void dispose() override;
    std::string typeName() const override { return "SpriteJobInfoBuildFinished"; }

    static constexpr plat::Color colorTravel = 0x1C6BA0;
    static constexpr plat::Color colorCargo = 0x663300;
    static constexpr double secondsPricesShown = 3, secondsPricesFade = 1;

private:
    void runIfShip(Ship& ship);
    void buildResting(Ship& ship);
    void showSailInfo(Ship& ship);
    void buildLabelExplore(Ship& ship);
    void buildButtonCancel(Ship& ship);
    void showProgressInfo(Ship& ship);
    void buildSpritePop(Ship& ship);
    void onTripComplete();
    // Places the dialog inside the panel, as tall as the panel may be.
    void openInside(const std::shared_ptr<Dlg>& dlg);
    void closeDlgOpen();
    void updateTravel();
    void showCityPrices();

    Building* _building;
    Ship* _ship = nullptr;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<SpriteCoinbar> _coinbar;
    std::shared_ptr<plat::Button> _buttonShipGoods, _buttonExplore, _buttonCancel;
    std::weak_ptr<Dlg> _dlgOpen;
    std::shared_ptr<plat::TextField> _labelExplore;
    int _cDots = 0;
    std::shared_ptr<SpriteFillbar> _fillbar;
    std::shared_ptr<plat::Sprite> _imageShip;
    std::shared_ptr<plat::Sprite> _destination;
    plat::ScopedListener _listenDestination;
    std::vector<std::weak_ptr<plat::Sprite>> _rgspritePrices;
    std::shared_ptr<plat::TextField> _labelInfo;
    std::shared_ptr<SpriteFillbar> _barCargo;
    std::shared_ptr<plat::TextField> _labelPayment;
    std::shared_ptr<TextFieldVH> _labelFuel;
    std::vector<plat::ScopedListener> _rgsubShip;
    plat::ScopedListener _subTick;
};
