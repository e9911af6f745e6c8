// Scene backgrounds: every waiting request answered, the pictures kept in memory, clouds and waves,
// the stand-in for a missing picture and the switching of the ambient loop.
#include <gtest/gtest.h>

#include "assets/AssetTestEnv.h"
#include "app/AssetBlockBackground.h"
#include "assets/Ksound.h"
#include "helpers/Rndm.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "view/backscreen/KspriteBackground.h"

namespace assettest {
namespace {

using SpritePtr = std::shared_ptr<plat::Sprite>;
using TexturePtr = std::shared_ptr<plat::Texture>;

// Runs the scene backgrounds on the simulated device with an 800 x 1280 stage, the size behind the
// positions expected below. Pictures are either installed, so that they are on the device already,
// or served, so that they have to be fetched. The asset block and the ambient sound are global and
// are reset here, since a scene or loop left by one test would change what the next one loads or
// plays.
class Backgrounds : public Device {
protected:
    void SetUp() override {
        Device::SetUp();
        AssetBlockBackground::resetForTests();
        Ksound::stopAllAmbient();
        Ksound::ksoundAmbientCurrent = nullptr;
        AssetHost::setStageSize(800, 1280);
        // The atlas layouts are the real ones from the game's folder, so the tests work with the
        // shipped cloud and wave regions. The target folders have to exist before the copy, and
        // overwriting lets it succeed when a layout is already there.
        for (const char* layout : {"xml/backgrounds/clouds.xml", "xml/backgrounds/waves/waves.xml"}) {
            fs::create_directories((app() / layout).parent_path());
            fs::copy_file(fs::path(GAME_APP_DIR) / layout, app() / layout, fs::copy_options::overwrite_existing);
        }
    }
    void TearDown() override {
        AssetBlockBackground::resetForTests();
        Device::TearDown();
    }
    void installScene(int index) { install("assets2/backgrounds/" + std::to_string(index) + ".png"); }
    void installAtlases() {
        install("assets2/backgrounds/clouds.png");
        install("assets2/backgrounds/waves/waves.png");
    }
    // The sprite may be handed over during the call or some frames later, so the engine runs until
    // it is there. If it never comes, the failure is recorded without ending the test and the
    // result is null.
    SpritePtr build(KspriteBackground& row) {
        SpritePtr result;
        row.buildSprite([&](SpritePtr sprite) { result = std::move(sprite); });
        EXPECT_TRUE(runUntil([&] { return result != nullptr; }));
        return result;
    }
    static AssetBlockBackground& block() { return AssetBlockBackground::inst(); }
};

TEST_F(Backgrounds, EveryRequestThatArrivesWhileTheFirstLoadsIsAnsweredOnce) {
    startServer();
    // Served but not installed, so the first picture is still on its way when the other requests
    // come in.
    for (const char* file : {"assets2/backgrounds/6.png", "assets2/backgrounds/1.png", "assets2/backgrounds/5.png",
                             "assets2/backgrounds/clouds.png", "assets2/backgrounds/waves/waves.png"}) {
        serve(file);
    }
    std::vector<int> answers(4, 0);
    std::vector<TexturePtr> textures(4);
    // Each callback copies its own index but shares the two vectors by reference, so an answer
    // given to the wrong request or given twice shows up in its slot.
    auto keep = [&](int i) {
        return [&, i](TexturePtr texture) {
            ++answers[static_cast<std::size_t>(i)];
            textures[static_cast<std::size_t>(i)] = std::move(texture);
        };
    };
    block().getShipBgTexture(keep(0));
    block().getTreasureBgTexture(keep(1));
    block().getCityBgTexture(keep(2));
    block().getShipBgTexture(keep(3));
    // Four requests were made: the first is loading and the other three wait behind it.
    EXPECT_EQ(block().cPending(), 3u);
    ASSERT_TRUE(runUntil([&] { return answers == std::vector<int>{1, 1, 1, 1}; }));
    // Keeps running after all have been answered, so that a late second answer would still be
    // counted.
    runFor(1.5);
    EXPECT_EQ(answers, (std::vector<int>{1, 1, 1, 1}));
    for (const auto& texture : textures) EXPECT_TRUE(texture);
    // The last request was for the ship, whose picture is number 6.
    EXPECT_EQ(block().level(), 6);
}

TEST_F(Backgrounds, TheTreasureParchmentOpensBesideTheShipPictureAndTheNextSceneReleasesBoth) {
    // With everything installed the answers come within the calls, so the checks below follow
    // directly without running the engine.
    for (const int index : {6, 5, 1}) installScene(index);
    installAtlases();
    TexturePtr got;
    auto take = [&](TexturePtr texture) { got = std::move(texture); };
    block().getShipBgTexture(take);
    block().getTreasureBgTexture(take);
    EXPECT_TRUE(block().assetman().getTexture("6"));
    EXPECT_TRUE(block().assetman().getTexture("5"));
    EXPECT_TRUE(block().getTextureAtlasWaves());
    EXPECT_EQ(block().getRgTextureCloud().size(), 4u);
    // Going back to the ship keeps the parchment picture 5 as well as the waves, so switching
    // between these two scenes releases nothing.
    block().getShipBgTexture(take);
    EXPECT_TRUE(block().assetman().getTexture("5"));
    EXPECT_TRUE(block().getTextureAtlasWaves());
    // The city is a different scene: its picture 1 replaces both 6 and 5, and the waves go too.
    block().getCityBgTexture(take);
    EXPECT_TRUE(block().assetman().getTexture("1"));
    EXPECT_FALSE(block().assetman().getTexture("6"));
    EXPECT_FALSE(block().assetman().getTexture("5"));
    EXPECT_FALSE(block().getTextureAtlasWaves());
    EXPECT_EQ(block().getRgTextureCloud().size(), 4u) << "the city loads its clouds again";
}

TEST_F(Backgrounds, TheSeaShowsItsPictureOverTheStageFortyToFortyNineCloudsAndFadingWaves) {
    installScene(6);
    installAtlases();
    const SpritePtr sprite = build(KspriteBackground::Ship);
    engine().stage().addChild(sprite);
    const auto picture = std::dynamic_pointer_cast<plat::Image>(sprite->getChildAt(0));
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->width(), 800, 1e-9);
    EXPECT_NEAR(picture->height(), 1280, 1e-9);
    const auto clouds = KspriteBackground::Ship.rgimageCloud();
    EXPECT_GE(clouds.size(), 40u);
    EXPECT_LE(clouds.size(), 49u);
    // Runs parallel to the clouds, one entry for each, so the two lists must stay equally long.
    EXPECT_EQ(KspriteBackground::Ship.rgdx().size(), clouds.size());
    EXPECT_EQ(KspriteBackground::Ship.rgtween().size(), 4u);

