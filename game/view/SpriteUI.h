#pragma once
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

// The base game's HUD. Its bars, buttons and side tabs come with the UI shell; until then it
// reports its bottom bar ready and itself loaded on the next frames, as the loaded HUD does.
// Invisible in the event editions, which show their own HUD.
class SpriteUI : public plat::Sprite {
public:
    static std::shared_ptr<SpriteUI> create(std::function<void()> onLoaded, std::function<void()> onBottombarReady);

    void enableTutorial() {}
    void enableCheevo() {}
    std::string typeName() const override { return "SpriteUI"; }
};
