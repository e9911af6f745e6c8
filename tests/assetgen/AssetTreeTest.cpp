/*
 * Runs the asset generator into temporary folders and checks what it leaves on disk. The
 * AssetTreeRuns tests each generate into folders of their own, to compare runs and to provoke a
 * rejection. The GeneratedTree tests share one tree made before the first of them, so they must
 * only read it. They load its XML, PNG and WAV files back and hold them against the default recipe
 * tables or against literal values. The app folder holds layouts, fonts and shipped pictures,
 * while the served folder holds the scaled pictures, sounds and remote configuration.
 */
#include "TestFiles.h"

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/AssetTree.h"
#include "tools/asset-gen/ServerConfig.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

// One generated tree per test process: drawing it is the slow part.
class GeneratedTree : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite and TearDownTestSuite once
    // after the last, so the tests in between see the same tree.
    static void SetUpTestSuite() {
        tempDir = std::make_unique<TempDir>();
        generateAssetTree(app(), served());
    }
    static void TearDownTestSuite() { tempDir.reset(); }

    // Both paths go through tempDir, so they can be used only between suite set-up and tear-down.
    static fs::path app() { return tempDir->path() / "app"; }
    static fs::path served() { return tempDir->path() / "served"; }

    // Static because the suite hooks are static and GoogleTest builds a new fixture object for
    // each test; an ordinary member would not outlive one test.
    static inline std::unique_ptr<TempDir> tempDir;
};

TEST(AssetTreeRuns, TwoRunsWriteByteIdenticalTrees) {
    TempDir first;
    TempDir second;
    generateAssetTree(first.path() / "app", first.path() / "served");
    generateAssetTree(second.path() / "app", second.path() / "served");

    const auto files = listFiles(first.path());
    // Without a lower bound, two runs that wrote nothing would compare equal and pass.
    ASSERT_GT(files.size(), 100u);
    EXPECT_EQ(files, listFiles(second.path()));
    for (const auto& file : files) {
        EXPECT_EQ(readFile(first.path() / file), readFile(second.path() / file)) << file;
    }
}

// Three runs over one folder: the first fills it, the second repairs a single altered layout, the
// third finds nothing to do.
TEST(AssetTreeRuns, RerunWritesNothingAndChangedLayoutsAreWrittenAgain) {
    TempDir dir;
    const GenerateReport firstRun = generateAssetTree(dir.path() / "app", dir.path() / "served");
    EXPECT_GT(firstRun.cWritten, 0);
    // A layout left over from an older generator is brought up to date.
    const std::string generated = readFile(dir.path() / "app/xml/games/0.xml");
    writeFile(dir.path() / "app/xml/games/0.xml", "<data><offsetX>12</offsetX></data>\n");
    // Exactly 1 shows that the altered layout was noticed by its content and that no other file
    // was rewritten along with it.
    EXPECT_EQ(generateAssetTree(dir.path() / "app", dir.path() / "served").cWritten, 1);
    EXPECT_EQ(readFile(dir.path() / "app/xml/games/0.xml"), generated);

    const GenerateReport rerun = generateAssetTree(dir.path() / "app", dir.path() / "served");
    EXPECT_EQ(rerun.cWritten, 0);
    // Files written by the first run must now count as unchanged, so the total stays the same and
    // no file drops out of the report.
    EXPECT_EQ(rerun.cUnchanged, firstRun.cWritten + firstRun.cUnchanged);
    // No temporary file may remain beside the finished ones after the runs.
    for (const auto& file : listFiles(dir.path())) {
        EXPECT_EQ(file.find(".assetgen-tmp"), std::string::npos) << file;
    }
}

TEST(AssetTreeRuns, DuplicateRecipePathsAreRejectedBeforeAnythingIsWritten) {
    TempDir dir;
    AssetTables tables;
    const PictureRecipe button{.path = "ui/button", .width = 10, .height = 10, .fill = rgb(0x808080)};
    // The same recipe twice means two pictures with one output path, where the later would replace
    // the earlier.
    tables.pictures = {button, button};
    EXPECT_THROW(generateAssetTree(dir.path() / "app", dir.path() / "served", tables), AssetGenError);
    // The folder itself must not exist, which shows that the tables are checked before any output
    // is created there.
    EXPECT_FALSE(fs::exists(dir.path() / "served"));
}

