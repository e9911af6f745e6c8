/*
 * Turns a BMFont description and its glyph picture into a font that measures and draws single
 * lines. Loading parses the text once to find the picture and again to fill the glyph and kerning
 * tables. Measuring and drawing share one layout walk, so a drawn surface is as wide as the walk
 * that measured it. That walk counts whole pixels at the font's own size; scaling to the requested
 * size comes afterwards.
 */
#include "platform/display/BitmapFont.h"


#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/display/TextFile.h"

namespace plat {

// Needs pos < s.size(). The lead byte tells how many bytes follow, and each adds six bits: C3 A9
// gives 0x03, then 0x03 << 6 | 0x29 = 0xE9. A wrong continuation byte is not consumed, so the next
// call starts on it.
std::uint32_t nextCodepoint(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A stray continuation byte (0x80 to 0xBF) or a sequence cut off by the end of the text
    // consumes the lead byte alone, so decoding still moves forward.
    if (extra < 0 || pos + static_cast<std::size_t>(extra) > s.size()) return 0xFFFD;
    std::uint32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        unsigned char next = byte(pos);
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    return cp;
}

namespace {
int intAttr(const pugi::xml_node& node, const char* name) { return node.attribute(name).as_int(0); }
}  // namespace

Result<std::unique_ptr<BitmapFont>> BitmapFont::load(const std::string& xmlPath) {
    std::optional<std::string> content = readTextFile(xmlPath);
    if (!content) return Error{"cannot read bitmap font " + xmlPath};
    const std::string& xml = *content;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return Error{xmlPath + ": " + parsed.description()};
    std::string file = doc.child("font").child("pages").child("page").attribute("file").value();
    if (file.empty()) return Error{xmlPath + ": bitmap font names no page picture"};
    std::filesystem::path relative(file);
    // Normalising first exposes a climb hidden in the middle: "a/../../x.png" becomes "../x.png"
    // and is refused.
    if (relative.is_absolute() || relative.lexically_normal().string().starts_with(".."))
        return Error{xmlPath + ": page picture must stay beside the description"};
    auto page = TextureSource::fromPngFile((std::filesystem::path(xmlPath).parent_path() / relative).string());
    if (!page) return Error{page.error()};
    auto font = fromXml(xml, std::move(*page));
    if (!font) return Error{xmlPath + ": " + font.error()};
    return font;
}

Result<std::unique_ptr<BitmapFont>> BitmapFont::fromXml(std::string_view xml, std::shared_ptr<TextureSource> page) {
    if (!page) return Error{"bitmap font without a page picture"};
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return Error{std::string("malformed bitmap font: ") + parsed.description()};
    pugi::xml_node root = doc.child("font");
    pugi::xml_node chars = root.child("chars");
    if (!root || !chars) return Error{"bitmap font lacks font or chars elements"};

    std::unique_ptr<BitmapFont> font(new BitmapFont());
    font->page_ = std::move(page);
    font->face_ = root.child("info").attribute("face").value();
    int size = std::abs(intAttr(root.child("info"), "size"));
    font->lineHeight_ = intAttr(root.child("common"), "lineHeight");
    // Both values end up above zero, which the divisions by nativeSize_ rely on. With size 0 and
    // lineHeight 20 the native size is 20; with neither given, both are 1.
    if (font->lineHeight_ <= 0) font->lineHeight_ = size > 0 ? size : 1;
    font->nativeSize_ = size > 0 ? size : font->lineHeight_;

    SDL_Rect pageRect{0, 0, font->page_->pixelWidth(), font->page_->pixelHeight()};
    for (pugi::xml_node c : chars.children("char")) {
        if (intAttr(c, "page") != 0 || !c.attribute("id")) continue;
        Glyph g{intAttr(c, "x"), intAttr(c, "y"), intAttr(c, "width"), intAttr(c, "height"),
                intAttr(c, "xoffset"), intAttr(c, "yoffset"), intAttr(c, "xadvance")};
        SDL_Rect r{g.x, g.y, g.width, g.height}, clipped;
        // A glyph outside the picture would read foreign memory when blitted: keep only what lies inside.
        if (g.width < 0 || g.height < 0) continue;
        // On a page 64 pixels wide, a glyph at x 60 with width 10 is cut to width 4; its advance
        // stays as described.
        if (g.width > 0 && g.height > 0 && SDL_IntersectRect(&r, &pageRect, &clipped)) {
            g.x = clipped.x, g.y = clipped.y, g.width = clipped.w, g.height = clipped.h;
        } else {
            // The entry is kept without a picture, so a space still moves the pen and counts as a
            // known glyph.
            g.width = g.height = 0;
        }
        font->glyphs_[c.attribute("id").as_uint()] = g;
    }
    for (pugi::xml_node k : root.child("kernings").children("kerning"))
        font->kernings_[{k.attribute("first").as_uint(), k.attribute("second").as_uint()}] = intAttr(k, "amount");
    return font;
}

template <class Place>
int BitmapFont::layOut(std::string_view utf8, Place&& place) const {
    int pen = 0, right = 0;
    std::uint32_t previous = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::uint32_t cp = nextCodepoint(utf8, pos);
        auto it = glyphs_.find(cp);
        if (it == glyphs_.end()) {
            // A missing character keeps its room, so the rest of the line stays where it belongs.
            auto space = glyphs_.find(' ');
            pen += space != glyphs_.end() ? space->second.xAdvance : lineHeight_ / 3;
            // Zero means no left neighbour, so no kerning is applied across the gap.
            previous = 0;
            right = std::max(right, pen);
            continue;
        }
        if (previous) {
            auto kern = kernings_.find({previous, cp});
            if (kern != kernings_.end()) pen += kern->second;
        }
        const Glyph& g = it->second;
        if (g.width > 0 && g.height > 0) place(g, pen);
        // A glyph may reach past its own advance. At pen 10 with advance 8, offset 1 and width 9,
        // the line extends to 20 while the pen moves on to 18.
        right = std::max({right, pen + g.xAdvance, pen + g.xOffset + g.width});
        pen += g.xAdvance;
        previous = cp;
    }
    return right;
}

double BitmapFont::lineHeight(double size) const { return lineHeight_ * size / nativeSize_; }

double BitmapFont::lineWidth(std::string_view utf8, double size) const {
    return layOut(utf8, [](const Glyph&, int) {}) * size / nativeSize_;
}

SDL_Surface* BitmapFont::renderLine(std::string_view utf8, double size, double, double& pixelsPerUnit) const {
    // The line is drawn at native size whatever size is asked for, and this ratio lets the caller
    // scale it: native 32 at size 16 gives 2 pixels per unit. The returned surface is not kept
    // here, so the caller must free it; text without width yields null.
    pixelsPerUnit = nativeSize_ / size;
    int width = layOut(utf8, [](const Glyph&, int) {});
    if (width <= 0) return nullptr;
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, width, lineHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!line) return nullptr;
    SDL_FillRect(line, nullptr, 0);
    SDL_Surface* glyphs = page_->surface();
    // Copies glyph pixels with their alpha as they are; blending would mix them with the
    // transparent line instead.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    layOut(utf8, [&](const Glyph& g, int pen) {
        SDL_Rect from{g.x, g.y, g.width, g.height};
        SDL_Rect to{pen + g.xOffset, g.yOffset, g.width, g.height};
        SDL_BlitSurface(glyphs, &from, line, &to);
    });
    return line;
}

}  // namespace plat
