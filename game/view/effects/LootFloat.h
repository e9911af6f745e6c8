#pragma once
#include <functional>
#include <memory>
#include <string>

class AssetBlock;
class Kworker;
class Loot;
struct LootPicture;

namespace plat {
class DisplayObject;
}

// A found item's picture shown where it was found: it fades in while it bobs up and down, then
// flies to where the item went in the HUD, turning and shrinking, and is gone.
class LootFloat {
public:
    using DobCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the pictures of the stone, city, mine and building sets (tests): the set, the
    // picture's index and where it goes.
    using PictureSource = std::function<void(AssetBlock&, int index, DobCallback)>;
    static inline PictureSource pictureSource;
    // Replaces the closed chests with their locks (tests): the chest, its lock count and where it goes.
    using ChestSource = std::function<void(int index, int cLock, DobCallback)>;
    static inline ChestSource chestSource;
    // Replaces the worker kinds' pictures (tests).
    using WorkerSource = std::function<void(const Kworker&, DobCallback)>;
    static inline WorkerSource workerSource;

    // Builds the item's picture and lets `place` put it into the tree, then floats and flies it
    // there; `place` may take it out again, which ends the show.
    static void show(const Loot& loot, int cRepeatFloat, const DobCallback& place);
    // The picture the description asks for, now or later. A kind without a picture of its own
    // shows the item's name instead.
    static void buildDob(const LootPicture& picture, const std::string& name, DobCallback callback);
    // Bobs the picture up by 100 units and back, cRepeat legs of 0.7 s, fading it in over the
    // first 0.5 s when asked, then calls back; with no clock it calls back at once.
    static void addFloatTween(const std::shared_ptr<plat::DisplayObject>& dob, std::function<void()> onComplete,
                              int cRepeat = 8, bool fFadeIn = true);

    static constexpr double secondsFadeIn = 0.5;
    static constexpr double secondsFloatLeg = 0.7;
    static constexpr double dyFloat = 100;
    static constexpr double secondsFly = 1.5;
    static constexpr double scaleFlown = 0.3;
};
