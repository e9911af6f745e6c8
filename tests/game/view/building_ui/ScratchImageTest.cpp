/*
 * Drives a scratch-off picture with made-up touches and reads the result back from its pixels, its
 * dust specks and its two events. Scratchable puts a picture on the stage and turns strokes in the
 * picture's own units into touch events, while the tests advance the clock themselves. Picture
 * sizes are built from the default radius, so the expected shares and distances follow from it.
 * Erasing more than a set share completes the picture and starts a sweep that clears the rest over
 * time. The last test draws the same strokes in two renderers and compares the screens.
 */
#include "view/building_ui/ScratchImage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <filesystem>
#include <numbers>
#include <utility>
#include <ostream>
#include <string>
#include <vector>

#include "assets/AssetHost.h"
#include "helpers/PlatHelper.h"
#include "platform/app/Engine.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "view/support/StageWorld.h"
#include "support/TempDir.h"
#include "view/building_ui/DustParticle.h"

namespace {

// The pitch counts bytes and may be larger than the row's pixels, so the row is found in bytes
// before the cast to 32-bit pixels. Alpha sits in the top byte. Nothing checks x and y; callers
// must stay inside the surface.
std::uint32_t pixelOf(const SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                  y * surface->pitch)[x];
}

// Every pixel's colour tells where it is, and its alpha falls from left to right, so a speck of
// dust shows which pixel it was taken from.
std::shared_ptr<plat::TextureSource> makeGradient(int width, int height) {
    auto source = plat::TextureSource::blank(width, height);
    SDL_Surface* surface = source->surface();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Runs from 255 in the first column down to 56 at the lowest, as x stays below width:
            // at x = width / 2 it is 155. No pixel starts out transparent.
            const std::uint32_t alpha = 255 - static_cast<std::uint32_t>(200 * x / width);
            // Red carries the column and green the row, both modulo 256, so column 300 is stored
            // as 44. Neighbouring pixels therefore differ, and a speck coloured from the pixel
            // next door is noticed.
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch)[x] =
                (alpha << 24) | (static_cast<std::uint32_t>(x % 256) << 16) | (static_cast<std::uint32_t>(y % 256) << 8) | 0x40;
        }
    return source;
}

// Opaque grey, but transparent from column xClear on.
std::shared_ptr<plat::TextureSource> makeCard(int width, int height, int xClear) {
    // The columns from xClear on keep the blank source's transparency. With xClear equal to the
    // width the whole card is opaque.
    auto source = plat::TextureSource::blank(width, height);
    SDL_Rect opaque{0, 0, xClear, height};
    SDL_FillRect(source->surface(), &opaque, 0xFFD3D3D3);
    return source;
}

// Counts pixels with any alpha at all, so a faint remnant weighs as much as an opaque pixel, and 0
// means that everything is erased.
int cAlphaLeft(const plat::TextureSource& source) {
    int c = 0;
    for (int y = 0; y < source.pixelHeight(); ++y)
        for (int x = 0; x < source.pixelWidth(); ++x)
            if (pixelOf(source.surface(), x, y) >> 24) ++c;
    return c;
}

// A picture in a container on the stage, at an offset, so touches arrive in stage units.
struct Scratchable {
    // Most tests pass a picture that is destroyed as soon as this constructor returns, so the
    // layer must not go on referring to the bitmap.
    Scratchable(plat::Stage& stage, const plat::TextureSource& bitmap, AttrbScratchImage settings = AttrbScratchImage())
        : container(std::make_shared<plat::Sprite>()), layer(std::make_shared<ScratchImage>(bitmap, settings)) {
        container->setPosition(offset.x, offset.y);
        container->addChild(layer);
        stage.addChild(container);
        // Both listeners capture this, so a Scratchable has to stay at its address: copying or
        // moving one would leave them counting in the old object.
        layer->addEventListener(ScratchImage::kSelect, [this](plat::Event&) { ++cSelect; });
        layer->addEventListener(ScratchImage::kComplete, [this](plat::Event&) { ++cComplete; });
    }
    ~Scratchable() { container->removeFromParent(true); }

