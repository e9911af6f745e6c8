// The Ghost's trap as the game plays it: at least 17 frames named "Trap_", in name order open as
// bait at the first, shut at frame 16 and open again at the last.
#include "TestFiles.h"

#include "tools/asset-gen/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace assetgen::testing {
namespace {

// Shut, the doors meet over the middle of the box: what lies there is the doors' steel, opaque.
bool fShut(const PictureRecipe& frame) {
    const Surface surface = renderPicture(frame, 1);
    return alphaAt(surface.get(), widthOf(surface.get()) / 2, heightOf(surface.get()) * 63 / 100) == 255;
}

TEST(GhostTrapAtlas, FramesInNameOrderAreOpenFirstShutAtSixteenAndOpenLast) {
    const auto& atlases = defaultTables().atlases;
    const auto trap = std::find_if(atlases.begin(), atlases.end(), [](const AtlasRecipe& atlas) {
        return atlas.folder == "special_event/halloween/ui" && atlas.name == "trap";
    });
    ASSERT_NE(trap, atlases.end());
    std::vector<const PictureRecipe*> frames;
    for (const PictureRecipe& region : trap->regions)
        if (region.path.rfind("Trap_", 0) == 0) frames.push_back(&region);
    ASSERT_GE(frames.size(), 17u);
    std::sort(frames.begin(), frames.end(), [](const auto* a, const auto* b) { return a->path < b->path; });
    EXPECT_FALSE(fShut(*frames.front())) << "open at the start";
    EXPECT_TRUE(fShut(*frames[16])) << frames[16]->path << " shows the trap shut";
    EXPECT_FALSE(fShut(*frames.back())) << "open again at the last";
}

}  // namespace
}  // namespace assetgen::testing
