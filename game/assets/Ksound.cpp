/*
 * Plays the game's effects, loops and music over AudioMixer channels. A play passes the mute
 * checks, then request fetches or decodes the file and startPass opens a channel; onPassEnd either
 * starts the next pass or frees the channel and then runs the completion callbacks. The ambient
 * list, the chosen track and the music channel are shared by all sounds, and pausing, resuming and
 * muting work through them. KsoundMixed replaces this path with a chain of delayed random plays.
 */
#include "assets/Ksound.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "app/MainUITester.h"
#include "app/SoundH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/EventSounds.h"
#include "assets/Kparticle.h"
#include "helpers/Dispatcher.h"
#include "assets/S3Download.h"
#include "platform/app/Engine.h"
#include "platform/core/RandomSource.h"

namespace {

// Held inside a function so that it exists as soon as the first sound is constructed, whichever
// source file that static object is in. It also outlives static sounds, whose destructors still
// use it.
std::vector<Ksound*>& constructed() {
    static std::vector<Ksound*> all;
    return all;
}

double random01() { return plat::CosmeticRandom::unit(); }

}  // namespace

Ksound::Ksound(std::string url, double volume, bool fMusic) : _url(std::move(url)), _volume(volume), _fMusic(fMusic) {
    constructed().push_back(this);
}

Ksound::~Ksound() {
    auto& all = constructed();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    _rgksoundAmbient.erase(std::remove(_rgksoundAmbient.begin(), _rgksoundAmbient.end(), this), _rgksoundAmbient.end());
    if (_musicPlaying == this) _musicPlaying = nullptr;
}

const std::vector<Ksound*>& Ksound::rgksound() { return constructed(); }

// Decided by the url text alone, so a new file with "sheep" in its name is also left out of the
// list getAllUrls builds by default.
bool Ksound::fSheep() const {
    return _url.find("sheep") != std::string::npos || _url.find("achievement7") != std::string::npos;
}

// --- Playing ---

void Ksound::play(int cRepeat, bool fRandomStart, bool) {
    if (fMute) return;
    // Music passes the effects' mute. A play refused here is dropped, not kept for later.
    if (_fMuteSound && !_fMusic) return;
    request(cRepeat, fRandomStart, false);
}

void Ksound::forgetDecodedForTests() {
    for (Ksound* ksound : rgksound()) {
        ksound->stop();
        ksound->sound = nullptr;
        // Without this reset request would skip decoding and the sound would stay silent.
        ksound->_fLoadTried = false;
    }
}

void Ksound::request(int cRepeat, bool fRandomStart, bool fDownloadTried) {
    // A sound already decoded plays from memory; only one not yet loaded looks for its file.
    if (!sound && !SoundH::fExists(_fMusic, fSheep(), _url)) {
        // The second attempt comes from the fetch callback; giving up here keeps a file that
        // didn't arrive from being fetched in an endless circle.
        if (fDownloadTried) return;
        S3Download::fetch(SoundH::relativePath(_fMusic, _url), [this, cRepeat, fRandomStart] {
            // By the time the file arrives another track may have been chosen or music muted;
            // starting this one then would be wrong.
            if (_fMusic && (_musicPlaying != this || _fMuteMusic)) return;
            request(cRepeat, fRandomStart, true);
        });
        return;
    }
    // Nothing is decoded before audio opens: a sound asked for before the device allowed any
    // still decodes once it does.
    if (!AudioMixer::fOpen()) return;
    // Decoding is tried once. If it fails, sound stays null and later plays end at the check
    // below.
    if (!_fLoadTried) {
        _fLoadTried = true;
        sound = AudioMixer::load(SoundH::getFilepathSound(_fMusic, fSheep(), _url));
    }
    if (!sound) return;
    double startMs = fRandomStart ? random01() * AudioMixer::lengthMs(sound) : 0;
    // A position saved by pauseChannel wins over a random start and is used once, so the play
    // after that begins normally.
    if (_position >= 0) {
        startMs = _position;
        _position = -1;
    }
    if (_soundChannel != 0) {
        // Marked before the stop, so that an end notice caused by it is ignored in onPassEnd
        // instead of starting another pass.
        _stoppedPlay = _soundChannel;
        AudioMixer::stop(_soundChannel);
    }
    _cRepeat = cRepeat;
    _cPass = 0;
    startPass(startMs);
    // Counts successful requests, not passes: play(3) adds one.
    if (_soundChannel != 0) ++_cPlays;
}

