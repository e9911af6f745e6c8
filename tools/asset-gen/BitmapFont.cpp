/*
 * Renders a run of printable ASCII characters onto one sheet and describes the result in XML.
 * Every glyph is measured and placed first, because the height of the sheet depends on the rows
 * that placement produces. The same Glyph records then drive both the drawing and the descriptor,
 * which keeps the two in agreement.
 */
#include "tools/asset-gen/BitmapFont.h"

#include "tools/asset-gen/AssetGenError.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace assetgen {

namespace {

constexpr int kSheetWidth = 1024;
// Empty pixels on every side of a glyph's ink, so the ink of two neighbours is at least 4 pixels
// apart.
constexpr int kPad = 2;

// One character's place on the sheet and its metrics. The offsets and the advance go into the
// descriptor, while inkLeft and inkTop hold the ink's corner relative to the glyph's origin and
// serve only the drawing. A width of 0 marks a character without ink.
struct Glyph {
    int id = 0;
    unsigned long index = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    double inkLeft = 0;
    double inkTop = 0;
};

// Doubles from 1 until the value is covered: 300 gives 512 and 512 stays 512. A value of 0 gives
// 1, so a sheet without ink still has a valid height.
int nextPowerOfTwo(int value) {
    int p = 1;
    while (p < value) {
        p *= 2;
    }
    return p;
}

struct ScaledFontDeleter {
    void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
};

} // namespace

