#include "tools/asset-gen/GhostTrapAtlas.h"

#include <cstdio>
#include <string>

namespace assetgen {

namespace {
constexpr int kFrames = 24;
// Shut from this frame to kFrameOpenAgain - 1; frame 16 lies between.
constexpr int kFrameShut = 12;
constexpr int kFrameOpenAgain = 21;
constexpr int kSize = 140;
}  // namespace

void addGhostTrapAtlas(std::vector<AtlasRecipe>& atlases) {
    AtlasRecipe trap{.folder = "special_event/halloween/ui", .name = "trap", .regions = {}};
    for (int i = 0; i < kFrames; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Trap_%02d", i);
        const bool fOpen = i < kFrameShut || i >= kFrameOpenAgain;
        // A banded box whose lid stands open as bait, and falls shut on the ghost.
        trap.regions.push_back({.path = name, .width = kSize, .height = kSize, .shape = Shape::Chest,
                                .fill = rgb(0x5D6D7E), .fillTo = rgb(0x2C3E50), .outline = rgb(0x17202A),
                                .style = 1, .fLit = fOpen});
    }
    atlases.push_back(std::move(trap));
}

}  // namespace assetgen
