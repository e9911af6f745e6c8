#pragma once
#include <functional>
#include <string>
#include <utility>

#include "helpers/PlayerNotices.h"

// A message to the player with one button. The game's own message dialog draws on the HUD's
// pictures, which are not in the game yet, so the device's alert carries these messages.
inline void showGameMessage(const std::string& text, std::function<void()> onClose = {}) {
    PlayerNotices::get().alert("", text, std::move(onClose));
}
