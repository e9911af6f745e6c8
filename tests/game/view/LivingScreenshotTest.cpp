// Pictures of a building, a ship and a background at two device sizes, drawn by the software
// renderer into the test's own folder. Each is also checked for the parts that must show: the
// scene picture, the sprite over it, and something moving on the water.
#include <gtest/gtest.h>

#include "assets/AssetTestEnv.h"
#include "app/AssetBlockBackground.h"
#include "assets/AssetBlockFamily.h"
#include "assets/Kparticle.h"
#include "assets/Ksound.h"
#include "platform/display/Sprite.h"
#include "view/backscreen/KspriteBackground.h"

namespace assettest {
namespace {

using SpritePtr = std::shared_ptr<plat::Sprite>;

// One run of the suite: the stage size in pixels and the suffix that ends both the picture's file
// name and the test's name. Two sizes must not share a suffix, or the second would overwrite the
// first one's pictures.
struct DeviceSize {
    int width, height;
    const char* suffix;
    // GoogleTest finds this friend by the argument's type and prints a failing size as "480x800".
    friend void PrintTo(const DeviceSize& size, std::ostream* os) { *os << size.width << "x" << size.height; }
};

class LivingScreenshots : public Device, public ::testing::WithParamInterface<DeviceSize> {
protected:
    void SetUp() override {
        Device::SetUp();
        const DeviceSize size = GetParam();
        auto created = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = size.width,
                                             .pixelHeight = size.height});
        ASSERT_TRUE(created.ok()) << created.error();
        _device = std::move(*created);
        // The juggler belongs to the engine, so the engine has to be created before the asset host
        // can be given it.
        AssetHost::setJuggler(&_device->juggler());
        AssetHost::setStageSize(size.width, size.height);
        AssetScale::init(true, size.width, size.height);
        ASSERT_TRUE(Kparticle::loadAll(GAME_APP_DIR));
        AssetBlockBackground::resetForTests();
        fs::create_directories(shots());
        const std::string large = AssetScale::Large.folder(), medium = AssetScale::Medium.folder();
        for (const char* layout : {"xml/backgrounds/clouds.xml", "xml/backgrounds/waves/waves.xml", "xml/ships/knarr/2.xml",
                                   "xml/ships/galley/0.xml", "xml/building/small_farm/0.xml"}) {
            shipFile(layout);
        }
        for (const std::string file : {"backgrounds/0.png", "backgrounds/6.png", "backgrounds/clouds.png",
                                       "backgrounds/waves/waves.png", "ships/knarr/2.png", "ships/knarr/2_On.png",
                                       "ships/galley/0.png", "ships/galley/0_On.png", "building/small_farm/0.png"}) {
            install(large + "/" + file);
        }
        install(medium + "/ships/knarr/flag2.png");
        install(medium + "/ships/galley/flag0.png");
        // Two ships, two armatures and three files make twelve installs, such as
        // ships/knarr/float/float_skeleton.xml.
        for (const char* folder : {"ships/knarr", "ships/galley"}) {
            for (const char* armature : {"float", "wake"}) {
                for (const char* file : {"_skeleton.xml", "_texture.png", "_texture.xml"}) {
                    install(large + "/" + folder + "/" + armature + "/" + armature + file);
                }
            }
        }
        for (const char* file : {"_skeleton.xml", "_texture.png", "_texture.xml"}) {
            install(large + "/building/small_farm/sails/sails" + file);
        }
    }
    // The stage is emptied while the engine and the base fixture are still up. The scale is shared
    // by the whole process, so it goes back to 800x1280 last; otherwise the 480x800 run would
    // leave its own scale to the tests after it.
    void TearDown() override {
        _device->stage().removeChildren(0, -1, true);
        AssetBlockBackground::resetForTests();
        Device::TearDown();
        AssetScale::init(true, 800, 1280);
    }

