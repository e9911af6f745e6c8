// Which files a picture set asks the staged download for, by stage and scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AssetTestEnv.h"
#include "assets/AssetBlock.h"
#include "assets/AssetBlockChests.h"
#include "assets/AssetBlockFamily.h"
#include "assets/Kloadtype.h"

namespace assettest {
namespace {

using Paths = std::set<std::string>;

// Device's SetUp leaves the download folder empty and the scale at 2, and the expected lists below
// rely on both.
class FileLists : public Device {
protected:
    // Shipped layouts for levels 0 to cLevel - 1 of a folder (empty ones, as the generator writes).
    void shipLayouts(const std::string& folder, int cLevel, const std::string& xml = "<data/>") {
        // The level is only in the file name: cLevel 2 writes 0.xml and 1.xml under
        // app()/xml/folder, and cLevel 0 writes nothing.
        for (int level = 0; level < cLevel; ++level) writeFile(app() / "xml" / folder / (std::to_string(level) + ".xml"), xml);
    }

    // Gathers the block's answer in a set, so the order of the paths and repeated paths do not
    // affect the comparisons. The callback writes to locals by reference, so it has to run before
    // getAllFileUrlsInternal returns; fCalled tells an empty answer from no answer at all.
    Paths list(AssetBlock& block, const Kloadtype& stage) {
        Paths paths;
        bool fCalled = false;
        block.getAllFileUrlsInternal(AssetScale::scale(), [&](std::vector<std::string> got) {
            fCalled = true;
            paths.insert(got.begin(), got.end());
        }, stage);
        EXPECT_TRUE(fCalled);
        return paths;
    }
};

// "assets8/building/keep/" + "0.png" for each (scale, level) pair.
Paths pictures(const std::string& folder, std::initializer_list<std::pair<int, int>> scaleLevels, bool fOn = false) {
    Paths paths;
    for (const auto& [s, level] : scaleLevels) {
        // getUrlAsset ends in a slash, so the pair {2, 4} of the city becomes assets2/city/4.png.
        const std::string stem = AssetBlock::getUrlAsset(s) + folder + "/" + std::to_string(level);
        paths.insert(stem + ".png");
        // With fOn a pair gives two paths: {2, 5} of the mine is 5.png and 5_On.png.
        if (fOn) paths.insert(stem + "_On.png");
    }
    return paths;
}

// One row of the table below. The rows are built when the cases are registered, before SetUp has
// prepared a device, so a row carries a factory rather than a finished block. The stage is a
// pointer to one of Kloadtype's shared objects.
struct StageCase {
    const char* name;
    std::function<std::unique_ptr<AssetBlock>()> make;
    const Kloadtype* stage;
    Paths expected;
    // GoogleTest finds this by argument lookup and prints the row's name for a failure instead of
    // its raw bytes.
    friend void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }
};

class StageRules : public FileLists, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageRules, ListTheLevelsTheStageAdmitsAtEachScale) {
    const StageCase& c = GetParam();
    auto block = c.make();
    // The city row expects levels 0 to 4, so five layouts are shipped for it whatever cAssets()
    // says; the other sets get as many as they count.
    shipLayouts(block->stfolder(), block->stfolder() == "city" ? 5 : block->cAssets());
    EXPECT_EQ(list(*block, *c.stage), c.expected);
}

// Factory for a set that has a class of its own; a new block is built at each call, inside the
// running test.
template <class T>
std::function<std::unique_ptr<AssetBlock>()> make() {
    return [] { return std::make_unique<T>(); };
}
std::function<std::unique_ptr<AssetBlock>()> plain(std::string folder, int count) {
    // The folder is copied into the closure, since the block is built long after this call has
    // returned.
    return [folder, count] { return std::make_unique<AssetBlock>(folder, count); };
}

