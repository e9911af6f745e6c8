#include "assets/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>

#include "helpers/MathH.h"
#include "platform/app/SoundPermission.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace {

enum class State { Closed, Open, Unavailable };
State state = State::Closed;
// A sound was asked for before the device allowed any.
bool fRefusedUntilAllowed = false;

bool fAllowed() { return AudioMixer::permissionSource ? AudioMixer::permissionSource() : plat::fSoundAllowed(); }

struct Play {
    int channel = -1;
    Mix_Chunk* view = nullptr;  // the part of the chunk from the start position on
    AudioMixer::Chunk chunk;    // keeps the samples alive while they play
    double startMs = 0;
    std::uint32_t ticksStart = 0;
    std::function<void()> onFinished;
};

// Main thread only. A channel plays one thing at a time, so its finish notices arrive in the
// order its plays started: each notice ends the oldest play still listed for the channel.
// Both outlive the statics, since audio closes at exit after they would have gone.
std::map<std::uint64_t, Play>& plays() {
    static auto* all = new std::map<std::uint64_t, Play>;
    return *all;
}
std::map<int, std::deque<std::uint64_t>>& channelPlays() {
    static auto* all = new std::map<int, std::deque<std::uint64_t>>;
    return *all;
}

// The play now running on its channel: a play that is not the newest there has ended already.
bool fNewestOnChannel(std::uint64_t id, int channel) {
    const auto& list = channelPlays()[channel];
    return !list.empty() && list.back() == id;
}
std::uint64_t playNext = 1;

void finishPlay(std::uint64_t id) {
    auto& all = plays();
    const auto it = all.find(id);
    if (it == all.end()) return;
    Play play = std::move(it->second);
    all.erase(it);
    if (play.view != nullptr) Mix_FreeChunk(play.view);
    if (play.onFinished) play.onFinished();
}

// Called by the mixer on its own thread (or inside Mix_HaltChannel).
void onChannelFinished(int channel) {
    plat::MainThreadQueue::instance().post([channel] {
        auto& list = channelPlays()[channel];
        if (list.empty()) return;
        const std::uint64_t id = list.front();
        list.pop_front();
        finishPlay(id);
    });
}

int bytesPerMs() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
    return std::max(1, frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) / 1000);
}

int frameBytes() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 1;
    return std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
}

void closeAtExit() {
    if (state != State::Open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Their finish notices will not be handled any more.
    for (auto& [id, play] : plays()) {
        if (play.view != nullptr) Mix_FreeChunk(play.view);
    }
    plays().clear();
    state = State::Closed;
}

}  // namespace

bool AudioMixer::fOpen() {
    if (state == State::Open) return true;
    if (state == State::Unavailable) return false;
    if (!fAllowed()) {
        fRefusedUntilAllowed = true;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        plat::log("sound is off: {}", Mix_GetError());
        state = State::Unavailable;
        return false;
    }
    Mix_AllocateChannels(32);
    Mix_ChannelFinished(onChannelFinished);
    state = State::Open;
    // The mixer's thread posts finish notices; it must stop before the queue it posts to goes
    // away at exit. The queue exists before this registration, so it outlives the close.
    plat::MainThreadQueue::instance();
    static const int fRegistered = std::atexit(closeAtExit);
    (void)fRegistered;
    return true;
}

bool AudioMixer::takeSoundAllowedAfterWait() {
    if (!fRefusedUntilAllowed || !fAllowed()) return false;
    fRefusedUntilAllowed = false;
    return true;
}

AudioMixer::Chunk AudioMixer::load(const std::filesystem::path& file) {
    if (!fOpen()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        plat::log("cannot play {}: {}", file.string(), Mix_GetError());
        return nullptr;
    }
    return Chunk(chunk, Mix_FreeChunk);
}

double AudioMixer::lengthMs(const Chunk& chunk) {
    const int rate = bytesPerMs();
    return chunk && rate > 0 ? static_cast<double>(chunk->alen) / rate : 0;
}

std::uint64_t AudioMixer::play(const Chunk& chunk, double startMs, double volume, std::function<void()> onFinished) {
    if (!chunk || !fOpen()) return 0;
    const int frame = frameBytes();
    Uint32 offset = MathH::toInteger<Uint32>(std::max(0.0, startMs) * bytesPerMs());
    offset -= offset % static_cast<Uint32>(frame);
    if (offset >= chunk->alen) offset = 0;
    Mix_Chunk* view = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
    if (view == nullptr) return 0;
    Mix_VolumeChunk(view, MathH::toInteger<int>(std::round(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    const std::uint64_t id = playNext++;
    const int channel = Mix_PlayChannel(-1, view, 0);
    if (channel < 0) {
        Mix_FreeChunk(view);
        return 0;
    }
    channelPlays()[channel].push_back(id);
    plays()[id] = Play{channel, view, chunk, offset / static_cast<double>(bytesPerMs()), SDL_GetTicks(), std::move(onFinished)};
    return id;
}

void AudioMixer::stop(std::uint64_t id) {
    const auto it = plays().find(id);
    if (it == plays().end() || !fNewestOnChannel(id, it->second.channel)) return;
    Mix_HaltChannel(it->second.channel);
}

void AudioMixer::stopAll() {
    if (state != State::Open) return;
    for (auto& [id, play] : plays()) play.onFinished = nullptr;
    Mix_HaltChannel(-1);
}

void AudioMixer::fadeOut(std::uint64_t id, int ms) {
    const auto it = plays().find(id);
    if (it == plays().end() || !fNewestOnChannel(id, it->second.channel)) return;
    Mix_FadeOutChannel(it->second.channel, ms);
}

double AudioMixer::positionMs(std::uint64_t id) {
    const auto it = plays().find(id);
    if (it == plays().end()) return 0;
    return it->second.startMs + (SDL_GetTicks() - it->second.ticksStart);
}

bool AudioMixer::fActive(std::uint64_t id) { return plays().count(id) != 0; }

void AudioMixer::closeForTests() {
    if (state != State::Open) {
        state = State::Closed;
        return;
    }
    Mix_HaltChannel(-1);
    plat::MainThreadQueue::instance().drain();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Closed;
}
