/*
 * Checks how particle settings are read from XML and how systems built from them emit, age, move,
 * share a pool and draw. Most tests build settings with parsed(), construct a system on a pool
 * with a fixed seed, start it and move virtual time forward with run(), so results depend on
 * neither the clock nor the machine. Expected counts follow from the emission rate, maxParticles
 * divided by lifespan, and many sampling times fall between two births so that rounding cannot
 * change them. The last test runs a headless engine and reads back pixels.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/RandomSource.h"
#include "platform/display/TextureSource.h"
#include "platform/particles/ParticleSystem.h"
#include "support/TempDir.h"

namespace {

using plat::EmitterType;
using plat::ParticlePool;
using plat::ParticleSettings;
using plat::ParticleSystem;

// Adds the root element that parse() insists on, so the tests can write the inner elements alone.
std::string config(const std::string& body) {
    return "<particleEmitterConfig>" + body + "</particleEmitterConfig>";
}

// Parses without a texture, so no picture has to exist on disk. A refused configuration is
// recorded as a failure and replaced by default settings, which lets the calling test go on
// without reading an empty result.
ParticleSettings parsed(const std::string& body) {
    auto settings = ParticleSettings::parse(config(body), nullptr);
    EXPECT_TRUE(settings) << settings.error();
    return settings ? *settings : ParticleSettings{};
}

std::shared_ptr<plat::Texture> whiteTexture(int size) {
    auto source = plat::TextureSource::blank(size, size);
    // Opaque white leaves the particle's own colour unchanged when the two are multiplied, so the
    // pixel test can predict what is drawn.
    SDL_FillRect(source->surface(), nullptr, 0xFFFFFFFF);
    return plat::Texture::fromSource(source);
}

// Advances in equal steps and shortens the last one to land on the requested time: 1.001 s in
// steps of 0.25 gives four full steps and one of 0.001. The slack of 1e-9 keeps rounding in t from
// adding a tiny extra step at the end.
void run(ParticleSystem& system, double seconds, double step = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += step) system.advanceTime(std::min(step, seconds - t));
}

TEST(ParticleSettings, ReadsEveryElementOfADesignerFile) {
    // Nearly every element gets a value of its own, so a value stored in the wrong field is likely
    // to be noticed.
    ParticleSettings s = parsed(R"(
        <texture name="spark.png"/>
        <sourcePosition x="10" y="20"/><sourcePositionVariance x="3" y="4"/>
        <speed value="50"/><speedVariance value="5"/>
        <particleLifeSpan value="2.5"/><particleLifespanVariance value="0.5"/>
        <angle value="270"/><angleVariance value="15"/>
        <gravity x="1" y="-9"/>
        <radialAcceleration value="7"/><radialAccelVariance value="1"/>
        <tangentialAcceleration value="-3"/><tangentialAccelVariance value="2"/>
        <startColor red="1" green="0.5" blue="0.25" alpha="0.75"/>
        <startColorVariance red="0.1" green="0" blue="0" alpha="0"/>
        <finishColor red="0" green="0" blue="1" alpha="0"/>
        <finishColorVariance red="0" green="0.2" blue="0" alpha="0"/>
        <maxParticles value="40"/>
        <startParticleSize value="16"/><startParticleSizeVariance value="2"/>
        <FinishParticleSize value="32"/><finishParticleSizeVariance value="4"/>
        <duration value="3"/><emitterType value="1"/>
        <maxRadius value="100"/><maxRadiusVariance value="10"/>
        <minRadius value="5"/><minRadiusVariance value="1"/>
        <rotatePerSecond value="90"/><rotatePerSecondVariance value="9"/>
        <rotationStart value="10"/><rotationStartVariance value="1"/>
        <rotationEnd value="20"/><rotationEndVariance value="2"/>
        <blendFuncSource value="770"/><blendFuncDestination value="1"/>)");
    EXPECT_EQ(s.textureName, "spark.png");
    EXPECT_EQ(s.emitterType, EmitterType::Radial);
    EXPECT_EQ(s.sourcePosition.x, 10);
    EXPECT_EQ(s.sourcePositionVariance.y, 4);
    EXPECT_EQ(s.speed, 50);
    EXPECT_EQ(s.lifespan, 2.5);
    EXPECT_EQ(s.lifespanVariance, 0.5);
    EXPECT_EQ(s.angle, 270);
    EXPECT_EQ(s.gravity.y, -9);
    EXPECT_EQ(s.radialAccelerationVariance, 1);
    EXPECT_EQ(s.tangentialAcceleration, -3);
    EXPECT_EQ(s.startColor.g, 0.5);
    EXPECT_EQ(s.startColor.a, 0.75);
    EXPECT_EQ(s.finishColorVariance.g, 0.2);
    EXPECT_EQ(s.maxParticles, 40);
    EXPECT_EQ(s.finishSize, 32) << "element names are read without regard to case";
    EXPECT_EQ(s.duration, 3);
    EXPECT_EQ(s.maxRadius, 100);
    EXPECT_EQ(s.minRadiusVariance, 1);
    EXPECT_EQ(s.rotatePerSecond, 90);
    EXPECT_EQ(s.rotationEndVariance, 2);
    // 770 and 1 are the OpenGL factors for source alpha and one: the particle's light is added and
    // the background kept in full.
    EXPECT_TRUE(s.isAdditive());
    // 40 particles over a mean life of 2.5 s make 16 a second; the variance of 0.5 does not enter.
    EXPECT_DOUBLE_EQ(s.emissionRate(), 16);
}

TEST(ParticleSettings, MalformedConfigurationsAreRefusedWithAReason) {
    // Valid by itself, as the check after the loop confirms, so a case that appends one element to
    // it can only be refused for that element.
    const std::string minimal = R"(<maxParticles value="10"/><particleLifeSpan value="1"/>)";
    // The mentions field is the part of the error that leads a designer to the mistake, mostly the
    // element's name. The name must appear in its usual spelling even where the file wrote
    // FinishParticleSizeVariance.
    struct Case {
        std::string xml;
        std::string mentions;
    } cases[] = {
        {"", "not XML"},
        {"<particleEmitterConfig><speed value='1'>", "not XML"},
        {"<emitter>" + minimal + "</emitter>", "<particleEmitterConfig>"},
        {config(R"(<particleLifeSpan value="1"/>)"), "maxParticles"},
        {config(R"(<maxParticles value="0"/><particleLifeSpan value="1"/>)"), "maxParticles"},
        {config(R"(<maxParticles value="10"/>)"), "particleLifeSpan"},
        {config(R"(<maxParticles value="10"/><particleLifeSpan value="0"/>)"), "particleLifeSpan"},
        {config(minimal + R"(<speed value="fast"/>)"), "speed"},
        {config(minimal + R"(<gravity x="0" y="1e999"/>)"), "gravity"},
        {config(minimal + R"(<angle/>)"), "angle"},
        {config(minimal + R"(<emitterType value="2"/>)"), "emitterType"},
        // Values that would hang the emitter or flood the renderer.
        {config(R"(<maxParticles value="1000001"/><particleLifeSpan value="1"/>)"), "maxParticles"},
        {config(R"(<maxParticles value="10"/><particleLifeSpan value="1e-9"/>)"), "particleLifeSpan must be at least"},
        {config(R"(<maxParticles value="10"/><particleLifeSpan value="-2"/>)"), "particleLifeSpan"},
        {config(minimal + R"(<startParticleSize value="1e6"/>)"), "startParticleSize must be between 0 and 2048"},
        {config(minimal + R"(<startParticleSizeVariance value="5000"/>)"), "startParticleSizeVariance"},
        {config(minimal + R"(<finishParticleSize value="-3"/>)"), "finishParticleSize"},
        {config(minimal + R"(<FinishParticleSizeVariance value="1e6"/>)"), "finishParticleSizeVariance"},
    };
    for (const auto& c : cases) {
        auto result = ParticleSettings::parse(c.xml, nullptr);
        // Stops the test here, because the next check reads error(), which a successful result
        // does not have.
        ASSERT_FALSE(result) << c.xml;
        EXPECT_NE(result.error().find(c.mentions), std::string::npos) << c.xml << " -> " << result.error();
    }
    EXPECT_TRUE(ParticleSettings::parse(config(minimal), nullptr));
    // These sit right at the limits the cases above cross: 1000000 particles pass where 1000001
    // did not, and sizes of 2048 and 0 are both accepted.
    EXPECT_TRUE(ParticleSettings::parse(config(R"(<maxParticles value="1000000"/><particleLifeSpan value="0.001"/>
                                                  <startParticleSize value="2048"/><finishParticleSize value="0"/>)"),
                                        nullptr))
        << "the ends of the ranges are allowed";
}

// A blend factor is taken only when it names one; any other number, however far out, keeps the
// default instead of being cast.
TEST(ParticleSettings, BlendFactorsThatNameNoneKeepTheDefault) {
    const std::string minimal = R"(<maxParticles value="10"/><particleLifeSpan value="1"/>)";
    // The defaults are 770 for the source and 771 for the destination. Writing the same number to
    // both tells a factor that was taken from one that was ignored: a written 770 gives 770 and
    // 770, a refused number gives 770 and 771.
    struct Case {
        const char* written;
        int source;
        int destination;
    } cases[] = {
        {"770", 770, 770},   {"1", 1, 1},        {"0", 0, 0},          {"776", 776, 776},   {"32769", 32769, 32769},
        {"1e300", 770, 771}, {"-1e300", 770, 771}, {"2147483648", 770, 771}, {"-1", 770, 771}, {"770.5", 770, 771},
        {"2", 770, 771},     {"767", 770, 771},  {"777", 770, 771},    {"32768", 770, 771},
    };
    for (const auto& c : cases) {
        // Names the written number in any failure, including one raised inside parsed().
        SCOPED_TRACE(c.written);
        const ParticleSettings s = parsed(minimal + "<blendFuncSource value=\"" + c.written +
                                          "\"/><blendFuncDestination value=\"" + c.written + "\"/>");
        EXPECT_EQ(s.blendFuncSource, c.source);
        EXPECT_EQ(s.blendFuncDestination, c.destination);
    }
}

TEST(ParticleSettings, LoadFindsTheTextureBesideTheFileAndReportsWhatIsMissing) {
    const testsupport::TempDir dir;
    const std::filesystem::path& folder = dir.path();
    auto write = [&](const std::string& name, const std::string& text) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned and loaded.
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    };
    // The picture is 8 pixels wide so that the width check below can tell that this very file was
    // loaded.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(png, (folder / "dot.png").string().c_str());
    SDL_FreeSurface(png);
    const std::string body = R"(<maxParticles value="5"/><particleLifeSpan value="1"/>)";

    auto good = ParticleSettings::load(write("good.pex", config(R"(<texture name="dot.png"/>)" + body)));
    ASSERT_TRUE(good) << good.error();
    ASSERT_TRUE(good->texture);
    EXPECT_EQ(good->texture->width(), 8);

    auto missingPng = ParticleSettings::load(write("lost.pex", config(R"(<texture name="gone.png"/>)" + body)));
    // Must stop the test on success, since error() is read next. That message has to name the
    // picture and not just the configuration.
    ASSERT_FALSE(missingPng);
    EXPECT_NE(missingPng.error().find("gone.png"), std::string::npos) << missingPng.error();
    // A file that names no texture is refused by load(), although parse() accepts the same body
    // when given no texture.
    EXPECT_FALSE(ParticleSettings::load(write("bare.pex", config(body))));
    EXPECT_FALSE(ParticleSettings::load((folder / "nothing.pex").string()));
    write("garbage.png", "not a picture");
    EXPECT_FALSE(ParticleSettings::load(write("bad.pex", config(R"(<texture name="garbage.png"/>)" + body))));
}

// Emission follows maxParticles / lifespan: with no variance, the count at a moment is exactly
// the particles born within the last lifespan (and the emission window).
TEST(ParticleSystem, CountAndLifeFollowTheConfigurationOverVirtualTime) {
    // With 100 particles and a life of 2 s, one is born every 0.02 s. At 0.51 the births from 0 to
    // 0.50 make 26; at 3.01 those from 1.02 to 3.00 make 100. With 30 and 3 s the gap is 0.1 s,
    // and an emission window of 2 s ends with the birth at 1.9, as the window's end is excluded.
    struct Case {
        const char* what;
        const char* extra;
        int maxParticles;
        double lifespan;
        double duration;  // 0: endless
        double at;
        int expected;
    } cases[] = {
        {"gravity, rising", "", 100, 2, 0, 0.51, 26},           // born at 0, 0.02, ... 0.50
        {"gravity, full", "", 100, 2, 0, 3.01, 100},
        {"gravity, long run stays full", "", 100, 2, 0, 20.01, 100},
        {"radial, rising", R"(<emitterType value="1"/><maxRadius value="50"/>)", 30, 3, 0, 1.05, 11},
        {"radial, full", R"(<emitterType value="1"/><maxRadius value="50"/>)", 30, 3, 0, 7.05, 30},
        {"gravity, one second burst", "", 100, 2, 1, 1.51, 50},  // born 0 .. 0.98
        {"gravity, burst gone", "", 100, 2, 1, 3.01, 0},
        {"radial, burst fading", R"(<emitterType value="1"/>)", 30, 3, 2, 4.05, 9},  // born 1.1 .. 1.9
    };
    for (const auto& c : cases) {
        auto settings = parsed(std::string(c.extra) + "<maxParticles value=\"" + std::to_string(c.maxParticles) +
                               "\"/><particleLifeSpan value=\"" + std::to_string(c.lifespan) + "\"/><speed value=\"10\"/>");
        auto pool = std::make_shared<ParticlePool>();
        ParticleSystem system(settings, pool, 1);
        // Zero stands for endless only in this table. Passing it to start() would mean no emission
        // at all, so the endless cases call start() without an argument.
        if (c.duration > 0) system.start(c.duration);
        else system.start();
        run(system, c.at, 0.01);
        EXPECT_EQ(system.numParticles(), c.expected) << c.what;
        // The system is the pool's only user, so both counts must agree; a dead particle that was
        // not handed back would show here.
        EXPECT_EQ(pool->inUse(), c.expected) << c.what;
        // Playing means emitting, not having live particles: the fading burst has stopped playing
        // at 4.05 with 9 still alive.
        EXPECT_EQ(system.isPlaying(), c.duration == 0 || c.at < c.duration) << c.what;
        for (int i = 0; i < system.numParticles(); ++i) EXPECT_LT(system.particle(i).age, c.lifespan) << c.what;
    }
}

// Settings adjusted by code are not checked as files are: a frame still emits at most what there
// is room for, keeping the youngest of what fell due, whatever the rate.
TEST(ParticleSystem, AnyRateEmitsTheYoungestThatFitInOneFrame) {
    for (double lifespan : {0.001, 1e-9, 1e-12}) {
        auto settings = parsed(R"(<maxParticles value="5"/><particleLifeSpan value="1"/>)");
        // Set after parsing because a file with the two shorter lives would be refused. At 1e-12 s
        // the rate is 5e12 a second, so creating each due particle in turn would never finish the
        // frame.
        settings.lifespan = lifespan;  // 5 / lifespan particles a second
        auto pool = std::make_shared<ParticlePool>();
        ParticleSystem system(settings, pool, 1);
        system.start();
        system.advanceTime(1.0);
        ASSERT_EQ(system.numParticles(), 5) << lifespan;
        for (int i = 0; i < system.numParticles(); ++i)
            EXPECT_LT(system.particle(i).age, lifespan) << "each was born within its life of the frame's end";
        // A whole second is far longer than any of these lives, so the first five are dead by now
        // and the five counted are new ones.
        system.advanceTime(1.0);
        EXPECT_EQ(system.numParticles(), 5) << "the next frame replaces them";
    }
}

TEST(ParticleSystem, FrameRateDoesNotChangeWhatIsEmitted) {
    auto settings = parsed(R"(<maxParticles value="60"/><particleLifeSpan value="1.5"/><speed value="40"/>
                              <gravity x="0" y="30"/>)");
    ParticleSystem fine(settings, std::make_shared<ParticlePool>(), 5);
    ParticleSystem coarse(settings, std::make_shared<ParticlePool>(), 5);
    fine.start();
    coarse.start();
    // At 40 particles a second, births fall due at 0, 0.025 and so on up to 1.0, which makes 41.
    // The extra millisecond puts the sample after the last of them, so rounding in the summed
    // steps cannot lose it in one system and keep it in the other.
    run(fine, 1.0 + 1e-3, 1.0 / 120);
    run(coarse, 1.0 + 1e-3, 0.25);
    EXPECT_EQ(fine.numParticles(), coarse.numParticles());
    // Ages do not depend on the steps: each particle is aged from the moment it fell due.
    for (int i = 0; i < fine.numParticles(); ++i) EXPECT_NEAR(fine.particle(i).age, coarse.particle(i).age, 1e-9);
}

TEST(ParticleSystem, SameSeedSameParticlesAndVariancesStayInRange) {
    // With speed 0 the particles stay where they were born, so their positions show the source
    // variance alone: x within 20 and y within 5 of the origin. Likewise the life must lie between
    // 1.5 and 2.5.
    auto settings = parsed(R"(<maxParticles value="50"/><particleLifeSpan value="2"/><particleLifespanVariance value="0.5"/>
                              <sourcePositionVariance x="20" y="5"/><speed value="0"/>
                              <startParticleSize value="10"/><startParticleSizeVariance value="4"/>)");
    ParticleSystem a(settings, std::make_shared<ParticlePool>(), 42);
    ParticleSystem b(settings, std::make_shared<ParticlePool>(), 42);
    ParticleSystem other(settings, std::make_shared<ParticlePool>(), 43);
    for (ParticleSystem* s : {&a, &b, &other}) {
        s->start();
        run(*s, 0.5, 0.1);
    }
    // Has to hold before the loop, which uses the same index for both systems.
    ASSERT_EQ(a.numParticles(), b.numParticles());
    bool differs = false;
    for (int i = 0; i < a.numParticles(); ++i) {
        EXPECT_EQ(a.particle(i).x, b.particle(i).x);
        EXPECT_EQ(a.particle(i).life, b.particle(i).life);
        EXPECT_LE(std::abs(a.particle(i).x), 20);
        EXPECT_LE(std::abs(a.particle(i).y), 5);
        EXPECT_GE(a.particle(i).life, 1.5);
        EXPECT_LE(a.particle(i).life, 2.5);
        // The index is valid for the third system too: emission follows the mean life, and after
        // 0.5 s no particle has reached the shortest life of 1.5, so the count does not depend on
        // the seed. One differing x is enough.
        differs |= a.particle(i).x != other.particle(i).x;
    }
    EXPECT_TRUE(differs);
}

// A system made without a seed takes one from the CosmeticRandom, so seeding it replays the system.
TEST(ParticleSystem, UnseededSystemsReplayWhenTheCosmeticRandomIsSeededAgain) {
    auto settings = parsed(R"(<maxParticles value="20"/><particleLifeSpan value="2"/><sourcePositionVariance x="20" y="5"/>)");
    // Builds a new system on each call, since the seed is drawn when a system is constructed;
    // restarting an old one would not show a fresh draw.
    auto positions = [&] {
        ParticleSystem system(settings);
        system.start();
        run(system, 0.5, 0.1);
        std::vector<std::pair<double, double>> seen;
        for (int i = 0; i < system.numParticles(); ++i) seen.emplace_back(system.particle(i).x, system.particle(i).y);
        return seen;
    };
    // The first system takes the first draw after seeding and the second takes the next. Seeding
    // with 7 again rewinds the sequence, so the third system must repeat the first.
    plat::CosmeticRandom::seed(7);
    const auto first = positions();
    const auto next = positions();
    plat::CosmeticRandom::seed(7);
    const auto replayed = positions();
    // Without this check two empty lists would compare as equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(replayed, first);
    EXPECT_NE(next, first) << "each system draws a seed of its own";
}

TEST(ParticleSystem, ColourAndSizeChangeOverLifeAndGravityPulls) {
    auto settings = parsed(R"(<maxParticles value="1"/><particleLifeSpan value="2"/>
                              <startColor red="1" green="0" blue="0" alpha="1"/>
                              <finishColor red="0" green="0" blue="1" alpha="0"/>
                              <startParticleSize value="10"/><finishParticleSize value="30"/>
                              <gravity x="0" y="-10"/>)");
    ParticleSystem system(settings, std::make_shared<ParticlePool>(), 1);
    system.start();
    // One particle with a life of 2 s is exactly halfway after 1 s: the colours stand midway, and
    // the size is 10 + (30 - 10) / 2 = 20. The next birth is due only at 2 s, so index 0 is the
    // first particle.
    run(system, 1.0, 0.01);
    ASSERT_EQ(system.numParticles(), 1);
    const auto& p = system.particle(0);
    EXPECT_NEAR(p.color.r, 0.5, 1e-6);
    EXPECT_NEAR(p.color.b, 0.5, 1e-6);
    EXPECT_NEAR(p.color.a, 0.5, 1e-6);
    EXPECT_NEAR(p.size, 20, 1e-6);
    // Half of 10 times one second squared is 5 units, upwards because y grows downwards. The wide
    // tolerance allows for motion summed up over 100 steps.
    EXPECT_NEAR(p.y, -0.5 * 10 * 1.0, 0.1) << "negative gravity lifts";
    EXPECT_NEAR(p.x, 0, 1e-9);
}

TEST(ParticleSystem, RadialParticlesCircleTheEmitterAndShrinkTowardsTheMinimumRadius) {
    // The radius shrinks by (100 - 20) / 4 = 20 units a second, so after one second it is 80, and
    // a particle straight below the emitter has y = 60 + 80 = 140.
    auto settings = parsed(R"(<emitterType value="1"/><maxParticles value="1"/><particleLifeSpan value="4"/>
                              <angle value="0"/><maxRadius value="100"/><minRadius value="20"/>
                              <rotatePerSecond value="90"/><sourcePosition x="50" y="60"/>)");
    ParticleSystem system(settings, std::make_shared<ParticlePool>(), 1);
    system.start();
    run(system, 1.0, 0.05);
    ASSERT_EQ(system.numParticles(), 1);
    const auto& p = system.particle(0);
    EXPECT_NEAR(std::hypot(p.x - 50, p.y - 60), 80, 1e-6);  // 100 -> 20 over 4 s
    EXPECT_NEAR(p.x, 50, 1e-6);                             // a quarter turn clockwise: straight below
    EXPECT_NEAR(p.y, 140, 1e-6);
}

TEST(ParticlePool, CapsTheTotalOfAllSystemsAndTakesBackWhatTheyRelease) {
    auto settings = parsed(R"(<maxParticles value="100"/><particleLifeSpan value="1"/>)");
    // The limit of 150 is less than the 200 that both systems want together, so the order of the
    // runs decides who goes short: the first fills up to 100 and leaves 50 for the second.
    auto pool = std::make_shared<ParticlePool>(150);
    ParticleSystem first(settings, pool, 1), second(settings, pool, 2);
    first.start();
    second.start();
    // Births are 0.01 s apart, and 2.005 lies midway between two of them. It is also past one full
    // life, so a system that finds room has reached its maximum.
    run(first, 2.005, 0.01);
    run(second, 2.005, 0.01);
    EXPECT_EQ(first.numParticles(), 100);
    EXPECT_EQ(second.numParticles(), 50) << "the pool ran out";
    EXPECT_EQ(pool->available(), 0);

    // Stopping with true drops the live particles at once, and their 100 slots return to the pool
    // without another time step.
    first.stop(true);
    EXPECT_EQ(pool->inUse(), 50);
    // One more second is a full life at 100 births a second, time enough to fill the slots that
    // were just freed.
    run(second, 1.0, 0.01);
    EXPECT_EQ(second.numParticles(), 100) << "freed slots serve the other system";

    pool->grow(300);
    pool->grow(10);  // never shrinks under live particles
    EXPECT_EQ(pool->capacity(), 300);
    EXPECT_EQ(pool->inUse(), 100);
    {
        // Emits for half a second, about 50 particles, and leaves the scope while they are alive,
        // so the pool gets them back through the destructor and not through ageing.
        ParticleSystem temporary(settings, pool, 3);
        temporary.start();
        run(temporary, 0.5, 0.01);
        EXPECT_GT(pool->inUse(), 100);
    }
    EXPECT_EQ(pool->inUse(), 100) << "a destroyed system gives its particles back";
}

TEST(ParticleSystem, StoppedThenRestartedBehavesLikeNew) {
    auto settings = parsed(R"(<maxParticles value="20"/><particleLifeSpan value="1"/>)");
    auto pool = std::make_shared<ParticlePool>();
    ParticleSystem system(settings, pool, 9);
    system.start();
    run(system, 2.005, 0.01);
    EXPECT_EQ(system.numParticles(), 20);
    system.stop();
    EXPECT_FALSE(system.isPlaying());
    // Births were 0.05 s apart, the last at 2.00. At 2.505 those born from 1.55 to 2.00 are still
    // younger than 1 s, which leaves 10.
    run(system, 0.5, 0.01);
    EXPECT_EQ(system.numParticles(), 10) << "stopping lets live particles finish";
    run(system, 1.0, 0.01);
    EXPECT_EQ(system.numParticles(), 0);
    system.start();
    EXPECT_TRUE(system.isPlaying());
    // Counted from the restart, births at 0, 0.05 and so on up to 0.50 make 11. A system that
    // carried on its old timing would not be sure to give one at 0.
    run(system, 0.505, 0.01);
    EXPECT_EQ(system.numParticles(), 11) << "the first particle leaves at once, as on the first start";
    system.stop(true);
    EXPECT_EQ(system.numParticles(), 0);
    EXPECT_EQ(pool->inUse(), 0);
    system.start(0);
    EXPECT_FALSE(system.isPlaying()) << "no time, no emission";
}

TEST(ParticleSystem, DrawsTexturedQuadsWhereItsParticlesAreWithAdditiveLightWhenAsked) {
    auto engine = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = 200, .pixelHeight = 100});
    ASSERT_TRUE(engine) << engine.error();
    auto& stage = (*engine)->stage();
    stage.setStageSize(200, 100);
    // Gives the background a red of 32, low enough that adding the particle's 128 stays well below
    // 255 and is not clipped.
    stage.setColor(0x202020);
    // One particle that does not change: start and finish agree in colour and size, and its life
    // of 100 s outlasts the test. The two systems differ only in the destination factor and their
    // place.
    auto still = [](const char* blend) {
        return std::string(R"(<maxParticles value="1"/><particleLifeSpan value="100"/><startParticleSize value="20"/>
                             <finishParticleSize value="20"/><startColor red="0.5" green="0" blue="0" alpha="1"/>
                             <finishColor red="0.5" green="0" blue="0" alpha="1"/><blendFuncDestination value=")") +
               blend + "\"/>";
    };
    auto normalSettings = parsed(still("771"));
    auto additiveSettings = parsed(still("1"));
    normalSettings.texture = additiveSettings.texture = whiteTexture(8);
    auto normal = std::make_shared<ParticleSystem>(normalSettings, std::make_shared<ParticlePool>(), 1);
    auto additive = std::make_shared<ParticleSystem>(additiveSettings, std::make_shared<ParticlePool>(), 1);
    normal->setPosition(50, 50);
    additive->setPosition(150, 50);
    // A system needs both homes: on the stage it is drawn, and through the juggler its time
    // advances. Without the juggler no particle would be born.
    stage.addChild(normal);
    stage.addChild(additive);
    (*engine)->juggler().add(normal);
    (*engine)->juggler().add(additive);
    normal->start();
    additive->start();
    (*engine)->step(0.1);
    (*engine)->render();

    // The red channel sits in bits 16 to 23 of the pixel value.
    auto red = [&](int x, int y) { return static_cast<int>(((*engine)->pixelAt(x, y) >> 16) & 0xFF); };
    // Half of 255 is about 128. Normal blending with full alpha hides the background, while the
    // additive system keeps its 32 as well and reaches 160.
    EXPECT_NEAR(red(50, 50), 128, 4) << "covers the background";
    EXPECT_NEAR(red(150, 50), 128 + 32, 4) << "adds to the background";
    EXPECT_NEAR(red(50, 75), 32, 2) << "nothing outside the particle";
    // The square is centred on the system's position and reaches 10 units each way, from 40 to 60.
    // So 58 lies inside it, and 75 in the check above lies outside.
    EXPECT_NEAR(red(58, 50), 128, 4) << "inside the 20-unit square";

    // The local shared pointer keeps the object alive after disposal, so its address can still be
    // used to ask the juggler about it.
    normal->dispose();
    (*engine)->step(0.1);
    EXPECT_FALSE((*engine)->juggler().contains(normal.get())) << "a disposed system leaves its juggler";

    // A particle a million units wide, as code may set it, covers the whole picture.
    additive->settings().startSize = additive->settings().finishSize = 1e6;
    // The live particle was born with the old size and, at one birth every 100 s, would not be
    // replaced during this test. Dropping it and starting again brings out a new one that takes
    // the new size.
    additive->stop(true);
    additive->start();
    (*engine)->step(0.1);
    (*engine)->render();
    // The four corners and the centre together show that the quad is neither dropped nor cut short
    // at such a size. The colours are still those of the additive system, 128 on top of 32.
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {100, 50}, {0, 99}, {199, 99}})
        EXPECT_NEAR(red(x, y), 128 + 32, 4) << x << ", " << y;
}

}  // namespace
