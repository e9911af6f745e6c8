#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class TextField;
}
class AssetStore;

// The top bar's box of the population in use, out of the total, and the coin the player holds.
// It follows both by itself for the whole run.
class SpriteWorkerCoins : public plat::Sprite {
public:
    explicit SpriteWorkerCoins(AssetStore& assetman);
    ~SpriteWorkerCoins() override;

    void setLabelCoin(double coin);
    void setLabelPopulation(double used, double total);
    const std::shared_ptr<plat::TextField>& labelCoins() const { return _labelCoins; }
    const std::shared_ptr<plat::TextField>& labelPopulation() const { return _labelPopulation; }
    const std::shared_ptr<plat::TextField>& labelPopulationTotal() const { return _labelPopulationTotal; }
    std::string typeName() const override { return "SpriteWorkerCoins"; }

private:
    std::shared_ptr<plat::TextField> _labelCoins;
    std::shared_ptr<plat::TextField> _labelPopulation;
    std::shared_ptr<plat::TextField> _labelPopulationTotal;
    plat::ScopedListener _listenPopulation, _listenCoin;
};
