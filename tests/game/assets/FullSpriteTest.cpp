// Full sprites built from the generated pictures and layouts: a ship at rest and under sail, its
// rocking and floating, a time stone's gears, the per-level controls and the release.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "AssetTestEnv.h"
#include "assets/AnimSubtextFunction.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetBlockStones.h"
#include "assets/FlagWaving.h"
#include "assets/Kparticle.h"
#include "platform/armature/Armature.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/particles/ParticleSystem.h"

namespace assettest {
namespace {

using SpritePtr = std::shared_ptr<plat::Sprite>;

// Each test starts with the particle effects loaded from the generated application folder and an
// otherwise empty device, then places just the files its sprite needs. What a test leaves out is
// therefore missing for the sprite as well, which the galley test relies on.
class FullSprites : public Device {
protected:
    void SetUp() override {
        Device::SetUp();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with effects that did not load.
        ASSERT_TRUE(Kparticle::loadAll(GAME_APP_DIR));
    }

    // A file of the generated application folder, placed in this device's application folder.
    void ship(const std::string& relative) {
        // The folders must exist first, because copy_file does not create them. Overwriting lets
        // the same file be placed twice without an error.
        fs::create_directories((app() / relative).parent_path());
        fs::copy_file(fs::path(GAME_APP_DIR) / relative, app() / relative, fs::copy_options::overwrite_existing);
    }

    // Installs the armatures for both states, float for a ship at rest and wake for one under
    // sail, so the caller may build the level with fOn either way. The checks that one of them is
    // absent thus test the sprite's choice and not a missing file.
    void installShip(const std::string& folder, int level) {
        const std::string l = std::to_string(level);
        ship("xml/" + folder + "/" + l + ".xml");
        for (const char* suffix : {".png", "_On.png"}) install("assets2/" + folder + "/" + l + suffix);
        install("assets4/" + folder + "/flag" + l + ".png");
        for (const char* armature : {"float", "wake"}) {
            for (const char* file : {"_skeleton.xml", "_texture.png", "_texture.xml"}) {
                install("assets2/" + folder + "/" + armature + "/" + armature + file);
            }
        }
    }

    // The sprite arrives through a callback that writes into the local result, so the wait has to
    // end before the function returns. EXPECT is used because the ASSERT macros work only in
    // functions returning void; after a timeout the test is marked failed and the caller receives
    // null.
    SpritePtr build(AssetBlock& block, int level, bool fOn) {
        SpritePtr result;
        block.getFullSprite(level, AssetScale::Large, fOn, [&](SpritePtr sprite) { result = std::move(sprite); });
        EXPECT_TRUE(runUntil([&] { return result != nullptr; }));
        return result;
    }

