/*
 * Writes the particle and armature files once into a temporary folder and then reads them back
 * from disk. The particle test follows each recipe to its XML file and on to the texture that file
 * names. The armature test visits every ship folder and the sails at every asset scale and
 * compares region rectangles with the size of the picture beside them.
 */
#include "TestFiles.h"

#include "tools/asset-gen/AssetTree.h"
#include "tools/asset-gen/EffectFiles.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

// The suite shares one generated tree because the tests only read it. The folder has to outlive
// them all, so it is released in TearDownTestSuite and not after each test.
class EffectFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tempDir = std::make_unique<TempDir>();
        OutputTree app(tempDir->path() / "app");
        OutputTree served(tempDir->path() / "served");
        writeParticleFiles(app);
        writeArmatureFiles(served);
    }
    static void TearDownTestSuite() { tempDir.reset(); }
    static inline std::unique_ptr<TempDir> tempDir;
};

TEST_F(EffectFiles, EveryEffectNamesATextureThatIsWrittenBesideIt) {
    std::set<std::string> names;
    for (const ParticleRecipe& recipe : particleRecipes()) {
        names.insert(recipe.name);
        pugi::xml_document doc;
        const fs::path file = tempDir->path() / "app/particles" / (recipe.name + ".pex");
        ASSERT_TRUE(doc.load_file(file.c_str())) << file;
        const pugi::xml_node root = doc.child("particleEmitterConfig");
        // A file can parse and still have another root element; without this stop the lookups
        // below would just return empty values.
        ASSERT_TRUE(root) << file;
        const std::string texture = root.child("texture").attribute("name").value();
        // An effect without a texture name fails here too, since the path is then the folder
        // itself and not a regular file.
        EXPECT_TRUE(fs::is_regular_file(tempDir->path() / "app/particles" / texture)) << texture;
        EXPECT_GT(root.child("maxParticles").attribute("value").as_int(), 0) << file;
        EXPECT_GT(root.child("particleLifeSpan").attribute("value").as_double(), 0) << file;
    }
    // Comparing whole sets catches a missing effect as well as an unexpected one, so adding a
    // particle recipe means adding its name here.
    EXPECT_EQ(names, (std::set<std::string>{"smoke", "smoke_black", "fire", "fire_small", "fountain", "aura_blue",
                                            "portal", "spray", "firework", "asteroidsmoke", "asteroid"}));
    for (const ParticleTexture& texture : particleTextures()) {
        const Surface png = loadPng(tempDir->path() / "app/particles" / (texture.name + ".png"));
        EXPECT_EQ(widthOf(png.get()), texture.size) << texture.name;
    }
}

TEST_F(EffectFiles, ArmaturesExistAtEveryScaleWithRegionsInsideTheirPicture) {
    std::vector<std::pair<std::string, std::string>> armatures;
    for (const std::string& ship : shipFoldersWithArmatures()) {
        // Each ship folder holds two armatures, while the sails have one in a folder of their own.
        armatures.emplace_back(ship, "float");
        armatures.emplace_back(ship, "wake");
    }
    armatures.emplace_back(kSailsFolder, "sails");
    for (const int scale : kAssetScales) {
        for (const auto& [folder, name] : armatures) {
            // The armature's name is both the last folder and the prefix of its three files, as in
            // float/float_skeleton.xml.
            const fs::path base = tempDir->path() / "served" / pictureFolder(scale) / folder / name;
            ASSERT_TRUE(fs::is_regular_file(base / (name + "_skeleton.xml"))) << base;
            pugi::xml_document atlas;
            ASSERT_TRUE(atlas.load_file((base / (name + "_texture.xml")).c_str())) << base;
            const Surface png = loadPng(base / (name + "_texture.png"));
            for (const pugi::xml_node region : atlas.child("TextureAtlas").children("SubTexture")) {
                // Rectangle and picture come from the same scale's folder, so they compare
                // directly without dividing by the scale.
                EXPECT_LE(region.attribute("x").as_int() + region.attribute("width").as_int(), widthOf(png.get()));
                EXPECT_LE(region.attribute("y").as_int() + region.attribute("height").as_int(), heightOf(png.get()));
            }
        }
    }
}

} // namespace
} // namespace assetgen::testing
