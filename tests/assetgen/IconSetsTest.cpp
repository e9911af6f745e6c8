// The icons a player reads, as the build drew them: each a picture of its own at every scale, and
// no picture carries words except the captions that are meant to be read.
#include "TestFiles.h"

#include "tools/asset-gen/AssetTree.h"
#include "tools/asset-gen/PictureRecipe.h"
#include "tools/asset-gen/Tables.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <vector>

namespace assetgen::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kApp = GAME_APP_DIR;
const fs::path kServed = GAME_SERVED_DIR;

// An icon is a picture file below the picture folder ("icons/4") or a region of an atlas
// ("ui/menu#Button_Build").
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

Pixels cut(cairo_surface_t* surface, int x, int y, int width, int height) {
    Pixels pixels{width, height, {}};
    for (int py = y; py < y + height; ++py) {
        for (int px = x; px < x + width; ++px) pixels.argb.push_back(pixelAt(surface, px, py));
    }
    return pixels;
}

Pixels loadIcon(const std::string& icon, int scale) {
    const fs::path folder = kServed / pictureFolder(scale);
    const auto hash = icon.find('#');
    if (hash == std::string::npos) {
        const fs::path file = folder / (icon + ".png");
        if (!fs::is_regular_file(file)) return {};
        const Surface png = loadPng(file);
        return cut(png.get(), 0, 0, widthOf(png.get()), heightOf(png.get()));
    }
    const std::string atlas = icon.substr(0, hash), region = icon.substr(hash + 1);
    pugi::xml_document doc;
    if (!doc.load_file((kApp / "xml" / (atlas + ".xml")).c_str())) return {};
    const pugi::xml_node node = doc.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", region.c_str());
    if (!node || !fs::is_regular_file(folder / (atlas + ".png"))) return {};
    const Surface png = loadPng(folder / (atlas + ".png"));
    return cut(png.get(), node.attribute("x").as_int() / scale, node.attribute("y").as_int() / scale,
               pixelLength(node.attribute("width").as_int(), scale), pixelLength(node.attribute("height").as_int(), scale));
}

std::vector<std::string> numbered(const std::string& folder, int first, int last, const char* suffix = "") {
    std::vector<std::string> icons;
    for (int i = first; i <= last; ++i) icons.push_back(folder + "/" + std::to_string(i) + suffix);
    return icons;
}

struct IconSet {
    const char* what;
    std::vector<std::string> icons;
};

// What the HUD, the menus and the resource table show: the bottom bar's menus, the HUD's round
// buttons and counters, every resource icon number (plain and on its badge), the stone, worker and
// chest pictures and the artifacts.
std::vector<IconSet> iconSets() {
    return {
        {"bottom bar",
         {"ui/menu#Button_Build", "ui/menu#Button_Ships", "ui/menu#Button_Mines", "ui/menu#Button_Treasure",
          "ui/menu#Button_Cities", "ui/menu#Button_Workers", "ui/menu#Button_Updates", "ui/Button_Cart"}},
        {"HUD buttons",
         {"ui/home", "ui/settings", "ui/close", "ui/mute", "ui/play", "ui/select", "ui/lock", "ui/blueprint",
          "ui/menu#Button_Back", "ui/menu#Button_Skills", "ui/menu#Coin", "ui/menu#Population", "ui/menu#Gem",
          "ui/top_ui#Button_Stones",
          "ui/top_ui#Workers_Coins"}},
        {"resources", numbered("icons", 0, 13)},
        {"resources on their badge", numbered("icons", 0, 13, "_On")},
        {"stones", numbered("stones", 0, 13)},
        {"workers", numbered("workers", 0, 11)},
        {"closed chests", numbered("chests", 0, 3)},
        {"open chests", numbered("chests", 0, 3, "_On")},
        {"artifacts", numbered("artifacts", 0, 51)},
        {"edition logos", {"ui/logo", "games/2", "games/4", "games/6"}},
    };
}

TEST(IconSets, EveryIconIsAPictureOfItsOwnAtEveryScale) {
    for (const IconSet& set : iconSets()) {
        for (const int scale : kAssetScales) {
            std::map<std::vector<std::uint32_t>, std::string> seen;
            for (const std::string& icon : set.icons) {
                const Pixels pixels = loadIcon(icon, scale);
                ASSERT_GT(pixels.argb.size(), 0u) << icon << " at scale " << scale << " is missing";
                std::set<std::uint32_t> colours;
                int cCovered = 0;
                for (const std::uint32_t argb : pixels.argb) {
                    if (argb >> 24 == 0) continue;
                    ++cCovered;
                    colours.insert(argb);
                }
                const auto area = static_cast<int>(pixels.argb.size());
                EXPECT_GT(cCovered, area / 10) << icon << " at scale " << scale << " is nearly blank";
                // Small pictures have few pixels to show shading in.
                EXPECT_GE(colours.size(), scale <= 4 ? 12u : 3u) << icon << " at scale " << scale << " is flat";
                const auto [it, fNew] = seen.emplace(pixels.argb, icon);
                EXPECT_TRUE(fNew) << set.what << ": " << icon << " looks exactly like " << it->second << " at scale "
                                  << scale;
            }
        }
    }
}

// Words belong only on the pictures that are captions: tab labels, the digits of the level, the
// edition logos and the buttons that name their action. Every other picture tells what it is by
// its shape.
TEST(IconSets, OnlyCaptionsCarryWords) {
    const std::set<std::string> captions = {
        "ui/logo", "games/0", "games/2", "games/4", "games/6", "ui/MenuButton_Explore", "ui/MenuButton_Use",
        "ui/menu#Button_BuildBig",
    };
    auto fCaption = [&captions](const std::string& path) {
        return captions.count(path) == 1 || path.starts_with("labels/") || path.starts_with("ui/numbers_level#");
    };
    std::vector<std::string> worded;
    for (const PictureRecipe& picture : defaultTables().pictures) {
        if (!picture.label.empty() && !fCaption(picture.path)) worded.push_back(picture.path);
    }
    for (const AtlasRecipe& atlas : defaultTables().atlases) {
        for (const PictureRecipe& region : atlas.regions) {
            const std::string path = atlas.folder + "/" + atlas.name + "#" + region.path;
            if (!region.label.empty() && !fCaption(path)) worded.push_back(path);
        }
    }
    EXPECT_EQ(worded, std::vector<std::string>{});
    // Each caption still says its word.
    for (const PictureRecipe& picture : defaultTables().pictures) {
        if (captions.count(picture.path) == 1) {
            EXPECT_FALSE(picture.label.empty()) << picture.path;
        }
    }
}

}  // namespace
}  // namespace assetgen::testing
