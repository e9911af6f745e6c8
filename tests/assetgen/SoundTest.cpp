/*
 * Checks the path from a sound recipe to the bytes of a wave file. synthesize turns a recipe into
 * signed 16-bit samples and must keep to its times, clip loud mixes, repeat noise for the same
 * seed and throw on unusable recipes. encodeWav then puts a header before such samples, and is
 * compared byte for byte.
 */
#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace assetgen::testing {
namespace {

TEST(Sound, SamplesCoverTheLengthAndTonesStopAtTheirEnd) {
    const SoundRecipe recipe{.path = "t.mp3", .lengthMs = 100, .tones = {
        {.wave = Wave::Sine, .freqStart = 440, .freqEnd = 880, .startMs = 20, .lengthMs = 30, .level = 0.5}}};
    const auto samples = synthesize(recipe);
    // 100 ms is a tenth of a second, hence a tenth of the sample rate, including the silence
    // around the tone.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kSampleRate / 10));
    // The tone runs from 20 to 50 ms. At 22050 samples a second, for example, it would start at
    // sample 441, and the silence would be checked from sample 1124 on.
    const auto toneStart = static_cast<std::size_t>(kSampleRate * 20 / 1000);
    const auto toneEnd = static_cast<std::size_t>(kSampleRate * 51 / 1000);  // 50 ms, give or take a sample
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + toneStart, [](auto s) { return s == 0; }));
    EXPECT_TRUE(std::all_of(samples.begin() + toneEnd, samples.end(), [](auto s) { return s == 0; }));
    // 8000 is about a quarter of 16-bit full scale, so a barely non-zero tone does not pass.
    EXPECT_TRUE(std::any_of(samples.begin() + toneStart, samples.begin() + toneEnd,
                            [](auto s) { return std::abs(s) > 8000; }));
}

TEST(Sound, LoudMixesClipInsteadOfWrappingAround) {
    const SoundRecipe recipe{.path = "loud.mp3", .lengthMs = 20, .tones = {
        {.wave = Wave::Square, .freqStart = 100, .freqEnd = 100, .lengthMs = 20, .attackMs = 0, .level = 1},
        {.wave = Wave::Square, .freqStart = 100, .freqEnd = 100, .lengthMs = 20, .attackMs = 0, .level = 1}}};
    const auto samples = synthesize(recipe);
    // Two in-phase squares sum past full scale at the start; a wrap would flip the sign.
    EXPECT_EQ(samples[1], 32767);
    // A 100 Hz square holds its sign for 5 ms, so at 8000 samples a second or more the first 40
    // samples lie within the first half-cycle.
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 40, [](auto s) { return s >= 0; }));
}

TEST(Sound, NoiseIsTheSameOnEveryRun) {
    const SoundRecipe recipe{.path = "n.mp3", .lengthMs = 30, .tones = {
        {.wave = Wave::Noise, .lengthMs = 30, .level = 0.5, .seed = 42}}};
    EXPECT_EQ(synthesize(recipe), synthesize(recipe));
    SoundRecipe other = recipe;
    other.tones[0].seed = 43;
    // Only the seed differs between the two recipes, so the seed alone must change the noise.
    EXPECT_NE(synthesize(recipe), synthesize(other));
}

TEST(Sound, RecipesWithoutSoundAreRefused) {
    // Shared by the two length cases, so that the recipe's length of 0 or 120 000 ms is what gets
    // tested.
    const Tone ok{.lengthMs = 10};
    const SoundRecipe bad[] = {
        {.path = "zero.mp3", .lengthMs = 0, .tones = {ok}},
        {.path = "long.mp3", .lengthMs = 120'000, .tones = {ok}},
        {.path = "empty.mp3", .lengthMs = 10, .tones = {}},
        {.path = "freq.mp3", .lengthMs = 10, .tones = {{.freqStart = 0, .lengthMs = 10}}},
        {.path = "start.mp3", .lengthMs = 10, .tones = {{.startMs = -5, .lengthMs = 10}}},
        {.path = "tone.mp3", .lengthMs = 10, .tones = {{.lengthMs = 0}}},
    };
    for (const SoundRecipe& recipe : bad) {
        EXPECT_THROW(synthesize(recipe), AssetGenError) << recipe.path;
    }
}

TEST(Sound, WavHeaderDescribesMono16BitPcm) {
    // Four samples of two bytes each give the 8 data bytes. They include both ends of the 16-bit
    // range.
    const std::string wav = encodeWav({1, -1, 32767, -32768}, 22050);
    ASSERT_EQ(wav.size(), 44u + 8u);
    // The length is passed explicitly because the header contains zero bytes, which would end a C
    // string early. The RIFF size is 36 + 8 = 44 (0x2c), and the byte rate is 22050 * 2 = 44100
    // (0xac44).
    const std::string expectedHeader("RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00"
                                     "\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00"
                                     "data\x08\x00\x00\x00",
                                     44);
    EXPECT_EQ(wav.substr(0, 44), expectedHeader);
    // Samples are little-endian two's complement: -1 becomes ff ff and -32768 becomes 00 80.
    EXPECT_EQ(wav.substr(44), std::string("\x01\x00\xff\xff\xff\x7f\x00\x80", 8));
}

} // namespace
} // namespace assetgen::testing
