#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/topbar/SpriteProgbar.h"

namespace plat {
class TextField;
}  // namespace plat

// The Inn coin bar: how full the Inn coins' pool is, with a box above it telling the amount, the
// maximum and the time until the pool is full. It takes no taps. It follows the pool until its box
// leaves the stage. Lengths are written for the largest pictures and divided by the asset scale.
class SpriteCoinbar : public SpriteProgbar {
public:
    explicit SpriteCoinbar(AssetStore& assetman);
    static std::shared_ptr<SpriteCoinbar> create(AssetStore& assetman);

    std::shared_ptr<plat::Sprite> buildSpriteInfo() override;
    // The box's text; none until the coin's icon has arrived.
    const std::shared_ptr<plat::TextField>& labelInfo() const { return _labelInfo; }
    std::string typeName() const override { return "SpriteCoinbar"; }

    // The box's text for the pool as it is now.
    static std::string stInfo();

private:
    void onIcon(const std::shared_ptr<plat::DisplayObject>& icon);
    void update();

    std::shared_ptr<plat::TextField> _labelInfo;
    plat::ScopedListener _listenChange;
    plat::ScopedListener _listenTotalChange;
};
