#pragma once
#include <functional>

#include "platform/display/Sprite.h"

// The base of the game's dialogs. Its pictures come with the dialog layer; until then there is
// nothing to load and the assets count as loaded.
class Dlg : public plat::Sprite {
public:
    static inline bool fHasAssets = false;
    static void init(const std::function<void()>& callback) {
        fHasAssets = true;
        if (callback) callback();
    }
};
