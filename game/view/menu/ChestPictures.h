#pragma once
#include <functional>
#include <memory>

class AssetBlockChests;
class AssetScale;
class Ktreasure;
class Treasure;

namespace plat {
class DisplayObject;
}

// The chest pictures the treasure menu and the chest opening view show: a chest with the locks it
// still has, and the open chest. The model keeps no pictures, so this is the chest's view side.
class ChestPictures {
public:
    using DobCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the set's own pictures (tests): the kind, the locks drawn (-1 for the open chest),
    // the scale and where it goes.
    using Source = std::function<void(const Ktreasure&, int cLock, const AssetScale&, DobCallback)>;
    static inline Source source;
    static constexpr int cLockOpen = -1;

    static AssetBlockChests& assetblock();
    // The chest's kind with its current locks.
    static void getSprite(const Treasure& treasure, const AssetScale& scale, DobCallback callback);
    // The kind's open chest at the large scale, 1.1 times its size.
    static void getSpriteOpen(const Ktreasure& ktreasure, DobCallback callback);
    // Every kind's closed and lock pictures at a smaller scale, then the callback.
    static void loadAll(const AssetScale& scale, std::function<void()> callback);
    // Lets the kind's large pictures go.
    static void dispose(const Ktreasure& ktreasure);
};
