// The picture sets, layouts and sounds the build drew for the game: every set complete at every
// scale, layouts with the extras the game reads, and a playable file under every sound name.
#include "TestFiles.h"

#include "tools/asset-gen/AssetTree.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <iterator>
#include <map>
#include <set>

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

// Layouts and a few shipped sounds are looked up under kApp, pictures and the other sounds under
// kServed. Both roots come from macros that must be defined when this is compiled.
const fs::path kApp = GAME_APP_DIR;
const fs::path kServed = GAME_SERVED_DIR;

// Counts the pixels with any alpha above zero, so a faint edge pixel weighs as much as a solid
// one. It reads through alphaAt and so needs an image surface with four bytes per pixel and alpha
// in the top byte.
int coveredPixels(cairo_surface_t* surface) {
    int covered = 0;
    for (int y = 0; y < heightOf(surface); ++y) {
        for (int x = 0; x < widthOf(surface); ++x) covered += alphaAt(surface, x, y) > 0 ? 1 : 0;
    }
    return covered;
}

// The checks are EXPECTs, so one run lists the missing files of all sets instead of stopping at
// the first.
TEST(PictureSets, EverySetHasItsPicturesAtEveryScaleAndALayoutPerLevel) {
    struct Set {
        const char* folder;
        // How many pictures the set has. Files are numbered from 0, so 4 stands for 0 to 3.
        int cPicture;
        // Whether each picture also needs a twin ending in "_On". The twin has no layout of its
        // own here.
        bool fOn;
    };
    const Set sets[] = {
        {"building/small_farm", 4, false}, {"building/keep", 4, false},      {"building/inn", 4, false},
        {"building/cloth_factory", 1, true}, {"building/brickworks", 1, true}, {"building/oil_refinery", 1, true},
        {"building/mage_guild", 3, false},  {"building/music_hall", 2, false}, {"building/library", 1, false},
        {"city", 5, false},                 {"ships/knarr", 3, true},          {"ships/airship", 3, true},
        {"ships/battleship", 3, true},      {"building/mine", 6, true},        {"resources/tree", 1, false},
        {"resources/sheep", 1, false},
        {"bags", 1, false},                 {"avatar", 5, false},              {"stones", 14, false},
        {"chests", 4, true},                {"icons", 14, true},               {"labels", 26, true},
    };
    for (const Set& set : sets) {
        for (int level = 0; level < set.cPicture; ++level) {
            // One layout serves all scales: "city/0" is looked up once as xml/city/0.xml, but as
            // city/0.png in the folder of every scale.
            const std::string stem = std::string(set.folder) + "/" + std::to_string(level);
            EXPECT_TRUE(fs::is_regular_file(kApp / "xml" / (stem + ".xml"))) << stem;
            for (const int scale : kAssetScales) {
                const fs::path folder = kServed / pictureFolder(scale);
                EXPECT_TRUE(fs::is_regular_file(folder / (stem + ".png"))) << folder / stem;
                if (set.fOn) {
                    EXPECT_TRUE(fs::is_regular_file(folder / (stem + "_On.png"))) << folder / stem;
                }
            }
        }
    }
}

// The game picks one of a kind's three pictures by how strong its workers are.
TEST(PictureSets, EveryWorkerKindHasThreeDifferentPicturesAtEveryScale) {
    // Each kind owns three consecutive file numbers starting at its base, so base 6 covers 6.png,
    // 7.png and 8.png.
    for (const int iBase : {0, 3, 6, 9}) {
        std::set<std::string> looks;
        for (int rank = 0; rank < 3; ++rank) {
            const std::string file = "workers/" + std::to_string(iBase + rank) + ".png";
            for (const int scale : kAssetScales) {
                EXPECT_TRUE(fs::is_regular_file(kServed / pictureFolder(scale) / file)) << pictureFolder(scale) << "/" << file;
            }
            // The set holds whole file contents, so two identical pictures collapse into one entry
            // and the size drops below 3. Files are compared byte by byte, not pixel by pixel, and
            // only those in the assets folder.
            looks.insert(readFile(kServed / "assets" / file));
        }
        EXPECT_EQ(looks.size(), 3u) << "the pictures from " << iBase << " are told apart";
    }
}

TEST(PictureSets, ABuildingGrowsWithItsLevel) {
    for (const char* folder : {"building/small_farm", "building/keep", "building/inn"}) {
        // Starting at 0 makes level 0 need at least one visible pixel. After that each level must
        // cover strictly more than the one before, so equal coverage fails too.
        int before = 0;
        for (int level = 0; level < 4; ++level) {
            const Surface picture = loadPng(kServed / "assets4" / folder / (std::to_string(level) + ".png"));
            const int covered = coveredPixels(picture.get());
            EXPECT_GT(covered, before) << folder << " level " << level;
            before = covered;
        }
    }
}

