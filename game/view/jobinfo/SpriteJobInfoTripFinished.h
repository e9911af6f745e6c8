#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/jobinfo/SpriteJobInfo.h"

class City;
class Dlg;
class Mine;
class Ship;
class SpriteCityValues;

namespace plat {
class Button;
class DisplayObject;
}  // namespace plat

// The panel of a ship whose trip has ended: it shows the outcome and consumes it. A cargo trip
// shows its sale, paid on "Collect"; until then reopening the ship shows the sale again. A city
// or mine found shows its discovery card, and is consumed as the card shows, so the find counts
// once; plunder and treasure open their own dialogs. Every road out leads to the resting ship.
class SpriteJobInfoTripFinished : public SpriteJobInfo {
public:
    SpriteJobInfoTripFinished(std::shared_ptr<ScreenContext> context, Ship& ship, double dyBottom);

    // The discovery card or the sale, inside the panel; none for plunder and treasure.
    const std::shared_ptr<Dlg>& dlgShown() const { return _dlgShown; }
    City* city() const { return _city; }
    Mine* mine() const { return _mine; }
    const std::shared_ptr<SpriteCityValues>& spriteValues() const { return _spriteValues; }
    // The card's Trade, while the found city has a deal; none otherwise.
    const std::shared_ptr<plat::Button>& buttonTrade() const { return _buttonTrade; }
    void dispose() override;
    std::string typeName() const override { return "SpriteJobInfoTripFinished"; }

private:
    void showCityFound(Ship& ship);
    void showMineFound(Ship& ship);
    void showSale(Ship& ship);
    std::shared_ptr<Dlg> makeCard(const std::string& stmessage, double dx, double dy);
    // The card's Okay: this panel goes at once and the resting ship shows.
    void addButtonOkay(Ship& ship);
    std::shared_ptr<SpriteCityValues> makeValues() const;
    // New prices cross-fade into the card, entry by entry.
    void onCityChange();
    // The found city's deal, to take at once.
    void addButtonTrade();
    void onTrade();

    Ship* _ship;
    std::shared_ptr<Dlg> _dlgShown;
    City* _city = nullptr;
    Mine* _mine = nullptr;
    std::shared_ptr<SpriteCityValues> _spriteValues;
    std::shared_ptr<plat::Button> _buttonTrade;
    plat::ScopedListener _subCity;
};
