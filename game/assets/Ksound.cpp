#include "assets/Ksound.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "app/SoundH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/Kparticle.h"
#include "helpers/Dispatcher.h"
#include "helpers/S3Download.h"
#include "platform/core/RandomSource.h"

namespace {

std::vector<Ksound*>& constructed() {
    static std::vector<Ksound*> all;
    return all;
}

double random01() { return plat::RandomSource::unit(); }

}  // namespace

Ksound Ksound::Water("sfxlib/water.mp3", 0.7);
Ksound Ksound::Big_Water("sfxlib/big_water.mp3", 0.5);
Ksound Ksound::Steam1("sfxlib/steam_1.mp3", 0.7);
Ksound Ksound::Steam2("sfxlib/steam_2.mp3", 1);
Ksound Ksound::Steam3("sfxlib/steam_3.mp3", 0.7);
Ksound Ksound::Steam_Click("sfxlib/steam_click.mp3", 0.7);
Ksound Ksound::Chest_Explodes("sfxlib/chest_explode.mp3", 0.7);
Ksound Ksound::Achievement6("sfxlib/achievement6.mp3", 0.7);
Ksound Ksound::Achievement7("sfxlib/achievement7.mp3", 0.4);
Ksound Ksound::AchievementBig("sfxlib/achievement-big.mp3", 0.3);
Ksound Ksound::Backpack("sfxlib/backpack.mp3", 0.7);
Ksound Ksound::Bonus_Rise("sfxlib/bonus-rise.mp3", 0.7);
Ksound Ksound::Fireup_Bonus("sfxlib/fireup-bonus.mp3", 0.7);
Ksound Ksound::Notify1("sfxlib/notify1.mp3", 0.7);
Ksound Ksound::Notify_Small("sfxlib/notify-small.mp3", 0.7);
Ksound Ksound::Notify_Tiny("sfxlib/notify-tiny.mp3", 0.7);
Ksound Ksound::Positive_Win("sfxlib/positive-win.mp3", 0.7);
Ksound Ksound::Unlock_Level("sfxlib/unlock-level.mp3", 0.7);
Ksound Ksound::Big_Horns("sfxlib/big_horns.mp3", 0.1);
Ksound Ksound::Score_Count("sfxlib/score-count.mp3", 0.5);
Ksound Ksound::Clock_Tick("sfxlib/clock-tick.mp3", 1.2);
Ksound Ksound::Blueprint_Find("sfxlib/blueprint-find.mp3", 0.7);
Ksound Ksound::Coin_Drop("sfxlib/coin-drop.mp3", 2);
Ksound Ksound::Letter_Open("sfxlib/unfolding-letter.mp3", 1);
Ksound Ksound::Daily_Reward("daily_reward.mp3", 0.7);
Ksound Ksound::Wind("sfxlib/wind.mp3", 1.2);
Ksound Ksound::Ambient_Forest("sfxlib/ambient_forest.mp3", 0.4);
Ksound Ksound::Button_Click("sfxlib/button_click.mp3", 0.4);
Ksound Ksound::Chest_Open("sfxlib/chest_open.mp3", 0.7);
Ksound Ksound::Fire_Crackle("sfxlib/fire_crackle.mp3", 0.7);
Ksound Ksound::Fireplace("sfxlib/fireplace.mp3", 2.2);
Ksound Ksound::Flag_Flap("sfxlib/flag_flap.mp3", 0.4);
Ksound Ksound::Flag_Flap2("sfxlib/flag_flap2.mp3", 0.4);
Ksound Ksound::Fountain("sfxlib/fountain.mp3", 0.2);
Ksound Ksound::Lock_Fall("sfxlib/lock_fall.mp3", 0.7);
Ksound Ksound::Treasure_Unlock("sfxlib/treasure_unlock.mp3", 0.2);
Ksound Ksound::Waves_Lapping("sfxlib/waves_lapping.mp3", 0.7);
Ksound Ksound::Fireball("sfxlib/fireball.mp3", 0.7);
Ksound Ksound::City("city_sound.mp3", 0.9);
Ksound Ksound::Sail_Loop("sailing_loop.mp3", 1.2);
Ksound Ksound::Oar_Click("oar_click.mp3", 0.7);
Ksound Ksound::Ship_Sail("ship_sets_sail.mp3", 1.2);
Ksound Ksound::Vein_Found("vein_found.mp3", 0.9);
Ksound Ksound::Build_Complete("building_completed.mp3", 0.7);
Ksound Ksound::Build_Click_Short("building_click_shorter.mp3", 0.2);
Ksound Ksound::Airplane("sfxlib/airplane.mp3", 0.7);
Ksound Ksound::Shear_Click("shearing_click.mp3", 0.2);
Ksound Ksound::Mine_Click("mining_click.mp3", 0.2);
Ksound Ksound::Chop_Click("chopping_click.mp3", 0.2);
Ksound Ksound::Build_Click("building_click.mp3", 0.2);
Ksound Ksound::Refine_Click("refining_click.mp3", 0.2);
Ksound Ksound::RedButton("sfxlib/redbutton.mp3", 0.7);
Ksound Ksound::Sheep1("sheep/sheep_1.mp3", 0.7);
Ksound Ksound::Sheep2("sheep/sheep_2.mp3", 0.7);
Ksound Ksound::Sheep3("sheep/sheep_3.mp3", 0.7);
Ksound Ksound::Sheep4("sheep/sheep_4.mp3", 0.7);
Ksound Ksound::Sheep5("sheep/sheep_5.mp3", 0.7);
Ksound Ksound::Candy("sfxlib/candy.mp3", 0.7);
Ksound Ksound::Ghost1("sfxlib/ghost1.mp3", 0.7);
Ksound Ksound::Ghost2("sfxlib/ghost2.mp3", 0.7);
Ksound Ksound::Aah1("sfxlib/aah1.mp3", 0.7);
Ksound Ksound::Aah2("sfxlib/aah2.mp3", 0.7);
Ksound Ksound::Firework1("sfxlib/firework1.mp3", 0.7);
Ksound Ksound::Firework2("sfxlib/firework2.mp3", 0.7);
Ksound Ksound::Scratch("sfxlib/scratch.mp3", 0.7);
Ksound Ksound::MusicTrack1("track_1.mp3", 0.3, true);
Ksound Ksound::MusicTrack2("track_2.mp3", 0.3, true);
Ksound Ksound::MusicTrack3("track_3.mp3", 0.3, true);
Ksound Ksound::MusicTrack4("track_4.mp3", 0.3, true);

