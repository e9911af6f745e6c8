#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Result.h"
#include "platform/display/Font.h"
#include "platform/display/TextureSource.h"

namespace plat {

// A font drawn from a glyph picture, described in AngelCode BMFont XML:
//   <font><info face="" size=""/><common lineHeight="" base="" scaleW="" scaleH="" pages="1"/>
//   <pages><page id="0" file="x.png"/></pages>
//   <chars count=""><char id="" x="" y="" width="" height="" xoffset="" yoffset="" xadvance="" page="0"/>...</chars>
//   <kernings><kerning first="" second="" amount=""/>...</kernings></font>
// Text at size S is the glyphs scaled by S / (the font's own size). Only page 0 is used.
class BitmapFont final : public Font {
public:
    // Reads the description and its page picture (relative to the description's folder).
    static Result<std::unique_ptr<BitmapFont>> load(const std::string& xmlPath);
    static Result<std::unique_ptr<BitmapFont>> fromXml(std::string_view xml, std::shared_ptr<TextureSource> page);

    double lineHeight(double size) const override;
    double lineWidth(std::string_view utf8, double size) const override;
    SDL_Surface* renderLine(std::string_view utf8, double size, double resolution,
                            double& pixelsPerUnit) const override;

    const std::string& face() const { return face_; }
    double nativeSize() const { return nativeSize_; }
    bool hasGlyph(std::uint32_t codepoint) const { return glyphs_.count(codepoint) != 0; }

private:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0;
    };
    BitmapFont() = default;
    // Width in the font's own pixels; calls `place` for each drawable glyph with its pen position.
    template <class Place>
    int layOut(std::string_view utf8, Place&& place) const;

    std::string face_;
    double nativeSize_ = 1;
    int lineHeight_ = 1;
    std::map<std::uint32_t, Glyph> glyphs_;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> kernings_;
    std::shared_ptr<TextureSource> page_;
};

// Decodes one UTF-8 code point at `pos` and advances it; malformed bytes come out as U+FFFD.
std::uint32_t nextCodepoint(std::string_view utf8, std::size_t& pos);

}  // namespace plat