void Ksound::startPass(double startMs) {
    // The play's id is known only once it has started; its end notice comes later.
    auto playId = std::make_shared<std::uint64_t>(0);
    const std::uint64_t play = AudioMixer::play(sound, startMs, _volume, [this, playId] { onPassEnd(*playId); });
    if (play == 0) {
        _soundChannel = 0;
        return;
    }
    *playId = play;
    _soundChannel = play;
    // Each pass has a new id, so the music channel must follow it or playMusic could no longer
    // find the sound to stop.
    if (_fMusic && _musicPlaying == this) _soundChannelMusic = play;
}

void Ksound::onPassEnd(std::uint64_t play) {
    // Drops notices of plays that were replaced, stopped or paused.
    if (play != _soundChannel || play == _stoppedPlay) return;
    // Taken out before they run, because a callback may register a new one on this same sound, as
    // playLoopMember does. They run at the end of the current pass, even if more passes follow.
    auto callbacks = std::move(_rgonComplete);
    _rgonComplete.clear();
    ++_cPass;
    // With _cRepeat 3 the count reaches 1 and 2, which start new passes, then 3, which ends the
    // play.
    if (_cPass < _cRepeat) {
        double startMs = 0;
        if (_position >= 0) {
            startMs = _position;
            _position = -1;
        }
        startPass(startMs);
    } else {
        _soundChannel = 0;
        if (_soundChannelMusic == play) _soundChannelMusic = 0;
    }
    for (auto& callback : callbacks) callback();
}

void Ksound::playLoop() { play(INT_MAX); }

void Ksound::playLoopAmbient() {
    playLoop();
    // Joins the list even if the play was refused, so unpauseAll can still start it.
    addAmbient(this);
}

void Ksound::playSceneLoopAfterFrame() {
    addAmbient(this);
    plat::Engine* engine = MainUITester::engine;
    if (!engine || _fLoadTried) {
        playLoop();
        return;
    }
    // A later request or any stop() raises the counter. If this one is number 5 and a stop makes
    // it 6, the callback finds a mismatch and starts nothing.
    const std::uint64_t ask = ++_cSceneLoopAsked;
    engine->afterNextFrame([this, ask] {
        const bool fStillAmbient = std::find(_rgksoundAmbient.begin(), _rgksoundAmbient.end(), this) != _rgksoundAmbient.end();
        if (ask == _cSceneLoopAsked && fStillAmbient && ksoundAmbientCurrent == this) playLoop();
    });
}

void Ksound::playAmbient(int cRepeat, bool fRandomStart) {
    play(cRepeat, fRandomStart);
    addAmbient(this);
}

// One entry per sound: stopping or resuming the scene acts on each loop once.
void Ksound::addAmbient(Ksound* ksound) {
    if (std::find(_rgksoundAmbient.begin(), _rgksoundAmbient.end(), ksound) == _rgksoundAmbient.end()) {
        _rgksoundAmbient.push_back(ksound);
    }
}

void Ksound::onSoundComplete(std::function<void()> callback) {
    if (_soundChannel == 0) return;
    _rgonComplete.push_back(std::move(callback));
}

void Ksound::playConcurrentLoop(std::vector<Ksound*>& list) {
    std::vector<Ksound*> members;
    members.reserve(list.size() + 1);
    members.push_back(this);
    for (Ksound* member : list) members.push_back(member);
    // The caller's vector is rewritten too: a list of B and C led by A becomes A, B, C.
    list = members;
    _rgksoundLoop = std::move(members);
    _iCurrent = 0;
    playLoopMember();
    addAmbient(this);
}

void Ksound::playLoopMember() {
    if (_rgksoundLoop.empty()) return;
    Ksound* member = _rgksoundLoop[_iCurrent];
    member->play();
    member->onSoundComplete([this] {
        // The callback sits on the member but uses the leader's state, which stopConcurrentLoop
        // may have cleared meanwhile.
        if (_rgksoundLoop.empty()) return;
        _iCurrent = (_iCurrent + 1) % _rgksoundLoop.size();
        playLoopMember();
    });
}

// Stops the current member only if it isn't the leader. The leader's channel is merely forgotten
// here, so stop() has to come first, as in stopAllAmbient and stopAmbient.
void Ksound::stopConcurrentLoop() {
    if (_iCurrent < _rgksoundLoop.size() && _rgksoundLoop[_iCurrent] != this) _rgksoundLoop[_iCurrent]->stop();
    _rgksoundLoop.clear();
    _soundChannel = 0;
    _iCurrent = 0;
}