KsoundMixed KsoundMixed::SheepMixed({&Ksound::Sheep1, &Ksound::Sheep2, &Ksound::Sheep3, &Ksound::Sheep4, &Ksound::Sheep5});

Ksound* Ksound::fromName(std::string_view name) {
    static const std::map<std::string_view, Ksound*> rows{
        {"Water", &Ksound::Water},
        {"Big_Water", &Ksound::Big_Water},
        {"Steam1", &Ksound::Steam1},
        {"Steam2", &Ksound::Steam2},
        {"Steam3", &Ksound::Steam3},
        {"Steam_Click", &Ksound::Steam_Click},
        {"Chest_Explodes", &Ksound::Chest_Explodes},
        {"Achievement6", &Ksound::Achievement6},
        {"Achievement7", &Ksound::Achievement7},
        {"AchievementBig", &Ksound::AchievementBig},
        {"Backpack", &Ksound::Backpack},
        {"Bonus_Rise", &Ksound::Bonus_Rise},
        {"Fireup_Bonus", &Ksound::Fireup_Bonus},
        {"Notify1", &Ksound::Notify1},
        {"Notify_Small", &Ksound::Notify_Small},
        {"Notify_Tiny", &Ksound::Notify_Tiny},
        {"Positive_Win", &Ksound::Positive_Win},
        {"Unlock_Level", &Ksound::Unlock_Level},
        {"Big_Horns", &Ksound::Big_Horns},
        {"Score_Count", &Ksound::Score_Count},
        {"Clock_Tick", &Ksound::Clock_Tick},
        {"Blueprint_Find", &Ksound::Blueprint_Find},
        {"Coin_Drop", &Ksound::Coin_Drop},
        {"Letter_Open", &Ksound::Letter_Open},
        {"Daily_Reward", &Ksound::Daily_Reward},
        {"Wind", &Ksound::Wind},
        {"Ambient_Forest", &Ksound::Ambient_Forest},
        {"Button_Click", &Ksound::Button_Click},
        {"Chest_Open", &Ksound::Chest_Open},
        {"Fire_Crackle", &Ksound::Fire_Crackle},
        {"Fireplace", &Ksound::Fireplace},
        {"Flag_Flap", &Ksound::Flag_Flap},
        {"Flag_Flap2", &Ksound::Flag_Flap2},
        {"Fountain", &Ksound::Fountain},
        {"Lock_Fall", &Ksound::Lock_Fall},
        {"Treasure_Unlock", &Ksound::Treasure_Unlock},
        {"Waves_Lapping", &Ksound::Waves_Lapping},
        {"Fireball", &Ksound::Fireball},
        {"City", &Ksound::City},
        {"Sail_Loop", &Ksound::Sail_Loop},
        {"Oar_Click", &Ksound::Oar_Click},
        {"Ship_Sail", &Ksound::Ship_Sail},
        {"Vein_Found", &Ksound::Vein_Found},
        {"Build_Complete", &Ksound::Build_Complete},
        {"Build_Click_Short", &Ksound::Build_Click_Short},
        {"Airplane", &Ksound::Airplane},
        {"Shear_Click", &Ksound::Shear_Click},
        {"Mine_Click", &Ksound::Mine_Click},
        {"Chop_Click", &Ksound::Chop_Click},
        {"Build_Click", &Ksound::Build_Click},
        {"Refine_Click", &Ksound::Refine_Click},
        {"RedButton", &Ksound::RedButton},
        {"Sheep1", &Ksound::Sheep1},
        {"Sheep2", &Ksound::Sheep2},
        {"Sheep3", &Ksound::Sheep3},
        {"Sheep4", &Ksound::Sheep4},
        {"Sheep5", &Ksound::Sheep5},
        {"Candy", &Ksound::Candy},
        {"Ghost1", &Ksound::Ghost1},
        {"Ghost2", &Ksound::Ghost2},
        {"Aah1", &Ksound::Aah1},
        {"Aah2", &Ksound::Aah2},
        {"Firework1", &Ksound::Firework1},
        {"Firework2", &Ksound::Firework2},
        {"Scratch", &Ksound::Scratch},
        {"MusicTrack1", &Ksound::MusicTrack1},
        {"MusicTrack2", &Ksound::MusicTrack2},
        {"MusicTrack3", &Ksound::MusicTrack3},
        {"MusicTrack4", &Ksound::MusicTrack4},
    };
    const auto it = rows.find(name);
    return it == rows.end() ? nullptr : it->second;
}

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

