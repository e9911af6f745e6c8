#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Kartifact;
class Kbuildable;
class Kmine;
class Kresource;
class Kworker;

// What a loot item or a benefit looks like, described for the view, which builds and loads the
// picture: the model holds no display objects.
struct LootPicture {
    enum class Kind {
        Stone,          // picture `index` of the stone set, tinted by `tint` when there is one
        StoneAnimated,  // the composed time-stone picture `index` of the stone set
        Texture,        // the plain image of the menu texture named `texture`
        ResourceLabel,  // `value` of `kresource` as a one-line label with the resource's icon
        ResourceIcon,   // the large icon of `kresource`, on its round background when `fBackground`
        Label,          // `text` in the bold game font of size `sizeFont` at asset scale 1
        Artifact,       // the picture of `kartifact`
        Blueprint,
        DailyReward,    // the daily stone of level `index`
        Chest,          // closed chest `index` of the chest set with `cLock` locks on it
        Map,            // the treasure map of the city set, tinted by `tint`
        Silhouette,     // the dark first level of `kbuildable`, the name alone without one
        Buildable,      // picture `index` of the picture set of `kbuildable`
        Mine,           // the picture of the mine kind `kmine`
        Worker,         // the picture of the worker kind `kworker`
    };
    // The grey of a plain treasure map; secret maps have a colour of their own.
    static constexpr std::uint32_t tintMapPlain = 0xCCCCCC;

    Kind kind = Kind::Texture;
    int index = 0;
    std::optional<std::uint32_t> tint{};  // 0xRRGGBB
    std::string texture{};
    const Kresource* kresource = nullptr;
    bool fBackground = false;
    double value = 0;
    std::string text{};
    double sizeFont = 0;
    const Kartifact* kartifact = nullptr;
    int cLock = 0;
    const Kbuildable* kbuildable = nullptr;
    const Kmine* kmine = nullptr;
    const Kworker* kworker = nullptr;

    bool operator==(const LootPicture&) const = default;

    static LootPicture stone(int index, std::optional<std::uint32_t> tint = std::nullopt) {
        return {.kind = Kind::Stone, .index = index, .tint = tint};
    }
    static LootPicture stoneAnimated(int index) { return {.kind = Kind::StoneAnimated, .index = index}; }
    static LootPicture ofTexture(std::string name) { return {.kind = Kind::Texture, .texture = std::move(name)}; }
    static LootPicture resourceLabel(const Kresource* kresource, double value) {
        return {.kind = Kind::ResourceLabel, .kresource = kresource, .value = value};
    }
    static LootPicture resourceIcon(const Kresource& kresource, bool fBackground) {
        return {.kind = Kind::ResourceIcon, .kresource = &kresource, .fBackground = fBackground};
    }
    static LootPicture label(std::string text, double sizeFont) {
        return {.kind = Kind::Label, .text = std::move(text), .sizeFont = sizeFont};
    }
    static LootPicture artifact(const Kartifact& kartifact) { return {.kind = Kind::Artifact, .kartifact = &kartifact}; }
    static LootPicture blueprint() { return {.kind = Kind::Blueprint}; }
    static LootPicture dailyReward(int level) { return {.kind = Kind::DailyReward, .index = level}; }
    static LootPicture chest(int index, int cLock) { return {.kind = Kind::Chest, .index = index, .cLock = cLock}; }
    static LootPicture map(std::uint32_t tint) { return {.kind = Kind::Map, .tint = tint}; }
    static LootPicture silhouette(const Kbuildable* kbuildable) {
        return {.kind = Kind::Silhouette, .kbuildable = kbuildable};
    }
    static LootPicture buildable(const Kbuildable& kbuildable, int index) {
        return {.kind = Kind::Buildable, .index = index, .kbuildable = &kbuildable};
    }
    static LootPicture mine(const Kmine& kmine) { return {.kind = Kind::Mine, .kmine = &kmine}; }
    static LootPicture worker(const Kworker& kworker) { return {.kind = Kind::Worker, .kworker = &kworker}; }
};
