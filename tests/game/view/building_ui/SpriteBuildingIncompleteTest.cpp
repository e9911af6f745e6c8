// The picture of a building under construction: the finished picture revealed from the bottom by
// the share paid, a part of its own pixels, so a window and the headless game show the same pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "../../model/data/building/BuildingFixture.h"
#include "../../model/data/building/TestKinds.h"
#include "data/NewGamePlus.h"
#include "data/worker/Kworker.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "support/TempDir.h"
#include "view/building_ui/SpriteBuildingIncomplete.h"
#include "view/menu/BuildablePictures.h"
#include "assets/AssetScale.h"

namespace {

// The picture, the stage and the engine's pixels all use this side, so one unit is one pixel row
// and a share of the price turns straight into rows: half paid is 20 of 40.
constexpr int kSide = 40;
constexpr std::uint32_t kPicture = 0xFFCC2200u;
constexpr plat::Color kBackground = 0x3060A0;
constexpr double kCost = 1000;

// SDL gives the pitch in bytes, so dividing by 4 turns the row offset into 32-bit pixels. A row
// may be padded, which is why the pitch is used and not the width. The surface must hold 4 bytes
// per pixel, and x and y must lie inside it.
std::uint32_t pixel(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

// Gives each test an unpaid building that costs kCost of lumber and a picture source that delivers
// one flat colour. With a single colour, any row of a screenshot tells by itself whether it shows
// the picture or the shadow.
class SpriteBuildingIncompleteTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        // The source calls deliver before it returns, so the layers exist as soon as create() is
        // back and the tests need no waiting.
        BuildablePictures::imageSource = [](const Kbuildable&, int, auto deliver) {
            auto source = plat::TextureSource::blank(kSide, kSide);
            SDL_FillRect(source->surface(), nullptr, kPicture);
            deliver(std::make_shared<plat::Image>(plat::Texture::fromSource(source)));
        };
        kind = makeTestKind({{&KresourceSupply::Lumber, kCost}});
        building = std::make_unique<Building>(*kind, 0, false);
    }
    void TearDown() override {
        // The building was made from *kind, so it goes first. The picture source is static and is
        // emptied here, or it would carry over into later tests.
        building.reset();
        kind.reset();
        BuildablePictures::imageSource = {};
        BuildingFixture::TearDown();
    }
    // Payments add up: 0.5, 0.01 and 0.1 of kCost in turn make a share of 0.61. Paying does not
    // move a picture that is already made; that takes a Kworker::EVENT_CHANGE on the building.
    void pay(double value) { building->addBuildProgress(value, false, &KresourceSupply::Lumber, false); }
    std::shared_ptr<SpriteBuildingIncomplete> picture() {
        int cCalled = 0;
        auto made = SpriteBuildingIncomplete::create(*building, AssetScale::Medium,
                                                     [&](SpriteBuildingIncomplete&) { ++cCalled; });
        // The callback has to have come exactly once by the time create() returns. It counts into
        // a local variable, which works because the source set in SetUp delivers within the call.
        EXPECT_EQ(cCalled, 1);
        return made;
    }
    // The picture drawn on its own over the background, by an engine of either kind.
    static std::shared_ptr<plat::TextureSource> shot(plat::EngineOptions::Mode mode, SpriteBuildingIncomplete& shown,
                                                     const std::string& path) {
        auto created = plat::Engine::create({.mode = mode, .pixelWidth = kSide, .pixelHeight = kSide, .vsync = false});
        // The ASSERT macros need a function returning void, so failures here are recorded with
        // ADD_FAILURE and reported as null, which the caller then asserts on.
        if (!created) {
            ADD_FAILURE() << created.error();
            return nullptr;
        }
        auto& engine = **created;
        engine.stage().setStageSize(kSide, kSide);
        engine.stage().setColor(kBackground);
        // The stage takes a shared pointer while the caller passes a reference, so ownership is
        // taken from the object itself and cast back to its own type.
        auto held = std::static_pointer_cast<SpriteBuildingIncomplete>(shown.shared_from_this());
        engine.stage().addChild(held);
        auto written = engine.screenshot(path);
        // The same picture goes onto another engine's stage in the next shot, so it leaves this
        // one first. This stands before the check of the screenshot, so the failing path detaches
        // it too.
        engine.stage().removeChild(held.get());
        if (!written) {
            ADD_FAILURE() << written.error();
            return nullptr;
        }
        // The file is read back so that both modes are compared through the same PNG path. A
        // failed read gives null without recording a failure of its own.
        auto read = plat::TextureSource::fromPngFile(path);
        return read ? *read : nullptr;
    }

