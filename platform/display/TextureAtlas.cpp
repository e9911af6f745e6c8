/*
 * Turns a picture's description, either XML or line-based atlas text, into named rectangles over
 * one shared texture, and cuts sub-textures from them on request. Both readers convert to the
 * texture's logical units before addRegion stores a rectangle, so getTexture needs no further
 * scaling. load finds the picture and passes it to fromXmlFile, which reads the description for
 * fromXml. A bad entry ends the reading with an Error and the half-filled atlas is dropped, so a
 * caller gets a complete atlas or none.
 */
#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/display/TextFile.h"

namespace plat {

namespace {

std::string lowered(std::string s) {
    // std::tolower is undefined for negative values, so the bytes go in as unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A required or optional numeric attribute; text that is not a number is an error, not a zero.
std::optional<double> number(const pugi::xml_node& node, const char* name, bool& bad) {
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return std::nullopt;
    const char* text = attr.value();
    char* end = nullptr;
    // strtod sets errno on overflow but never clears it, so a stale ERANGE would condemn a good
    // number.
    errno = 0;
    double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE) {
        // The flag is only ever set, so one flag can gather the outcome of several calls. An
        // absent attribute leaves it alone, which lets the caller tell "missing" from "malformed".
        bad = true;
        return std::nullopt;
    }
    return value;
}

// A line of the atlas text split at its colon: "xy: 2, 4" into "xy" and the numbers 2 and 4.
struct TextLine {
    // Both views point into the atlas text, so a name that must outlast the line is copied.
    std::string_view key;
    std::string_view value;
    bool fProperty = false;
};

// Also drops the carriage return that a Windows line ending leaves before the newline.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

TextLine splitLine(std::string_view line) {
    // Only the first colon splits, so a line holding one anywhere counts as a property, never as a
    // region name.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {trimmed(line), {}, false};
    return {trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)), true};
}

// Two whole numbers "a, b", each 0 to 100000 (offsets may be negative); nothing when malformed.
std::optional<std::pair<int, int>> twoNumbers(std::string_view value, bool fSigned) {
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto one = [fSigned](std::string_view text) -> std::optional<int> {
        text = trimmed(text);
        int n = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text must be consumed: "1, 2, 3" fails because the second part "2, 3" stops at
        // its comma. A number too large for int fails through ec.
        if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        if (n > 100000 || n < (fSigned ? -100000 : 0)) return std::nullopt;
        return n;
    };
    auto a = one(value.substr(0, comma)), b = one(value.substr(comma + 1));
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

constexpr std::size_t kMaxTextRegions = 1024;

}  // namespace