void Ksound::stop(bool fFade) {
    // Raised even without a channel, to cancel a loop still waiting for its frame.
    ++_cSceneLoopAsked;
    if (_soundChannel == 0) return;
    _stoppedPlay = _soundChannel;
    // Dropping the callbacks also breaks an alternating loop, which moves on only through them.
    _rgonComplete.clear();
    if (fFade) {
        AudioMixer::fadeOut(_soundChannel, 1000);
    } else {
        AudioMixer::stop(_soundChannel);
    }
    if (_soundChannelMusic == _soundChannel) _soundChannelMusic = 0;
    _soundChannel = 0;
}

// Remembers where the channel was and stops it, keeping it as the sound's channel.
void Ksound::pauseChannel() {
    if (_soundChannel == 0) return;
    const double length = AudioMixer::lengthMs(sound);
    const double position = AudioMixer::positionMs(_soundChannel);
    // Brings the position within one length: 65000 ms in a 30000 ms sound becomes 5000. The length
    // test avoids fmod by zero.
    _position = length > 0 ? std::fmod(position, length) : 0;
    _stoppedPlay = _soundChannel;
    AudioMixer::stop(_soundChannel);
}

// --- Tables and lookups ---

Ksound* Ksound::fromFilename(std::string_view url) {
    for (Ksound* ksound : constructed()) {
        if (!ksound->fMixed() && ksound->_url == url) return ksound;
    }
    return nullptr;
}

std::vector<std::string> Ksound::getAllUrls(const std::optional<std::vector<Ksound*>>& list) {
    std::vector<std::string> paths;
    // No list and an empty list differ: the first selects from all sounds, the second yields no
    // paths.
    if (!list) {
        for (Ksound* ksound : constructed()) {
            if (ksound->fMixed() || ksound->_fMusic || ksound->fSheep()) continue;
            AssetBlock::addFileExternal(SoundH::relativePath(false, ksound->_url), paths);
        }
        return paths;
    }
    for (Ksound* ksound : *list) {
        if (ksound->fMixed()) continue;
        AssetBlock::addFileExternal(SoundH::relativePath(ksound->_fMusic, ksound->_url), paths);
    }
    return paths;
}

std::optional<std::string> Ksound::getFilenameMusic() {
    if (_musicPlaying == nullptr) return std::nullopt;
    return _musicPlaying->_url;
}

void Ksound::connectParticles() {
    // A row of another table is the running event's.
    auto row = [](const Kparticle::SoundRef& ref) {
        return ref.table == "Ksound" ? fromName(ref.name) : EventSounds::fromEvent(ref.name);
    };
    Kparticle::setSoundHooks({
        .playLoopAmbient = [row](const Kparticle::SoundRef& ref) {
            if (Ksound* ksound = row(ref)) ksound->playLoopAmbient();
        },
        .stopWithFade = [row](const Kparticle::SoundRef& ref) {
            if (Ksound* ksound = row(ref)) ksound->stop(true);
        },
    });
}

// --- Music ---

void Ksound::playMusic(Ksound& track) {
    if (_fMuteMusic) return;
    if (!track._fMusic) throw std::logic_error("Playing music that's not music");
    // Set before playLoop, since startPass and the fetch callback in request both compare against
    // it.
    _musicPlaying = &track;
    if (_soundChannelMusic != 0) {
        for (Ksound* ksound : constructed()) {
            // stop() leaves _position alone, so a paused track that is restarted here continues
            // where it was.
            if (ksound->_soundChannel == _soundChannelMusic) ksound->stop();
        }
        _soundChannelMusic = 0;
    }
    track.playLoop();
}

void Ksound::switchMusic(const std::vector<Ksound*>& list) {
    if (!list.empty()) {
        const auto it = std::find(list.begin(), list.end(), _musicPlaying);
        // For tracks A, B, C: after B comes C, after C comes A, and an unlisted track or none
        // gives A.
        Ksound* next = it == list.end() || std::next(it) == list.end() ? list.front() : *std::next(it);
        playMusic(*next);
    }
    Dispatcher::dispatch(hub::music);
}

void Ksound::muteMusic() {
    _fMuteMusic = true;
    // _musicPlaying is kept, so that unmuteMusic knows what to start again.
    if (_musicPlaying != nullptr) _musicPlaying->stop();
    _soundChannelMusic = 0;
}

