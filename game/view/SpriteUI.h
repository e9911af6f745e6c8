#pragma once
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace plat {
class DisplayObject;
class Texture;
}  // namespace plat

// The base game's HUD. Its bars, buttons and side tabs come with the UI shell; until then it
// loads the menu pictures, reports its bottom bar ready and itself loaded on the next frames, as
// the loaded HUD does. Invisible in the event editions, which show their own HUD.
class SpriteUI : public plat::Sprite {
public:
    static std::shared_ptr<SpriteUI> create(std::function<void()> onLoaded, std::function<void()> onBottombarReady);

    // The menu's close cross and pointer arrow.
    static std::shared_ptr<plat::Texture> textureClose();
    static std::shared_ptr<plat::Texture> textureArrow();
    // Calls back once the menu pictures are loaded: at once when they are, else checking every
    // 0.5 s.
    static void ensureAtlas(std::function<void()> callback);

    void enableTutorial() {}
    void enableCheevo() {}
    // The top bar; none until the UI shell builds it.
    const std::shared_ptr<plat::DisplayObject>& topbar() const { return _topbar; }
    void setTopbar(std::shared_ptr<plat::DisplayObject> topbar) { _topbar = std::move(topbar); }
    std::string typeName() const override { return "SpriteUI"; }

private:
    std::shared_ptr<plat::DisplayObject> _topbar;
};