    std::unique_ptr<Kbuilding> kind;
    std::unique_ptr<Building> building;
};

// The share is the paid part of the price, from 0 for nothing to 1 for finished.
struct ShareCase {
    const char* name;
    double share;
};

// googletest finds this function by the argument's type and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class IncompleteShare : public SpriteBuildingIncompleteTest, public testing::WithParamInterface<ShareCase> {};

TEST_P(IncompleteShare, TheBottomShareIsTheFinishedPictureAndTheRestItsShadow) {
    const ShareCase& c = GetParam();
    pay(c.share * kCost);
    ASSERT_NEAR(building->getPercentComplete(), c.share, 1e-9);
    auto shown = picture();
    ASSERT_NE(shown->imageRevealed(), nullptr);
    const bool fFinished = building->fPhaseFinished();
    EXPECT_EQ(fFinished, c.share == 1);
    // The dark layer exists only while something is left to build, so the checks on it must stay
    // inside the other branch; the pointer is null once the level is finished.
    if (fFinished) {
        EXPECT_EQ(shown->imageBase(), nullptr) << "a finished level is its picture alone";
    } else {
        ASSERT_NE(shown->imageBase(), nullptr);
        EXPECT_EQ(shown->imageBase()->color(), 0x000000u);
        // Black at 0.4 over the background leaves 60 % of the background's colour, which is what
        // the shadow rows are compared with further down.
        EXPECT_NEAR(shown->imageBase()->alpha(), 0.4, 1e-9);
    }
    EXPECT_EQ(shown->imageRevealed()->color(), 0xFFFFFFu) << "no plus level: untinted";

    // The revealed layer is the finished picture's own pixels below the band, cut at a whole
    // pixel: no picture is drawn for it, and it measures and stands as the whole picture.
    const auto& revealed = *shown->imageRevealed()->texture();
    // For a share of 0.37 this is 40 * 0.63 = 25.2, rounded to 25, so the revealed region starts
    // at row 25 and is 15 high. Nothing paid gives 40 and an empty region; finished gives 0 and
    // the whole picture.
    const int cRowErased = static_cast<int>(std::lround(kSide * (1 - c.share)));
    if (!fFinished) EXPECT_EQ(revealed.sharedSource(), shown->imageBase()->texture()->sharedSource());
    EXPECT_EQ(revealed.source().pixelHeight(), kSide) << "the finished picture's pixels, not a copy of a part";
    EXPECT_DOUBLE_EQ(revealed.region().y, cRowErased);
    EXPECT_DOUBLE_EQ(revealed.region().height, kSide - cRowErased);
    // Though the region is cut, the texture still reports the full 40 x 40, so the layer keeps the
    // size and place of the whole picture.
    EXPECT_DOUBLE_EQ(revealed.width(), kSide);
    EXPECT_DOUBLE_EQ(revealed.height(), kSide);

    // The same colours in a window as headless (a screen shows no alpha; the headless picture in
    // memory rounds the alpha of blended rows a little short of opaque).
    testsupport::TempDir dir;
    auto headless = shot(plat::EngineOptions::Mode::Headless, *shown, (dir.path() / "headless.png").string());
    auto windowed = shot(plat::EngineOptions::Mode::Windowed, *shown, (dir.path() / "windowed.png").string());
    ASSERT_NE(headless, nullptr);
    ASSERT_NE(windowed, nullptr);
    ASSERT_EQ(windowed->pixelWidth(), headless->pixelWidth());
    ASSERT_EQ(windowed->pixelHeight(), headless->pixelHeight());
    // Differences are counted and checked once, so a mismatch gives one message with the number of
    // pixels and not up to 1600 messages.
    int cDifferent = 0;
    for (int y = 0; y < headless->pixelHeight(); ++y)
        for (int x = 0; x < headless->pixelWidth(); ++x)
            cDifferent += (pixel(*headless->surface(), x, y) & 0xFFFFFF) != (pixel(*windowed->surface(), x, y) & 0xFFFFFF);
    EXPECT_EQ(cDifferent, 0);
    // Headless, the top row shows the shadow over the background, or the picture when finished.
    const std::uint32_t top = pixel(*headless->surface(), kSide / 2, 0) & 0xFFFFFF;
    const std::uint32_t bottom = pixel(*headless->surface(), kSide / 2, kSide - 1) & 0xFFFFFF;
    // Channel by channel: 0x30 is 48 and gives 28.8, about 0x1D; 0x60 is 96 and gives 57.6, about
    // 0x3A; 0xA0 is 160 and gives 96, which is 0x60.
    const std::uint32_t shadow = 0x1D3A60;  // the background at 60 %
    // Compares blue, green and red separately and lets each differ by 2, which absorbs the
    // rounding of blending. Comparing the packed numbers would not do, as one step of red counts
    // 65536 there.
    auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2) return false;
        return true;
    };
    EXPECT_TRUE(near(top, fFinished ? (kPicture & 0xFFFFFF) : shadow)) << std::hex << top;
    // The smallest paid share among the cases, 0.37, reveals 15 rows, so the bottom row is the
    // picture's. A share under 0.0125 would round to no row at all and would not fit this check.
    EXPECT_TRUE(near(bottom, c.share > 0 ? (kPicture & 0xFFFFFF) : shadow)) << std::hex << bottom;
    // Each row shows the shadow above the band's edge and the finished picture below it.
    for (int y = 0; y < kSide; ++y) {
        const std::uint32_t shown_ = pixel(*headless->surface(), kSide / 2, y) & 0xFFFFFF;
        // With 0.37 paid, rows 0 to 24 must be shadow and rows 25 to 39 picture. At the ends of
        // the range one of the two parts is empty.
        EXPECT_TRUE(near(shown_, y < cRowErased ? shadow : (kPicture & 0xFFFFFF))) << "row " << y << ": " << std::hex << shown_;
    }
}

