#pragma once
#include <functional>
#include <string>
#include <utility>

#include "helpers/PlayerNotices.h"

// A message to the player in the game's own Okay dialog; closing it calls back.
inline void showGameMessage(const std::string& text, std::function<void()> onClose = {}) {
    PlayerNotices::get().message(text, std::move(onClose));
}