void Ksound::unmuteMusic() {
    _fMuteMusic = false;
    if (_musicPlaying != nullptr) playMusic(*_musicPlaying);
}

void Ksound::playHeldBack() {
    if (!AudioMixer::takeSoundAllowedAfterWait()) return;
    // A copy, so the current scene's loop can be added for this pass without joining the ambient
    // list.
    std::vector<Ksound*> rgambient = _rgksoundAmbient;
    const bool fCurrentListed = std::find(rgambient.begin(), rgambient.end(), ksoundAmbientCurrent) != rgambient.end();
    if (ksoundAmbientCurrent != nullptr && !fCurrentListed) rgambient.push_back(ksoundAmbientCurrent);
    for (Ksound* ksound : rgambient) {
        // The flock asks for its next bleat by itself.
        if (ksound->fMixed() || ksound->fPlaying()) continue;
        // The leader of an alternating loop continues with the member whose turn it is.
        if (!ksound->_rgksoundLoop.empty()) ksound->playLoopMember();
        else ksound->playLoop();
    }
    if (_musicPlaying != nullptr && !_musicPlaying->fPlaying()) playMusic(*_musicPlaying);
}

void Ksound::switchMuteMusic() {
    if (_fMuteMusic) {
        unmuteMusic();
    } else {
        muteMusic();
    }
}

// --- The scene's sounds together ---

void Ksound::pauseAll() {
    for (Ksound* ksound : _rgksoundAmbient) {
        if (ksound->fMixed()) {
            ksound->stop();
        } else {
            ksound->pauseChannel();
        }
    }
    if (ksoundAmbientCurrent != nullptr && !ksoundAmbientCurrent->fMixed()) ksoundAmbientCurrent->pauseChannel();
    if (_musicPlaying != nullptr && _soundChannelMusic != 0) _musicPlaying->pauseChannel();
}

void Ksound::unpauseAll() {
    for (Ksound* ksound : _rgksoundAmbient) {
        if (ksound->fMixed()) {
            ksound->unpause();
        } else {
            ksound->playLoop();
        }
    }
    if (Ksound* screen = ksoundAmbientCurrent) {
        const bool fRestarted = std::find(_rgksoundAmbient.begin(), _rgksoundAmbient.end(), screen) != _rgksoundAmbient.end();
        // A screen loop that is also in the list was started above; a second start would only
        // restart it.
        if (!fRestarted && !screen->fMixed()) screen->playLoop();
    }
    if (_musicPlaying != nullptr) playMusic(*_musicPlaying);
}

void Ksound::stopAllAmbient() {
    for (Ksound* ksound : _rgksoundAmbient) {
        ksound->stop();
        ksound->stopConcurrentLoop();
    }
    _rgksoundAmbient.clear();
}

void Ksound::stopAmbient() {
    stop();
    stopConcurrentLoop();
    std::erase(_rgksoundAmbient, this);
}

// --- Mixed ---

KsoundMixed::KsoundMixed(std::vector<Ksound*> members, double dtickBetween)
    : Ksound(std::string(), 0.7), _rgksound(std::move(members)), _dtickBetween(dtickBetween) {}

Ksound* KsoundMixed::getRandom() const {
    if (_rgksound.empty()) return nullptr;
    // With five members, 0.5 gives index 2. The clamp below covers a draw of exactly 1, which
    // would give 5.
    const auto i = static_cast<std::size_t>(random01() * static_cast<double>(_rgksound.size()));
    return _rgksound[std::min(i, _rgksound.size() - 1)];
}

void KsoundMixed::play(int cRepeat, bool fRandomStart, bool fAmbient) {
    if (Ksound* member = getRandom()) member->play(cRepeat, fRandomStart, fAmbient);
    // Each play makes earlier pending calls stale, so only one chain of plays runs at a time.
    const std::uint64_t generation = ++_generation;
    // Without a clock a delayed call would run at once, and this would never end.
    if (!AssetHost::juggler()) return;
    // With a gap of 7000 the delay lies between 3500 and 10500 ms.
    const double delayMs = random01() * _dtickBetween + _dtickBetween / 2;
    AssetHost::delayCall(delayMs / 1000, [this, generation, cRepeat, fRandomStart, fAmbient] {
        if (generation == _generation) play(cRepeat, fRandomStart, fAmbient);
    });
}

void KsoundMixed::stop(bool) { ++_generation; }

void KsoundMixed::playConcurrentLoop(std::vector<Ksound*>&) {
    throw std::logic_error("KsoundMixed always loops, call play");
}