// The odd share is the one whose edge falls between two pixels, so it is the case that tests the
// rounding; the others land on whole rows.
INSTANTIATE_TEST_SUITE_P(Shares, IncompleteShare,
                         testing::Values(ShareCase{"nothing paid", 0}, ShareCase{"an odd share", 0.37},
                                         ShareCase{"half paid", 0.5}, ShareCase{"finished", 1}));

// The cases fit a plus level that is the number of pluses in the name less iNGPMin: "Test Kind++"
// with 0 gives 2, and "Test Kind" with 3 gives -3, which is coloured as 0.
struct TintCase {
    const char* name;
    const char* stname;
    int iNGPMin;
    plat::Color color;
};

void PrintTo(const TintCase& c, std::ostream* os) { *os << c.name; }

class IncompleteTint : public SpriteBuildingIncompleteTest, public testing::WithParamInterface<TintCase> {};

TEST_P(IncompleteTint, TheBuiltPartTakesTheColourOfThePlusLevelAndTheShadowStaysBlack) {
    const TintCase& c = GetParam();
    Kbuilding::ensureCatalogue();
    std::vector<std::unique_ptr<BuildPhase>> levels;
    levels.push_back(std::make_unique<BuildPhase>(
        std::vector<std::shared_ptr<AttrB>>{},
        std::vector<std::shared_ptr<AttrC>>{std::make_shared<AttrCRes>(KresourceSupply::Lumber, kCost)}));
    // The flag is static, so its former value is kept and put back as soon as the kind is
    // constructed. Only the constructor runs with it switched on.
    const bool fOverride = Kspecialevent::fOverrideInit;
    Kspecialevent::fOverrideInit = true;
    Kbuilding plus(c.stname, "kbuilding.farm", &Kbuildcat::Basic, 1, "Building", "", std::move(levels),
                   Kbuildable::Rules{.iNGPMin = c.iNGPMin});
    Kspecialevent::fOverrideInit = fOverride;
    // Declared after the kind it is made from, so it is destroyed before it.
    Building placed(plus, 0, false);
    // Half paid, so that both layers exist: a finished level would have no shadow to check.
    placed.addBuildProgress(kCost / 2, false, &KresourceSupply::Lumber, false);
    auto shown = SpriteBuildingIncomplete::create(placed, AssetScale::Medium, {});
    ASSERT_NE(shown->imageRevealed(), nullptr);
    EXPECT_EQ(shown->imageRevealed()->color(), c.color);
    EXPECT_EQ(shown->imageBase()->color(), 0x000000u);
}

