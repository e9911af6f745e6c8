// The waving flag: the layout's wind, wave and side, where each flag image stands, the repaint on
// every other frame and the freeze of a flag whose repaint is too slow.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>

#include "AssetTestEnv.h"
#include "assets/FlagWaving.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace assettest {
namespace {

// Wraps the flag entries in the data element of a layout. load_string parses a copy of the text,
// so the temporary string may go, and the document is shared with the AssetXML that reads it.
std::shared_ptr<AssetXML> layout(const std::string& flags) {
    auto doc = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(doc->load_string(("<data>" + flags + "</data>").c_str()));
    return std::make_shared<AssetXML>(0, doc);
}

// A striped opaque flag, so that any pixel moved shows.
std::shared_ptr<plat::Texture> stripedFlag(int width, int height) {
    auto source = plat::TextureSource::blank(width, height);
    SDL_Surface* surface = source->surface();
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may be more than four times the width, so the row is found
        // with a byte pointer before it is read as 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        // The colour changes every three pixels both across and down: (0, 0) has an even sum and
        // (3, 0) an odd one. The top byte is 0xFF in both colours, which keeps the flag opaque.
        for (int x = 0; x < width; ++x) row[x] = (x / 3 + y / 3) % 2 ? 0xFFD02020 : 0xFF2020D0;
    }
    return plat::Texture::fromSource(source);
}

