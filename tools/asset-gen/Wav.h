#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

enum class Wave { Sine, Square, Noise };

// One voice of a sound: a wave sweeping from `freqStart` to `freqEnd` Hz, rising over `attackMs`
// and then dying away exponentially to silence at its end.
struct Tone {
    Wave wave = Wave::Sine;
    double freqStart = 440;
    double freqEnd = 440;
    double startMs = 0;
    double lengthMs = 100;
    double attackMs = 2;
    double level = 0.5;  // peak, 1 = full scale
    std::uint32_t seed = 1;  // noise only
};

// A sound file of the asset server: 16-bit mono PCM WAV. The game asks for ".mp3" names; the
// mixer recognises the data by its header, not by the name.
struct SoundRecipe {
    std::string path;  // below "sound/", or "music/" for music ("sfxlib/button_click.mp3")
    double lengthMs = 0;
    std::vector<Tone> tones;
    bool fMusic = false;
    bool fShipped = false;  // also ships with the application (the herding game's sounds)
};

// "sound/" + path, or "music/" + path.
std::string soundFolderPath(const SoundRecipe& recipe);

inline constexpr int kSampleRate = 22050;

std::vector<std::int16_t> synthesize(const SoundRecipe& recipe);
std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate = kSampleRate);

} // namespace assetgen