    // A cloud passing the right edge comes back from the left in the top fifth.
    const auto& cloud = clouds.front();
    // A millionth of a unit before the edge, so that a single short step carries the cloud across,
    // however slowly it drifts.
    cloud->setX(800 - 1e-6);
    engine().step(0.02);
    // The width is measured in the parent's space, so it carries the rounding of the new position.
    EXPECT_NEAR(cloud->x(), -cloud->width(), 1e-9);
    EXPECT_GE(cloud->y(), 0);
    // The top fifth of the stage ends at 1280 x 0.2 = 256.
    EXPECT_LT(cloud->y(), 1280 * 0.2);

    // The wave of band 60 sits between 55 % and 64 % of the free height, again and again.
    std::shared_ptr<plat::DisplayObject> wave60;
    const plat::Rect band60 = block().getTextureAtlasWaves()->getTexture("wave60")->region();
    // The sprite's children carry no names here, so the wave is recognised by the place of its
    // texture in the atlas.
    for (const auto& child : sprite->children()) {
        const auto image = std::dynamic_pointer_cast<plat::Image>(child);
        if (!image || !image->texture()) continue;
        const plat::Rect region = image->texture()->region();
        if (region.x == band60.x && region.y == band60.y && region.width == band60.width) wave60 = image;
    }
    ASSERT_TRUE(wave60);
    // The free height is what remains of the stage below the wave's own height. A wave 80 high
    // would leave 1,200 and have to stay between 660 and 768.
    const double free = 1280 - wave60->height();
    double maxAlpha = 0;
    // About 600 steps of 0.02 seconds, long enough for the wave to become nearly opaque at least
    // once; the band is checked at every step, including after a restart.
    for (double t = 0; t < 12; t += 0.02) {
        engine().step(0.02);
        EXPECT_GE(wave60->y(), free * 0.55 - 1e-9);
        EXPECT_LE(wave60->y(), free * 0.64 + 1e-9);
        maxAlpha = std::max(maxAlpha, wave60->alpha());
    }
    EXPECT_GT(maxAlpha, 0.9);
    // Removal also disposes the sprite, and with it the tweens kept in the global scene row must
    // go.
    sprite->removeFromParent();
    EXPECT_TRUE(sprite->isDisposed());
    EXPECT_TRUE(KspriteBackground::Ship.rgtween().empty());
}

// The scene's variety comes from the platform's cosmetic source, so one seed gives one sky.
TEST_F(Backgrounds, TheSameSeedGivesTheSameSky) {
    installScene(6);
    installAtlases();
    // Removes its sprite before returning, so each call builds the scene anew and takes fresh
    // numbers from the cosmetic source.
    auto sky = [&] {
        const SpritePtr sprite = build(KspriteBackground::Ship);
        engine().stage().addChild(sprite);
        std::vector<std::pair<double, double>> clouds;
        for (const auto& cloud : KspriteBackground::Ship.rgimageCloud()) clouds.emplace_back(cloud->x(), cloud->y());
        sprite->removeFromParent();
        return clouds;
    };
    plat::CosmeticRandom::seed(11);
    const auto first = sky();
    // Taken without seeding again, so it continues the sequence and must differ; this rules out a
    // sky that is simply constant.
    const auto next = sky();
    plat::CosmeticRandom::seed(11);
    EXPECT_EQ(sky(), first);
    EXPECT_NE(next, first);
}

// The clouds drift and the waves fade in and out on the cosmetic source alone: the game's own
// draws after a scene has opened are the same however long its sky has moved meanwhile.
TEST_F(Backgrounds, HoweverLongTheSkyMovesTheGamesOwnDrawsAfterItAreTheSame) {
    installScene(6);
    installAtlases();
    const auto drawsAfter = [&](int cFrame) {
        plat::RandomSource::seed(5);
        // The scene seeds the shared stream from that source: the same seed again keeps its place.
        Rndm::shared().reset();
        const SpritePtr sprite = build(KspriteBackground::Ship);
        engine().stage().addChild(sprite);
        // A cloud about to pass the right edge comes back at a height drawn anew.
        KspriteBackground::Ship.rgimageCloud().front()->setX(800 - 1e-6);
        for (int frame = 0; frame < cFrame; ++frame) engine().step(0.02);
        // Two numbers from the shared stream and one straight from the platform source, so an
        // extra draw on either one would shift the result.
        std::vector<double> draws{Rndm::shared().random(), Rndm::shared().random(), plat::RandomSource::unit()};
        sprite->removeFromParent();
        return draws;
    };
    // Twenty seconds: each wave has faded in and out and started again more than once.
    EXPECT_EQ(drawsAfter(1), drawsAfter(1000));
}

// The server runs but was given no mine picture, and none is installed, so both the device and the
// download come up empty. The atlases are installed, which leaves the scene picture as the one
// thing missing.
TEST_F(Backgrounds, APictureMissingEverywhereShowsAsAStageSizedBlueQuad) {
    startServer();
    installAtlases();
    const SpritePtr sprite = build(KspriteBackground::Mine);
    const auto quad = std::dynamic_pointer_cast<plat::Quad>(sprite->getChildAt(0));
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->color(), 0x0000FFu);
    EXPECT_EQ(quad->width(), 800);
    EXPECT_EQ(quad->height(), 1280);
}

