/*
 * Serves eight pictures, loads them as one list and checks that each edition's logo and main
 * texture are the very objects in that list, not equal copies. Results come through callbacks, so
 * every request is followed by a wait before its result is read.
 */
#include <gtest/gtest.h>

#include "AssetTestEnv.h"
#include "assets/KgamePictures.h"
#include "data/Kgame.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace {

class KgamePicturesTest : public assettest::Device {};

}  // namespace

TEST_F(KgamePicturesTest, EachEditionShowsItsOwnLogoAndMainPicture) {
    startServer();
    for (int i = 0; i < 8; ++i) serve("assets2/games/" + std::to_string(i) + ".png");
    std::vector<std::shared_ptr<plat::Texture>> all;
    KgamePictures::loadAssets([&](std::vector<std::shared_ptr<plat::Texture>> textures) { all = std::move(textures); });
    ASSERT_TRUE(runUntil([&] { return !all.empty(); }));
    ASSERT_EQ(all.size(), 8u);
    for (const Kgame* kgame : Kgame::rg()) {
        SCOPED_TRACE(kgame->name());
        std::shared_ptr<plat::Texture> logo, main;
        std::shared_ptr<plat::Image> image;
        KgamePictures::getTextureLogo(*kgame, [&](std::shared_ptr<plat::Texture> texture) { logo = std::move(texture); });
        KgamePictures::getTextureMain(*kgame, [&](std::shared_ptr<plat::Texture> texture) { main = std::move(texture); });
        KgamePictures::getImageMain(*kgame, [&](std::shared_ptr<plat::Image> shown) { image = std::move(shown); });
        ASSERT_TRUE(runUntil([&] { return logo && main && image; }));
        // An edition owns two neighbouring entries, the logo at iasset and the main picture right
        // after it: an iasset of 2 would use entries 2 and 3.
        EXPECT_EQ(logo, all[static_cast<std::size_t>(kgame->iasset())]);
        EXPECT_EQ(main, all[static_cast<std::size_t>(kgame->iasset() + 1)]);
        EXPECT_NE(logo, main);
    }
}
