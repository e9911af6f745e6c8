/*
 * Generates all figure files once and checks that skeleton, atlas text and page picture agree. The
 * skeleton lies in the app tree once per figure, while atlas and picture lie in the served tree
 * once per scale. The test gathers the region names the skeleton uses, then looks each one up in
 * every scale's atlas through readAtlas. Sizes at scale 1 serve as the reference for the other
 * scales.
 */
#include "TestFiles.h"

#include "tools/asset-gen/AssetTree.h"
#include "tools/asset-gen/FigureRig.h"
#include "tools/asset-gen/Tables.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <cstdio>
#include <set>
#include <sstream>

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

// The generated tree is shared by the suite and read only by its tests; building it is left to the
// one-time setup.
class FigureFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tempDir = std::make_unique<TempDir>();
        OutputTree app(tempDir->path() / "app");
        OutputTree served(tempDir->path() / "served");
        writeFigureFiles(app, served);
    }
    static void TearDownTestSuite() { tempDir.reset(); }
    static inline std::unique_ptr<TempDir> tempDir;
};

struct Region {
    // The -1 marks a position that was never read, so a region listed without an "xy" line fails
    // the x >= 0 check.
    int x = -1, y = -1, width = 0, height = 0;
};

// The regions of an atlas text by name, and its page size.
std::map<std::string, Region> readAtlas(const std::string& text, int& pageWidth, int& pageHeight) {
    std::map<std::string, Region> regions;
    std::istringstream lines(text);
    std::string line, current;
    std::getline(lines, line);
    EXPECT_EQ(line, "0.png") << "the one page is the picture beside it";
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        // A line without a colon is a region's name and starts its block. The bare
        // regions[current] creates the entry even if no usable values follow.
        if (colon == std::string::npos) {
            current = line;
            regions[current];
            continue;
        }
        // Property lines may be indented, so the key runs from the first non-space character up to
        // the colon.
        const std::string key = line.substr(line.find_first_not_of(' '), colon - line.find_first_not_of(' '));
        int a = 0, b = 0;
        // Only pairs of numbers matter: "size: 64, 32" gives a = 64 and b = 32, while a property
        // with a single value or a word is skipped.
        if (std::sscanf(line.c_str() + colon + 1, " %d, %d", &a, &b) != 2) continue;
        // "size" occurs in two roles. Before any region name it is the page's size, afterwards
        // that of the current region, so this branch must come before the later "size" one.
        if (current.empty() && key == "size") {
            pageWidth = a;
            pageHeight = b;
        } else if (key == "xy") {
            regions[current].x = a;
            regions[current].y = b;
        } else if (key == "size") {
            regions[current].width = a;
            regions[current].height = b;
        }
    }
    return regions;
}

// What the game reads at any scale: every slot's and skin's region on the page beside the atlas,
// the same regions at every scale, each a scale's share of the scale-1 size.
TEST_F(FigureFiles, EveryFigureHasItsSkeletonAndAtEveryScaleAnAtlasOfTheRegionsItsSlotsShow) {
    ASSERT_GE(figureRecipes().size(), 12u);
    for (const FigureRecipe& recipe : figureRecipes()) {
        SCOPED_TRACE(recipe.folder);
        const auto skeleton = nlohmann::json::parse(readFile(tempDir->path() / "app/xml" / recipe.folder / "anim.json"));
        EXPECT_EQ(readFile(tempDir->path() / "app/xml" / recipe.folder / "0.xml"), "<data/>\n");
        // A set, because several slots and skins may show the same region.
        std::set<std::string> shown;
        for (const auto& slot : skeleton["slots"]) shown.insert(slot["region"].get<std::string>());
        for (const auto& skin : skeleton["skins"]) {
            for (const auto& region : skin["regions"]) shown.insert(region["region"].get<std::string>());
        }
        std::map<std::string, Region> largest;
        for (const int scale : kAssetScales) {
            SCOPED_TRACE(scale);
            const fs::path folder = tempDir->path() / "served" / pictureFolder(scale) / recipe.folder;
            int pageWidth = 0, pageHeight = 0;
            const auto regions = readAtlas(readFile(folder / "0.atlas"), pageWidth, pageHeight);
            const Surface png = loadPng(folder / "0.png");
            EXPECT_EQ(widthOf(png.get()), pageWidth);
            EXPECT_EQ(heightOf(png.get()), pageHeight);
            for (const std::string& name : shown) {
                ASSERT_TRUE(regions.count(name)) << name;
                const Region& r = regions.at(name);
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.x + r.width, pageWidth) << name;
                EXPECT_LE(r.y + r.height, pageHeight) << name;
                // Scale 1 must come first in kAssetScales. Otherwise largest[name] would be a
                // default Region with width 0, and the comparisons below would fail.
                if (scale == 1) {
                    largest[name] = r;
                } else {
                    // The match is exact, with no rounding allowed: a region 64 wide at scale 1
                    // must be 16 at scale 4, and a width of 66 could not pass there.
                    EXPECT_EQ(r.width * scale, largest[name].width) << name;
                    EXPECT_EQ(r.x * scale, largest[name].x) << name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace assetgen::testing
