#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

struct Mix_Chunk;

// The game's use of SDL_mixer: audio opens on the first sound the device allows, and a device
// without audio (or a mixer that will not open) just means sound is off. Channels are handed out
// per play and end with a notice on the main thread.
class AudioMixer {
public:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    // Opens audio once; false for the rest of the run when it cannot be opened. False, and tried
    // again by the next sound, while the device allows none yet (a browser before the first tap).
    static bool fOpen();
    // True once when sound was asked for before the device allowed it and now it does: what was
    // to play meanwhile did not.
    static bool takeSoundAllowedAfterWait();
    // Nothing when the file is not audio the mixer can decode.
    static Chunk load(const std::filesystem::path& file);
    static double lengthMs(const Chunk& chunk);

    // Plays the chunk once from startMs at volume (1 = as recorded; louder is clamped) and returns
    // a play id, 0 when it could not start. onFinished runs on the main thread when the play ends,
    // stopped or not.
    static std::uint64_t play(const Chunk& chunk, double startMs, double volume, std::function<void()> onFinished);
    static void stop(std::uint64_t play);
    // Silences every channel. These plays end without their finish notices, as a stopped channel
    // does not report completion, so no loop starts its next pass.
    static void stopAll();
    // Volume falls linearly to silence over the time, then the play ends.
    static void fadeOut(std::uint64_t play, int ms);
    // Milliseconds into the chunk the play has reached.
    static double positionMs(std::uint64_t play);
    static bool fActive(std::uint64_t play);

    // Closes audio; the next sound opens it again.
    static void closeForTests();
    // Replaces the device's answer to whether sound may play now (tests of a browser's rule).
    static inline std::function<bool()> permissionSource;
};