TEST_F(Backgrounds, TheAmbientLoopFollowsTheScene) {
    struct Step {
        KspriteBackground* row;
        bool fEmptyAmbientFirst;
        Ksound* expected;
    };
    // The order matters, since each step starts from the loop the one before it left. Together
    // they cover starting a loop, keeping it between two scenes that share it, changing it,
    // falling silent and starting again from silence. The last step repeats the same scene after
    // the ambient list was emptied, so the loop has to be put back although the scene has not
    // changed.
    const Step steps[] = {
        {&KspriteBackground::Building, false, &Ksound::Ambient_Forest},
        {&KspriteBackground::Tree, false, &Ksound::Ambient_Forest},
        {&KspriteBackground::Mine, false, &Ksound::Wind},
        {&KspriteBackground::Treasure, false, &Ksound::Wind},
        {&KspriteBackground::City, false, nullptr},
        {&KspriteBackground::Sheep, false, &Ksound::Ambient_Forest},
        {&KspriteBackground::Ship, false, nullptr},
        {&KspriteBackground::Building, false, &Ksound::Ambient_Forest},
        {&KspriteBackground::Building, true, &Ksound::Ambient_Forest},
    };
    for (const Step& step : steps) {
        if (step.fEmptyAmbientFirst) Ksound::stopAllAmbient();
        // The sprite is not needed, and no frame runs before the check: the loop switches during
        // the call itself, without waiting for the picture.
        step.row->buildSprite([](SpritePtr) {});
        EXPECT_EQ(Ksound::ksoundAmbientCurrent, step.expected);
        if (step.expected) {
            EXPECT_FALSE(Ksound::fNoAmbient()) << "the loop is on the ambient list again";
        }
    }
    EXPECT_EQ(Ksound::ksoundAmbientCurrent, &Ksound::Ambient_Forest);
    runFor(0.2);
}

TEST_F(Backgrounds, TheSharedAtlasesJoinTheDownloadListOncePerFolder) {
    std::vector<std::string> list;
    // Two scenes from the same folder share these atlases, so the second call must not add them
    // again.
    block().addToUrlList(0, "assets2/backgrounds/", list);
    block().addToUrlList(1, "assets2/backgrounds/", list);
    EXPECT_EQ(list, (std::vector<std::string>{"assets2/backgrounds/waves/waves.png", "assets2/backgrounds/clouds.png"}));
    // Once both atlases are on the device there is nothing left to download, and the list stays
    // empty.
    installAtlases();
    std::vector<std::string> none;
    block().addToUrlList(0, "assets2/backgrounds/", none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace assettest
