/*
 * Checks packAtlas, and the XML and pictures made from its layout, against recipes built in
 * memory, so no files are touched. Each test goes from an AtlasRecipe to a layout, and the later
 * ones feed recipe and layout together into atlasXml or renderAtlas. Placement is judged by rules
 * such as alignment, gaps and bounds instead of fixed coordinates, so the packer may arrange
 * regions differently without breaking a test.
 */
#include "TestFiles.h"

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/AtlasPacker.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>

namespace assetgen::testing {
namespace {

// Sets just what packing needs plus a fill, and leaves the other recipe fields at their defaults.
PictureRecipe box(const std::string& name, int width, int height) {
    return {.path = name, .width = width, .height = height, .fill = rgb(0x806040)};
}

TEST(AtlasPacker, RegionsStartOnAlignedCellsInsideTheAtlasAndKeepTheirGap) {
    // One very wide, one tall and one single-pixel box are mixed with five of equal size, so ties
    // in size occur and the names are not in sorted order.
    const AtlasRecipe atlas{.folder = "ui", .name = "mixed", .regions = {
        box("wide", 1900, 40), box("tall", 50, 900), box("odd", 33, 17), box("dot", 1, 1), box("panel", 1345, 563),
        box("b", 480, 150), box("a", 480, 150), box("c", 480, 150), box("d", 480, 150), box("e", 480, 150)}};
    const AtlasLayout layout = packAtlas(atlas);

    EXPECT_EQ(layout.width % kAtlasAlign, 0);
    EXPECT_EQ(layout.height % kAtlasAlign, 0);
    EXPECT_LE(layout.width, kAtlasMaxWidth);
    // The loop below indexes both lists with i, so a differing count has to stop the test here. It
    // also relies on the layout keeping the recipe's order, whatever order the packer places
    // regions in.
    ASSERT_EQ(layout.regions.size(), atlas.regions.size());
    for (std::size_t i = 0; i < layout.regions.size(); ++i) {
        const AtlasRegion& r = layout.regions[i];
        EXPECT_EQ(r.name, atlas.regions[i].path);
        EXPECT_EQ(r.width, atlas.regions[i].width);
        EXPECT_EQ(r.height, atlas.regions[i].height);
        EXPECT_EQ(r.x % kAtlasAlign, 0) << r.name;
        EXPECT_EQ(r.y % kAtlasAlign, 0) << r.name;
        EXPECT_GE(r.x, kAtlasAlign);
        EXPECT_GE(r.y, kAtlasAlign);
        // One cell stays free at the right and bottom as well as at the left and top: "wide" at
        // 1900 pixels needs a page of at least 1900 + 2 * kAtlasAlign.
        EXPECT_LE(r.x + r.width + kAtlasAlign, layout.width) << r.name;
        EXPECT_LE(r.y + r.height + kAtlasAlign, layout.height) << r.name;
        // Comparing with earlier regions only visits each pair once, 45 pairs for these ten.
        for (std::size_t j = 0; j < i; ++j) {
            const AtlasRegion& o = layout.regions[j];
            // Two regions are apart if a full cell separates them on at least one axis. Next to a
            // 480 wide box at x = kAtlasAlign, a neighbour in the same rows must start at 480 + 2
            // * kAtlasAlign or later.
            const bool fApart = r.x >= o.x + o.width + kAtlasAlign || o.x >= r.x + r.width + kAtlasAlign ||
                                r.y >= o.y + o.height + kAtlasAlign || o.y >= r.y + r.height + kAtlasAlign;
            EXPECT_TRUE(fApart) << r.name << " crowds " << o.name;
        }
    }
}

TEST(AtlasPacker, AtlasesThatCannotBePackedAreRefused) {
    // In turn: nothing to pack, one name used twice, a box as wide as the largest page so that no
    // border cells fit beside it, and a width of zero.
    const AtlasRecipe bad[] = {
        {.folder = "ui", .name = "empty", .regions = {}},
        {.folder = "ui", .name = "twice", .regions = {box("x", 10, 10), box("x", 20, 20)}},
        {.folder = "ui", .name = "wide", .regions = {box("x", kAtlasMaxWidth, 10)}},
        {.folder = "ui", .name = "broken", .regions = {box("x", 0, 10)}},
    };
    for (const AtlasRecipe& atlas : bad) {
        EXPECT_THROW(packAtlas(atlas), AssetGenError) << atlas.name;
    }
}

TEST(AtlasPacker, DescriptionListsEveryRegionByNameWithItsRectangle) {
    const AtlasRecipe atlas{.folder = "ui", .name = "menu", .regions = {box("Zed", 40, 30), box("alpha", 60, 20)}};
    const AtlasLayout layout = packAtlas(atlas);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(atlasXml(atlas, layout).c_str()));
    const pugi::xml_node root = doc.child("TextureAtlas");
    EXPECT_STREQ(root.attribute("imagePath").value(), "menu.png");
    std::map<std::string, pugi::xml_node> byName;
    for (const auto& node : root.children("SubTexture")) {
        // Looking nodes up by name keeps the test independent of the order in the XML. A repeated
        // name would collapse into one entry and fail the size check.
        byName[node.attribute("name").value()] = node;
    }
    ASSERT_EQ(byName.size(), 2u);
    for (const AtlasRegion& r : layout.regions) {
        const pugi::xml_node node = byName[r.name];
        EXPECT_EQ(node.attribute("x").as_int(), r.x);
        EXPECT_EQ(node.attribute("y").as_int(), r.y);
        EXPECT_EQ(node.attribute("width").as_int(), r.width);
        EXPECT_EQ(node.attribute("height").as_int(), r.height);
    }
}

TEST(AtlasPacker, AtlasPictureIsTheScaledLayout) {
    const AtlasRecipe atlas{.folder = "ui", .name = "menu", .regions = {box("a", 100, 50), box("b", 300, 70)}};
    const AtlasLayout layout = packAtlas(atlas);
    for (const int scale : {1, 2, 16}) {
        const Surface picture = renderAtlas(atlas, layout, scale);
        // Width and height are multiples of kAtlasAlign, and the page must shrink by exactly the
        // scale; 3 is refused below.
        EXPECT_EQ(widthOf(picture.get()), layout.width / scale);
        EXPECT_EQ(heightOf(picture.get()), layout.height / scale);
    }
    EXPECT_THROW(renderAtlas(atlas, layout, 3), AssetGenError);
}

} // namespace
} // namespace assetgen::testing
