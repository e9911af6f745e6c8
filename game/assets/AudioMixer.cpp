#include "assets/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <future>
#include <map>
#include <string>

#include "helpers/MathH.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace {

// SDL_mixer, and the decoders it brings along (FluidSynth with GLib, JACK, FLAC, Opus, MOD...),
// are loaded when sound is first wanted rather than by the program's loader: they stay off the
// start of the program and out of the symbol lookups of every library loaded after them.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) channelFinished = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_VolumeChunk) volumeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_FadeOutChannel) fadeOutChannel = nullptr;
    std::string error;  // why it is not there; empty once loaded
};

template <class F>
void resolve(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(::dlsym(library, name));
    if (function == nullptr && error.empty()) error = std::string("the sound mixer has no ") + name;
}

MixerLibrary loadMixer() {
    MixerLibrary lib;
    void* library = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = ::dlerror();
        lib.error = why ? why : "libSDL2_mixer-2.0.so.0 cannot be loaded";
        return lib;
    }
    resolve(library, "Mix_OpenAudio", lib.openAudio, lib.error);
    resolve(library, "Mix_CloseAudio", lib.closeAudio, lib.error);
    resolve(library, "Mix_QuerySpec", lib.querySpec, lib.error);
    resolve(library, "Mix_AllocateChannels", lib.allocateChannels, lib.error);
    resolve(library, "Mix_ChannelFinished", lib.channelFinished, lib.error);
    resolve(library, "Mix_LoadWAV", lib.loadWav, lib.error);
    resolve(library, "Mix_QuickLoad_RAW", lib.quickLoadRaw, lib.error);
    resolve(library, "Mix_FreeChunk", lib.freeChunk, lib.error);
    resolve(library, "Mix_VolumeChunk", lib.volumeChunk, lib.error);
    resolve(library, "Mix_PlayChannel", lib.playChannel, lib.error);
    resolve(library, "Mix_HaltChannel", lib.haltChannel, lib.error);
    resolve(library, "Mix_FadeOutChannel", lib.fadeOutChannel, lib.error);
    return lib;
}

// Loaded once for the run and never unloaded: ahead on a thread of its own, or by the first sound.
std::shared_future<MixerLibrary>& mixerLoading() {
    static std::shared_future<MixerLibrary> loading;
    return loading;
}

const MixerLibrary& mixer() {
    if (!mixerLoading().valid()) mixerLoading() = std::async(std::launch::deferred, loadMixer).share();
    return mixerLoading().get();
}

enum class State { Closed, Open, Unavailable };
State state = State::Closed;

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
    if (play.view != nullptr) mixer().freeChunk(play.view);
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
    if (mixer().querySpec(&frequency, &format, &channels) == 0) return 0;
    return std::max(1, frequency * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) / 1000);
}

int frameBytes() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (mixer().querySpec(&frequency, &format, &channels) == 0) return 1;
    return std::max(1, channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8));
}

void closeAtExit() {
    if (state != State::Open) return;
    mixer().haltChannel(-1);
    mixer().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Their finish notices will not be handled any more.
    for (auto& [id, play] : plays()) {
        if (play.view != nullptr) mixer().freeChunk(play.view);
    }
    plays().clear();
    state = State::Closed;
}

}  // namespace

void AudioMixer::loadLibraryAhead() {
    if (!mixerLoading().valid()) mixerLoading() = std::async(std::launch::async, loadMixer).share();
}

bool AudioMixer::fOpen() {
    if (state == State::Open) return true;
    if (state == State::Unavailable) return false;
    if (!mixer().error.empty()) {
        plat::log("sound is off: {}", mixer().error);
        state = State::Unavailable;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mixer().openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        plat::log("sound is off: {}", Mix_GetError());
        state = State::Unavailable;
        return false;
    }
    mixer().allocateChannels(32);
    mixer().channelFinished(onChannelFinished);
    state = State::Open;
    // The mixer's thread posts finish notices; it must stop before the queue it posts to goes
    // away at exit. The queue exists before this registration, so it outlives the close.
    plat::MainThreadQueue::instance();
    static const int fRegistered = std::atexit(closeAtExit);
    (void)fRegistered;
    return true;
}

AudioMixer::Chunk AudioMixer::load(const std::filesystem::path& file) {
    if (!fOpen()) return nullptr;
    Mix_Chunk* chunk = mixer().loadWav(file.string().c_str());
    if (chunk == nullptr) {
        plat::log("cannot play {}: {}", file.string(), Mix_GetError());
        return nullptr;
    }
    return Chunk(chunk, mixer().freeChunk);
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
    Mix_Chunk* view = mixer().quickLoadRaw(chunk->abuf + offset, chunk->alen - offset);
    if (view == nullptr) return 0;
    mixer().volumeChunk(view, MathH::toInteger<int>(std::round(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    const std::uint64_t id = playNext++;
    const int channel = mixer().playChannel(-1, view, 0);
    if (channel < 0) {
        mixer().freeChunk(view);
        return 0;
    }
    channelPlays()[channel].push_back(id);
    plays()[id] = Play{channel, view, chunk, offset / static_cast<double>(bytesPerMs()), SDL_GetTicks(), std::move(onFinished)};
    return id;
}

void AudioMixer::stop(std::uint64_t id) {
    const auto it = plays().find(id);
    if (it == plays().end() || !fNewestOnChannel(id, it->second.channel)) return;
    mixer().haltChannel(it->second.channel);
}

void AudioMixer::stopAll() {
    if (state != State::Open) return;
    for (auto& [id, play] : plays()) play.onFinished = nullptr;
    mixer().haltChannel(-1);
}

void AudioMixer::fadeOut(std::uint64_t id, int ms) {
    const auto it = plays().find(id);
    if (it == plays().end() || !fNewestOnChannel(id, it->second.channel)) return;
    mixer().fadeOutChannel(it->second.channel, ms);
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
    mixer().haltChannel(-1);
    plat::MainThreadQueue::instance().drain();
    mixer().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Closed;
}
