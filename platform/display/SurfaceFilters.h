#pragma once
#include <array>
#include <memory>

#include "platform/display/Color.h"

namespace plat {

class Texture;
class TextureSource;

// A colour matrix over a pixel's straight (not premultiplied) channels in 0..255: each output
// channel of red, green, blue and alpha is a row of five, weighing r, g, b, a and adding the last
// entry. Computed once on a picture's pixels for pictures that keep their look.
struct ColorMatrix {
    std::array<double, 20> m;

    static ColorMatrix identity();
    // 1 keeps the colours, 0 leaves each pixel the grey of its luminance.
    static ColorMatrix saturation(double saturation);
    // Moves every colour toward the colour given, weighted by the pixel's luminance: 0 changes
    // nothing, 1 leaves shades of that colour.
    static ColorMatrix tint(Color color, double amount);
    // Adds value x 255 to red, green and blue.
    static ColorMatrix brightness(double value);
    // This matrix applied to what `first` gives.
    ColorMatrix after(const ColorMatrix& first) const;
};

// The texture's own pixels, copied out of the picture or atlas they live in.
std::shared_ptr<TextureSource> copyPixels(const Texture& texture);

// In place; the next draw uploads the result.
void applyColorMatrix(TextureSource& source, const ColorMatrix& matrix);

// The picture over a glow of its shape: the alpha spread by `passes` box blurs of `radius`
// pixels, in one colour at opacity `alpha`. The result is radius x passes pixels larger on every
// side, so the glow is not cut off; the picture sits at that offset.
struct GlowResult {
    std::shared_ptr<TextureSource> source;
    int pad = 0;
};
GlowResult applyGlow(const TextureSource& source, Color color, double alpha, int radius, int passes);

// A white picture of the shape's size whose alpha is the shape's alpha grown by `width` pixels in
// every direction and then faded out over `softness` more, for tinting in the outline's colour.
// What would grow past the picture's edges is cut, so the shape needs that much room around it.
std::shared_ptr<TextureSource> outlineOf(const TextureSource& shape, int width, int softness);

}  // namespace plat
