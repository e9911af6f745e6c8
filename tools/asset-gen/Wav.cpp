/*
 * Turns a sound recipe into the bytes of a WAV file in two steps. synthesize adds the tones into
 * one floating-point buffer and turns it into 16-bit samples, then encodeWav puts a 44-byte header
 * in front of them. Tones may overlap, since the sum is limited only once, after the last tone. No
 * state outlives a call: each noise tone carries its own generator state, started from its seed.
 */
#include "tools/asset-gen/Wav.h"

#include "tools/asset-gen/AssetGenError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kMaxLengthMs = 60'000;

// Shifting instead of copying memory keeps the output independent of the host's byte order: 22050
// (0x5622) in 4 bytes gives 22 56 00 00.
void appendLittleEndian(std::string& out, std::uint32_t value, int cBytes) {
    for (int i = 0; i < cBytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// xorshift32: the same noise on every run and every machine.
double nextNoise(std::uint32_t& state) {
    // The state must not be zero, because these shifts and xors would keep it zero forever.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483648.0 - 1.0;
}

} // namespace

std::vector<std::int16_t> synthesize(const SoundRecipe& recipe) {
    // Written as a negated range so that a NaN length fails too. The cap bounds the buffer at
    // 1,323,000 samples.
    if (!(recipe.lengthMs > 0 && recipe.lengthMs <= kMaxLengthMs) || recipe.tones.empty()) {
        throw AssetGenError("sound \"" + recipe.path + "\" needs a length of up to 60 s and at least one tone");
    }
    const auto cSamples = static_cast<std::size_t>(std::lround(recipe.lengthMs * kSampleRate / 1000.0));
    std::vector<double> mix(cSamples, 0.0);
    for (const Tone& tone : recipe.tones) {
        if (!(tone.lengthMs > 0) || tone.startMs < 0 || tone.attackMs < 0 || tone.freqStart <= 0 || tone.freqEnd <= 0) {
            throw AssetGenError("sound \"" + recipe.path + "\" has a tone with a bad length, start or frequency");
        }
        const auto first = static_cast<std::size_t>(std::lround(tone.startMs * kSampleRate / 1000.0));
        const auto cTone = static_cast<std::size_t>(std::lround(tone.lengthMs * kSampleRate / 1000.0));
        const double attack = tone.attackMs * kSampleRate / 1000.0;
        // Seed 0 would stick the generator at a constant -1, so it plays as seed 1.
        std::uint32_t noise = tone.seed == 0 ? 1 : tone.seed;
        double phase = 0;
        // A tone running past the sound's end is cut there, without reaching its full fade.
        for (std::size_t i = 0; i < cTone && first + i < cSamples; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(cTone);
            const double freq = tone.freqStart + (tone.freqEnd - tone.freqStart) * t;
            // Summing the phase step by step keeps the wave continuous while the frequency sweeps.
            phase += 2 * std::numbers::pi * freq / kSampleRate;
            double value = 0;
            switch (tone.wave) {
            case Wave::Sine: value = std::sin(phase); break;
            case Wave::Square: value = std::sin(phase) >= 0 ? 0.6 : -0.6; break;
            case Wave::Noise: value = nextNoise(noise); break;
            }
            const double rise = attack > 0 ? std::min(1.0, static_cast<double>(i) / attack) : 1.0;
            // Reaches about -60 dB at the tone's end, so it never clicks off.
            const double fall = std::exp(-6.9 * t);
            mix[first + i] += value * rise * fall * tone.level;
        }
    }
    std::vector<std::int16_t> samples(cSamples);
    std::transform(mix.begin(), mix.end(), samples.begin(), [](double v) {
        // Clamping first makes loud overlaps saturate instead of overflowing 16 bits: 1.5 becomes
        // 32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    });
    return samples;
}

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto cDataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + cDataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44: 100 samples give
    // 236.
    appendLittleEndian(out, 36 + cDataBytes, 4);
    out += "WAVEfmt ";
    appendLittleEndian(out, 16, 4);                                       // fmt chunk size
    appendLittleEndian(out, 1, 2);                                        // PCM
    appendLittleEndian(out, 1, 2);                                        // mono
    appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    appendLittleEndian(out, 2, 2);                                        // block align
    appendLittleEndian(out, 16, 2);                                       // bits per sample
    out += "data";
    appendLittleEndian(out, cDataBytes, 4);
    for (const std::int16_t sample : samples) {
        appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

std::string soundFolderPath(const SoundRecipe& recipe) { return (recipe.fMusic ? "music/" : "sound/") + recipe.path; }

} // namespace assetgen
