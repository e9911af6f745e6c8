/*
 * Lays three labels over a background picture and rewrites them whenever the population or the
 * coin resource reports a change. The constructor also fills them once itself, since the events
 * tell only of later changes. Positions and widths are shares of the picture's size, so the labels
 * follow whatever picture is loaded.
 */
#include "view/topbar/SpriteWorkerCoins.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "view/topbar/SpriteTopbar.h"

SpriteWorkerCoins::SpriteWorkerCoins(AssetStore& assetman) {
    auto bg = std::make_shared<plat::Image>(SpriteTopbar::texture(assetman, "Workers_Coins"));
    addChild(bg);
    const double dx = bg->width(), dy = bg->height();
    const int dyField = static_cast<int>(90 / AssetScale::scale());
    // The squeeze to 0.8 comes on top of the width share: in a picture 500 wide, a share of 0.45
    // makes a field of 225 that shows 180 wide.
    auto field = [&](double widthShare, double xShare, double yShare, plat::Color color, const char* name) {
        auto label = DisplayH::makeTextFieldScale("", 0.25 * dy, static_cast<int>(widthShare * dx), dyField,
                                                  Kfont::KoriganBold, color);
        label->setScaleX(0.8);
        label->setPosition(xShare * dx, yShare * dy);
        label->setName(name);
        addChild(label);
        return label;
    };
    _labelCoins = field(0.9, 0.24, 0.53, 0x000000, "coins");
    _labelPopulation = field(0.45, 0.22, 0.095, 0x000000, "population_used");
    // Starts at the same place as the used count; setLabelPopulation() moves it.
    _labelPopulationTotal = field(0.45, 0.22, 0.095, 0xFFC702, "population_total");
    KgenStat& population = KgenStat::Population;
    // Capturing this is enough because the listeners are members and end with the box.
    _listenPopulation = plat::ScopedListener(population.events(), plat::events::kChange, [this, &population](plat::Event&) {
        setLabelPopulation(population.getValueUsed(), population.getValueTotal());
    });
    _listenCoin = plat::ScopedListener(KresourceRefined::Coin.events(), plat::events::kChange,
                                       [this](plat::Event&) { setLabelCoin(KresourceRefined::Coin.getValue()); });
    setLabelPopulation(population.getValueUsed(), population.getValueTotal());
    setLabelCoin(KresourceRefined::Coin.getValue());
}

SpriteWorkerCoins::~SpriteWorkerCoins() = default;

void SpriteWorkerCoins::setLabelCoin(double coin) { _labelCoins->setText(Kfont::formatInteger(coin)); }

// The used count must be set first, as its new width decides where the total begins: at x = 110
// and 60 wide, the total starts at 170.
void SpriteWorkerCoins::setLabelPopulation(double used, double total) {
    _labelPopulation->setText(Kfont::formatInteger(used, nullptr, true));
    _labelPopulationTotal->setText("/" + Kfont::formatInteger(total));
    _labelPopulationTotal->setX(_labelPopulation->x() + _labelPopulation->width());
}
