#pragma once
#include <string>
#include <string_view>

struct SDL_Surface;

namespace plat {

// One typeface that text fields lay out and draw with. Sizes are in logical units (the height of
// a line is about the size); `pixelsPerUnit` is the resolution the caller wants the pixels at.
class Font {
public:
    virtual ~Font() = default;

    virtual double lineHeight(double size) const = 0;
    virtual double lineWidth(std::string_view utf8, double size) const = 0;
    // One line, drawn white (or in the glyphs' own colours) on transparent, ARGB8888. Outline fonts
    // draw at about `resolution` pixels per unit, bitmap fonts at their own; the resolution used is
    // returned in `pixelsPerUnit`. Caller frees the surface; nullptr for an empty line.
    virtual SDL_Surface* renderLine(std::string_view utf8, double size, double resolution,
                                    double& pixelsPerUnit) const = 0;
};

// Draws and measures nothing; stands in when no real font can be had, so text never crashes.
class NullFont final : public Font {
public:
    double lineHeight(double size) const override { return size; }
    double lineWidth(std::string_view, double) const override { return 0.0; }
    SDL_Surface* renderLine(std::string_view, double, double, double& pixelsPerUnit) const override {
        pixelsPerUnit = 1.0;
        return nullptr;
    }
};

}  // namespace plat