TEST(PictureSets, ChestLayoutsPlaceThreeLocksOnTheClosedChest) {
    // Indexed by chest, then lock, then x and y: expected[2][1] is the second lock of chest 2, at
    // (370, 358). Locks are matched by their order in the layout, so reordering the elements fails
    // the test.
    const int expected[4][3][2] = {{{250, 348}, {330, 305}, {408, 268}}, {{377, 234}, {486, 198}, {596, 163}},
                                   {{350, 245}, {370, 358}, {372, 472}}, {{230, 400}, {425, 322}, {300, 278}}};
    for (int n = 0; n < 4; ++n) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((kApp / "xml/chests" / (std::to_string(n) + ".xml")).c_str()));
        const Surface chest = loadPng(kServed / "assets" / "chests" / (std::to_string(n) + ".png"));
        int i = 0;
        for (const pugi::xml_node lock : doc.document_element().children("lock")) {
            // Has to be an ASSERT ahead of the lookups: a fourth lock would otherwise index past
            // the end of expected.
            ASSERT_LT(i, 3);
            EXPECT_EQ(lock.child("x").text().as_int(), expected[n][i][0]);
            EXPECT_EQ(lock.child("y").text().as_int(), expected[n][i][1]);
            // The expected positions are also held against the size of the picture itself, so a
            // chest redrawn smaller fails even when its layout is unchanged.
            EXPECT_LT(expected[n][i][0], widthOf(chest.get()));
            EXPECT_LT(expected[n][i][1], heightOf(chest.get()));
            ++i;
        }
        // Catches a layout with too few locks; too many are stopped inside the loop.
        EXPECT_EQ(i, 3);
        EXPECT_TRUE(fs::is_regular_file(kServed / "assets8/chests" / (std::to_string(n) + "_Lock.png")));
    }
}

// Collects the region names the shared atlas offers, then requires each part in the three layouts
// to name one of them.
TEST(PictureSets, TimeStonesTurnPartsTheirAtlasHolds) {
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_file((kApp / "xml/stones/time_stones.xml").c_str()));
    std::set<std::string> regions;
    for (const pugi::xml_node region : atlas.document_element().children("SubTexture")) {
        regions.insert(region.attribute("name").value());
    }
    // The sets must be equal, so a new region in the atlas fails here just as a lost one does.
    EXPECT_EQ(regions, (std::set<std::string>{"arm_1", "arm_2", "bg", "gear_1", "gear_2", "gear_3"}));
    for (const char* stone : {"9", "10", "11"}) {
        pugi::xml_document layout;
        ASSERT_TRUE(layout.load_file((kApp / "xml/stones" / (std::string(stone) + ".xml")).c_str()));
        // pugixml answers a missing element or attribute with an empty value, so a layout without
        // an atlas shows up as a mismatch and not as a crash.
        EXPECT_STREQ(layout.document_element().child("atlas").attribute("name").value(), "time_stones");
        for (const pugi::xml_node part : layout.document_element().children("subtexture")) {
            EXPECT_EQ(regions.count(part.child("name").text().as_string()), 1u) << stone;
        }
    }
    for (const int scale : kAssetScales) {
        EXPECT_TRUE(fs::is_regular_file(kServed / pictureFolder(scale) / "stones/time_stones.png"));
    }
}

