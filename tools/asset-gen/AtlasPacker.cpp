/*
 * Turns an atlas recipe into a shelf-packed layout, an XML description and a picture for each
 * requested scale. packAtlas fixes the positions once, in scale-1 pixels, and the other two
 * functions only read them, so all three must be given the same recipe. Placement goes by height,
 * yet the layout keeps the recipe's order, because renderAtlas pairs pictures with regions by
 * index.
 */
#include "tools/asset-gen/AtlasPacker.h"

#include "tools/asset-gen/AssetGenError.h"

#include <pugixml.hpp>

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

// Integer division drops the remainder after the bias is added: 16 stays 16, 17 becomes 32 and 0
// stays 0.
int alignUp(int value) { return (value + kAtlasAlign - 1) / kAtlasAlign * kAtlasAlign; }

} // namespace

AtlasLayout packAtlas(const AtlasRecipe& recipe) {
    if (recipe.regions.empty()) {
        throw AssetGenError("atlas \"" + recipe.name + "\" has no pictures");
    }
    std::set<std::string> names;
    for (const auto& region : recipe.regions) {
        validate(region);
        if (!names.insert(region.path).second) {
            throw AssetGenError("atlas \"" + recipe.name + "\" names \"" + region.path + "\" twice");
        }
        // A gap must fit on both sides, so the widest picture accepted is 2016 (2016 + 32 = 2048).
        // This also guarantees that a picture fits on a fresh shelf, so the packing loop wraps at
        // most once per picture.
        if (alignUp(region.width) + 2 * kAtlasAlign > kAtlasMaxWidth) {
            throw AssetGenError("picture \"" + region.path + "\" is too wide for atlas \"" + recipe.name + "\"");
        }
    }

    // Tallest first keeps shelves tight; ties go by name so the layout never depends on sort internals.
    std::vector<std::size_t> order(recipe.regions.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& ra = recipe.regions[a];
        const auto& rb = recipe.regions[b];
        return ra.height != rb.height ? ra.height > rb.height : ra.path < rb.path;
    });

    AtlasLayout layout;
    // Sized up front because the loop below fills the entries by recipe index, not from front to
    // back.
    layout.regions.resize(recipe.regions.size());
    int x = kAtlasAlign;
    int y = kAtlasAlign;
    int shelfHeight = 0;
    int widthUsed = 0;
    for (const std::size_t i : order) {
        const auto& picture = recipe.regions[i];
        if (x + alignUp(picture.width) + kAtlasAlign > kAtlasMaxWidth) {
            x = kAtlasAlign;
            // Each step adds a multiple of 16, which keeps every region aligned. After a shelf at
            // y 16 whose tallest picture is 50, the next one starts at 16 + 64 + 16 = 96.
            y += alignUp(shelfHeight) + kAtlasAlign;
            shelfHeight = 0;
        }
        layout.regions[i] = {picture.path, x, y, picture.width, picture.height};
        x += alignUp(picture.width) + kAtlasAlign;
        // x already includes the gap after the picture, so the final width has its right margin
        // built in.
        widthUsed = std::max(widthUsed, x);
        shelfHeight = std::max(shelfHeight, picture.height);
    }
    layout.width = widthUsed;
    layout.height = y + alignUp(shelfHeight) + kAtlasAlign;
    return layout;
}

std::string atlasXml(const AtlasRecipe& recipe, const AtlasLayout& layout) {
    pugi::xml_document doc;
    auto atlas = doc.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = (recipe.name + ".png").c_str();
    // Name order matches how the game lists regions by prefix.
    std::vector<const AtlasRegion*> sorted;
    for (const auto& region : layout.regions) {
        sorted.push_back(&region);
    }
    std::sort(sorted.begin(), sorted.end(), [](const AtlasRegion* a, const AtlasRegion* b) { return a->name < b->name; });
    for (const AtlasRegion* region : sorted) {
        auto node = atlas.append_child("SubTexture");
        node.append_attribute("name") = region->name.c_str();
        node.append_attribute("x") = region->x;
        node.append_attribute("y") = region->y;
        node.append_attribute("width") = region->width;
        node.append_attribute("height") = region->height;
    }
    std::ostringstream out;
    doc.save(out, "  ");
    return out.str();
}

Surface renderAtlas(const AtlasRecipe& recipe, const AtlasLayout& layout, int scale) {
    // Only divisors of 16 pass (1, 2, 4, 8, 16), which makes the divisions of sheet size and
    // positions below exact.
    if (scale <= 0 || kAtlasAlign % scale != 0) {
        throw AssetGenError("atlas \"" + recipe.name + "\" cannot be drawn at scale " + std::to_string(scale));
    }
    Surface atlas = makeSurface(layout.width / scale, layout.height / scale);
    Context cr = makeContext(atlas.get());
    // SOURCE copies colour and alpha as they are instead of blending, and the rectangle limits
    // each copy to its own region.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    for (std::size_t i = 0; i < recipe.regions.size(); ++i) {
        const Surface picture = renderPicture(recipe.regions[i], scale);
        const AtlasRegion& region = layout.regions[i];
        const int px = region.x / scale;
        const int py = region.y / scale;
        cairo_set_source_surface(cr.get(), picture.get(), px, py);
        cairo_rectangle(cr.get(), px, py, cairo_image_surface_get_width(picture.get()),
                        cairo_image_surface_get_height(picture.get()));
        cairo_fill(cr.get());
    }
    return atlas;
}

} // namespace assetgen
