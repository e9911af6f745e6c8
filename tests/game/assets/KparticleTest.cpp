/*
 * Loads the shipped particle effects and runs them, checks how layout entries alter a system and
 * which sounds they ask for, and finally loads and plays the generated armatures. The effect rows
 * are shared by the whole process: they are filled once for the suite and stay filled, so tests
 * read their settings and change only the systems made from them. The sound hooks are shared too,
 * and the test that sets them clears them again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/Kparticle.h"
#include "assets/XMLParticle.h"
#include "platform/armature/Armature.h"

namespace {

// The names serve both as lookup keys and, with ".pex" added, as the file names expected in the
// load error.
const char* const kNames[] = {"smoke",    "smoke_black", "fire",     "fire_small",    "fountain", "aura_blue",
                              "portal",   "spray",       "firework", "asteroidsmoke", "asteroid"};

class KparticleTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test rather than before each one, as the loaded rows
    // outlive the single tests.
    static void SetUpTestSuite() {
        auto loaded = Kparticle::loadAll(GAME_APP_DIR);
        ASSERT_TRUE(loaded) << loaded.error();
    }
};

TEST_F(KparticleTest, EveryShippedEffectLoadsAndRunsThroughTheEngine) {
    for (const char* name : kNames) {
        Kparticle* row = Kparticle::fromName(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->name(), name);
        ASSERT_TRUE(row->fLoaded()) << name;
        EXPECT_EQ(row->settings()->sourcePosition.x, 0) << name;
        EXPECT_EQ(row->settings()->sourcePosition.y, 0) << name;
        auto system = row->getParticleSystem();
        ASSERT_TRUE(system) << name;
        system->start();
        // Half a second in 15 steps, enough for each effect to have live particles while the count
        // stays within its maximum.
        for (int i = 0; i < 15; ++i) system->advanceTime(1.0 / 30);
        EXPECT_GT(system->numParticles(), 0) << name;
        EXPECT_LE(system->numParticles(), system->settings().maxParticles) << name;
        // The first system is still held here, so its address cannot be reused and differing
        // pointers do prove two objects.
        EXPECT_NE(row->getParticleSystem(), system) << "each call gives its own system";
        system->dispose();
    }
    EXPECT_EQ(Kparticle::fromName("smoke "), nullptr) << "names match exactly";
}

TEST_F(KparticleTest, UnknownNamesAndRowsWithoutSoundDoNothing) {
    EXPECT_EQ(Kparticle::fromName("sparkle"), nullptr);
    // An entry with an unknown name can still be created; it just has no system and makes no
    // sound.
    XMLParticle unknown("sparkle", 1, 2, 0);
    EXPECT_EQ(unknown.getParticleSystem(), nullptr);

    std::vector<std::string> played, stopped;
    // The hooks only record what is asked of them. Smoke has no sound and adds nothing, the row
    // and the layout entry for the fountain add one start each, and the asteroid's sound comes
    // from a different table.
    Kparticle::setSoundHooks({[&](const Kparticle::SoundRef& s) { played.push_back(s.table + "." + s.name); },
                              [&](const Kparticle::SoundRef& s) { stopped.push_back(s.table + "." + s.name); }});
    unknown.playSound();
    Kparticle::Smoke.playSound();
    Kparticle::Smoke.stopSound();
    Kparticle::Fountain.playSound();
    XMLParticle("fountain", 0, 0, 0).playSound();  // a second start: the sound table decides
    Kparticle::Meteor.playSound();
    XMLParticle("fire_small", 0, 0, 0).stopSound();
    EXPECT_EQ(played, (std::vector<std::string>{"Ksound.Fountain", "Ksound.Fountain", "KsoundHalloween.FireLoop"}));
    EXPECT_EQ(stopped, (std::vector<std::string>{"Ksound.Fireplace"}));
    // The hooks hold references to the two local vectors, so they must be replaced before the test
    // returns.
    Kparticle::setSoundHooks({});
}

TEST_F(KparticleTest, LayoutEntriesAdjustTheirOwnSystemOnly) {
    const plat::ParticleSettings& own = *Kparticle::Fire.settings();
    ASSERT_GT(own.sourcePositionVariance.x, 0) << "the effect has a spread of its own";

    auto plain = XMLParticle("fire", 10, 20, 0).getParticleSystem();
    // The width comes from the layout entry even when it is zero, whereas the lifespan and the
    // gravity stay the effect's own if the entry gives none.
    EXPECT_EQ(plain->settings().sourcePositionVariance.x, 0) << "no width: no spread, whatever the effect's";
    EXPECT_EQ(plain->settings().lifespan, own.lifespan);
    EXPECT_EQ(plain->settings().gravity.x, own.gravity.x);

    // 12.8 reaches the entry as 12, as the layout reader cuts it.
    XMLParticle entry("fire", 0, 0, static_cast<int>(12.8), 65280, 6, 4, false, 4);
    auto system = entry.getParticleSystem();
    const plat::ParticleSettings& s = system->settings();
    EXPECT_EQ(s.sourcePositionVariance.x, 12);
    EXPECT_EQ(s.gravity.x, 6);
    EXPECT_EQ(s.lifespan, 4);
    EXPECT_EQ(s.startSize, own.startSize * 4);
    EXPECT_EQ(s.finishSize, own.finishSize * 4);
    system->start();
    // Two seconds of steps leave particles of different ages alive, so the colour is checked along
    // their lives and not just at birth.
    for (int i = 0; i < 60; ++i) system->advanceTime(1.0 / 30);
    ASSERT_GT(system->numParticles(), 0);
    for (int i = 0; i < system->numParticles(); ++i) {
        const auto& c = system->particle(i).color;
        EXPECT_NEAR(c.r, 0, 1e-9);
        EXPECT_NEAR(c.g, 1, 1e-9);
        EXPECT_NEAR(c.b, 0, 1e-9);
        EXPECT_NEAR(c.a, 1, 1e-9) << "full alpha from birth to death";
    }
    EXPECT_EQ(Kparticle::Fire.settings()->lifespan, own.lifespan) << "the row's settings stay as parsed";
}

// A plain TEST instead of the fixture, so that running it alone does not load the rows first.
TEST(KparticleLoad, AMissingFolderNamesEveryRowThatFailed) {
    // Rows already loaded stay loaded; on a fresh run nothing would be.
    auto result = Kparticle::loadAll(std::filesystem::path(GAME_APP_DIR) / "no-such-folder");
    if (Kparticle::Smoke.fLoaded()) GTEST_SKIP() << "rows were loaded by an earlier test of this process";
    ASSERT_FALSE(result);
    for (const char* name : kNames) EXPECT_NE(result.error().find(std::string(name) + ".pex"), std::string::npos) << name;
    EXPECT_EQ(Kparticle::Smoke.getParticleSystem(), nullptr);
}

// The generator's armature files, at every scale, build figures that play "anim".
TEST(GeneratedArmatures, EveryGeneratedArmatureLoadsAndPlays) {
    namespace fs = std::filesystem;
    int cFound = 0;
    for (const auto& entry : fs::recursive_directory_iterator(GAME_SERVED_DIR)) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = "_skeleton.xml";
        // The length is compared first because the unsigned subtraction would wrap for a name
        // shorter than the suffix. For "float_skeleton.xml", 18 characters less 13 leave the stem
        // "float", which leads to "float_texture.xml".
        if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string stem = file.substr(0, file.size() - suffix.size());
        const fs::path atlas = entry.path().parent_path() / (stem + "_texture.xml");
        auto figure = plat::Armature::load(entry.path().string(), atlas.string());
        ASSERT_TRUE(figure) << entry.path() << ": " << figure.error();
        ASSERT_TRUE((*figure)->play("anim", 6)) << entry.path();
        (*figure)->advanceTime(1.5);
        EXPECT_GT((*figure)->localBounds().width, 0) << entry.path();
        ++cFound;
    }
    // float and wake for six ships and the farm's sails, at five scales.
    EXPECT_EQ(cFound, (6 * 2 + 1) * 5);
}

}  // namespace
