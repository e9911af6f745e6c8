// The Ghost's trap as the game plays it: at least 17 frames named "Trap_", in name order open as
// bait at the first, shut at frame 16 and open again at the last.
#include "tools/asset-gen/GhostTrapAtlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen::testing {
namespace {

TEST(GhostTrapAtlas, FramesInNameOrderAreOpenFirstShutAtSixteenAndOpenLast) {
    std::vector<AtlasRecipe> atlases;
    addGhostTrapAtlas(atlases);
    ASSERT_EQ(atlases.size(), 1u);
    const AtlasRecipe& trap = atlases.front();
    EXPECT_EQ(trap.folder, "special_event/halloween/ui");
    EXPECT_EQ(trap.name, "trap");
    std::vector<const PictureRecipe*> frames;
    for (const PictureRecipe& region : trap.regions)
        if (region.path.rfind("Trap_", 0) == 0) frames.push_back(&region);
    ASSERT_GE(frames.size(), 17u);
    std::sort(frames.begin(), frames.end(), [](const auto* a, const auto* b) { return a->path < b->path; });
    EXPECT_TRUE(frames.front()->fLit) << "open at the start";
    EXPECT_FALSE(frames[16]->fLit) << frames[16]->path << " shows the trap shut";
    EXPECT_TRUE(frames.back()->fLit) << "open again at the last";
}

}  // namespace
}  // namespace assetgen::testing
