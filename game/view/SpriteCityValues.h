#pragma once
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

class City;
class Kresource;

// A city's prices, one row a resource it buys: its icon and "1 : price", with the coin's icon
// after the price when asked, in columns of rowsPerColumn rows. Lengths are in stage units.
class SpriteCityValues : public plat::Sprite {
public:
    SpriteCityValues(const City& city, int rowsPerColumn, double dyRow, bool fCoinIcons, double dxColumn);

    // A price as the rows write it: its shortest decimal form (9, 1.25, 0.1).
    static std::string stPrice(double value);
    // Each row as "Resource 1 : price", in the city's order.
    const std::vector<std::string>& rowTexts() const { return _rowTexts; }
    const std::vector<Kresource*>& rowKresources() const { return _rowKresources; }
    std::string typeName() const override { return "SpriteCityValues"; }

private:
    std::vector<std::string> _rowTexts;
    std::vector<Kresource*> _rowKresources;
};
