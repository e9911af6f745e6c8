#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

class AssetStore;

// The top bar across the stage. Its level, coin and gem bars come with the HUD's widgets; until
// then it is its background picture, and it reports itself loaded once that has arrived.
class SpriteTopbar : public plat::Sprite {
public:
    static std::shared_ptr<SpriteTopbar> create(std::function<void()> callbackLoaded);
    SpriteTopbar();
    ~SpriteTopbar() override;
    std::string typeName() const override { return "SpriteTopbar"; }

private:
    std::unique_ptr<AssetStore> _assetman;
};