// The comparison covers the whole file, so even a newline after the word would fail it.
TEST_F(GeneratedTree, StopFileIsExactlyFalse) { EXPECT_EQ(readFile(served() / "xml/stop.txt"), "false"); }

TEST_F(GeneratedTree, RemoteConfigHoldsEveryKeyWithValuesThatLetTheGameRun) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((served() / "xml/info2.xml").c_str()));
    const pugi::xml_node root = doc.document_element();

    const std::map<std::string, std::string> expected = {
        {"fForceStop", "false"},      {"fForceUpdate", "false"},  {"versionAndroid", ""},
        {"versionIOS", ""},           {"urlStoreAndroid", ""},    {"urlStoreIOSNew", ""},
        {"updateNotes", ""},          {"stAdProvider", "adcolony"}, {"cminuteBetweenAd", "5"},
        {"fShowIosUpdate", "false"},  {"percentUsersTrack", "0"}, {"idAppIos", ""},
        {"fFloxEnabled", "true"},     {"versionAchieve", "0"},
    };
    for (const auto& [key, value] : expected) {
        const pugi::xml_node node = root.child(key.c_str());
        // Checked before the text because pugixml gives an empty string for a node that is not
        // there: an absent versionAndroid would otherwise pass as the expected empty value.
        ASSERT_TRUE(node) << key << " missing";
        EXPECT_EQ(std::string(node.text().get()), value) << key;
    }
    // The loop above finds just the first child of each name. Counting all children, 14 here, also
    // catches an unknown key or a repeated one.
    int cChildren = 0;
    for ([[maybe_unused]] const auto& child : root.children()) {
        ++cChildren;
    }
    EXPECT_EQ(cChildren, static_cast<int>(expected.size()));
}

// A picture that ships with the application is there once, at scale 1, and not on the server.
TEST_F(GeneratedTree, EveryPictureExistsAtEveryScaleWithItsPixelSize) {
    for (const PictureRecipe& picture : defaultTables().pictures) {
        if (picture.fShipped) {
            const fs::path file = app() / (picture.path + ".png");
            ASSERT_TRUE(fs::is_regular_file(file)) << file;
            const Surface png = loadPng(file);
            EXPECT_EQ(widthOf(png.get()), picture.width) << file;
            EXPECT_EQ(heightOf(png.get()), picture.height) << file;
            EXPECT_FALSE(fs::exists(served() / pictureFolder(1) / (picture.path + ".png"))) << file;
            continue;
        }
        for (const int scale : kAssetScales) {
            const fs::path file = served() / pictureFolder(scale) / (picture.path + ".png");
            ASSERT_TRUE(fs::is_regular_file(file)) << file;
            const Surface png = loadPng(file);
            EXPECT_EQ(widthOf(png.get()), pixelLength(picture.width, scale)) << file;
            EXPECT_EQ(heightOf(png.get()), pixelLength(picture.height, scale)) << file;
        }
    }
}

// The sizes are written out rather than computed with pixelLength, so a wrong rounding rule cannot
// confirm itself. Dialog is 1345 wide: at scale 2 that is 672.5 and becomes 673, at scale 16 it is
// 84.06 and becomes 84, so lengths round to the nearest pixel.
TEST_F(GeneratedTree, StartUpPicturesAreThereAtTheirKnownSizes) {
    struct Case {
        const char* file;
        int width, height;
    };
    const Case cases[] = {
        {"assets/ui/Dialog.png", 1345, 563},   {"assets2/ui/Dialog.png", 673, 282},
        {"assets16/ui/Dialog.png", 84, 35},    {"assets4/games/7.png", 300, 200},
        {"assets8/icons/12_On.png", 16, 16},   {"assets/labels/25_On.png", 400, 120},
        {"assets2/labels/0.png", 200, 60},
    };
    for (const Case& c : cases) {
        const Surface png = loadPng(served() / c.file);
        EXPECT_EQ(widthOf(png.get()), c.width) << c.file;
        EXPECT_EQ(heightOf(png.get()), c.height) << c.file;
    }
}

// An empty layout is a `data` root without children. The plain number decides: icons/12 has a
// layout, but its 12_On picture and the named ui/Dialog have none.
TEST_F(GeneratedTree, NumberedPicturesShipAnEmptyLayoutAndOthersNone) {
    for (const char* layout : {"xml/games/0.xml", "xml/games/7.xml", "xml/icons/12.xml", "xml/labels/25.xml"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((app() / layout).c_str())) << layout;
        EXPECT_STREQ(doc.document_element().name(), "data");
        EXPECT_FALSE(doc.document_element().first_child());
    }
    EXPECT_FALSE(fs::exists(app() / "xml/icons/12_On.xml"));
    EXPECT_FALSE(fs::exists(app() / "xml/ui/Dialog.xml"));
}