// The gears and arms the time stones' animation records turn, where those records put them: the
// Majestic stone's gear "gear_1" with id "2" stands at (160, 320) and so circles (160, 285) at 35
// scale-1 pixels; its "gear_3" circles the same point and must stand off it; the arms share
// (182, 205).
TEST(PictureSets, TimeStoneLayoutsPlaceEveryAnimatedPartWhereItsRecordSaysItMoves) {
    // One row stands for a part that must occur exactly once in the layout of its stone.
    struct Part {
        int stone;
        const char* name;
        // Tells apart parts that share a name: stone 11 has gear_2 twice, and the second carries
        // the id "1".
        const char* idAnim;
        double orbitRadius;  // distance from (160, 285) the part circles at; 0: it only spins
    };
    const Part parts[] = {
        {9, "gear_1", "", 0},      {9, "gear_2", "", 0},      {9, "gear_3", "", 0},
        {10, "gear_1", "", 0},     {10, "gear_2", "", 0},     {10, "gear_3", "", 0},
        {11, "gear_1", "", 0},     {11, "gear_2", "", 0},     {11, "gear_2", "1", 0},
        {11, "arm_1", "", 0},      {11, "arm_2", "", 0},      {11, "gear_3", "", 35},
        {11, "gear_1", "2", 35},
    };
    // The documents are kept because the second loop reads them again. pugixml nodes are only
    // handles into the document that owns them, so it has to outlive them.
    std::map<int, pugi::xml_document> layouts;
    for (const int stone : {9, 10, 11}) {
        ASSERT_TRUE(layouts[stone].load_file((kApp / "xml/stones" / (std::to_string(stone) + ".xml")).c_str()));
        // The reader takes the first of a repeated field: a second one would be ignored.
        for (const pugi::xml_node part : layouts[stone].document_element().children("subtexture")) {
            for (const pugi::xml_node field : part.children()) {
                // The range includes the field itself, so a unique field gives 1. A field written
                // twice gives 2 and is reported for both copies.
                const auto same = part.children(field.name());
                EXPECT_EQ(std::distance(same.begin(), same.end()), 1) << stone << ": " << field.name() << " twice";
            }
        }
    }
    for (const Part& want : parts) {
        const std::string what = std::to_string(want.stone) + " " + want.name + " #" + want.idAnim;
        // Counting goes on after a match, so a part listed twice under the same name and id fails
        // as surely as a missing one.
        int cFound = 0;
        for (const pugi::xml_node part : layouts[want.stone].document_element().children("subtexture")) {
            if (std::string(part.child("name").text().as_string()) != want.name) continue;
            if (std::string(part.child("idAnim").text().as_string()) != want.idAnim) continue;
            ++cFound;
            const double x = part.child("x").text().as_double(), y = part.child("y").text().as_double();
            // A radius of 0 skips the distance check; it does not demand that the part sit at
            // (160, 285).
            if (want.orbitRadius > 0) {
                // Only the distance is fixed, not the angle: (181, 313) would pass for radius 35
                // as well, since 21 and 28 are the legs of a right triangle with hypotenuse 35.
                EXPECT_NEAR(std::hypot(x - 160, y - 285), want.orbitRadius, 1e-9) << what;
            }
            if (std::string(want.name).starts_with("arm_")) {
                EXPECT_EQ(x, 182) << what;
                EXPECT_EQ(y, 205) << what;
                EXPECT_STREQ(part.child("pivotY").text().as_string(), "bottom") << what << " turns about its foot";
            }
            // The distance alone leaves the angle open, so this one gear is pinned to its exact
            // spot.
            if (want.stone == 11 && std::string(want.idAnim) == "2") {
                EXPECT_EQ(x, 160) << what;
                EXPECT_EQ(y, 320) << what;
            }
        }
        EXPECT_EQ(cFound, 1) << what;
    }
}

// Gathers the files first, partly by searching and partly by name, and then checks the header of
// each.
TEST(PictureSets, EverySoundTheGamePlaysIsAWaveUnderItsName) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kServed / "sound")) {
        // The events' own sounds, in folders named after them, are counted with their events.
        const std::string folder = *fs::relative(entry.path(), kServed / "sound").begin();
        // The folder is the first component of the path below sound. For a file lying directly
        // there it is the file's own name, such as daily_reward.mp3, which matches neither event.
        if (entry.is_regular_file() && folder != "halloween" && folder != "christmas") files.push_back(entry.path());
    }
    // Must be counted before the tracks and shipped files are appended. Adding or removing a sound
    // outside the event folders means changing this number.
    EXPECT_EQ(files.size(), 65u);
    // Tracks and shipped sounds are added by name without a search, so a missing one is only
    // noticed when readFile fails on it below.
    for (int track = 1; track <= 4; ++track) files.push_back(kServed / "music" / ("track_" + std::to_string(track) + ".mp3"));
    for (const char* shipped : {"sound/sheep/sheep_1.mp3", "sound/sheep/sheep_5.mp3", "sound/sfxlib/achievement7.mp3"}) {
        files.push_back(kApp / shipped);
    }
    // The count alone would not notice a renamed file, so these names are checked one by one.
    for (const char* name : {"sfxlib/water.mp3", "sfxlib/unfolding-letter.mp3", "daily_reward.mp3",
                             "building_click_shorter.mp3", "sfxlib/scratch.mp3"}) {
        EXPECT_TRUE(fs::is_regular_file(kServed / "sound" / name)) << name;
    }
    for (const fs::path& file : files) {
        const std::string bytes = readFile(file);
        // A plain PCM header takes 44 bytes, so anything longer has data behind it. Being an
        // ASSERT, it also keeps substr(8, 4) from throwing on a file that is too short.
        ASSERT_GT(bytes.size(), 44u) << file;
        // The contents decide, not the name: files ending in .mp3 must hold RIFF data too. Bytes 4
        // to 7 are the size field, which differs from file to file and is skipped.
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << file;
        EXPECT_EQ(bytes.substr(8, 4), "WAVE") << file;
    }
}

}  // namespace
}  // namespace assetgen::testing
