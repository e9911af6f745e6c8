/*
 * Measures and draws single lines of text with SDL_ttf, opening a face when a pixel size is first
 * asked for and keeping it until the font is destroyed. Measuring uses the face for the nominal
 * size, drawing the face for that size times the resolution. renderLine hands back the ratio
 * between the two, so that the caller can turn pixels back into units.
 */
#include "platform/display/TtfFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
// Rounding lets close sizes share one face: 11.6 and 12.4 both give 12.
int pixelSize(double size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 2000); }

// A line drawn at another pixel size than it is measured at can come out a little wider, and the
// field cuts its pixels at the measured width, which would lose the last letter: it is narrowed.
SDL_Surface* narrowedTo(SDL_Surface* drawn, int width) {
    // The caller gives up `drawn` and owns whatever comes back: the same surface when it fits or
    // cannot be narrowed, else a new one.
    if (drawn->w <= width || width <= 0) return drawn;
    SDL_Surface* narrowed = SDL_CreateRGBSurfaceWithFormat(0, width, drawn->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!narrowed) return drawn;
    if (SDL_SoftStretchLinear(drawn, nullptr, narrowed, nullptr) != 0) {
        SDL_FreeSurface(narrowed);
        return drawn;
    }
    SDL_FreeSurface(drawn);
    return narrowed;
}
}  // namespace

Result<std::unique_ptr<TtfFont>> TtfFont::open(const std::string& path) {
    std::unique_ptr<TtfFont> font(new TtfFont(path));
    // Opening one face at once makes an unusable path fail here instead of at the first
    // measurement.
    if (!font->face(12)) return Error{"cannot open font " + path + ": " + TTF_GetError()};
    return font;
}

TtfFont::~TtfFont() {
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
}

TTF_Font* TtfFont::face(double size) const {
    int px = pixelSize(size);
    auto it = faces_.find(px);
    if (it != faces_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(path_.c_str(), px);
    // A failed open is not stored, so the next call for this size tries again.
    if (opened) faces_[px] = opened;
    return opened;
}

double TtfFont::lineHeight(double size) const {
    TTF_Font* f = face(size);
    return f ? TTF_FontLineSkip(f) : size;
}

double TtfFont::lineWidth(std::string_view utf8, double size) const {
    TTF_Font* f = face(size);
    if (!f || utf8.empty()) return 0.0;
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0.0;
    return w;
}

SDL_Surface* TtfFont::renderLine(std::string_view utf8, double size, double resolution, double& pixelsPerUnit) const {
    double sharp = size * std::max(resolution, 0.01);
    // Based on the rounded pixel size, to match the face really used: size 10 at resolution 1.26
    // asks for 12.6, gets face 13 and reports 1.3.
    pixelsPerUnit = pixelSize(sharp) / std::max(size, 1e-9);
    TTF_Font* f = face(sharp);
    if (!f || utf8.empty()) return nullptr;
    std::string text(utf8);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return nullptr;
    if (drawn->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(drawn);
        if (!converted) return nullptr;
        drawn = converted;
    }
    return narrowedTo(drawn, static_cast<int>(std::ceil(lineWidth(utf8, size) * pixelsPerUnit)));
}

}  // namespace plat