    // Counts descendants at every depth by exact type name, leaving out the container itself. For
    // a sprite whose group holds one picture, the group adds 0 for its own type and 1 from the
    // inner call, so "Image" gives 1.
    static int count(const plat::DisplayObjectContainer& container, const std::string& type) {
        int found = 0;
        for (const auto& child : container.children()) {
            if (child->typeName() == type) ++found;
            if (const auto* inner = dynamic_cast<const plat::DisplayObjectContainer*>(child.get())) found += count(*inner, type);
        }
        return found;
    }
};

TEST_F(FullSprites, AShipAtRestShowsThreeFloatRingsStartedTwoSecondsApartAndNoFlagOrEffects) {
    installShip("ships/knarr", 0);
    AssetBlockKnarr knarr;
    const SpritePtr sprite = build(knarr, 0, false);
    engine().stage().addChild(sprite);
    runFor(0.5);
    const auto rings = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(sprite->getChildByName("float"));
    ASSERT_TRUE(rings);
    ASSERT_EQ(rings->numChildren(), 3);
    EXPECT_EQ(sprite->getChildIndex(rings.get()), 0) << "rings lie beneath the ship";
    EXPECT_EQ(sprite->getChildByName("wake"), nullptr);
    EXPECT_EQ(knarr.flagwaving(), nullptr);
    EXPECT_TRUE(knarr.rgpartsys().empty());
    // Adds one for each ring whose isPlaying is true. The cast is unchecked and relies on the
    // float container holding nothing but armatures.
    auto playing = [&] {
        int c = 0;
        for (const auto& child : rings->children()) c += std::static_pointer_cast<plat::Armature>(child)->isPlaying();
        return c;
    };
    // With starts two seconds apart, the samples at 0.5, 2.5 and 4.5 s lie well away from each
    // start, so a frame more or less cannot change the counts 1, 2 and 3.
    EXPECT_EQ(playing(), 1);
    runFor(2);
    EXPECT_EQ(playing(), 2);
    runFor(2);
    EXPECT_EQ(playing(), 3);
}

TEST_F(FullSprites, AShipUnderSailShowsItsFlagsWakeAndEffectsAndItsTiltStaysWithinTheBound) {
    installShip("ships/knarr", 1);
    AssetBlockKnarr knarr;
    const SpritePtr sprite = build(knarr, 1, true);
    engine().stage().addChild(sprite);
    runFor(0.3);
    ASSERT_TRUE(knarr.flagwaving());
    EXPECT_EQ(knarr.flagwaving()->rgimage().size(), 2u) << "one flag per mast of level 1";
    const auto wake = sprite->getChildByName("wake");
    ASSERT_TRUE(wake);
    EXPECT_EQ(sprite->getChildByName("float"), nullptr);
    // The size is asserted first because the next line indexes the list, and a failed EXPECT would
    // let it read past the end.
    ASSERT_EQ(knarr.rgpartsys().size(), 1u);
    EXPECT_TRUE(knarr.rgpartsys()[0]->isPlaying());
    // From the bottom: wake, then the ship group holding the picture and the flag.
    EXPECT_EQ(sprite->getChildIndex(wake.get()), 0);
    const auto group = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(sprite->getChildAt(1));
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->contains(knarr.flagwaving().get()));