// Device scale 2: the lists cover scales 2, 4 and 8 unless the set keeps to its own scale.
INSTANTIATE_TEST_SUITE_P(DeviceScale2, StageRules, ::testing::Values(
    StageCase{"FarmTutorialLevel0AtEveryScale", make<AssetBlockFarm>(), &Kloadtype::Tutorial,
              pictures("building/small_farm", {{2, 0}, {4, 0}, {8, 0}})},
    StageCase{"KeepTutorialOnlyAtTheSmallest", make<AssetBlockKeep>(), &Kloadtype::Tutorial,
              pictures("building/keep", {{8, 0}})},
    StageCase{"CityTutorialMapEverywhereAllAtSmallest", make<AssetBlockCity>(), &Kloadtype::Tutorial,
              pictures("city", {{2, 4}, {4, 4}, {8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}})},
    StageCase{"MineTutorialOnlyLevel5", make<AssetBlockMine>(), &Kloadtype::Tutorial,
              pictures("building/mine", {{2, 5}, {4, 5}, {8, 5}}, true)},
    StageCase{"IconsTutorialDeviceScaleOnly", plain("icons", 2), &Kloadtype::Tutorial,
              pictures("icons", {{2, 0}, {2, 1}})},
    StageCase{"WorkersKeepToTheDeviceScale", plain("workers", 2), &Kloadtype::All,
              pictures("workers", {{2, 0}, {2, 1}})},
    StageCase{"KnarrTutorialLevel0WithOnPictures", make<AssetBlockKnarr>(), &Kloadtype::Tutorial,
              pictures("ships/knarr", {{2, 0}, {4, 0}, {8, 0}}, true)},
    StageCase{"KeepPriority", make<AssetBlockKeep>(), &Kloadtype::Priority,
              pictures("building/keep", {{2, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {8, 0}, {8, 1}, {8, 2}, {8, 3}})},
    StageCase{"MinerGuildPriorityLevel1AndTutorialLevel0", make<AssetBlockMineGuild>(), &Kloadtype::Priority,
              pictures("building/miner_guild", {{2, 1}, {4, 1}, {8, 1}, {8, 0}})},
    StageCase{"FarmPriorityBelowTheDeviceScale", make<AssetBlockFarm>(), &Kloadtype::Priority,
              pictures("building/small_farm", {{2, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {8, 0}, {8, 1}, {8, 2}, {8, 3}})},
    StageCase{"ArtifactsPriorityEverything", plain("artifacts", 2), &Kloadtype::Priority,
              pictures("artifacts", {{2, 0}, {2, 1}, {4, 0}, {4, 1}, {8, 0}, {8, 1}})},
    StageCase{"TreeIsAResourceOfTheTutorial", make<AssetBlockTree>(), &Kloadtype::Tutorial,
              pictures("resources/tree", {{2, 0}})},
    StageCase{"GuildAllEveryLevelEveryScale", make<AssetBlockSailorGuild>(), &Kloadtype::All,
              pictures("building/sailor_guild", {{2, 0}, {2, 1}, {2, 2}, {4, 0}, {4, 1}, {4, 2}, {8, 0}, {8, 1}, {8, 2}})},
    StageCase{"ChestsBringTheirLocks", make<AssetBlockChests>(), &Kloadtype::Complete, [] {
        // Four levels at three scales give 12 pictures and 12 _On pictures, and the loop adds 12
        // locks: 36 paths in all. The lambda is called on the spot, so the row holds the finished
        // set.
        Paths paths = pictures("chests", {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {4, 0}, {4, 1}, {4, 2}, {4, 3},
                                          {8, 0}, {8, 1}, {8, 2}, {8, 3}}, true);
        for (const int s : {2, 4, 8}) {
            for (int n = 0; n < 4; ++n) paths.insert(AssetBlock::getUrlAsset(s) + "chests/" + std::to_string(n) + "_Lock.png");
        }
        return paths;
    }()}),
    [](const ::testing::TestParamInfo<StageCase>& row) { return std::string(row.param.name); });

// The row KeepTutorialOnlyAtTheSmallest shows that this stage asks for just
// assets8/building/keep/0.png. With that file in the download folder nothing is left to ask for.
TEST_F(FileLists, FilesPresentOnTheDeviceAreNotListed) {
    AssetBlockKeep keep;
    shipLayouts("building/keep", 4);
    writeFile(downloads() / "assets8/building/keep/0.png", "x");
    EXPECT_EQ(list(keep, Kloadtype::Tutorial), Paths{});
}

// Only 0.xml counts as a level. 1_halloween.xml begins with a digit but is no plain number, so
// level 1 stays out at all three scales, and anim.json is no layout.
TEST_F(FileLists, OnlyNumberedPlainLayoutsListALevel) {
    AssetBlockFarm farm;
    writeFile(app() / "xml/building/small_farm/0.xml", "<data/>");
    writeFile(app() / "xml/building/small_farm/1_halloween.xml", "<data/>");
    writeFile(app() / "xml/building/small_farm/anim.json", "{}");
    EXPECT_EQ(list(farm, Kloadtype::All), pictures("building/small_farm", {{2, 0}, {4, 0}, {8, 0}}));
}

// One layout names an atlas, an armature folder and a flag. Their files join the six pictures:
// three flag images, one atlas and three armature files make 13 paths.
TEST_F(FileLists, AtlasArmaturesAndFlagsComeWithTheLayout) {
    AssetBlockSteamship steamship;
    writeFile(app() / "xml/ships/steamship/0.xml",
              "<data><atlas name=\"waves\"/><armatures><folder><name>wake</name></folder></armatures>"
              "<flag><x>10</x></flag></data>");
    Paths expected = pictures("ships/steamship", {{2, 0}, {4, 0}, {8, 0}}, true);
    // The layout's single flag entry asks for flag0.png, and unlike the atlas it does so at each
    // scale.
    for (const int s : {2, 4, 8}) expected.insert(AssetBlock::getUrlAsset(s) + "ships/steamship/flag0.png");
    // Atlases and armatures only at the device scale: the smaller pictures need none.
    expected.insert("assets2/ships/steamship/waves.png");
    // The armature's name serves twice, as the folder and as the start of the file name:
    // wake/wake_skeleton.xml.
    for (const char* suffix : {"_skeleton.xml", "_texture.png", "_texture.xml"}) {
        expected.insert(std::string("assets2/ships/steamship/wake/wake") + suffix);
    }
    EXPECT_EQ(list(steamship, Kloadtype::All), expected);
}

// An atlas name that climbs out with ".." must add no path, while the layout's level is still
// listed.
TEST_F(FileLists, PathsFromALayoutCannotLeaveTheDownloadFolder) {
    AssetBlockKeep keep;
    writeFile(app() / "xml/building/keep/0.xml", "<data><atlas name=\"../../../../etc/passwd\"/></data>");
    const Paths paths = list(keep, Kloadtype::All);
    for (const std::string& path : paths) EXPECT_EQ(path.find(".."), std::string::npos) << path;
    // The three are level 0 at scales 2, 4 and 8; the count also shows that the atlas was not
    // listed under some cleaned-up name.
    EXPECT_EQ(paths.size(), 3u);
}

TEST_F(FileLists, ABusySetAnswersEmptyAtOnce) {
    AssetBlockKeep keep;
    shipLayouts("building/keep", 4);
    // The file is queued but never loaded, which keeps the set busy. The four layouts are in
    // place, so an empty list can only come from the waiting queue. list() also checks that the
    // callback still runs.
    keep.assetman().enqueue(downloads() / "x.png");
    EXPECT_EQ(list(keep, Kloadtype::All), Paths{});
}

// The stages are compared by address, because fromName and getNext return references to the shared
// objects and not copies. Names must match in case: "priority" is as unknown as an empty name, and
// both give Tutorial.
TEST(Kloadtype, UnknownNamesStartFromTheBeginningAndStagesAdvanceToComplete) {
    EXPECT_EQ(&Kloadtype::fromName("Priority"), &Kloadtype::Priority);
    EXPECT_EQ(&Kloadtype::fromName("priority"), &Kloadtype::Tutorial);
    EXPECT_EQ(&Kloadtype::fromName(""), &Kloadtype::Tutorial);
    EXPECT_EQ(&Kloadtype::Tutorial.getNext(), &Kloadtype::Priority);
    EXPECT_EQ(&Kloadtype::Priority.getNext(), &Kloadtype::All);
    EXPECT_EQ(&Kloadtype::All.getNext(), &Kloadtype::Complete);
    // The last stage is its own successor, so code that steps through the stages has to stop at
    // Complete and not wait for an end.
    EXPECT_EQ(&Kloadtype::Complete.getNext(), &Kloadtype::Complete);
}

}  // namespace
}  // namespace assettest
