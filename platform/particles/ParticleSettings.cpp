/*
 * Reads an XML particle configuration into ParticleSettings. load reads the file, has parse check
 * it and then loads the texture it names; a direct caller of parse supplies the texture itself.
 * Within parse, a ConfigReader finds elements by name and leaves the defaults where one is absent.
 * It keeps the first error while reading goes on, and parse looks at that error once, before it
 * returns the settings.
 */
#include "platform/particles/ParticleSettings.h"

#include <pugixml.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/display/TextFile.h"

namespace plat {

namespace {

// Equal when both texts end together, ignoring case: "speed" against "speedVariance" stops at i =
// 5 with b unfinished, so false. The casts are needed because tolower is undefined for negative
// values.
bool sameName(const char* a, std::string_view b) {
    std::size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return a[i] == '\0' && i == b.size();
}

// Reads the elements of one configuration, remembering the first thing that was wrong so that the
// whole file is judged before it is refused.
class ConfigReader {
public:
    explicit ConfigReader(pugi::xml_node root) : root_(root) {}

    // The first matching child wins and later duplicates are ignored. An absent element gives an
    // empty node, which tests false.
    pugi::xml_node find(std::string_view name) const {
        for (pugi::xml_node child : root_.children())
            if (child.type() == pugi::node_element && sameName(child.name(), name)) return child;
        return {};
    }

    // Gives nothing in two cases: an absent attribute, which is no error here, and a malformed
    // one, which is recorded. Unlike element names, attribute names must match in case.
    std::optional<double> attribute(pugi::xml_node node, const char* attr) {
        pugi::xml_attribute a = node.attribute(attr);
        if (!a) return std::nullopt;
        std::string_view text = a.value();
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
        double v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The number must fill the whole text, so "12px" is refused where the parse stops at "p".
        // from_chars also reads "inf" and "nan", which isfinite turns away.
        if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) {
            fail(std::string("<") + node.name() + "> " + attr + " is not a number: \"" + a.value() + "\"");
            return std::nullopt;
        }
        return v;
    }

    // `<name value="..."/>`; absent leaves `out` unchanged.
    bool value(std::string_view name, double& out) {
        pugi::xml_node node = find(name);
        if (!node) return false;
        if (auto v = attribute(node, "value")) {
            out = *v;
            return true;
        }
        // A malformed value has already been recorded by attribute, so only a missing one is
        // reported here.
        if (!node.attribute("value")) fail(std::string("<") + node.name() + "> has no value");
        return false;
    }

    void vec(std::string_view name, Vec2& out) {
        pugi::xml_node node = find(name);
        if (!node) return;
        // Each coordinate stands alone: an element with just x keeps the y that out came with.
        if (auto v = attribute(node, "x")) out.x = *v;
        if (auto v = attribute(node, "y")) out.y = *v;
    }

    void color(std::string_view name, ColorA& out) {
        pugi::xml_node node = find(name);
        if (!node) return;
        if (auto v = attribute(node, "red")) out.r = *v;
        if (auto v = attribute(node, "green")) out.g = *v;
        if (auto v = attribute(node, "blue")) out.b = *v;
        if (auto v = attribute(node, "alpha")) out.a = *v;
    }

    // Refuses a value outside [min, max], naming the element and the range.
    void within(const char* name, double v, double min, double max, const char* unit) {
        // Written as the condition to accept, so a value that compares false with everything would
        // be refused too.
        if (v >= min && v <= max) return;
        char text[160];
        std::snprintf(text, sizeof text, "%s must be between %.10g and %.10g %s, not %.10g", name, min, max, unit, v);
        fail(text);
    }
    void atLeast(const char* name, double v, double min, const char* unit) {
        if (v >= min) return;
        char text[160];
        std::snprintf(text, sizeof text, "%s must be at least %.10g %s, not %.10g", name, min, unit, v);
        fail(text);
    }

    void fail(std::string message) {
        // Later messages are dropped, so a follow-on complaint cannot hide the first cause.
        if (error_.empty()) error_ = std::move(message);
    }
    const std::string& error() const { return error_; }

private:
    pugi::xml_node root_;
    std::string error_;
};

// The OpenGL blend factor the designer wrote, or fallback for a number that names none: a
// fraction, or a number far beyond any int, whose cast would be undefined.
int blendFactor(double value, int fallback) {
    // Compared as doubles, with no cast of the value: 770 equals 0x302 and is accepted, while
    // 770.5 matches nothing and gives the fallback.
    static constexpr int kFactors[] = {0,     1,     0x300, 0x301, 0x302,  0x303,  0x304,  0x305,
                                       0x306, 0x307, 0x308, 0x8001, 0x8002, 0x8003, 0x8004};
    for (int factor : kFactors)
        if (value == factor) return factor;
    return fallback;
}

}  // namespace