// One XML description in the app folder serves every scale. Its coordinates are those of scale 1,
// and each scale's picture is checked against them after division.
TEST_F(GeneratedTree, AtlasRegionsMatchTheirPicturesAndLieInsideAtEveryScale) {
    for (const AtlasRecipe& atlas : defaultTables().atlases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((app() / "xml" / atlas.folder / (atlas.name + ".xml")).c_str()));
        const pugi::xml_node root = doc.child("TextureAtlas");
        EXPECT_EQ(std::string(root.attribute("imagePath").value()), atlas.name + ".png");

        std::map<std::string, const PictureRecipe*> recipes;
        for (const auto& region : atlas.regions) {
            recipes[region.path] = &region;
        }
        std::size_t cRegions = 0;
        for (const int scale : kAssetScales) {
            const Surface png = loadPng(served() / pictureFolder(scale) / atlas.folder / (atlas.name + ".png"));
            // Reset for each scale, so the check after the loop sees one pass over the description
            // and not the sum of all passes.
            cRegions = 0;
            for (const auto& node : root.children("SubTexture")) {
                ++cRegions;
                const std::string name = node.attribute("name").value();
                // Must stop the test on an unknown name: the lookup below would insert a null
                // pointer for it and then dereference it.
                ASSERT_TRUE(recipes.count(name)) << name;
                const PictureRecipe& recipe = *recipes[name];
                const int x = node.attribute("x").as_int();
                const int y = node.attribute("y").as_int();
                EXPECT_EQ(node.attribute("width").as_int(), recipe.width) << name;
                EXPECT_EQ(node.attribute("height").as_int(), recipe.height) << name;
                // The game cuts x, y, width and height divided by the scale number.
                EXPECT_EQ(x % scale, 0) << name;
                // An origin of 48 at scale 16 is pixel 3, but 40 would be 2.5 and the cut would
                // fall inside a pixel.
                EXPECT_EQ(y % scale, 0) << name;
                // Rounded up because a partly used pixel must still exist: x 32 and width 100 at
                // scale 16 end at 8.25, so the picture must be at least 9 pixels wide.
                EXPECT_LE(std::ceil(static_cast<double>(x + recipe.width) / scale), widthOf(png.get())) << name;
                EXPECT_LE(std::ceil(static_cast<double>(y + recipe.height) / scale), heightOf(png.get())) << name;

                // The region drawn alone also passes through PNG, so both sides have met the same
                // encoding and decoding before their pixels are compared.
                const Surface alone = roundTripPng(renderPicture(recipe, scale).get());
                // Counted rather than asserted per pixel, so a shifted region gives one failure
                // and not thousands.
                int cDiffering = 0;
                for (int py = 0; py < heightOf(alone.get()); ++py) {
                    for (int px = 0; px < widthOf(alone.get()); ++px) {
                        cDiffering += pixelAt(alone.get(), px, py) != pixelAt(png.get(), x / scale + px, y / scale + py);
                    }
                }
                EXPECT_EQ(cDiffering, 0) << name << " at scale " << scale;
            }
        }
        // The names were matched one by one above; the count catches a region the description
        // leaves out.
        EXPECT_EQ(cRegions, atlas.regions.size());
    }
}

