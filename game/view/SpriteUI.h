#pragma once
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace plat {
class DisplayObject;
}  // namespace plat

// The base game's HUD. Its bars, buttons and side tabs come with the UI shell; until then it
// loads the menu pictures, reports its bottom bar ready and itself loaded on the next frames, as
// the loaded HUD does. Invisible in the event editions, which show their own HUD.
class SpriteUI : public plat::Sprite {
public:
    static std::shared_ptr<SpriteUI> create(std::function<void()> onLoaded, std::function<void()> onBottombarReady);

    void enableTutorial() {}
    void enableCheevo() {}
    // The top bar; none until the UI shell builds it.
    const std::shared_ptr<plat::DisplayObject>& topbar() const { return _topbar; }
    void setTopbar(std::shared_ptr<plat::DisplayObject> topbar) { _topbar = std::move(topbar); }
    std::string typeName() const override { return "SpriteUI"; }

private:
    std::shared_ptr<plat::DisplayObject> _topbar;
};
