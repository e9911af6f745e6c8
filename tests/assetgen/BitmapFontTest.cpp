/*
 * Checks renderBitmapFont from both ends: unusable recipes must throw AssetGenError, and the XML
 * descriptor of a usable one must report a line height that grows with the pixel size.
 */
#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/BitmapFont.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace assetgen::testing {
namespace {

TEST(BitmapFont, AMissingOrUnusableFontIsAClearError) {
    // Each recipe has a single flaw: an absent file, a path climbing out of the font folder, size
    // 0, a first character of 10, or an empty name.
    const BitmapFontRecipe bad[] = {
        {.name = "Missing", .fontFile = "NoSuchFont.ttf", .pixelSize = 32},
        {.name = "Escapes", .fontFile = "../../etc/passwd", .pixelSize = 32},
        {.name = "Zero", .fontFile = "DejaVuSans.ttf", .pixelSize = 0},
        {.name = "Range", .fontFile = "DejaVuSans.ttf", .pixelSize = 32, .firstChar = 10},
        {.name = "", .fontFile = "DejaVuSans.ttf", .pixelSize = 32},
    };
    for (const BitmapFontRecipe& recipe : bad) {
        EXPECT_THROW(renderBitmapFont(recipe), AssetGenError) << recipe.name;
    }
}

TEST(BitmapFont, LargerSizesGiveLargerMetrics) {
    auto lineHeight = [](int size) {
        const BitmapFont font = renderBitmapFont({.name = "F", .fontFile = "LiberationSans-Regular.ttf", .pixelSize = size});
        pugi::xml_document doc;
        // The load result needs no check: a descriptor that does not parse yields a lineHeight of
        // 0, which fails the lower bound of 16.
        doc.load_string(font.descriptorXml.c_str());
        return doc.child("font").child("common").attribute("lineHeight").as_int();
    };
    const int small = lineHeight(16);
    EXPECT_GE(small, 16);
    // Metrics are whole pixels, so exact proportion cannot be expected: a line height of 19 at
    // size 16 allows 72 to 80 at size 64.
    EXPECT_NEAR(lineHeight(64), 4 * small, 4);
}

} // namespace
} // namespace assetgen::testing
