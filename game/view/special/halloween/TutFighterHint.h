#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

class Kmonster;
class SpecialPlayerHalloween;

namespace plat {
class DisplayObjectContainer;
}  // namespace plat

// The first run's word about fighters on a Skeleton's panel: at the first Bones above 50 the
// mascot tells what a fighter does and the tutorial's arrow points at the topmost fighter row's box.
class TutFighterHint {
public:
    static constexpr double bonesHint = 50;
    static constexpr double dxArrowGap = 10;
    static const std::vector<std::string>& lines();

    // The panel of this monster watches while the tutorial runs in the first game of the first world.
    static bool fDue(const Kmonster& kmonster, const SpecialPlayerHalloween* player);
    // The listener for the Skeleton's Bones; `column` gives the panel's fighter column as it stands.
    static plat::Listener watcher(const Kmonster& kmonster, std::function<plat::DisplayObjectContainer*()> column);
    // A fighter's box changed: the tutorial's arrow has done its work.
    static void onBoxChanged();
};
