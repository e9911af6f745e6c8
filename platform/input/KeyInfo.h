#pragma once
#include <SDL_keycode.h>

#include <cstdint>

namespace plat {

// Payload of events::kKeyDown and events::kKeyUp on the stage.
struct KeyInfo {
    SDL_Keycode key = SDLK_UNKNOWN;  // SDLK_ESCAPE is the quit key of the desktop builds
    std::uint16_t modifiers = 0;     // KMOD_* bits
    bool repeat = false;             // held down: the system repeats the key
};

}  // namespace plat