bool Ksound::fSheep() const {
    return _url.find("sheep") != std::string::npos || _url.find("achievement7") != std::string::npos;
}

// --- Playing ---

void Ksound::play(int cRepeat, bool fRandomStart, bool) {
    if (fMute) return;
    if (_fMuteSound && !_fMusic) return;
    request(cRepeat, fRandomStart, false);
}

void Ksound::request(int cRepeat, bool fRandomStart, bool fDownloadTried) {
    if (!SoundH::fExists(_fMusic, fSheep(), _url)) {
        if (fDownloadTried) return;
        S3Download::fetch(SoundH::relativePath(_fMusic, _url), [this, cRepeat, fRandomStart] {
            if (_fMusic && (_musicPlaying != this || _fMuteMusic)) return;
            request(cRepeat, fRandomStart, true);
        });
        return;
    }
    if (!_fLoadTried) {
        _fLoadTried = true;
        sound = AudioMixer::load(SoundH::getFilepathSound(_fMusic, fSheep(), _url));
    }
    if (!sound) return;
    double startMs = fRandomStart ? random01() * AudioMixer::lengthMs(sound) : 0;
    if (_position >= 0) {
        startMs = _position;
        _position = -1;
    }
    if (_soundChannel != 0) {
        _stoppedPlay = _soundChannel;
        AudioMixer::stop(_soundChannel);
    }
    _cRepeat = cRepeat;
    _cPass = 0;
    startPass(startMs);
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
    if (_fMusic && _musicPlaying == this) _soundChannelMusic = play;
}

