#pragma once

#include "tools/asset-gen/Cairo.h"

#include <string>

namespace assetgen {

// A bitmap font the game registers by name: a glyph picture plus an AngelCode BMFont XML descriptor,
// drawn from a free TTF. Glyphs are white on transparent so the game can tint them.
struct BitmapFontRecipe {
    std::string name;      // registered name and file stem: fonts/<name>.xml, fonts/<name>.png
    std::string fontFile;  // a TTF of /usr/share/fonts/truetype/{dejavu,liberation2}
    int pixelSize = 0;     // em size the glyphs are drawn at
    int firstChar = 32;    // printable ASCII
    int lastChar = 126;
};

struct BitmapFont {
    std::string descriptorXml;
    Surface picture;
};

BitmapFont renderBitmapFont(const BitmapFontRecipe& recipe);

} // namespace assetgen