Result<ParticleSettings> ParticleSettings::parse(std::string_view xml, std::shared_ptr<Texture> texture) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return Error{std::string("particle configuration is not XML: ") + parsed.description()};
    pugi::xml_node root = doc.document_element();
    if (!sameName(root.name(), "particleEmitterConfig"))
        return Error{std::string("particle configuration has root <") + root.name() +
                     ">, expected <particleEmitterConfig>"};

    ParticleSettings s;
    s.texture = std::move(texture);
    ConfigReader in(root);
    // A missing name leaves textureName empty. That is no error here, since the caller may have
    // passed a texture, but load refuses it.
    if (pugi::xml_node t = in.find("texture")) s.textureName = t.attribute("name").value();

    double type = 0;
    in.value("emitterType", type);
    if (type != 0 && type != 1) in.fail("emitterType must be 0 (gravity) or 1 (radial)");
    // A refused type falls to Gravity here, which does no harm because the recorded error stops
    // the settings from being returned.
    s.emitterType = type == 1 ? EmitterType::Radial : EmitterType::Gravity;

    in.vec("sourcePosition", s.sourcePosition);
    in.vec("sourcePositionVariance", s.sourcePositionVariance);
    in.value("speed", s.speed);
    in.value("speedVariance", s.speedVariance);
    bool hasLifespan = in.value("particleLifeSpan", s.lifespan);
    in.value("particleLifespanVariance", s.lifespanVariance);
    in.value("angle", s.angle);
    in.value("angleVariance", s.angleVariance);
    in.vec("gravity", s.gravity);
    in.value("radialAcceleration", s.radialAcceleration);
    // Two spellings are read into one field. The longer is tried only when the shorter gave no
    // value, so the shorter wins if both are present.
    if (!in.value("radialAccelVariance", s.radialAccelerationVariance))
        in.value("radialAccelerationVariance", s.radialAccelerationVariance);
    in.value("tangentialAcceleration", s.tangentialAcceleration);
    if (!in.value("tangentialAccelVariance", s.tangentialAccelerationVariance))
        in.value("tangentialAccelerationVariance", s.tangentialAccelerationVariance);
    in.color("startColor", s.startColor);
    in.color("startColorVariance", s.startColorVariance);
    in.color("finishColor", s.finishColor);
    in.color("finishColorVariance", s.finishColorVariance);
    double maxParticles = 0;
    bool hasMax = in.value("maxParticles", maxParticles);
    in.value("startParticleSize", s.startSize);
    in.value("startParticleSizeVariance", s.startSizeVariance);
    in.value("finishParticleSize", s.finishSize);
    in.value("finishParticleSizeVariance", s.finishSizeVariance);
    in.value("duration", s.duration);
    in.value("maxRadius", s.maxRadius);
    in.value("maxRadiusVariance", s.maxRadiusVariance);
    in.value("minRadius", s.minRadius);
    in.value("minRadiusVariance", s.minRadiusVariance);
    in.value("rotatePerSecond", s.rotatePerSecond);
    in.value("rotatePerSecondVariance", s.rotatePerSecondVariance);
    in.value("rotationStart", s.rotationStart);
    in.value("rotationStartVariance", s.rotationStartVariance);
    in.value("rotationEnd", s.rotationEnd);
    in.value("rotationEndVariance", s.rotationEndVariance);
    // Starts from the defaults, so an absent element passes its default through blendFactor
    // unchanged.
    double blendSource = s.blendFuncSource, blendDestination = s.blendFuncDestination;
    in.value("blendFuncSource", blendSource);
    in.value("blendFuncDestination", blendDestination);
    s.blendFuncSource = blendFactor(blendSource, s.blendFuncSource);
    s.blendFuncDestination = blendFactor(blendDestination, s.blendFuncDestination);

    // The emission rate divides by the lifespan and the pool is sized by the count.
    if (!hasMax) in.fail("maxParticles is missing");
    // An absent count is still 0 and fails this check as well, but the message that it is missing
    // was recorded first and is the one reported.
    in.within("maxParticles", maxParticles, 1, kMaxParticles, "particles");
    if (!hasLifespan) in.fail("particleLifeSpan is missing");
    in.atLeast("particleLifeSpan", s.lifespan, kMinLifespan, "seconds");
    in.within("startParticleSize", s.startSize, 0, kMaxSize, "units");
    in.within("startParticleSizeVariance", s.startSizeVariance, 0, kMaxSize, "units");
    in.within("finishParticleSize", s.finishSize, 0, kMaxSize, "units");
    in.within("finishParticleSizeVariance", s.finishSizeVariance, 0, kMaxSize, "units");
    // From here on the values are known to be in range, which the cast below relies on. It drops a
    // fraction: 100.9 becomes 100.
    if (!in.error().empty()) return Error{"particle configuration: " + in.error()};
    s.maxParticles = static_cast<int>(maxParticles);
    return s;
}

Result<ParticleSettings> ParticleSettings::load(const std::string& configPath, double textureScale) {
    std::optional<std::string> bytes = readTextFile(configPath);
    if (!bytes) return Error{"cannot read particle configuration " + configPath};
    // Parsed without a texture, because its name is known only afterwards. A bad configuration is
    // therefore refused before any image is read.
    auto settings = parse(*bytes, nullptr);
    if (!settings) return Error{configPath + ": " + settings.error()};
    if (settings->textureName.empty()) return Error{configPath + ": particle configuration names no texture"};
    // The name is taken relative to the configuration's folder: "fx/fire.xml" naming "spark.png"
    // gives "fx/spark.png". An absolute name replaces the folder altogether.
    std::filesystem::path texturePath = std::filesystem::path(configPath).parent_path() / settings->textureName;
    auto texture = Texture::fromPngFile(texturePath.string(), textureScale);
    if (!texture) return Error{configPath + ": " + texture.error()};
    settings->texture = std::move(texture.value());
    return settings;
}

}  // namespace plat