TEST_F(GeneratedTree, BitmapFontsDescribeGlyphsThatLieInsideTheirPicture) {
    for (const BitmapFontRecipe& recipe : defaultTables().bitmapFonts) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((app() / "fonts" / (recipe.name + ".xml")).c_str())) << recipe.name;
        const pugi::xml_node font = doc.child("font");
        EXPECT_EQ(std::string(font.child("info").attribute("face").value()), recipe.name);
        EXPECT_GT(font.child("info").attribute("size").as_int(), 0);
        const pugi::xml_node common = font.child("common");
        EXPECT_EQ(common.attribute("pages").as_int(), 1);
        EXPECT_GT(common.attribute("lineHeight").as_int(), 0);
        EXPECT_GT(common.attribute("base").as_int(), 0);
        const pugi::xml_node page = font.child("pages").child("page");
        EXPECT_EQ(page.attribute("id").as_int(), 0);

        // The picture is found through the description's own page entry, so a wrong file name
        // there fails too.
        const Surface png = loadPng(app() / "fonts" / page.attribute("file").value());
        EXPECT_EQ(common.attribute("scaleW").as_int(), widthOf(png.get()));
        EXPECT_EQ(common.attribute("scaleH").as_int(), heightOf(png.get()));

        std::set<int> ids;
        // One flag per pixel, row after row: pixel (px, py) is at py * width + px. Glyph
        // rectangles set the flags and the stray check at the end reads them.
        std::vector<bool> covered(static_cast<std::size_t>(widthOf(png.get()) * heightOf(png.get())), false);
        const pugi::xml_node chars = font.child("chars");
        for (const auto& glyph : chars.children("char")) {
            const int id = glyph.attribute("id").as_int();
            const int x = glyph.attribute("x").as_int();
            const int y = glyph.attribute("y").as_int();
            const int w = glyph.attribute("width").as_int();
            const int h = glyph.attribute("height").as_int();
            ids.insert(id);
            EXPECT_GT(glyph.attribute("xadvance").as_int(), 0) << id;
            // Must stop the test, since the loops below index the picture and covered with these
            // coordinates.
            ASSERT_TRUE(x >= 0 && y >= 0 && x + w <= widthOf(png.get()) && y + h <= heightOf(png.get()))
                << recipe.name << " char " << id;
            // A space may have an empty rectangle; it still needs the positive xadvance checked
            // above. Its rectangle is not marked as covered, so ink inside it counts as stray.
            if (id != ' ') {
                EXPECT_GT(w, 0) << id;
                int ink = 0;
                for (int py = y; py < y + h; ++py) {
                    for (int px = x; px < x + w; ++px) {
                        ink += alphaAt(png.get(), px, py);
                        covered[static_cast<std::size_t>(py * widthOf(png.get()) + px)] = true;
                    }
                }
                EXPECT_GT(ink, 0) << recipe.name << " char " << id << " has an empty rectangle";
            }
        }
        // The set holds each id once, so a count that includes a repeated character does not
        // match.
        EXPECT_EQ(chars.attribute("count").as_int(), static_cast<int>(ids.size()));
        // 32 to 126 is the printable ASCII range, 95 characters with the space.
        for (int c = 32; c <= 126; ++c) {
            EXPECT_TRUE(ids.count(c)) << recipe.name << " lacks char " << c;
        }
        // Ink outside every described rectangle would be cut off by the game.
        int stray = 0;
        for (int py = 0; py < heightOf(png.get()); ++py) {
            for (int px = 0; px < widthOf(png.get()); ++px) {
                stray += !covered[static_cast<std::size_t>(py * widthOf(png.get()) + px)] && alphaAt(png.get(), px, py) > 0;
            }
        }
        EXPECT_EQ(stray, 0) << recipe.name;
    }
}

// The names end in .mp3 while the content is WAV; the checks read the header at its fixed offsets.
TEST_F(GeneratedTree, SoundsArePlayableWavUnderTheNamesTheGameAsksFor) {
    for (const char* name : {"sound/sfxlib/button_click.mp3", "sound/sfxlib/coin-drop.mp3"}) {
        const std::string wav = readFile(served() / name);
        // 44 header bytes and at least two of sound. It must stop the test, because the reads
        // below use fixed positions.
        ASSERT_GE(wav.size(), 46u) << name;
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(wav.substr(36, 4), "data");
        // Reads four bytes, lowest first, as RIFF stores numbers: 44 AC 00 00 in hex gives 44100.
        // The step through unsigned char keeps a byte of 0x80 or more from turning negative and
        // filling the upper bits with ones.
        auto u32 = [&wav](std::size_t at) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at])) |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + 1])) << 8 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + 2])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + 3])) << 24;
        };
        // The RIFF size leaves out its own tag and size field, 8 bytes; the data size at 40 leaves
        // out the whole 44-byte header. A 46-byte file would hold 38 and 2.
        EXPECT_EQ(u32(4), wav.size() - 8);
        EXPECT_EQ(u32(24), static_cast<std::uint32_t>(kSampleRate));
        EXPECT_EQ(u32(40), wav.size() - 44);
        // One non-zero byte after the header is enough to pass.
        EXPECT_NE(wav.find_first_not_of('\0', 44), std::string::npos) << name << " is silent";
    }
}

} // namespace
} // namespace assetgen::testing
