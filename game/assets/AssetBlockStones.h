#pragma once
#include <functional>

#include "assets/AssetBlock.h"

// The stones. Pictures 9, 10 and 11 are the time stones, whose gears and arms turn; 9 and 10
// share one list, so pausing either pauses both.
class AssetBlockStones : public AssetBlock {
public:
    AssetBlockStones();

    // The stone kinds' set, made (and so registered for the download) at the first call.
    static AssetBlockStones& inst();
    // The set the stones are shown from now: the running event's own, when it has one.
    static AssetBlock& current();
    // Every stone picture at the large scale, into the set's store.
    static void loadTextureLarge(const std::function<void()>& callback = {});
};
