#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

class Ktreasure;
class Ship;

namespace plat {
class Button;
class DisplayObject;
class Image;
}  // namespace plat

// What a treasure trip found, hidden under the treasure map: a secret map's reward (on a gold
// map), else a closed chest of the kind drawn for the trip. A tap on the map makes the find the
// player's and ends the trip in one step; the map burns away to show the prize, then its caption
// and "Okay", which shows the ship.
class DlgTreasureFound : public Dlg {
public:
    static constexpr std::uint32_t tintSecretMap = 0xFFD700;
    // How long the map's picture may take before the find shows without it.
    static constexpr double secondsMapWait = 10;

    static std::shared_ptr<DlgTreasureFound> show(Ship& ship, Ktreasure& kchest);
    DlgTreasureFound(Ship& ship, Ktreasure& kchest);

    // The tap on the map: the first one grants the find.
    void onTouchMap();
    const std::shared_ptr<plat::Button>& buttonMap() const { return _buttonMap; }
    const std::shared_ptr<plat::Button>& buttonOkay() const { return _buttonOkay; }
    bool fSecret() const { return _fSecret; }
    std::string typeName() const override { return "DlgTreasureFound"; }

private:
    void placeMap(const std::shared_ptr<plat::DisplayObject>& map);
    void placePrize(const std::shared_ptr<plat::DisplayObject>& prize);
    void showPrize();

    Ship& _ship;
    Ktreasure& _kchest;
    bool _fSecret;
    std::string _stCaption;
    bool _fGranted = false;
    std::shared_ptr<plat::Button> _buttonMap;
    std::shared_ptr<plat::Image> _imageArrow;
    std::shared_ptr<plat::DisplayObject> _prize;
    std::shared_ptr<plat::Button> _buttonOkay;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