// Works in two passes. The lines are first gathered into regions, because a region's properties
// follow its name; only then are they checked against the page and converted.
Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromText(std::string_view text, std::shared_ptr<Texture> page) {
    if (!page) return Error{"atlas without a picture"};
    struct Pending {
        std::string name;
        int line = 0;
        std::optional<std::pair<int, int>> xy{}, size{}, orig{}, offset{};
    };
    std::vector<Pending> regions;
    bool fPageNamed = false, fGap = false;
    int lineNumber = 0;
    std::string error;
    // Keeps the first refusal only. The loop condition tests error, so reading stops after the
    // line that set it.
    auto refuse = [&](const std::string& why) {
        if (error.empty()) error = "atlas line " + std::to_string(lineNumber) + ": " + why;
    };
    std::size_t begin = 0;
    // The comparison includes text.size() so that a last line without a newline is read. Text that
    // ends in a newline gives one more, empty line, which does no harm.
    while (begin <= text.size() && error.empty()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        const TextLine line = splitLine(raw);
        if (line.key.empty() && !line.fProperty) {
            // Blank lines before the page name are skipped. One after it only marks a gap, which
            // becomes an error if more text follows, so trailing blank lines are accepted.
            fGap = fPageNamed;
            continue;
        }
        if (!fPageNamed) {
            if (line.fProperty) refuse("the atlas starts with a property, not its page");
            fPageNamed = true;
            continue;
        }
        if (fGap) {
            refuse("a second page; a figure's atlas has one");
            break;
        }
        if (!line.fProperty) {
            // Tested before adding, so region 1024 is accepted and the next one refused.
            if (regions.size() == kMaxTextRegions) {
                refuse("more than " + std::to_string(kMaxTextRegions) + " regions");
                break;
            }
            regions.push_back({std::string(line.key), lineNumber});
            continue;
        }
        if (regions.empty()) continue;  // a page property: size, format, filter, repeat
        Pending& region = regions.back();
        auto numbers = [&](std::optional<std::pair<int, int>>& into, bool fSigned) {
            into = twoNumbers(line.value, fSigned);
            // A repeated property overwrites the earlier value, so the last one counts. Keys not
            // tested below are ignored.
            if (!into) refuse(std::string(line.key) + " of \"" + region.name + "\" is not two whole numbers in range");
        };
        if (line.key == "rotate") {
            if (line.value != "false") refuse("region \"" + region.name + "\" is turned; turned regions are not read");
        } else if (line.key == "xy") {
            numbers(region.xy, false);
        } else if (line.key == "size") {
            numbers(region.size, false);
        } else if (line.key == "orig") {
            numbers(region.orig, false);
        } else if (line.key == "offset") {
            numbers(region.offset, true);
        }
    }
    if (!error.empty()) return Error{error};
    if (!fPageNamed) return Error{"atlas text names no page"};

    auto atlas = std::make_shared<TextureAtlas>(page);
    const double toLogical = 1.0 / page->scale();
    const double pageWidth = page->region().width * page->scale(), pageHeight = page->region().height * page->scale();
    for (const Pending& region : regions) {
        // Errors from here on name the line where the region began, not the last line read.
        lineNumber = region.line;
        // Must come before addRegion, which would silently replace the earlier region.
        if (atlas->hasRegion(region.name)) return Error{"atlas line " + std::to_string(lineNumber) + ": region \"" + region.name + "\" is named twice"};
        if (!region.xy || !region.size) return Error{"atlas line " + std::to_string(lineNumber) + ": region \"" + region.name + "\" needs xy and size"};
        const auto [x, y] = *region.xy;
        const auto [w, h] = *region.size;
        // The numbers are still page pixels here, as are pageWidth and pageHeight. The small
        // allowance absorbs rounding from multiplying the logical size by the scale. The range
        // limit in twoNumbers keeps x + w from overflowing.
        if (x + w > pageWidth + 1e-9 || y + h > pageHeight + 1e-9) {
            return Error{"atlas line " + std::to_string(lineNumber) + ": region \"" + region.name + "\" lies outside the page"};
        }
        std::optional<Rect> frame;
        if (region.orig) {
            const auto [ow, oh] = *region.orig;
            const auto [ox, oy] = region.offset.value_or(std::pair{0, 0});
            // The offset counts from the bottom left but the frame from the top, so y is turned
            // over. With h 120, oh 124 and oy 1, the space above is 124 - 120 - 1 = 3, giving a
            // frame y of -3 at scale 1 and -1.5 at scale 2. Without orig an offset has no effect.
            frame = Rect{-ox * toLogical, -(oh - h - oy) * toLogical, ow * toLogical, oh * toLogical};
        }
        atlas->addRegion(region.name, {x * toLogical, y * toLogical, w * toLogical, h * toLogical}, frame);
    }
    return atlas;
}

Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromXml(std::string_view xml, std::shared_ptr<Texture> texture,
                                                            double unitsPerPixel) {
    if (!texture) return Error{"atlas without a picture"};
    // Written as a negated comparison so that NaN is refused too.
    if (!(unitsPerPixel > 0.0)) return Error{"atlas units per pixel must be positive"};
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return Error{std::string("malformed atlas description: ") + parsed.description()};
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return Error{"atlas description has no TextureAtlas element"};

    auto atlas = std::make_shared<TextureAtlas>(texture);
    // Description units become pixels, then logical units: x = 400 with unitsPerPixel 4 and a
    // texture scale of 2 is pixel 100, stored as 50.
    double toLogical = 1.0 / (unitsPerPixel * texture->scale());
    for (pugi::xml_node sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").value();
        bool bad = false;
        auto x = number(sub, "x", bad), y = number(sub, "y", bad);
        auto w = number(sub, "width", bad), h = number(sub, "height", bad);
        auto fx = number(sub, "frameX", bad), fy = number(sub, "frameY", bad);
        auto fw = number(sub, "frameWidth", bad), fh = number(sub, "frameHeight", bad);
        auto px = number(sub, "pivotX", bad), py = number(sub, "pivotY", bad);
        // A malformed optional attribute, such as frameX, also refuses the atlas, since all ten
        // share the flag.
        if (name.empty() || bad || !x || !y || !w || !h || *w < 0 || *h < 0)
            return Error{"atlas region \"" + name + "\" lacks a name or a valid x, y, width or height"};
        Rect region{*x * toLogical, *y * toLogical, *w * toLogical, *h * toLogical};
        std::optional<Rect> frame;
        // A frame needs both sizes above zero; otherwise frameX and frameY are ignored. A missing
        // offset counts as 0.
        if (fw && fh && *fw > 0 && *fh > 0)
            frame = Rect{fx.value_or(0) * toLogical, fy.value_or(0) * toLogical, *fw * toLogical, *fh * toLogical};
        std::optional<Point> pivot;
        // One pivot coordinate is enough, and the other becomes 0.
        if (px || py) pivot = Point{px.value_or(0) * toLogical, py.value_or(0) * toLogical};
        atlas->addRegion(name, region, frame, pivot);
    }
    return atlas;
}

Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromXmlFile(const std::string& xmlPath,
                                                                std::shared_ptr<Texture> texture, double unitsPerPixel) {
    std::optional<std::string> content = readTextFile(xmlPath);
    if (!content) return Error{"cannot read atlas description " + xmlPath};
    auto atlas = fromXml(*content, std::move(texture), unitsPerPixel);
    if (!atlas) return Error{xmlPath + ": " + atlas.error()};
    return atlas;
}