// Copies the visible pixels row by row and leaves out any padding at a row's end, so two results
// differ only where the pictures do.
std::vector<std::uint32_t> pixelsOf(const plat::TextureSource& source) {
    const SDL_Surface* surface = source.surface();
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

// A clock that moves on by the time set at every reading, so each repaint takes that long.
struct ManualClock {
    double now = 1000;
    double msPerRepaint = 0;
    FlagWaving::Clock clock() {
        // A reading moves the time first and then returns it, so two readings in a row lie
        // msPerRepaint apart. The closure holds a pointer to this object, which therefore has to
        // outlive the flag.
        return [this] { return now += msPerRepaint; };
    }
};

class FlagWavingTest : public Device {
protected:
    // Without a clock of its own a flag reads one where repaints take no time: the noise's seed
    // comes from the clock, and a real one would draw a new ripple pattern every run.
    std::shared_ptr<FlagWaving> make(const std::string& flags, ManualClock* clock = nullptr) {
        const auto reader = layout(flags);
        return std::make_shared<FlagWaving>(stripedFlag(40, 30), reader->getFlagAnimations(), *reader, AssetScale::Large,
                                            (clock ? clock : &_clockStill)->clock());
    }
    // Stays at 0 ms per repaint, so a flag made without a clock is never found slow. As a member
    // it outlives the flags made in a test's body.
    ManualClock _clockStill;
    // The version of the shown picture goes up by one at a repaint, which lets the tests count
    // repaints without comparing pixels.
    static unsigned version(const FlagWaving& flag) { return flag.texture()->source().version(); }
};

TEST_F(FlagWavingTest, TheFirstFlagEntrySetsTheWindWaveAndSideOfEveryFlag) {
    struct Case {
        const char* flags;
        int windRate;
        double waveRate;
        bool fRight;
    };
    // The rate is one and a half times the wind, rounded down: 5 gives 7, 11 gives 16 and 15 gives
    // 22. An entry without a wind gives 10. In the sixth row the second entry's wind, wave and
    // side are all ignored, and of the alignments tried only "right" changes the side.
    const Case cases[] = {
        {"<flag><wind>5</wind></flag>", 7, 1, false},
        {"<flag><wind>4</wind></flag>", 6, 1, false},
        {"<flag><wind>11</wind></flag>", 16, 1, false},
        {"<flag><wind>15</wind><wave>2</wave></flag>", 22, 2, false},
        {"<flag/>", 10, 1, false},
        {"<flag/><flag><wind>20</wind><wave>3</wave><align>right</align></flag><flag/>", 10, 1, false},
        {"<flag><align>bottom</align></flag>", 10, 1, false},
        {"<flag><align>right</align></flag>", 10, 1, true},
    };
    for (const Case& c : cases) {
        const auto flag = make(c.flags);
        EXPECT_EQ(flag->rateWind(), c.windRate) << c.flags;
        EXPECT_DOUBLE_EQ(flag->rateWave(), c.waveRate) << c.flags;
        EXPECT_EQ(flag->fRight(), c.fRight) << c.flags;
    }
}

TEST_F(FlagWavingTest, EachEntryPlacesOneImageOfTheSharedPictureScaledByItsOwnFactor) {
    // Positions in the layout are divided by this scale, so the expected ones are halves: 100
    // becomes 50 and 40 becomes 20.
    ASSERT_DOUBLE_EQ(AssetScale::Large.value(), 2);
    const auto flag = make("<flag><x>100</x><y>40</y><scale>0.66</scale></flag><flag><x>20</x><scale>0</scale></flag><flag/>");
    ASSERT_EQ(flag->rgimage().size(), 3u);
    // The canvas leaves the cloth room to move into: 1.2 x the width and 1.5 x the height.
    EXPECT_EQ(flag->canvas().pixelWidth(), 48);
    EXPECT_EQ(flag->canvas().pixelHeight(), 45);
    for (const auto& image : flag->rgimage()) EXPECT_EQ(image->texture(), flag->texture()) << "one picture for all";
    EXPECT_DOUBLE_EQ(flag->rgimage()[0]->x(), 50);
    EXPECT_DOUBLE_EQ(flag->rgimage()[0]->y(), 20);
    // The factor applies to the padded canvas, 48 wide, and not to the 40 pixels of the flag: 0.66
    // * 48 = 31.68.
    EXPECT_NEAR(flag->rgimage()[0]->width(), 0.66 * 48, 1e-9);
    EXPECT_DOUBLE_EQ(flag->rgimage()[1]->scaleX(), 1) << "a factor of 0 or less leaves the size";
    EXPECT_DOUBLE_EQ(flag->rgimage()[1]->x(), 10);

    const auto right = make("<flag><x>756</x><align>right</align></flag>");
    const auto& image = *right->rgimage()[0];
    // 756 / 2 = 378 is where the picture ends, so an unscaled one, 48 wide, starts at 330.
    EXPECT_NEAR(image.x() + image.width(), 378, 1e-9) << "the entry's x is a right-hanging flag's right edge";
}

TEST_F(FlagWavingTest, TheFirstFrameShowsTheStillFlagAndEverySecondFrameAWave) {
    const auto flag = make("<flag><wind>8</wind></flag>");
    // canvas() holds the still flag that each wave is drawn from, while texture() is what the
    // images show. Keeping both lets the test tell a repaint from damage to the original.
    const std::vector<std::uint32_t> still = pixelsOf(flag->canvas());
    EXPECT_EQ(pixelsOf(flag->texture()->source()), still) << "the still flag until the first wave";
    const unsigned before = version(*flag);
    flag->advanceTime(1 / 60.0);
    EXPECT_EQ(version(*flag), before) << "no repaint on the first frame";
    EXPECT_EQ(pixelsOf(flag->texture()->source()), still);
    flag->advanceTime(1 / 60.0);
    EXPECT_EQ(version(*flag), before + 1) << "the first wave on the second frame";
    const std::vector<std::uint32_t> firstWave = pixelsOf(flag->texture()->source());
    EXPECT_NE(firstWave, still) << "the cloth moved";
    EXPECT_EQ(pixelsOf(flag->canvas()), still) << "the still flag stays as it was, for the next wave";
    for (int frame = 0; frame < 20; ++frame) flag->advanceTime(1 / 60.0);
    // The loop runs frames 3 to 22, and the even ones among them repaint: 10 more after the first
    // wave, 11 in all.
    EXPECT_EQ(version(*flag), before + 11) << "a repaint every other frame";
    EXPECT_NE(pixelsOf(flag->texture()->source()), firstWave) << "the ripples travel on";
}

TEST_F(FlagWavingTest, ThreeSlowRepaintsInARowFreezeTheFlagForGoodAndAFastOneBetweenResetsTheCount) {
    ManualClock clock;
    const auto flag = make("<flag/>", &clock);
    // Two frames make exactly one repaint, since only every second frame paints, so each call adds
    // one repaint of the given length.
    auto repaint = [&](double ms) {
        clock.msPerRepaint = ms;
        flag->advanceTime(0.016);
        flag->advanceTime(0.016);
    };
    repaint(60);
    repaint(60);
    repaint(10);
    repaint(60);
    // A repaint of exactly the limit counts as fast and clears the count. If it did not, the slow
    // one before it and the two after it would make three, and the flag would already be frozen at
    // the next check.
    repaint(FlagWaving::kSlowMs);
    EXPECT_FALSE(flag->fSwitchedOff()) << "two slow ones, then a fast one: the count starts again; 50 ms is not slow";
    repaint(60);
    repaint(60);
    EXPECT_FALSE(flag->fSwitchedOff());
    repaint(60);
    ASSERT_TRUE(flag->fSwitchedOff());
    const unsigned frozen = version(*flag);
    const std::vector<std::uint32_t> last = pixelsOf(flag->texture()->source());
    // Twenty more frames on a fast clock: the freeze does not lift when the device recovers.
    for (int i = 0; i < 10; ++i) repaint(1);
    EXPECT_EQ(version(*flag), frozen) << "no repaint after the freeze";
    EXPECT_EQ(pixelsOf(flag->texture()->source()), last) << "the last wave stays";
}

// The parent, the juggler and the test all share the flag. destroy() empties it and takes it off
// its parent, but for the juggler it only reports itself finished; the test's own pointer keeps
// the object alive for the checks.
TEST_F(FlagWavingTest, DestroyTakesTheFlagsOffAndLeavesTheFrameAnimator) {
    auto parent = std::make_shared<plat::Sprite>();
    const auto flag = make("<flag/><flag/>");
    parent->addChild(flag);
    engine().juggler().add(flag);
    flag->destroy();
    EXPECT_TRUE(flag->rgimage().empty());
    EXPECT_EQ(flag->numChildren(), 0);
    EXPECT_EQ(flag->parent(), nullptr);
    EXPECT_TRUE(flag->isFinished());
    // A second call meets a flag with no images and no parent and has to cope with that. The
    // frames after it run the juggler, to which the flag was added.
    flag->destroy();
    runFor(0.1);
}

}  // namespace
}  // namespace assettest