    // A finger down at `from`, moved to `to` and lifted, in the picture's own units.
    void stroke(plat::Point from, plat::Point to) {
        const plat::Point a{from.x + offset.x, from.y + offset.y}, b{to.x + offset.x, to.y + offset.y};
        // The single move carries the start as its previous point, so it spans the whole line at
        // once. The lift repeats the end point and adds no further line. With equal ends the
        // stroke is a plain tap.
        touch(plat::TouchPhase::Began, a, a);
        touch(plat::TouchPhase::Moved, b, a);
        touch(plat::TouchPhase::Ended, b, b);
    }
    // Takes stage units and sends the event straight to the layer's first child, without a hit
    // test. That is how a test can deliver points outside the picture.
    void touch(plat::TouchPhase phase, plat::Point global, plat::Point previous) {
        plat::TouchEvent event(plat::Touch{.id = 1, .phase = phase, .global = global, .previousGlobal = previous,
                                           .target = layer->getChildAt(0).get()});
        layer->getChildAt(0)->dispatchEvent(event);
    }
    // Returns shared pointers, so a test can still look at a speck after it has left the layer.
    std::vector<std::shared_ptr<DustParticle>> dust() const {
        std::vector<std::shared_ptr<DustParticle>> rg;
        for (int i = 0; i < layer->numChildren(); ++i)
            if (auto speck = std::dynamic_pointer_cast<DustParticle>(layer->getChildAt(i))) rg.push_back(speck);
        return rg;
    }
    // The specks thrown by moving fingers; a finger that lands or lifts throws still ones.
    std::vector<std::shared_ptr<DustParticle>> dustMoving() const {
        std::vector<std::shared_ptr<DustParticle>> rg;
        for (auto& speck : dust())
            if (speck->vx() != 0 || speck->vy() != 0) rg.push_back(speck);
        return rg;
    }

    // Different in x and y, so that swapped axes or a forgotten conversion from stage units would
    // show.
    static constexpr plat::Point offset{30, 50};
    std::shared_ptr<plat::Sprite> container;
    std::shared_ptr<ScratchImage> layer;
    int cSelect = 0;
    int cComplete = 0;
};

// A phone's finger erases along its path; the desktop's click is tried where it says so.
class ScratchImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the random choices behind the dust, so each run throws the same specks.
        plat::CosmeticRandom::seed(4711);
        AssetHost::setJuggler(&world.engine->juggler());
        PlatHelper::setMobile(true);
    }
    void TearDown() override {
        PlatHelper::setMobile(false);
        // The juggler belongs to the engine in world, which is destroyed after TearDown, so the
        // static pointer has to be dropped first.
        AssetHost::setJuggler(nullptr);
    }

    StageWorld world;
};

// The grid of samples of a picture ten radii wide and one high is the ten points (k r, 0).
struct CoverageCase {
    const char* name;
    // The clear part needs no stroke but counts towards the share like an erased one.
    int cColumnsClear;       // columns of samples the picture itself leaves transparent, from the right
    double xStrokeEnd;       // in radii: a stroke along the top edge from half a radius; 0 for none
    bool fComplete;
};
// Found by GoogleTest through its name and signature; failures then print the case's name instead
// of its bytes.
void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.name; }

class ScratchCoverageTest : public ScratchImageTest, public ::testing::WithParamInterface<CoverageCase> {};

