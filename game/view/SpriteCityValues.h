#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Color.h"
#include "platform/display/Sprite.h"

class City;
class Kresource;

// A city's prices as the player reads them: per price the resource's icon, how many units fetch
// how much coin ("2 : 3" for 1.5 a unit), and, if asked, the coin's icon; the entries run down
// columns of cPerColumn and a new column starts to the right. Touching an entry explains it in a
// call-out. Icons that arrive later take the box kept for them, so the layout never moves.
class SpriteCityValues : public plat::Sprite {
public:
    // Units and the coin they fetch, both whole for every price a city can have.
    struct Ratio {
        double units;
        double coin;
    };
    static Ratio ratioOf(double price);
    static std::string textOf(double price);

    // Lengths in stage units; dyEntry is the height of one entry.
    SpriteCityValues(const City& city, double dyEntry, int cPerColumn = 3, bool fIncludeIconCoin = true,
                     plat::Color color = 0x000000);

    const std::vector<std::shared_ptr<plat::Sprite>>& entries() const { return _rgentry; }
    // Re-rolled prices: fresh, added at old's place, comes in as old goes, entry by entry. Old's
    // entries fade out one after another; once the last is gone old is taken away and fresh's
    // entries fade in the same way.
    static void crossFade(const std::shared_ptr<SpriteCityValues>& old, const std::shared_ptr<SpriteCityValues>& fresh);
    static constexpr double secondsStep = 0.3;
    static constexpr double secondsFade = 0.8;
    // The ratio texts in price-list order.
    std::vector<std::string> texts() const;
    std::string typeName() const override { return "SpriteCityValues"; }

private:
    std::shared_ptr<plat::Sprite> buildEntry(const Kresource& kresource, double price, double dyEntry,
                                             bool fIncludeIconCoin, plat::Color color);

    std::vector<std::shared_ptr<plat::Sprite>> _rgentry;
    std::vector<std::string> _rgtext;
};