BitmapFont renderBitmapFont(const BitmapFontRecipe& recipe) {
    // The range check also ensures that each character is a single UTF-8 byte, which the one-byte
    // text passed to cairo below relies on.
    if (recipe.name.empty() || recipe.pixelSize <= 0 || recipe.pixelSize > 512 || recipe.firstChar < 32 ||
        recipe.lastChar < recipe.firstChar || recipe.lastChar > 126) {
        throw AssetGenError("bitmap font \"" + recipe.name + "\" needs a name, a size of 1 to 512 and a range inside 32 to 126");
    }
    // Borrowed from the cache behind fontFace, so it must not be destroyed here.
    cairo_font_face_t* face = fontFace(recipe.fontFile);

    cairo_matrix_t fontMatrix;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&fontMatrix, recipe.pixelSize, recipe.pixelSize);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    const std::unique_ptr<cairo_scaled_font_t, ScaledFontDeleter> font(
        cairo_scaled_font_create(face, &fontMatrix, &identity, options));
    // The scaled font keeps its own copy of the options. Freeing them before the status check
    // leaves nothing to leak when it throws.
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(font.get()) != CAIRO_STATUS_SUCCESS) {
        throw AssetGenError("cannot size font " + recipe.fontFile);
    }

    cairo_font_extents_t fontExtents;
    cairo_scaled_font_extents(font.get(), &fontExtents);
    const int base = static_cast<int>(std::lround(fontExtents.ascent));
    const int lineHeight = static_cast<int>(std::ceil(fontExtents.height));

    // Measure and place every glyph on shelves of one sheet width.
    std::vector<Glyph> glyphs;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (int c = recipe.firstChar; c <= recipe.lastChar; ++c) {
        const char text[2] = {static_cast<char>(c), '\0'};
        cairo_glyph_t* found = nullptr;
        int cFound = 0;
        if (cairo_scaled_font_text_to_glyphs(font.get(), 0, 0, text, 1, &found, &cFound, nullptr, nullptr, nullptr) !=
                CAIRO_STATUS_SUCCESS ||
            cFound != 1) {
            // The array is released on this path as well, since cairo may have filled it and
            // returned a count other than 1.
            cairo_glyph_free(found);
            throw AssetGenError("font " + recipe.fontFile + " has no glyph for character " + std::to_string(c));
        }
        cairo_glyph_t one = found[0];
        cairo_glyph_free(found);
        // With the position at zero, the extents are relative to the glyph's own origin.
        one.x = 0;
        one.y = 0;
        cairo_text_extents_t ink;
        cairo_scaled_font_glyph_extents(font.get(), &one, 1, &ink);

        Glyph glyph;
        glyph.id = c;
        glyph.index = one.index;
        glyph.xadvance = static_cast<int>(std::lround(ink.x_advance));
        // A space has no ink: it keeps an empty cell at 0, 0 and takes no room on the sheet, but
        // its advance still reaches the descriptor.
        if (ink.width > 0 && ink.height > 0) {
            // Rounds the ink box outwards to whole pixels. A bearing of 1.3 and a width of 8.2
            // span 1.3 to 9.5, so left is 1, right is 10 and the padded cell is 9 + 4 = 13 wide.
            const int left = static_cast<int>(std::floor(ink.x_bearing));
            const int top = static_cast<int>(std::floor(ink.y_bearing));
            const int right = static_cast<int>(std::ceil(ink.x_bearing + ink.width));
            const int bottom = static_cast<int>(std::ceil(ink.y_bearing + ink.height));
            glyph.width = right - left + 2 * kPad;
            glyph.height = bottom - top + 2 * kPad;
            glyph.xoffset = left - kPad;
            // Counted from the top of the line, with top negative above the baseline: base 30 and
            // top -22 give 30 - 22 - 2 = 6.
            glyph.yoffset = base + top - kPad;
            glyph.inkLeft = left;
            glyph.inkTop = top;
            if (x + glyph.width > kSheetWidth) {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            glyph.x = x;
            glyph.y = y;
            x += glyph.width;
            rowHeight = std::max(rowHeight, glyph.height);
        }
        glyphs.push_back(glyph);
    }
    const int sheetHeight = nextPowerOfTwo(y + rowHeight);

    BitmapFont result{{}, makeSurface(kSheetWidth, sheetHeight)};
    Context cr = makeContext(result.picture.get());
    cairo_set_scaled_font(cr.get(), font.get());
    cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
    for (const Glyph& glyph : glyphs) {
        if (glyph.width == 0) {
            continue;
        }
        // Shifts the origin so that the ink's corner lands kPad inside the cell. A cell at x 100
        // with inkLeft 1 puts the origin at 101 and the ink box at 102.
        cairo_glyph_t one{glyph.index, glyph.x + kPad - glyph.inkLeft, glyph.y + kPad - glyph.inkTop};
        cairo_glyph_path(cr.get(), &one, 1);
    }
    // Fills all the outlines gathered by the loop at once; the cells do not overlap, so no glyph
    // affects another.
    cairo_fill(cr.get());

    pugi::xml_document doc;
    auto root = doc.append_child("font");
    auto info = root.append_child("info");
    info.append_attribute("face") = recipe.name.c_str();
    info.append_attribute("size") = recipe.pixelSize;
    auto common = root.append_child("common");
    common.append_attribute("lineHeight") = lineHeight;
    common.append_attribute("base") = base;
    common.append_attribute("scaleW") = kSheetWidth;
    common.append_attribute("scaleH") = sheetHeight;
    common.append_attribute("pages") = 1;
    auto page = root.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = (recipe.name + ".png").c_str();
    auto chars = root.append_child("chars");
    // Counts characters without ink too, since the loop below writes an element for each of them.
    chars.append_attribute("count") = static_cast<int>(glyphs.size());
    for (const Glyph& glyph : glyphs) {
        auto node = chars.append_child("char");
        node.append_attribute("id") = glyph.id;
        node.append_attribute("x") = glyph.x;
        node.append_attribute("y") = glyph.y;
        node.append_attribute("width") = glyph.width;
        node.append_attribute("height") = glyph.height;
        node.append_attribute("xoffset") = glyph.xoffset;
        node.append_attribute("yoffset") = glyph.yoffset;
        node.append_attribute("xadvance") = glyph.xadvance;
        node.append_attribute("page") = 0;
    }
    std::ostringstream out;
    doc.save(out, "  ");
    result.descriptorXml = out.str();
    return result;
}

} // namespace assetgen
