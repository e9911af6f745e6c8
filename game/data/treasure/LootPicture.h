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
    std::optional<std::uint32_t> tint;  // 0xRRGGBB
    std::string texture;
    const Kresource* kresource = nullptr;
    bool fBackground = false;
    double value = 0;
    std::string text;
    double sizeFont = 0;
    const Kartifact* kartifact = nullptr;
    int cLock = 0;
    const Kbuildable* kbuildable = nullptr;
    const Kmine* kmine = nullptr;
    const Kworker* kworker = nullptr;

    bool operator==(const LootPicture&) const = default;

    static LootPicture stone(int index, std::optional<std::uint32_t> tint = std::nullopt) {
        LootPicture picture;
        picture.kind = Kind::Stone;
        picture.index = index;
        picture.tint = tint;
        return picture;
    }
    static LootPicture stoneAnimated(int index) {
        LootPicture picture;
        picture.kind = Kind::StoneAnimated;
        picture.index = index;
        return picture;
    }
    static LootPicture ofTexture(std::string name) {
        LootPicture picture;
        picture.kind = Kind::Texture;
        picture.texture = std::move(name);
        return picture;
    }
    static LootPicture resourceLabel(const Kresource* kresource, double value) {
        LootPicture picture;
        picture.kind = Kind::ResourceLabel;
        picture.kresource = kresource;
        picture.value = value;
        return picture;
    }
    static LootPicture resourceIcon(const Kresource& kresource, bool fBackground) {
        LootPicture picture;
        picture.kind = Kind::ResourceIcon;
        picture.kresource = &kresource;
        picture.fBackground = fBackground;
        return picture;
    }
    static LootPicture label(std::string text, double sizeFont) {
        LootPicture picture;
        picture.kind = Kind::Label;
        picture.text = std::move(text);
        picture.sizeFont = sizeFont;
        return picture;
    }
    static LootPicture artifact(const Kartifact& kartifact) {
        LootPicture picture;
        picture.kind = Kind::Artifact;
        picture.kartifact = &kartifact;
        return picture;
    }
    static LootPicture blueprint() {
        LootPicture picture;
        picture.kind = Kind::Blueprint;
        return picture;
    }
    static LootPicture dailyReward(int level) {
        LootPicture picture;
        picture.kind = Kind::DailyReward;
        picture.index = level;
        return picture;
    }
    static LootPicture chest(int index, int cLock) {
        LootPicture picture;
        picture.kind = Kind::Chest;
        picture.index = index;
        picture.cLock = cLock;
        return picture;
    }
    static LootPicture map(std::uint32_t tint) {
        LootPicture picture;
        picture.kind = Kind::Map;
        picture.tint = tint;
        return picture;
    }
    static LootPicture silhouette(const Kbuildable* kbuildable) {
        LootPicture picture;
        picture.kind = Kind::Silhouette;
        picture.kbuildable = kbuildable;
        return picture;
    }
    static LootPicture buildable(const Kbuildable& kbuildable, int index) {
        LootPicture picture;
        picture.kind = Kind::Buildable;
        picture.kbuildable = &kbuildable;
        picture.index = index;
        return picture;
    }
    static LootPicture mine(const Kmine& kmine) {
        LootPicture picture;
        picture.kind = Kind::Mine;
        picture.kmine = &kmine;
        return picture;
    }
    static LootPicture worker(const Kworker& kworker) {
        LootPicture picture;
        picture.kind = Kind::Worker;
        picture.kworker = &kworker;
        return picture;
    }
};