    const double wakeY = wake->y();
    // The group starts at the sprite's origin; the float moves it about there.
    double maxTilt = 0, minTilt = 0, maxLift = 0;
    // Counts changes of sign between neighbouring frames. Zero counts as not negative, so leaving
    // an exact zero upwards is no crossing, while leaving it downwards is one.
    int cZero = 0;
    double previous = group->rotation();
    // Small steps keep the sampled peaks close to the true ones; a coarse step could miss the 99
    // percent of the bound asked for below. With the 0.3 s already run the window ends near 12.3
    // s, before a fifth crossing at 12.65 s.
    for (double t = 0; t < 12; t += 0.02) {
        engine().step(0.02);
        const double tilt = group->rotation();
        maxTilt = std::max(maxTilt, tilt);
        minTilt = std::min(minTilt, tilt);
        maxLift = std::max(maxLift, std::abs(group->y()));
        if ((previous < 0) != (tilt < 0)) ++cZero;
        previous = tilt;
        EXPECT_EQ(wake->rotation(), 0);
        EXPECT_EQ(wake->y(), wakeY) << "the wake neither tilts nor floats";
    }
    // The bound is about 0.0245 radians, or 1.4 degrees, with 1e-12 allowed for rounding. The
    // lower limit on maxTilt matters as much: without it a ship that never rocks would pass.
    EXPECT_LE(maxTilt, std::numbers::pi / 128 + 1e-12);
    EXPECT_GE(minTilt, -std::numbers::pi / 128 - 1e-12);
    EXPECT_GT(maxTilt, std::numbers::pi / 128 * 0.99);
    // Through zero every 2.53 s: four times in 12 s.
    EXPECT_EQ(cZero, 4);
    // Floats by 30 / 2 units at device scale 2.
    EXPECT_NEAR(maxLift, 15, 0.1);
}

TEST_F(FullSprites, TheMajesticTimeStonesSecondGearSpinsAndCirclesWhileTheOtherOnlySpins) {
    ship("xml/stones/11.xml");
    ship("xml/stones/time_stones.xml");
    install("assets2/stones/11.png");
    install("assets2/stones/time_stones.png");
    AssetBlockStones stones;
    const SpritePtr sprite = build(stones, 11, false);
    engine().stage().addChild(sprite);
    std::shared_ptr<plat::Image> orbiting, spinning;
    double orbitTurn = 0;
    for (const auto& function : stones.getRgAnimFunc(11)) {
        if (function->nameTexture() != "gear_1") continue;
        // Several functions can drive a part named gear_1, so the name alone does not tell them
        // apart. The function's type together with its idAnim picks the circling gear, "2", and
        // the one that only spins, which has an empty id.
        if (auto* orbit = dynamic_cast<AnimSubtextFunctionRotatePoint*>(function.get()); orbit && function->idAnim() == "2") {
            ASSERT_EQ(function->rgimage().size(), 1u);
            orbiting = function->rgimage()[0];
            orbitTurn = 0.025;
        }
        if (dynamic_cast<AnimSubtextFunctionRotate*>(function.get()) && function->idAnim().empty()) {
            ASSERT_EQ(function->rgimage().size(), 1u);
            spinning = function->rgimage()[0];
        }
    }
    ASSERT_TRUE(orbiting && spinning);
    // Layout positions are in scale-1 pixels and halve at device scale 2, so the centre (160, 285)
    // becomes (80, 142.5).
    const double cx = 160 / 2.0, cy = 285 / 2.0;
    const double radius = std::hypot(orbiting->x() - cx, orbiting->y() - cy);
    // Placed at (160, 320): 35 scale-1 pixels below the centre, 17.5 units at device scale 2.
    EXPECT_NEAR(orbiting->x(), 80, 1e-9);
    EXPECT_NEAR(orbiting->y(), 160, 1e-9);
    EXPECT_NEAR(radius, 35 / 2.0, 1e-9);
    // The gear starts straight below the centre, at atan2(17.5, 0), about 1.571. Ten frames of
    // 0.025 bring it to about 1.821, still below pi, so the two angles can be subtracted without a
    // wrap.
    const double startAngle = std::atan2(orbiting->y() - cy, orbiting->x() - cx);
    const double spinStart = spinning->rotation(), orbitSpinStart = orbiting->rotation();
    for (int frame = 0; frame < 10; ++frame) engine().step(0.02);
    // Ten frames turn the circling gear by 0.04 each about itself and the other by 0.025 each. The
    // unchanged radius shows that the first moves along a circle and does not drift.
    EXPECT_NEAR(orbiting->rotation() - orbitSpinStart, 0.4, 1e-9);
    EXPECT_NEAR(spinning->rotation() - spinStart, 0.25, 1e-9);
    EXPECT_NEAR(std::hypot(orbiting->x() - cx, orbiting->y() - cy), radius, 1e-9);
    EXPECT_NEAR(std::atan2(orbiting->y() - cy, orbiting->x() - cx) - startAngle, 10 * orbitTurn, 1e-9);

    // Doubling the speed makes one frame worth 0.05, which takes the total from 0.25 to 0.3.
    stones.speedAnimFunc(2, 11);
    engine().step(0.02);
    EXPECT_NEAR(spinning->rotation() - spinStart, 0.3, 1e-9);
    stones.pauseAnimFunc(11);
    for (int frame = 0; frame < 5; ++frame) engine().step(0.02);
    EXPECT_NEAR(spinning->rotation() - spinStart, 0.3, 1e-9);
    // The reset brings the speed back to normal but leaves the angle alone: the next frame adds
    // 0.025 to 0.3. Had it also restored the angle, the total would be 0.025.
    stones.resetAnimFunc(11);
    stones.startAnimFunc(11);
    engine().step(0.02);
    EXPECT_NEAR(spinning->rotation() - spinStart, 0.325, 1e-9) << "resumes from where it stood";
}

// Every gear and arm function of a time stone finds its part in the shipped layout, and the
// parts that circle the centre stand off it: on the centre an orbit would leave them in place.
TEST_F(FullSprites, EveryTimeStoneFunctionMovesAPartAndOrbitsHaveARadius) {
    ship("xml/stones/time_stones.xml");
    install("assets2/stones/time_stones.png");
    for (const int level : {9, 10, 11}) {
        ship("xml/stones/" + std::to_string(level) + ".xml");
        install("assets2/stones/" + std::to_string(level) + ".png");
        AssetBlockStones stones;
        const SpritePtr sprite = build(stones, level, false);
        engine().stage().addChild(sprite);
        int cOrbit = 0;
        for (const auto& function : stones.getRgAnimFunc(level)) {
            const std::string what = std::to_string(level) + " " + function->nameTexture() + " #" + function->idAnim();
            EXPECT_EQ(function->rgimage().size(), 1u) << what;
            if (const auto* orbit = dynamic_cast<AnimSubtextFunctionRotatePoint*>(function.get())) {
                ++cOrbit;
                for (const auto& data : orbit->rgdata()) EXPECT_GT(data._dist, 10) << what;
            }
        }
        EXPECT_EQ(cOrbit, level == 11 ? 2 : 0);
        // The block and the local sprite pointer end with each pass, but the stage would go on
        // holding the sprite, so it is taken off before the next level is built.
        sprite->removeFromParent();
    }
}

TEST_F(FullSprites, ExtrasAreBuiltOnceThoughTheSpriteReachesTheStageTwice) {
    installShip("ships/knarr", 0);
    AssetBlockKnarr knarr;
    const SpritePtr sprite = build(knarr, 0, false);
    engine().stage().addChild(sprite);
    runFor(0.3);
    sprite->removeFromParent();
    engine().stage().addChild(sprite);
    runFor(0.3);
    // The block's own list and the display tree are both counted, since a second build could show
    // in either one: six armatures instead of three.
    EXPECT_EQ(knarr.rgarmature().size(), 3u);
    EXPECT_EQ(count(*sprite, "Armature"), 3);
}

TEST_F(FullSprites, ReleaseFreesArmaturesEffectsAndTheFlagAndASecondReleaseDoesNothing) {
    installShip("ships/knarr", 1);
    AssetBlockKnarr knarr;
    const SpritePtr sprite = build(knarr, 1, true);
    engine().stage().addChild(sprite);
    runFor(0.3);
    // The flag and the effect are held here before the release, so their state can still be
    // examined once the block has let go of them.
    const auto flag = knarr.flagwaving();
    ASSERT_TRUE(flag);
    const auto system = knarr.rgpartsys().at(0);
    knarr.disposeFullSpriteAssets(1);
    EXPECT_EQ(knarr.currentFullSprite(), nullptr);
    EXPECT_TRUE(knarr.rgarmature().empty());
    EXPECT_TRUE(knarr.rgpartsys().empty());
    EXPECT_TRUE(flag->fDestroyed());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(knarr.getAssetXML(1), nullptr);
    EXPECT_FALSE(knarr.assetman().getTexture("wake_texture"));
    // Everything is already gone at this point, so the call must cope with an absent sprite,
    // layout and texture.
    knarr.disposeFullSpriteAssets(1);
    // The motion steps idle without a current sprite.
    runFor(0.5);
}

// Only the two pictures are installed, with no layout, flag or armature. Missing extras must
// neither hold back the sprite's callback nor stop the rocking.
TEST_F(FullSprites, ALevelWithoutAnyLayoutStillShowsItsPictureAndRocks) {
    install("assets2/ships/galley/2_On.png");
    install("assets2/ships/galley/2.png");
    AssetBlockGalley galley;
    const SpritePtr sprite = build(galley, 2, true);
    engine().stage().addChild(sprite);
    runFor(1);
    EXPECT_EQ(count(*sprite, "Image"), 1);
    EXPECT_NE(sprite->getChildAt(0)->rotation(), 0);
}

}  // namespace
}  // namespace assettest