void Ksound::onPassEnd(std::uint64_t play) {
    if (play != _soundChannel || play == _stoppedPlay) return;
    auto callbacks = std::move(_rgonComplete);
    _rgonComplete.clear();
    ++_cPass;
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
    addAmbient(this);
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
        if (_rgksoundLoop.empty()) return;
        _iCurrent = (_iCurrent + 1) % _rgksoundLoop.size();
        playLoopMember();
    });
}

void Ksound::stopConcurrentLoop() {
    if (_iCurrent < _rgksoundLoop.size() && _rgksoundLoop[_iCurrent] != this) _rgksoundLoop[_iCurrent]->stop();
    _rgksoundLoop.clear();
    _soundChannel = 0;
    _iCurrent = 0;
}

void Ksound::stop(bool fFade) {
    if (_soundChannel == 0) return;
    _stoppedPlay = _soundChannel;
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
    // Other tables (the events') connect their own rows.
    auto row = [](const Kparticle::SoundRef& ref) { return ref.table == "Ksound" ? fromName(ref.name) : nullptr; };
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
    _musicPlaying = &track;
    if (_soundChannelMusic != 0) {
        for (Ksound* ksound : constructed()) {
            if (ksound->_soundChannel == _soundChannelMusic) ksound->stop();
        }
        _soundChannelMusic = 0;
    }
    track.playLoop();
}

void Ksound::switchMusic(const std::vector<Ksound*>& list) {
    if (!list.empty()) {
        const auto it = std::find(list.begin(), list.end(), _musicPlaying);
        Ksound* next = it == list.end() || std::next(it) == list.end() ? list.front() : *std::next(it);
        playMusic(*next);
    }
    Dispatcher::dispatchEventMusic();
}

void Ksound::muteMusic() {
    _fMuteMusic = true;
    if (_musicPlaying != nullptr) _musicPlaying->stop();
    _soundChannelMusic = 0;
}

void Ksound::unmuteMusic() {
    _fMuteMusic = false;
    if (_musicPlaying != nullptr) playMusic(*_musicPlaying);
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
    if (ksoundAmbientCurrent) {
        if (Ksound* screen = ksoundAmbientCurrent(); screen != nullptr && !screen->fMixed()) screen->pauseChannel();
    }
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
    if (ksoundAmbientCurrent) {
        Ksound* screen = ksoundAmbientCurrent();
        const bool fRestarted = std::find(_rgksoundAmbient.begin(), _rgksoundAmbient.end(), screen) != _rgksoundAmbient.end();
        if (screen != nullptr && !fRestarted && !screen->fMixed()) screen->playLoop();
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

// --- Mixed ---

KsoundMixed::KsoundMixed(std::vector<Ksound*> members, double dtickBetween)
    : Ksound(std::string(), 0.7), _rgksound(std::move(members)), _dtickBetween(dtickBetween) {}

Ksound* KsoundMixed::getRandom() const {
    if (_rgksound.empty()) return nullptr;
    const auto i = static_cast<std::size_t>(random01() * static_cast<double>(_rgksound.size()));
    return _rgksound[std::min(i, _rgksound.size() - 1)];
}

void KsoundMixed::play(int cRepeat, bool fRandomStart, bool fAmbient) {
    if (Ksound* member = getRandom()) member->play(cRepeat, fRandomStart, fAmbient);
    const std::uint64_t generation = ++_generation;
    const double delayMs = random01() * _dtickBetween + _dtickBetween / 2;
    AssetHost::delayCall(delayMs / 1000, [this, generation, cRepeat, fRandomStart, fAmbient] {
        if (generation == _generation) play(cRepeat, fRandomStart, fAmbient);
    });
}

void KsoundMixed::stop(bool) { ++_generation; }

void KsoundMixed::playConcurrentLoop(std::vector<Ksound*>&) {
    throw std::logic_error("KsoundMixed always loops, call play");
}
