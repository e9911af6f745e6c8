#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "data/SaveFields.h"
#include "platform/core/EventDispatcher.h"
#include "helpers/HookSlots.h"

// What settings ask of the sound player, handed in at start-up; without them (in tests) no
// music plays and the mute flags stay here.
struct SettingsSoundHooks {
    std::function<std::string()> filenameMusicPlaying;       // empty while no track plays
    std::function<bool(const std::string&)> fMusicTrack;     // a music track has this file name
    std::function<std::string()> filenameMusicDefault;
    std::function<void(const std::string& filename)> playMusic;
    std::function<void(bool fMuteMusic, bool fMuteSound)> applyMute;

    // The slots left empty, for the start-up check.
    std::vector<std::string> unset() const {
        return unsetSlots("SettingsSoundHooks", {HOOK_SLOT(filenameMusicPlaying), HOOK_SLOT(fMusicTrack),
                                                 HOOK_SLOT(filenameMusicDefault), HOOK_SLOT(playMusic),
                                                 HOOK_SLOT(applyMute)});
    }
};
static_assert(sizeof(SettingsSoundHooks) == 5 * kHookSlotSize, "every slot is listed in unset()");

// The player's choices, saved as the `Settings` section, and the asset server's two base
// addresses. One object for the run.
class Settings : public Savable {
public:
    static Settings& inst();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    bool fNotifyCoin = true;
    bool fNotifyStamina = true;
    bool fNotifyShips = true;
    bool fNotifyGift = true;
    bool fNotifyFlash = true;
    bool fAutoClicker = false;
    bool fMuteMusic = false;
    bool fMuteSound = false;
    bool fSubscribeEmail = true;
    // The track that the last load started; none before.
    std::optional<std::string> ksoundMusic;
    bool fLoaded = false;

    // The number formatter follows this flag, so it is set only through here.
    bool fOldNumbers() const;
    void setOldNumbers(bool fOld);

    // Base address of the asset bucket and of the delivery network before it, both ending in "/".
    static std::string stS3Url();
    static std::string stCloudfrontUrl();

    SaveObject getObjectSave() const override;
    // Missing notification keys read as off; the other flags keep their value when absent.
    // Throws std::invalid_argument on a section that is not a map or a value of the wrong type.
    void loadFromObject(const SaveObject* section);
    // Why loadFromObject would refuse the section, or "" when it takes it.
    static std::string checkObject(const SaveObject& section);
    // A new game: the defaults count as loaded.
    void markLoadedNew();

    static void setSoundHooks(SettingsSoundHooks hooks);
    static const SettingsSoundHooks& soundHooks();
    static void resetForTests();

private:
    Settings() = default;
    static const SaveFields<Settings>& fields();
    // The track now playing, or the one the last load remembered; none in a stand-alone edition.
    std::optional<std::string> stMusicToSave() const;
    // The file name the next save writes when no track plays.
    std::string _stMusicRemembered;
    // The saved track starts a second after the load; a newer load replaces it.
    plat::ScopedListener _delayedMusic;
};