INSTANTIATE_TEST_SUITE_P(PlusLevels, IncompleteTint,
                         testing::Values(TintCase{"plus level 2", "Test Kind++", 0, NewGamePlus::getColorPlus(2)},
                                         TintCase{"a negative plus level takes the colour of 0", "Test Kind", 3,
                                                  NewGamePlus::getColorPlus(0)}));

TEST_F(SpriteBuildingIncompleteTest, ATrimmedPicturesBandIsMeasuredFromTheTopOfItsWholeFrame) {
    // The pictures' top 10 units were trimmed off as transparent, as an atlas does.
    BuildablePictures::imageSource = [](const Kbuildable&, int, auto deliver) {
        auto source = plat::TextureSource::blank(kSide, kSide - 10);
        SDL_FillRect(source->surface(), nullptr, kPicture);
        auto whole = plat::Texture::fromSource(source);
        // The texture has 30 rows of pixels in a frame 40 high. The frame's y of -10 says that the
        // pixels begin 10 units below the frame's top.
        deliver(std::make_shared<plat::Image>(
            plat::Texture::subTexture(whole, {0, 0, kSide, kSide - 10}, plat::Rect{0, -10, kSide, kSide})));
    };
    pay(0.5 * kCost);
    auto shown = picture();
    const auto& revealed = *shown->imageRevealed()->texture();
    // Half of the whole frame hides 20 units. The first 10 of them have no pixels, so the region
    // starts at row 20 - 10 = 10 and keeps 30 - 10 = 20 rows. Measuring from the trimmed pixels
    // would have given 15.
    EXPECT_DOUBLE_EQ(revealed.region().y, 10) << "half of the whole 40, of which 10 were trimmed";
    EXPECT_DOUBLE_EQ(revealed.region().height, 20);
    EXPECT_DOUBLE_EQ(revealed.height(), kSide) << "it measures as the whole picture";
    ASSERT_TRUE(revealed.frame());
    // The kept pixels begin 20 units below the top of the frame: 10 trimmed and 10 hidden.
    EXPECT_DOUBLE_EQ(revealed.frame()->y, -20) << "and stands where the whole picture stands";
}

TEST_F(SpriteBuildingIncompleteTest, WorkersRedrawItOnlyWhenTheBandMovesByAUnit) {
    pay(0.5 * kCost);
    auto shown = picture();
    // Redrawing is recognised by identity: as long as the layer holds this very texture, nothing
    // was drawn again.
    const auto first = shown->imageRevealed()->texture();
    EXPECT_NEAR(shown->dyErased(), kSide * 0.5, 1e-9);

    // The share goes to 0.51 and the hidden height from 20 to 19.6, a move of 0.4 units.
    pay(0.01 * kCost);  // less than half a unit of the picture's 40
    building->events().dispatchEventWith(Kworker::EVENT_CHANGE);
    EXPECT_EQ(shown->imageRevealed()->texture(), first) << "not worth drawing again";
    pay(0.1 * kCost);
    EXPECT_EQ(shown->imageRevealed()->texture(), first) << "taps and payments alone do not move it";
    building->events().dispatchEventWith(Kworker::EVENT_CHANGE);
    EXPECT_NE(shown->imageRevealed()->texture(), first);
    // The share is now 0.61, so 40 * 0.39 = 15.6 units are hidden. dyErased keeps the fraction,
    // while the texture's region is cut at a whole pixel.
    EXPECT_NEAR(shown->dyErased(), kSide * 0.39, 1e-9);
}

TEST_F(SpriteBuildingIncompleteTest, ItGoesOnlyOnceOffItsParentAndThenFollowsTheBuildingNoMore) {
    pay(0.5 * kCost);
    auto shown = picture();
    auto parent = std::make_shared<plat::Sprite>();
    parent->addChild(shown);
    // dispose() has no effect while the picture has a parent; removing it with true is what
    // disposes it.
    shown->dispose();
    EXPECT_FALSE(shown->isDisposed()) << "a picture still shown is not disposed";
    shown->removeFromParent(true);
    EXPECT_TRUE(shown->isDisposed());
    const double dyErased = shown->dyErased();
    pay(0.3 * kCost);
    building->events().dispatchEventWith(Kworker::EVENT_CHANGE);
    // If it still listened, the step from 0.5 to 0.8 paid would move this from 20 to 8. The
    // comparison is exact because the value must not be touched at all.
    EXPECT_EQ(shown->dyErased(), dyErased);
}

}  // namespace
