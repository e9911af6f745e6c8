#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/topbar/SpriteProgbar.h"

namespace plat {
class TextField;
}  // namespace plat
class KresourceConfined;

// How full a refilling stamina pool is. Stamina is out of play in this game, so the top bar that
// makes one disposes it at once. Lengths are written for the largest pictures and divided by the
// asset scale.
class SpriteStaminabar : public SpriteProgbar {
public:
    explicit SpriteStaminabar(AssetStore& assetman, KresourceConfined* kresource = nullptr);

    // The pool's left and total over its refill rate; the first line is written again at each
    // refill while the box is on the stage.
    std::shared_ptr<plat::Sprite> buildSpriteInfo() override;
    KresourceConfined& kresource() const { return *_kresource; }
    std::string typeName() const override { return "SpriteStaminabar"; }

private:
    KresourceConfined* _kresource;
    plat::ScopedListener _listenChange;
    plat::ScopedListener _listenTotalChange;
};
