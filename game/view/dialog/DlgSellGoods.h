#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/dialog/Dlg.h"

class Ship;
class SpriteResvalToCurrent;

namespace plat {
class Button;
}  // namespace plat

// The sale of an arrived cargo trip: each cargo line at the city's price and the pay counted into
// the coin held. "Collect" pays exactly once: it takes no second tap, and once the count has
// ended the ship is paid, the sale reported and, when the city can still lower the price of a
// kind sold, the price-drop notice opens; the callback runs when all that is over.
class DlgSellGoods : public Dlg {
public:
    DlgSellGoods(Ship& ship, std::function<void()> callbackDone);

    // Each cargo line as "amount Resource  1 : price  coin", in loading order.
    const std::vector<std::string>& rowTexts() const { return _rowTexts; }
    const std::shared_ptr<plat::Button>& buttonCollect() const { return _buttonCollect; }
    std::string typeName() const override { return "DlgSellGoods"; }

private:
    void onCollect();
    void finishSale();

    Ship* _ship;
    std::function<void()> _callbackDone;
    std::vector<std::string> _rowTexts;
    std::shared_ptr<SpriteResvalToCurrent> _spriteCoin;
    std::shared_ptr<plat::Button> _buttonCollect;
};
