#pragma once
#include <functional>
#include <memory>

#include "platform/display/Sprite.h"

namespace plat {
class Texture;
}

// The base of the game's dialogs. Its pictures come with the dialog layer; until then there is
// nothing to load and the assets count as loaded, and the panel picture is the menu's.
class Dlg : public plat::Sprite {
public:
    static inline bool fHasAssets = false;
    static void init(const std::function<void()>& callback) {
        fHasAssets = true;
        if (callback) callback();
    }
    // The dialog panel picture.
    static std::shared_ptr<plat::Texture> textureBg();

    // Scaled by the display factors (less when it would be taller than the stage), faded in over
    // 0.3 s when fAnimate, and shown centred through the game's pop-up manager.
    void showModal(bool fModal = true, bool fAnimate = true);
    // Puts the overlay alpha back to 0.4, sends "close", closes the open callouts and takes the
    // dialog away.
    virtual void close();
    std::string typeName() const override { return "Dlg"; }
};