TEST_P(ScratchCoverageTest, CompletesOnlyWhenMoreThanTheShareIsErased) {
    const CoverageCase& c = GetParam();
    const int r = AttrbScratchImage().radius;
    // Cuts half a radius before the first clear sample, so no sample lies on the edge. With seven
    // clear columns the cut is at 2.5 r: samples 0, 1 and 2 are opaque, 3 to 9 clear.
    const int xClear = (10 - c.cColumnsClear) * r - r / 2;
    Scratchable card(world.stage(), *makeCard(10 * r, r, xClear));
    // A stroke reaches one radius past its end. Ending at 5.5 r it erases up to 6.5 r, which takes
    // samples 0 to 6, seven of ten; ending at 6.5 r it also takes sample 7. Without a stroke no
    // touch triggers the check, so it is called directly.
    if (c.xStrokeEnd > 0) card.stroke({0.5 * r, 0}, {c.xStrokeEnd * r, 0});
    else card.layer->checkComplete();
    EXPECT_EQ(card.layer->fCompleted(), c.fComplete);
    EXPECT_EQ(card.cComplete, c.fComplete ? 1 : 0);
    card.layer->checkComplete();
    EXPECT_EQ(card.cComplete, c.fComplete ? 1 : 0) << "completion is reported once";
}