Result<std::shared_ptr<TextureAtlas>> TextureAtlas::load(const std::string& xmlPath, double textureScale,
                                                         double unitsPerPixel) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_file(xmlPath.c_str());
    if (!parsed) return Error{xmlPath + ": " + parsed.description()};
    // pugixml answers a missing element or attribute with an empty string, so both cases reach the
    // error below.
    std::string imagePath = doc.child("TextureAtlas").attribute("imagePath").value();
    if (imagePath.empty()) return Error{xmlPath + ": atlas description names no imagePath"};
    std::filesystem::path image = std::filesystem::path(imagePath);
    // Normalising first resolves inner steps: "a/../b.png" becomes "b.png" and passes, while
    // "a/../../b.png" becomes "../b.png" and is refused.
    if (image.is_absolute() || image.lexically_normal().string().starts_with(".."))
        return Error{xmlPath + ": imagePath must stay beside the description"};
    std::string picture = (std::filesystem::path(xmlPath).parent_path() / image).string();
    auto texture = Texture::fromPngFile(picture, textureScale);
    if (!texture) return Error{texture.error()};
    // The description is read a second time here; the parse above served only to find the picture.
    return fromXmlFile(xmlPath, std::move(*texture), unitsPerPixel);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = regions_.find(name);
    if (it == regions_.end()) return nullptr;
    // Nothing is cached here: each call cuts the sub-texture anew from the stored region and then
    // sets its pivot.
    auto sub = Texture::subTexture(texture_, it->second.region, it->second.frame);
    sub->setPivot(it->second.pivot);
    return sub;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, region] : regions_)
        if (name.starts_with(prefix)) names.push_back(name);
    // The map yields names in byte order, and the stable sort keeps that order for names differing
    // only in case, so "Arm" stays before "arm". Digits compare as characters: "walk10" comes
    // before "walk2", so numbered frames need leading zeros to play in order.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowered(a) < lowered(b); });
    return names;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& name : getNames(prefix)) textures.push_back(getTexture(name));
    return textures;
}

void TextureAtlas::addRegion(const std::string& name, Rect region, std::optional<Rect> frame,
                             std::optional<Point> pivot) {
    // Replaces an existing region of the same name, so in XML the last of two equal names wins.
    regions_[name] = Region{region, frame, pivot};
}

}  // namespace plat
