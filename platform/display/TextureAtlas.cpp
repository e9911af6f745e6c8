#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/display/TextFile.h"

namespace plat {

namespace {

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A required or optional numeric attribute; text that is not a number is an error, not a zero.
std::optional<double> number(const pugi::xml_node& node, const char* name, bool& bad) {
    pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return std::nullopt;
    const char* text = attr.value();
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE) {
        bad = true;
        return std::nullopt;
    }
    return value;
}

}  // namespace

Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromXml(std::string_view xml, std::shared_ptr<Texture> texture,
                                                            double unitsPerPixel) {
    if (!texture) return Error{"atlas without a picture"};
    if (!(unitsPerPixel > 0.0)) return Error{"atlas units per pixel must be positive"};
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return Error{std::string("malformed atlas description: ") + parsed.description()};
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) return Error{"atlas description has no TextureAtlas element"};

    auto atlas = std::make_shared<TextureAtlas>(texture);
    double toLogical = 1.0 / (unitsPerPixel * texture->scale());
    for (pugi::xml_node sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").value();
        bool bad = false;
        auto x = number(sub, "x", bad), y = number(sub, "y", bad);
        auto w = number(sub, "width", bad), h = number(sub, "height", bad);
        auto fx = number(sub, "frameX", bad), fy = number(sub, "frameY", bad);
        auto fw = number(sub, "frameWidth", bad), fh = number(sub, "frameHeight", bad);
        auto px = number(sub, "pivotX", bad), py = number(sub, "pivotY", bad);
        if (name.empty() || bad || !x || !y || !w || !h || *w < 0 || *h < 0)
            return Error{"atlas region \"" + name + "\" lacks a name or a valid x, y, width or height"};
        Rect region{*x * toLogical, *y * toLogical, *w * toLogical, *h * toLogical};
        std::optional<Rect> frame;
        if (fw && fh && *fw > 0 && *fh > 0)
            frame = Rect{fx.value_or(0) * toLogical, fy.value_or(0) * toLogical, *fw * toLogical, *fh * toLogical};
        std::optional<Point> pivot;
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
    std::string imagePath = doc.child("TextureAtlas").attribute("imagePath").value();
    if (imagePath.empty()) return Error{xmlPath + ": atlas description names no imagePath"};
    std::filesystem::path image = std::filesystem::path(imagePath);
    if (image.is_absolute() || image.lexically_normal().string().starts_with(".."))
        return Error{xmlPath + ": imagePath must stay beside the description"};
    std::string picture = (std::filesystem::path(xmlPath).parent_path() / image).string();
    auto texture = Texture::fromPngFile(picture, textureScale);
    if (!texture) return Error{texture.error()};
    return fromXmlFile(xmlPath, std::move(*texture), unitsPerPixel);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = regions_.find(name);
    if (it == regions_.end()) return nullptr;
    auto sub = Texture::subTexture(texture_, it->second.region, it->second.frame);
    sub->setPivot(it->second.pivot);
    return sub;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, region] : regions_)
        if (name.starts_with(prefix)) names.push_back(name);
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
    regions_[name] = Region{region, frame, pivot};
}

}  // namespace plat
