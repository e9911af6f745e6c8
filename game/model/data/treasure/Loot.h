#pragma once
#include <functional>
#include <string>

#include "data/treasure/LootPicture.h"

// Where a revealed item's picture flies to, as fractions of the stage's logical width and
// height: the model does not know the stage, the view multiplies by its size.
struct LootPoint {
    double xOfWidth = 0;
    double yOfHeight = 0;
    bool operator==(const LootPoint&) const = default;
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
