#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Button;
class Texture;
}  // namespace plat
class AssetStore;
class SpriteGembar;
class SpriteLevelbar;
class SpriteWorkerbar;
class SpriteWorkerCoins;

// The strip at the top of the HUD: the player's level bar (with the work-level bar under it on a
// save still on the old level system), the box of workers and coins, and the Stones button. It
// loads the "top_ui" and "numbers_level" atlases into a store of its own, which every level bar
// draws from, wherever shown. Empty, with no width, until they have loaded. Lengths are written
// for the largest pictures and divided by the asset scale.
class SpriteTopbar : public plat::Sprite {
public:
    // The store of the last top bar made; level bars may be made once it has loaded.
    static inline AssetStore* assetman = nullptr;
    // A picture of one of the strip's atlases, else a single picture of that name in the store, else
    // the placeholder.
    static std::shared_ptr<plat::Texture> texture(AssetStore& store, const std::string& name,
                                                  const std::string& atlas = "top_ui");

    // callbackLoad once built; callbackStoneClick on each tap of the Stones button.
    static std::shared_ptr<SpriteTopbar> create(std::function<void()> callbackLoad,
                                                std::function<void()> callbackStoneClick);
    SpriteTopbar();
    ~SpriteTopbar() override;

    // Scales the strip to 98% of the stage width: a narrower stage shrinks it half as much in
    // height; a wider one stops at 1.1 and centres it a little left of the middle.
    void fitToStage(double dxStage);

    const std::shared_ptr<SpriteLevelbar>& spriteLevelbar() const { return _spriteLevelbar; }
    const std::shared_ptr<SpriteWorkerbar>& spriteWorkerbar() const { return _spriteWorkerbar; }
    const std::shared_ptr<SpriteWorkerCoins>& spriteWorkerCoins() const { return _spriteWorkerCoins; }
    const std::shared_ptr<plat::Button>& buttonStones() const { return _buttonStones; }
    // The gem bar of the underground edition, once the gem's picture has arrived; else none.
    const std::shared_ptr<SpriteGembar>& spriteGembar() const { return _spriteGembar; }
    std::string typeName() const override { return "SpriteTopbar"; }

private:
    void build(const std::function<void()>& callbackStoneClick);
    // Adds or drops the work-level bar to match the player's level system.
    void followLevelSystem();
    // Shrinks the bars to make room for the gem bar, which joins them when the gem's picture arrives.
    void addGembar();

    std::unique_ptr<AssetStore> _assetman;
    std::shared_ptr<plat::Sprite> _spriteBars;
    std::shared_ptr<SpriteLevelbar> _spriteLevelbar;
    std::shared_ptr<SpriteWorkerbar> _spriteWorkerbar;
    std::shared_ptr<SpriteWorkerCoins> _spriteWorkerCoins;
    std::shared_ptr<plat::Button> _buttonStones;
    std::shared_ptr<SpriteGembar> _spriteGembar;
    double _xSlot = 0, _ySlot = 0;
    plat::ScopedListener _listenLevelSystem;
};
