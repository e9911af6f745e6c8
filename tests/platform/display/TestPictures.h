#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/display/Color.h"
#include "support/TempDir.h"

namespace testpics {

// Writes a w x h PNG filled with one opaque colour; the left half gets `left` when given.
inline void writePng(const std::filesystem::path& path, int w, int h, plat::Color color, long left = -1) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF000000u | color);
    if (left >= 0) {
        SDL_Rect half{0, 0, w / 2, h};
        SDL_FillRect(s, &half, 0xFF000000u | static_cast<Uint32>(left));
    }
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

inline void writeText(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace testpics