// Seven samples of ten must not complete the picture and eight must. In the mixed cases four
// samples are clear already: a stroke to 2.5 r takes samples 0 to 3 and makes eight, one to 1.5 r
// takes 0 to 2 and makes seven.
INSTANTIATE_TEST_SUITE_P(
    Shares, ScratchCoverageTest,
    ::testing::Values(CoverageCase{"StrokeOverSevenOfTen", 0, 5.5, false},
                      CoverageCase{"StrokeOverEightOfTen", 0, 6.5, true},
                      CoverageCase{"PictureClearAtSevenOfTen", 7, 0, false},
                      CoverageCase{"PictureClearAtEightOfTen", 8, 0, true},
                      CoverageCase{"StrokeAndClearPartsAddUp", 4, 2.5, true},
                      CoverageCase{"StrokeAndClearPartsFallShort", 4, 1.5, false}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(ScratchImageTest, AStrokeErasesDiscsAlongItsPathAndNothingElse) {
    const int r = AttrbScratchImage().radius;
    // Large enough that the strokes below stay well under the share; otherwise the sweep would
    // start and could clear the pixels expected to stay opaque.
    Scratchable card(world.stage(), *makeCard(12 * r, 4 * r, 12 * r));
    EXPECT_EQ(card.cSelect, 0);
    card.stroke({2.0 * r, 2.0 * r}, {8.0 * r, 2.0 * r});
    EXPECT_EQ(card.cSelect, 1);
    EXPECT_TRUE(card.layer->fStarted());
    const SDL_Surface* cover = card.layer->cover()->surface();
    for (int x : {2 * r, 5 * r, 8 * r}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixelOf(cover, x, 2 * r) >> 24, 0u) << "on the path";
        EXPECT_EQ(pixelOf(cover, x, 0) >> 24, 255u) << "a radius and more off the path";
    }
    EXPECT_EQ(pixelOf(cover, 10 * r, 2 * r) >> 24, 255u) << "beyond the stroke's end";
    card.stroke({2.0 * r, 3.0 * r}, {3.0 * r, 3.0 * r});
    EXPECT_EQ(card.cSelect, 1) << "select comes once";
}

TEST_F(ScratchImageTest, TouchesOutsideThePictureEraseNothing) {
    const int r = AttrbScratchImage().radius;
    Scratchable card(world.stage(), *makeCard(6 * r, 3 * r, 6 * r));
    const int before = cAlphaLeft(*card.layer->cover());
    // Both strokes pass within half a radius of the picture, the first left of it and the second
    // below. A disc drawn there would reach over the edge, so the touched point itself has to lie
    // inside.
    card.stroke({-3.0 * r, 1.0 * r}, {-0.5 * r, 1.0 * r});
    card.stroke({1.0 * r, 3.5 * r}, {4.0 * r, 3.5 * r});
    EXPECT_EQ(cAlphaLeft(*card.layer->cover()), before);
    EXPECT_FALSE(card.layer->fStarted());
}

TEST_F(ScratchImageTest, DustTakesTheColourAndAlphaOfThePixelItFliesFrom) {
    AssetHost::setJuggler(nullptr);  // the specks stay where they were thrown
    const int r = AttrbScratchImage().radius;
    const int width = 16 * r, height = 4 * r;
    auto bitmap = makeGradient(width, height);
    Scratchable card(world.stage(), *bitmap);
    card.stroke({2.0 * r, 2.0 * r}, {2.0 * r + 15, 2.0 * r});
    // At least 40 units long, so the speed limit of 20 applies, while the first stroke's 15 stays
    // below it. The strokes lie far enough apart for x < 6 r to tell their specks apart.
    card.stroke({9.0 * r, 1.0 * r}, {9.0 * r + 40, 3.0 * r});
    const auto dust = card.dust();
    ASSERT_FALSE(card.dustMoving().empty());
    for (const auto& speck : dust) {
        const int x = static_cast<int>(std::floor(speck->x())), y = static_cast<int>(std::floor(speck->y()));
        // Has to stop the test, because pixelOf below reads without a bounds check.
        ASSERT_TRUE(x >= 0 && y >= 0 && x < width && y < height);
        // Read from the bitmap the card was made from, since the cover is already erased where the
        // dust came off.
        const std::uint32_t pixel = pixelOf(bitmap->surface(), x, y);
        EXPECT_EQ(speck->color(), pixel & 0xFFFFFF);
        EXPECT_NEAR(speck->alpha(), (pixel >> 24) / 255.0, 1e-9);
    }
    for (const auto& speck : card.dustMoving())
        EXPECT_NEAR(std::hypot(speck->vx(), speck->vy()), speck->x() < 6 * r ? 15 : 20, 1e-9)
            << "as fast as the stroke is long, at most 20";
}

TEST_F(ScratchImageTest, DustFliesAlongTheStrokeTurnedToOneSideAndComesToRest) {
    const int r = AttrbScratchImage().radius;
    Scratchable card(world.stage(), *makeCard(20 * r, 4 * r, 20 * r));
    card.stroke({2.0 * r, 2.0 * r}, {2.0 * r + 30, 2.0 * r});
    // Collected before the clock moves, because a speck at rest would no longer pass the filter
    // for moving ones.
    const auto dust = card.dustMoving();
    ASSERT_FALSE(dust.empty());
    std::vector<plat::Point> start;
    for (const auto& speck : dust) {
        // The stroke runs straight to the right, so a speck's own angle is its turn away from the
        // stroke: from 0 to a tenth of a full circle, 36 degrees.
        const double turn = std::atan2(speck->vy(), speck->vx());
        EXPECT_GE(turn, 0);
        EXPECT_LT(turn, 0.2 * std::numbers::pi + 1e-9);
        start.push_back({speck->x(), speck->y()});
    }
    world.advance(2);
    for (std::size_t i = 0; i < dust.size(); ++i) {
        EXPECT_TRUE(dust[i]->isFinished());
        // 20 units a frame, slowed by 30 % each frame: about 20 / 0.3 in all.
        EXPECT_NEAR(std::hypot(dust[i]->x() - start[i].x, dust[i]->y() - start[i].y), 20 / 0.3, 0.5);
    }
}

TEST_F(ScratchImageTest, NoMoreThanFourHundredSpecksStayTheOldestGoFirst) {
    // Without a juggler the specks do not fly to their end, so it is the limit that has to remove
    // the oldest.
    AssetHost::setJuggler(nullptr);
    const int r = AttrbScratchImage().radius;
    Scratchable card(world.stage(), *makeCard(60 * r, 60 * r, 60 * r), AttrbScratchImage(40, 1, 2));
    card.stroke({r * 1.0, r * 1.0}, {r * 1.0 + 5, r * 1.0});
    const auto first = card.dust();
    ASSERT_FALSE(first.empty());
    // Goes on until the limit is reached and at least 40 strokes are made, so strokes may continue
    // while it is full. The assertion ends the loop if the limit is never reached.
    for (int i = 0; DustParticle::cHeld() < DustParticle::cMax || i < 40; ++i) {
        ASSERT_LT(i, 1000);
        // Lays the strokes out in rows of 20, 2.5 radii apart: i = 23 is row 1, column 3, so x =
        // 10.5 r and y = 5.5 r.
        const double y = 3.0 * r + (i / 20) * 2.5 * r, x = 3.0 * r + (i % 20) * 2.5 * r;
        card.stroke({x, y}, {x + 5, y});
    }
    EXPECT_EQ(DustParticle::cHeld(), DustParticle::cMax);
    EXPECT_LE(card.dust().size(), DustParticle::cMax);
    EXPECT_TRUE(first.front()->isDisposed() || !first.front()->parent()) << "the oldest went";
}

TEST_F(ScratchImageTest, TheSweepClearsEverythingAndReportsNothing) {
    const int r = AttrbScratchImage().radius;
    // Wide, tall and a single radius square. The odd 3 and 5 pixels are not a full radius, so a
    // sweep that counted whole steps could leave a strip at the edge.
    for (auto [width, height] : {std::pair{7 * r + 3, 3 * r}, std::pair{3 * r, 9 * r + 5}, std::pair{r, r}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Scratchable card(world.stage(), *makeCard(width, height, width));
        card.layer->autoScratch();
        // Holds as soon as the sweep is asked for, well before the pixels are gone.
        EXPECT_TRUE(card.layer->fCompleted());
        world.advance(10);
        EXPECT_EQ(cAlphaLeft(*card.layer->cover()), 0);
        EXPECT_EQ(card.cSelect, 1);
        EXPECT_EQ(card.cComplete, 0);
    }
}

TEST_F(ScratchImageTest, OnTheDesktopAClickUncoversTheWholePictureWithDustAndReportsHalfASecondLater) {
    PlatHelper::setMobile(false);
    const int r = AttrbScratchImage().radius;
    Scratchable card(world.stage(), *makeCard(8 * r, 4 * r, 8 * r));
    // The offset is added by hand because touch, unlike stroke, takes stage units.
    const plat::Point at{2.0 * r + Scratchable::offset.x, 2.0 * r + Scratchable::offset.y};
    card.touch(plat::TouchPhase::Moved, at, at);
    world.advance(0.2);
    EXPECT_EQ(card.cSelect, 0) << "only a press uncovers it";
    card.touch(plat::TouchPhase::Began, at, at);
    EXPECT_TRUE(card.layer->fCompleted());
    // The checks fall on either side of the half second: nothing is reported after 0.3 seconds,
    // and the report is in after 0.6.
    world.advance(0.3);
    EXPECT_EQ(card.cSelect, 1);
    EXPECT_EQ(card.cComplete, 0);
    EXPECT_FALSE(card.dust().empty()) << "the sweep throws dust";
    world.advance(0.3);
    EXPECT_EQ(card.cComplete, 1);
    world.advance(10);
    EXPECT_EQ(cAlphaLeft(*card.layer->cover()), 0);
    // A second press on the uncovered picture must start nothing anew.
    card.touch(plat::TouchPhase::Began, at, at);
    world.advance(1);
    EXPECT_EQ(card.cSelect, 1);
    EXPECT_EQ(card.cComplete, 1) << "reported once";

    // A sweep asked for without a report says nothing on the desktop either.
    Scratchable quiet(world.stage(), *makeCard(4 * r, 4 * r, 4 * r));
    quiet.layer->autoScratch(false);
    world.advance(10);
    EXPECT_EQ(quiet.cSelect, 1);
    EXPECT_EQ(quiet.cComplete, 0);
    EXPECT_EQ(cAlphaLeft(*quiet.layer->cover()), 0);
}

TEST_F(ScratchImageTest, PassingTheShareSweepsTheRestAway) {
    const int r = AttrbScratchImage().radius;
    // Seven columns of ten are clear from the start: one touch in the corner tips the share.
    Scratchable card(world.stage(), *makeCard(10 * r, 4 * r, 3 * r - r / 2));
    // Of 10 by 4 samples 28 are clear, exactly 70 %, which is not yet more than the share.
    card.layer->checkComplete();
    ASSERT_FALSE(card.layer->fCompleted());
    // The disc covers the four samples at the corner, each at most 0.71 r away, and brings the
    // count to 32 of 40.
    card.stroke({0.5 * r, 0.5 * r}, {0.5 * r, 0.5 * r});
    ASSERT_TRUE(card.layer->fCompleted());
    EXPECT_EQ(card.cComplete, 1);
    EXPECT_GT(cAlphaLeft(*card.layer->cover()), 0) << "the sweep takes its time";
    world.advance(10);
    EXPECT_EQ(cAlphaLeft(*card.layer->cover()), 0);
    EXPECT_EQ(card.cComplete, 1);
}

TEST_F(ScratchImageTest, DisposedMidSweepItStopsAndLetsGoOfItsPixels) {
    const int r = AttrbScratchImage().radius;
    auto card = std::make_unique<Scratchable>(world.stage(), *makeCard(8 * r, 8 * r, 8 * r));
    card->layer->autoScratch();
    world.advance(0.15);
    card->layer->dispose();
    EXPECT_FALSE(card->layer->cover());
    // Gives a sweep step or timer left behind by dispose the chance to run and fail here.
    world.advance(5);
    // The destructor takes the container off the stage with its layer already disposed, which must
    // do no harm.
    card.reset();
}

// The same strokes give the same picture in a window as headless, pixel for pixel. Only the
// colours count: what a window keeps in its alpha channel is never seen.
std::vector<std::uint32_t> scratchedPicture(plat::Engine& engine, const std::filesystem::path& file) {
    // Both renderers need the same dust, or the pictures would differ for reasons other than
    // drawing.
    plat::CosmeticRandom::seed(99);
    const int r = AttrbScratchImage().radius;
    Scratchable card(engine.stage(), *makeGradient(4 * r, 3 * r));
    card.stroke({r * 0.5, r * 0.5}, {3.5 * r, 2.5 * r});
    card.stroke({r * 0.5, r * 2.5}, {2.0 * r, r * 0.5});
    std::vector<std::uint32_t> pixels;
    // A failed screenshot or an unreadable file gives an empty list, which the caller must not
    // take for a picture.
    if (!engine.screenshot(file.string())) return pixels;
    auto shot = plat::TextureSource::fromPngFile(file.string());
    if (!shot) return pixels;
    for (int y = 0; y < (*shot)->pixelHeight(); ++y)
        for (int x = 0; x < (*shot)->pixelWidth(); ++x) pixels.push_back(pixelOf((*shot)->surface(), x, y) & 0xFFFFFF);
    return pixels;
}

TEST(ScratchImageRenderers, ErasingLooksTheSameWindowedAndHeadless) {
    testsupport::TempDir dir;
    std::vector<std::uint32_t> expected;
    {
        // Lives in its own block, so the headless engine is gone before the windowed one is
        // created.
        auto headless = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = 200, .pixelHeight = 160});
        ASSERT_TRUE(headless) << headless.error();
        expected = scratchedPicture(**headless, dir.path() / "headless.png");
    }
    auto windowed = plat::Engine::create(
        {.mode = plat::EngineOptions::Mode::Windowed, .title = "test", .pixelWidth = 200, .pixelHeight = 160, .vsync = false});
    if (!windowed) GTEST_SKIP() << "no window here: " << windowed.error();
    const std::vector<std::uint32_t> shown = scratchedPicture(**windowed, dir.path() / "windowed.png");
    ASSERT_FALSE(expected.empty());
    // At least two colours must occur. Otherwise two blank screens would compare equal and the
    // test would prove nothing.
    ASSERT_NE(static_cast<std::size_t>(std::count(expected.begin(), expected.end(), expected.front())), expected.size())
        << "the picture is on the screen";
    EXPECT_EQ(shown, expected);
}

}  // namespace
