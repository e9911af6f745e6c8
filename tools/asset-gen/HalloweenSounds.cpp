// The Halloween event's sounds: each made of tones that sound like what it is (a growl low and
// rough, a howl rising and falling, a sword ringing), and two minor-key tunes.
#include "tools/asset-gen/HalloweenPictures.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace assetgen {

namespace {

using Tones = std::vector<Tone>;

// The length is given by the caller and not worked out from the tones, so it has to be changed
// along with them. fMusic keeps its default here; `tune` is what sets it.
SoundRecipe effect(const std::string& file, double lengthMs, Tones tones) {
    return {.path = file, .lengthMs = lengthMs, .tones = std::move(tones)};
}

// Noise has no pitch, so the frequencies keep their defaults; the seed is what sets one noise
// apart from another. The default attack of 1 ms makes a sharp click or hit, and longer ones a
// breath.
Tone noise(double startMs, double lengthMs, double level, std::uint32_t seed, double attackMs = 1) {
    return {.wave = Wave::Noise, .startMs = startMs, .lengthMs = lengthMs, .attackMs = attackMs, .level = level,
            .seed = seed};
}

Tone sine(double from, double to, double startMs, double lengthMs, double level, double attackMs = 5) {
    return {.wave = Wave::Sine, .freqStart = from, .freqEnd = to, .startMs = startMs, .lengthMs = lengthMs,
            .attackMs = attackMs, .level = level};
}

Tone square(double from, double to, double startMs, double lengthMs, double level, double attackMs = 10) {
    return {.wave = Wave::Square, .freqStart = from, .freqEnd = to, .startMs = startMs, .lengthMs = lengthMs,
            .attackMs = attackMs, .level = level};
}

// A rough low voice: overlapping square pulses that waver around `pitch`, under breath noise.
Tones growl(double pitch, double lengthMs, std::uint32_t seed) {
    Tones tones{noise(0, lengthMs, 0.12, seed, lengthMs * 0.2)};
    // A pulse starts every 90 ms and lasts 180, so each overlaps the next by half. The count is
    // cut down to a whole number: 1300 ms gives 14 pulses. A length under 90 gives none and leaves
    // just the breath. The last pulse can run up to 90 ms past `lengthMs`.
    const int cPulse = static_cast<int>(lengthMs / 90);
    for (int i = 0; i < cPulse; ++i) {
        // Cycles through -0.06, 0 and 0.06. At pitch 55 the first pulse rises from 51.7 to 55.55,
        // the second falls from 55 to 52.25 and the third falls from 58.3 to 48.95, which keeps
        // the voice from sounding like one steady tone.
        const double waver = (i % 3 - 1) * 0.06;
        tones.push_back(square(pitch * (1 + waver), pitch * (0.95 - waver), i * 90.0, 180, 0.18, 30));
    }
    return tones;
}

// A voice saying a few syllables, each a square sweep from `pitches` (start, end).
Tones syllables(std::initializer_list<std::pair<double, double>> pitches, double syllableMs) {
    Tones tones;
    double start = 0;
    for (const auto& [from, to] : pitches) {
        tones.push_back(square(from, to, start, syllableMs, 0.22, 25));
        // A quiet sine at three times the pitch follows the sweep and brightens the voice.
        tones.push_back(sine(from * 3, to * 3, start, syllableMs, 0.08, 25));
        // Starting the next syllable at 0.9 of this one's length blends them. A word therefore
        // lasts 0.9 × (count - 1) + 1 syllables: three of 520 ms take 1456, which fits the 1500
        // given for vampire1.
        start += syllableMs * 0.9;
    }
    return tones;
}

// Even sweeps run from low to high and odd ones back, so the pitch swings without a jump. Each
// lasts 1.4 times its spacing and so sounds on into the next: in the alien's 8 sweeps of 140 ms,
// the last starts at 980 and ends at 1176.
Tones warble(double low, double high, int cSweep, double sweepMs, double level) {
    Tones tones;
    for (int i = 0; i < cSweep; ++i) {
        tones.push_back(sine(i % 2 == 0 ? low : high, i % 2 == 0 ? high : low, i * sweepMs, sweepMs * 1.4, level, 8));
    }
    return tones;
}

Tones crunch(int cBite, double gapMs, std::uint32_t seed) {
    Tones tones;
    for (int i = 0; i < cBite; ++i) {
        // Each bite pairs a burst of noise with a short falling click, and takes the next seed so
        // that the bites don't repeat the same noise.
        tones.push_back(noise(i * gapMs, 70, 0.4, seed + static_cast<std::uint32_t>(i)));
        tones.push_back(sine(1800, 900, i * gapMs, 40, 0.12, 1));
    }
    return tones;
}

void addEffects(std::vector<SoundRecipe>& sounds) {
    // Turns a bare name into its path, so "alien" becomes "halloween/alien.mp3". The two Christmas
    // sounds at the end belong to another folder and spell theirs out.
    const auto h = [](const char* name) { return std::string("halloween/") + name + ".mp3"; };
    sounds.push_back(effect(h("alien"), 1200, warble(500, 1400, 8, 140, 0.3)));
    // Two cracks 70 ms apart, each a burst of noise with a quickly falling tone; the second is a
    // little quieter and lower.
    sounds.push_back(effect(h("boneBreak"), 260, {noise(0, 60, 0.5, 3), noise(70, 90, 0.4, 4),
                                                  sine(900, 300, 0, 80, 0.3, 1), sine(700, 250, 70, 90, 0.25, 1)}));
    sounds.push_back(effect(h("cthulhu"), 900, growl(55, 900, 5)));
    {
        Tones deep = growl(45, 2400, 6);
        // A falling sine under the growl, with a slow 400 ms attack, adds weight that the short
        // pulses lack.
        deep.push_back(sine(70, 40, 0, 2400, 0.3, 400));
        sounds.push_back(effect(h("cthulhulong"), 2400, std::move(deep)));
    }
    sounds.push_back(effect(h("mummy"), 1400, {noise(0, 1400, 0.2, 7, 300), square(110, 90, 0, 1400, 0.15, 300),
                                               sine(220, 180, 200, 1100, 0.12, 200)}));
    {
        Tones rattle;
        for (int i = 0; i < 10; ++i) {
            rattle.push_back(noise(i * 110.0, 40, 0.35, 8 + static_cast<std::uint32_t>(i)));
            // The clicks start lower each time, from 1200 down to 840, but all fall to 600, so the
            // rattle seems to run down.
            rattle.push_back(sine(1200 - i * 40, 600, i * 110.0, 50, 0.2, 1));
        }
        sounds.push_back(effect(h("skeletonLong"), 1200, std::move(rattle)));
    }
    sounds.push_back(effect(h("swoosh"), 300, {noise(0, 300, 0.45, 9, 120)}));
    // The three tones aren't whole multiples of each other (2960 is about 1.41 times 2100), which
    // is what makes a ring sound metallic. The higher ones are quieter and end sooner, as in
    // struck metal.
    sounds.push_back(effect(h("swordHit"), 500, {noise(0, 20, 0.5, 10), sine(2100, 2080, 0, 500, 0.25, 1),
                                                 sine(2960, 2940, 0, 420, 0.18, 1), sine(3720, 3700, 0, 320, 0.12, 1)}));
    sounds.push_back(effect(h("vampire1"), 1500, syllables({{220, 300}, {300, 180}, {260, 160}}, 520)));
    sounds.push_back(effect(h("vampire2"), 700, {noise(0, 700, 0.3, 11, 200), square(180, 120, 0, 700, 0.18, 60)}));
    sounds.push_back(effect(h("werewolfGrowl"), 1300, growl(85, 1300, 12)));
    // Three sines make one howl: each starts at the pitch where the one before it ends (640, then
    // 520) and 100 ms before that end, so the joins are covered.
    sounds.push_back(effect(h("werewolfHowl"), 2600, {sine(320, 640, 0, 1100, 0.35, 250), sine(640, 520, 1000, 900, 0.35, 50),
                                                      sine(520, 300, 1800, 800, 0.3, 50), noise(0, 2600, 0.05, 13, 500)}));
    sounds.push_back(effect(h("werewolfShort"), 500, growl(110, 500, 14)));
    sounds.push_back(effect(h("zombie1"), 1200, {square(130, 100, 0, 700, 0.2, 120), square(120, 90, 600, 600, 0.2, 120),
                                                 noise(0, 1200, 0.12, 15, 200)}));
    sounds.push_back(effect(h("zombie2"), 800, {square(100, 80, 0, 800, 0.22, 200), sine(300, 240, 0, 800, 0.1, 200)}));
    sounds.push_back(effect(h("wraith1"), 1800, warble(380, 460, 6, 300, 0.25)));
    // Two nearly equal sines beat against each other, about 3 times a second at the start (600
    // against 603) and 2 at the end (300 against 302), which gives the slow shiver.
    sounds.push_back(effect(h("wraith2"), 900, {sine(600, 300, 0, 900, 0.3, 150), sine(603, 302, 0, 900, 0.3, 150)}));
    // The whistle falls for 700 ms, and the flat 60 Hz thud starts exactly as it stops.
    sounds.push_back(effect(h("trap"), 900, {sine(1600, 200, 0, 700, 0.3, 5), noise(0, 900, 0.15, 16, 50),
                                             square(60, 60, 700, 200, 0.3, 1)}));
    sounds.push_back(effect(h("powerdown"), 1000, {sine(900, 80, 0, 1000, 0.35, 5), square(450, 40, 0, 1000, 0.1, 5)}));
    // The same click twice, 150 ms apart, with a different noise seed for each.
    sounds.push_back(effect(h("emptyclip"), 300, {noise(0, 15, 0.5, 17), sine(2500, 1800, 0, 30, 0.25, 1),
                                                  noise(150, 15, 0.5, 18), sine(2500, 1800, 150, 30, 0.25, 1)}));
    sounds.push_back(effect(h("ouch1"), 350, syllables({{520, 300}}, 330)));
    sounds.push_back(effect(h("ouch2"), 400, syllables({{600, 380}}, 380)));
    sounds.push_back(effect(h("disappoint"), 900, syllables({{260, 240}, {220, 150}}, 470)));
    sounds.push_back(effect(h("verywell"), 800, syllables({{200, 240}, {240, 220}, {230, 180}}, 280)));
    {
        Tones laugh;
        // Notes last 150 ms but start 180 apart, and the 30 ms gaps separate the "ha"s. Each is 30
        // Hz lower than the one before, so the last falls from 300 to 240.
        for (int i = 0; i < 5; ++i) laugh.push_back(square(420 - i * 30, 360 - i * 30, i * 180.0, 150, 0.22, 10));
        sounds.push_back(effect(h("laugh"), 1000, std::move(laugh)));
    }
    sounds.push_back(effect(h("hrmm"), 700, {square(140, 120, 0, 700, 0.22, 80), sine(280, 240, 0, 700, 0.1, 80)}));
    sounds.push_back(effect(h("asyouwish"), 900, syllables({{210, 230}, {250, 240}, {240, 170}}, 310)));
    sounds.push_back(effect(h("eating"), 1000, crunch(6, 160, 19)));
    sounds.push_back(effect(h("burp"), 600, {square(90, 60, 0, 600, 0.3, 40), noise(0, 600, 0.15, 20, 40)}));
    {
        Tones cheer{noise(0, 1400, 0.25, 21, 200)};
        // Six voices join 120 ms apart and hold for 700, so they pile up into a crowd; the last
        // ends at 1300, inside the 1400 of the noise.
        for (int i = 0; i < 6; ++i) cheer.push_back(sine(700 + i * 90, 900 + i * 60, i * 120.0, 700, 0.12, 60));
        sounds.push_back(effect(h("kidcheer"), 1400, std::move(cheer)));
    }
    {
        Tones giggle;
        for (int i = 0; i < 6; ++i) giggle.push_back(sine(900 - i * 40, 760 - i * 40, i * 130.0, 110, 0.25, 8));
        sounds.push_back(effect(h("kidlaugh1"), 900, std::move(giggle)));
    }
    sounds.push_back(effect(h("kramphiss"), 1200, {noise(0, 1200, 0.35, 22, 300), square(70, 60, 200, 1000, 0.12, 200)}));
    sounds.push_back(effect(h("krampgrowl"), 700, growl(75, 700, 23)));
    sounds.push_back(effect(h("krampgrowl2"), 800, growl(65, 800, 24)));
    {
        Tones roar = growl(60, 2000, 25);
        roar.push_back(sine(150, 90, 0, 2000, 0.2, 300));
        sounds.push_back(effect(h("demonmain"), 2000, std::move(roar)));
    }
    sounds.push_back(effect(h("demonhurt"), 700, {square(160, 90, 0, 700, 0.25, 20), noise(0, 700, 0.15, 26, 20)}));
    sounds.push_back(effect(h("demonhurt2"), 800, {square(140, 70, 0, 800, 0.25, 20), noise(0, 800, 0.15, 27, 20)}));
    {
        Tones roar = growl(70, 1800, 28);
        roar.push_back(sine(120, 60, 0, 1800, 0.25, 200));
        sounds.push_back(effect(h("rexgrowl"), 1800, std::move(roar)));
    }
    sounds.push_back(effect(h("rexgrowl2"), 1000, growl(80, 1000, 29)));
    sounds.push_back(effect(h("rexgrowl3"), 1100, growl(65, 1100, 30)));
    sounds.push_back(effect(h("fireloop"), 2000, {noise(0, 2000, 0.25, 31, 600), noise(400, 1600, 0.15, 32, 400),
                                                  sine(90, 80, 0, 2000, 0.08, 600)}));
    // The fall and the impact overlap: the noise and whistle of the drop end at 1000 ms, while the
    // boom and its burst start at 950 with a 2 ms attack.
    sounds.push_back(effect(h("meteordrop"), 1600, {noise(0, 1000, 0.3, 33, 800), sine(1200, 300, 0, 1000, 0.15, 700),
                                                    sine(90, 35, 950, 650, 0.5, 2), noise(950, 650, 0.4, 34, 2)}));
    sounds.push_back(effect(h("clubthunk"), 400, {sine(140, 60, 0, 400, 0.5, 1), noise(0, 80, 0.35, 35)}));
    sounds.push_back(effect(h("cavegrunt"), 600, syllables({{150, 110}, {130, 95}}, 300)));

    sounds.push_back(effect("christmas/candycrunch.mp3", 500, crunch(3, 140, 36)));
    sounds.push_back(effect("christmas/winterambient.mp3", 4000, {noise(0, 4000, 0.2, 37, 1500),
                                                                 sine(180, 140, 0, 4000, 0.04, 1500)}));
}

// A minor-key tune: a walking bass under an arpeggio with the tritone in it.
SoundRecipe tune(const std::string& file, double root, double noteMs, bool fEpic) {
    // Ratios to the root: 1.2 is a minor third, 1.5 a fifth, 1.414 the tritone and 0.944 a
    // semitone below.
    constexpr double kSteps[] = {1, 1.2, 1.5, 1.414, 1.2, 1, 0.944, 1.2};
    // One bass ratio for each group of eight notes. cNote / 8 must not exceed the four entries
    // here, or the lookup below reads past the end.
    constexpr double kBass[] = {0.5, 0.5, 0.472, 0.445};
    constexpr int cNote = 32;
    SoundRecipe recipe{.path = file, .lengthMs = cNote * noteMs, .fMusic = true};
    for (int note = 0; note < cNote; ++note) {
        // The eight steps repeat four times, and the second and fourth rounds drop by a semitone.
        // With root 220, note 3 is 311 Hz and note 11 about 294.
        const double frequency = root * kSteps[note % 8] * (note / 8 % 2 == 0 ? 1 : 0.944);
        // Notes ring for 1.8 times their spacing, so neighbours overlap and the arpeggio flows.
        recipe.tones.push_back(sine(frequency, frequency, note * noteMs, noteMs * 1.8, 0.18, 8));
        if (note % 4 == 0) {
            // Struck every fourth note and held for four, so the bass is continuous and each of
            // its pitches sounds twice. With root 220 it walks 110, 110, 103.8, 97.9.
            const double bass = root * kBass[note / 8];
            recipe.tones.push_back(fEpic ? square(bass, bass, note * noteMs, noteMs * 4, 0.12, 20)
                                         : sine(bass, bass, note * noteMs, noteMs * 4, 0.2, 20));
        }
        // The epic tune gets a short tick on every odd note, each with its own seed.
        if (fEpic && note % 2 == 1) recipe.tones.push_back(noise(note * noteMs, 40, 0.12, 40 + static_cast<std::uint32_t>(note)));
    }
    return recipe;
}

}  // namespace

void addHalloweenSounds(std::vector<SoundRecipe>& sounds) {
    addEffects(sounds);
    // The tunes sit at the top level, without the effects' folder. At 32 notes each, the first
    // lasts 8960 ms and the epic one 6400.
    sounds.push_back(tune("music.mp3", 220, 280, false));
    sounds.push_back(tune("musicEpic.mp3", 146.83, 200, true));
}

}  // namespace assetgen
