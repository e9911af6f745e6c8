#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AudioMixer.h"

// The kind table of the game's sounds and their player: one-shot effects, repeated and endless
// loops, ambient loops that belong to the scene, alternating loops and one current music track.
// A sound whose file is missing is fetched on its first play and played when it arrives.
class Ksound {
public:
    static Ksound Water, Big_Water, Steam1, Steam2, Steam3, Steam_Click, Chest_Explodes, Achievement6,
        Achievement7, AchievementBig, Backpack, Bonus_Rise, Fireup_Bonus, Notify1, Notify_Small, Notify_Tiny,
        Positive_Win, Unlock_Level, Big_Horns, Score_Count, Clock_Tick, Blueprint_Find, Coin_Drop,
        Letter_Open, Daily_Reward, Wind, Ambient_Forest, Button_Click, Chest_Open, Fire_Crackle, Fireplace,
        Flag_Flap, Flag_Flap2, Fountain, Lock_Fall, Treasure_Unlock, Waves_Lapping, Fireball, City,
        Sail_Loop, Oar_Click, Ship_Sail, Vein_Found, Build_Complete, Build_Click_Short, Airplane,
        Shear_Click, Mine_Click, Chop_Click, Build_Click, Refine_Click, RedButton, Sheep1, Sheep2, Sheep3,
        Sheep4, Sheep5, Candy, Ghost1, Ghost2, Aah1, Aah2, Firework1, Firework2, Scratch, MusicTrack1,
        MusicTrack2, MusicTrack3, MusicTrack4;

    explicit Ksound(std::string url, double volume = 0.7, bool fMusic = false);
    virtual ~Ksound();
    Ksound(const Ksound&) = delete;
    Ksound& operator=(const Ksound&) = delete;

    // cRepeat passes of the file. Playing a sound that is already playing starts it again, so no
    // earlier pass is left sounding out of reach.
    virtual void play(int cRepeat = 1, bool fRandomStart = false, bool fAmbient = false);
    void playLoop();
    void playLoopAmbient();
    // The scene's loop: it joins the scene's sounds at once, but one not decoded yet is decoded and
    // started once the frame on show has been drawn, and only if it is still the scene's.
    void playSceneLoopAfterFrame();
    void playAmbient(int cRepeat = 1, bool fRandomStart = false);
    // An alternating loop led by this sound: it goes to the front of the list, then the members
    // play one pass each in turn, for ever.
    virtual void playConcurrentLoop(std::vector<Ksound*>& list);
    // Once, when the current channel finishes unless it was stopped first; nothing without one.
    void onSoundComplete(std::function<void()> callback);
    void stopConcurrentLoop();
    // With fFade the volume falls to silence over a second first.
    virtual void stop(bool fFade = false);
    virtual void unpause() {}
    virtual bool fMixed() const { return false; }

    bool fPlaying() const { return _soundChannel != 0; }
    // Plays started since the sound was made: a short sound may start and end within one frame.
    int cPlays() const { return _cPlays; }
    bool fSheep() const;
    bool fMusic() const { return _fMusic; }
    const std::string& url() const { return _url; }
    double volume() const { return _volume; }

    // Every sound made so far, in the order made.
    static const std::vector<Ksound*>& rgksound();
    // The table's sounds by their row names ("Sail_Loop"); none for another name.
    static Ksound* fromName(std::string_view name);
    static Ksound* fromFilename(std::string_view url);
    // Download paths of the sounds not yet present: without a list every effect that is neither
    // mixed nor music nor shipped; with one, every sound of it.
    static std::vector<std::string> getAllUrls(const std::optional<std::vector<Ksound*>>& list = std::nullopt);
    static std::optional<std::string> getFilenameMusic();

    static void playMusic(Ksound& track);
    static void switchMusic(const std::vector<Ksound*>& list);
    static void muteMusic();
    static void unmuteMusic();
    static void switchMuteMusic();
    // At the player's taps and keys: the first time sound is allowed after it was refused (a
    // browser before the first tap), starts what was to sound on meanwhile and did not start:
    // the music chosen and the scene's ambient loops (a one-shot effect's moment has passed).
    static void playHeldBack();
    static Ksound* musicPlaying() { return _musicPlaying; }

    static void pauseAll();
    static void unpauseAll();
    static void stopAllAmbient();
    // Stops this one ambient sound and drops it from the ambient list, so no resume restarts it.
    void stopAmbient();
    static bool fNoAmbient() { return _rgksoundAmbient.empty(); }
    // Every sound stopped and its decoded audio dropped, as before its first play.
    static void forgetDecodedForTests();
    static const std::vector<Ksound*>& rgksoundAmbient() { return _rgksoundAmbient; }

    static bool fMuteMusic() { return _fMuteMusic; }
    static void setFMuteMusic(bool f) { _fMuteMusic = f; }
    static bool fMuteSound() { return _fMuteSound; }
    static void setFMuteSound(bool f) { _fMuteSound = f; }
    static inline bool fMute = false;
    // Lets the particle effects start and fade their loops through this table.
    static void connectParticles();
    // The current scene's ambient loop, set by the scene; pausing and resuming treat it with the
    // ambient list.
    static inline Ksound* ksoundAmbientCurrent = nullptr;

    // The audio, loaded at the first play; none when the file is not audio.
    AudioMixer::Chunk sound;

protected:
    static void addAmbient(Ksound* ksound);

private:
    void request(int cRepeat, bool fRandomStart, bool fDownloadTried);
    void startPass(double startMs);
    void onPassEnd(std::uint64_t play);
    void pauseChannel();
    void playLoopMember();

    std::string _url;
    double _volume;
    bool _fMusic;
    bool _fLoadTried = false;
    std::uint64_t _cSceneLoopAsked = 0;
    std::uint64_t _soundChannel = 0;
    int _cPlays = 0;
    std::uint64_t _stoppedPlay = 0;
    double _position = -1;
    int _cRepeat = 1;
    int _cPass = 0;
    std::vector<std::function<void()>> _rgonComplete;
    std::vector<Ksound*> _rgksoundLoop;
    std::size_t _iCurrent = 0;

    static inline std::vector<Ksound*> _rgksoundAmbient;
    static inline Ksound* _musicPlaying = nullptr;
    static inline std::uint64_t _soundChannelMusic = 0;
    static inline bool _fMuteMusic = false;
    static inline bool _fMuteSound = false;
};

// A sound that keeps playing random members of its list at random gaps (the bleating flock).
class KsoundMixed : public Ksound {
public:
    static KsoundMixed SheepMixed;

    explicit KsoundMixed(std::vector<Ksound*> members, double dtickBetween = 7000);

    // A random member now, and the next one 0.5 to 1.5 gaps later, until stopped.
    void play(int cRepeat = 1, bool fRandomStart = false, bool fAmbient = false) override;
    // Cancels the next play; the member already sounding plays to its end.
    void stop(bool fFade = false) override;
    void playConcurrentLoop(std::vector<Ksound*>& list) override;
    bool fMixed() const override { return true; }
    Ksound* getRandom() const;
    static void init() {}

private:
    std::vector<Ksound*> _rgksound;
    double _dtickBetween;
    std::uint64_t _generation = 0;
};
