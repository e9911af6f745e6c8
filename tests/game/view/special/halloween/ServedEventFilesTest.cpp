// What the Halloween event asks the asset server for is there in the tree the build serves, at
// every asset scale: its interface pictures and the ghost trap's frames, the candies, the icons of
// its resources, its fight backgrounds, the portal, the boss fights' pictures and every sound of
// its table, each a real picture or sound; so no stand-in shows and no sound is silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "special/halloween/HalloweenWorld.h"
#include "special/halloween/KsoundHalloween.h"

namespace {

namespace fs = std::filesystem;

const fs::path kServed = GAME_SERVED_DIR;
const fs::path kApp = GAME_APP_DIR;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool fPng(const fs::path& file) { return bytesOf(file).starts_with("\x89PNG\r\n\x1a\n"); }

class ServedEventFilesTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        startEvent();
    }
    // The picture at every scale the game may ask for.
    static void expectPicture(const std::string& folder, const std::string& name) {
        for (const AssetScale* scale : AssetScale::rg()) {
            const fs::path file = kServed / (AssetBlock::getFolder(folder, *scale) + name + ".png");
            EXPECT_TRUE(fPng(file)) << file;
        }
    }
    // A numbered picture of a set, with the layout its level reads.
    static void expectLevel(const std::string& folder, int level, bool fOn = false) {
        expectPicture(folder, std::to_string(level) + (fOn ? "_On" : ""));
        EXPECT_TRUE(fs::is_regular_file(kApp / (AssetBlock::getFolderXML(folder) + std::to_string(level) + ".xml")))
            << folder << " " << level;
    }
};

TEST_F(ServedEventFilesTest, EveryInterfacePictureAndBossPictureIsServed) {
    std::vector<std::string> names(data().rgsttextureUI.begin(), data().rgsttextureUI.end());
    // Both editions' logos: the stand-alone one and the one shown inside the city.
    names.insert(names.end(), {"logo", "logoStandalone"});
    for (const std::string& name : names) expectPicture("special_event/halloween/ui", name);
    struct Boss {
        const char* folder;
        std::vector<std::string> names;
    };
    const Boss bosses[] = {
        {"special_event/halloween/ui_krampus", {"cane", "kid1", "kid2", "basket", "kidhead"}},
        {"special_event/halloween/ui_demon", {"flask_0", "flask_1", "flask_2", "flask_3", "flask_4", "flask_5", "flask_6"}},
        {"special_event/halloween/ui_rex", {"asteroid1", "asteroid2"}},
    };
    for (const Boss& boss : bosses) {
        for (const std::string& name : boss.names) expectPicture(boss.folder, name);
    }
    expectPicture("ui", "home");
}

TEST_F(ServedEventFilesTest, TheTrapAtlasHasItsFramesInOrderOnAPictureBesideIt) {
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_file((kApp / "xml/special_event/halloween/ui/trap.xml").c_str()));
    std::vector<std::string> frames;
    for (const auto& region : atlas.child("TextureAtlas").children("SubTexture")) {
        const std::string name = region.attribute("name").as_string();
        if (name.starts_with("Trap_")) frames.push_back(name);
    }
    ASSERT_GE(frames.size(), 17u);
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end())) << "the frames play in the order of their names";
    EXPECT_TRUE(fPng(kServed / "assets/special_event/halloween/ui/trap.png"));
}

TEST_F(ServedEventFilesTest, EveryPictureSetOfTheEventIsServedWithItsLayouts) {
    for (const Kstone* kstone : data().rgkstone) {
        expectLevel("special_event/halloween/stones", static_cast<const KstoneOther*>(kstone)->iasset());
    }
    for (const Kresource* kresource : data().rgkresource) expectLevel(SpecialDataHalloween::stAssetBlockIcons, kresource->iassetIcon());
    for (const HalloweenBackground& background : data().rgkbackground) {
        for (int level = 0; level < background.cPicture; ++level) {
            expectLevel(std::string(background.stAssetBlock), level, background.fOn);
        }
    }
    expectLevel(SpecialDataHalloween::stAssetBlockPortal, 0);
}

TEST_F(ServedEventFilesTest, EverySoundOfTheEventIsAWaveWithSoundInIt) {
    std::vector<std::string> paths;
    std::set<std::string> distinct;
    for (const KsoundHalloween& row : KsoundHalloween::rg()) paths.push_back(row.url());
    for (const HalloweenBackground& background : data().rgkbackground) {
        if (!background.ksoundAmbient.empty()) paths.push_back("sound/" + std::string(background.ksoundAmbient));
    }
    for (const std::string& path : paths) {
        const std::string bytes = bytesOf(kServed / path);
        ASSERT_GT(bytes.size(), 44u) << path;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << path;
        EXPECT_EQ(bytes.substr(8, 4), "WAVE") << path;
        EXPECT_NE(bytes.find_first_not_of('\0', 44), std::string::npos) << path << " is silent";
        distinct.insert(bytes);
    }
    // Mascot is Hrmm under a second name; every other file sounds its own.
    std::set<std::string> files;
    for (const KsoundHalloween& row : KsoundHalloween::rg()) files.insert(row.url());
    EXPECT_EQ(distinct.size(), files.size() + 1) << "the ambient loop besides the table's files";
}

}  // namespace
