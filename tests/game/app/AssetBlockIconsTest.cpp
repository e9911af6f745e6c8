// The base game's resource icons: the set counts a picture for every resource's icon index, the
// build drew exactly those, and loading the whole set brings every resource's icon.
#include "app/AssetBlockIcons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetTestEnv.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"

namespace assettest {
namespace {

// Every resource the base icons serve, as the set lists them when it loads them all.
std::vector<const Kresource*> resourcesWithIcons() {
    std::vector<const Kresource*> resources{&KresourceConfined::Stamina};
    resources.insert(resources.begin(), Kresource::rg().begin(), Kresource::rg().end());
    return resources;
}

using BaseIcons = Device;

TEST_F(BaseIcons, EveryResourceIconIndexIsAPictureOfTheSetAndOfTheGeneratedIcons) {
    AssetBlockIcons icons;
    for (const Kresource* kresource : resourcesWithIcons()) {
        EXPECT_GE(kresource->iassetIcon(), 0) << kresource->getName();
        EXPECT_LT(kresource->iassetIcon(), icons.cAssets()) << kresource->getName() << " has an icon past the set";
    }
    // The generated set has exactly the pictures the set counts, each with its badge.
    for (const int s : {1, 2, 4, 8, 16}) {
        const std::string folder = AssetBlock::getUrlAsset(s) + "icons/";
        for (int i = 0; i < icons.cAssets(); ++i) {
            EXPECT_TRUE(fs::is_regular_file(generated(folder + std::to_string(i) + ".png"))) << folder << i;
            EXPECT_TRUE(fs::is_regular_file(generated(folder + std::to_string(i) + "_On.png"))) << folder << i;
        }
        EXPECT_FALSE(fs::exists(generated(folder + std::to_string(icons.cAssets()) + ".png")))
            << folder << ": a picture the set never loads";
    }
}

TEST_F(BaseIcons, LoadingTheWholeSetBringsEveryResourcesIcon) {
    AssetBlockIcons icons;
    const AssetScale& scale = AssetScale::Medium;
    for (int i = 0; fs::exists(generated(icons.getFolder(scale) + std::to_string(i) + ".png")); ++i)
        install(icons.getFolder(scale) + std::to_string(i) + ".png");
    bool fDone = false;
    icons.getTextureBlockLevel(scale, -1, [&](auto) { fDone = true; });
    ASSERT_TRUE(runUntil([&] { return fDone; }));
    for (const Kresource* kresource : resourcesWithIcons())
        EXPECT_TRUE(icons.fHasTexture(kresource->iassetIcon(), scale)) << kresource->getName();
}

}  // namespace
}  // namespace assettest