    // Copies one file to the same relative path under app(). The parent folders are made first
    // because copy_file creates none, and overwriting keeps a copy that is already there from
    // being an error.
    void shipFile(const std::string& relative) {
        fs::create_directories((app() / relative).parent_path());
        fs::copy_file(fs::path(GAME_APP_DIR) / relative, app() / relative, fs::copy_options::overwrite_existing);
    }
    // No frames are stepped here, so the row has to call back before buildSprite returns; a later
    // arrival fails the check.
    SpritePtr background(KspriteBackground& row) {
        SpritePtr result;
        row.buildSprite([&](SpritePtr sprite) { result = std::move(sprite); });
        EXPECT_TRUE(result);
        _device->stage().addChild(result);
        return result;
    }
    // Unlike background(), this steps frames until the picture arrives. It is centred on
    // xFraction, but yFraction places its top: at 800x1280, a sprite 200 wide at 0.5, 0.45 goes to
    // x 300, y 576.
    SpritePtr sprite(AssetBlock& block, int level, bool fOn, double xFraction, double yFraction) {
        SpritePtr result;
        block.getFullSprite(level, AssetScale::Large, fOn, [&](SpritePtr s) { result = std::move(s); });
        // A flag picture that is not here is asked of the server first.
        EXPECT_TRUE(testsupport::waitUntil([&] { return result != nullptr; }, [this] { _device->step(1.0 / 60); }));
        // The failed wait is already reported; returning here keeps the lines below from using a
        // null sprite.
        if (!result) return result;
        result->setPosition(GetParam().width * xFraction - result->width() / 2, GetParam().height * yFraction);
        _device->stage().addChild(result);
        return result;
    }
    // Steps of 1/30 s, so run(2) is about 60 frames.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) _device->step(1.0 / 30);
    }
    // For "building" at the first size the file is building_scale2.png. A failed assertion leaves
    // only this function, and the calling test goes on.
    void shoot(const std::string& name) {
        const std::string path = (shots() / (name + "_" + GetParam().suffix + ".png")).string();
        ASSERT_TRUE(_device->screenshot(path)) << path;
    }
    std::uint32_t pixel(double xFraction, double yFraction) const {
        return _device->pixelAt(static_cast<int>(GetParam().width * xFraction), static_cast<int>(GetParam().height * yFraction));
    }

    // Destroyed with the fixture, which is after TearDown has emptied the stage.
    std::unique_ptr<plat::Engine> _device;
};

TEST_P(LivingScreenshots, ABuildingTurnsItsSailsAndSmokesOnItsMeadow) {
    background(KspriteBackground::Building);
    AssetBlockFarm farm;
    const SpritePtr house = sprite(farm, 0, false, 0.5, 0.45);
    run(2);
    EXPECT_EQ(farm.rgarmature().size(), 1u);
    EXPECT_EQ(farm.rgpartsys().size(), 1u);
    shoot("building");
    // At 800x1280 this reads the point 400, 64, far above the house's top at 576, so it is the
    // scene picture that must have been drawn there.
    EXPECT_NE(pixel(0.5, 0.05), 0u);
}

TEST_P(LivingScreenshots, AShipSailsWithFlagsWakeAndSprayWhileAnotherRestsOnItsRings) {
    const SpritePtr sea = background(KspriteBackground::Ship);
    AssetBlockKnarr knarr;
    AssetBlockGalley galley;
    sprite(knarr, 2, true, 0.5, 0.35);
    sprite(galley, 0, false, 0.5, 0.65);
    run(3);
    EXPECT_TRUE(knarr.flagwaving());
    // This ship was asked for with fOn false and still has its three armatures.
    EXPECT_EQ(galley.rgarmature().size(), 3u);
    shoot("ship");
}

TEST_P(LivingScreenshots, TheSeaBackgroundCarriesCloudsAndWaves) {
    background(KspriteBackground::Ship);
    run(2.5);
    EXPECT_GE(KspriteBackground::Ship.rgimageCloud().size(), 40u);
    shoot("background");
}

// Each test runs once per size, and the suffix ends its name, as in
// TwoScales/LivingScreenshots.TheSeaBackgroundCarriesCloudsAndWaves/scale4.
INSTANTIATE_TEST_SUITE_P(TwoScales, LivingScreenshots,
                         ::testing::Values(DeviceSize{800, 1280, "scale2"}, DeviceSize{480, 800, "scale4"}),
                         [](const auto& each) { return std::string(each.param.suffix); });

}  // namespace
}  // namespace assettest
