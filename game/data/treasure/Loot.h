#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class Kartifact;
class Kbuildable;
class Kresource;

// Where a revealed item's picture flies to, as fractions of the stage's logical width and
// height: the model does not know the stage, the view multiplies by its size.
struct LootPoint {
    double xOfWidth = 0;
    double yOfHeight = 0;
    bool operator==(const LootPoint&) const = default;
};

// What a loot item looks like, described for the view, which builds and loads the picture: the
// model holds no display objects.
struct LootPicture {
    enum class Kind {
        Stone,          // picture `index` of the stone set, tinted by `tint` when there is one
        StoneAnimated,  // the composed time-stone picture `index` of the stone set
        Texture,        // the plain image of the texture named `texture`
        ResourceLabel,  // `value` of `kresource` as a one-line label with the resource's icon
        Artifact,       // the picture of `kartifact`
        Blueprint,
        DailyReward,    // the daily stone of level `index`
        Chest,          // closed chest `index` of the chest set with `cLock` locks on it
        Map,            // the treasure map of the city set, tinted by `tint`
        Silhouette,     // the dark first level of `kbuildable`, the name alone without one
    };
    Kind kind = Kind::Texture;
    int index = 0;
    std::optional<std::uint32_t> tint;  // 0xRRGGBB
    std::string texture;
    const Kresource* kresource = nullptr;
    double value = 0;
    const Kartifact* kartifact = nullptr;
    int cLock = 0;
    const Kbuildable* kbuildable = nullptr;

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
};

// Everything that can be found, won, bought or opened. Whoever shows loot may call these in any
// order around collect, which grants the item every time it is called: callers call it once.
class Loot {
public:
    using PictureCallback = std::function<void(const LootPicture&)>;

    virtual ~Loot() = default;
    virtual void collect() = 0;
    virtual LootPoint getPointTweenEnd() const = 0;
    // Also the key the reveal groups equal items by.
    virtual std::string getName() const = 0;
    // Calls back exactly once; still usable after collect.
    virtual void getDob(const PictureCallback& callback) const = 0;
    // The sound of revealing or finding it; empty for none.
    virtual std::string getKsound() const { return {}; }
};

namespace lootpoint {
// The stone counter at the top right.
inline constexpr LootPoint kStones{0.93, 0};
// The bottom centre, where the treasure and artifact tabs are.
inline constexpr LootPoint kBottomCentre{0.5, 1};
// The treasure tab, where chests and maps go.
inline constexpr LootPoint kTreasureTab{0.47, 1};
}  // namespace lootpoint
