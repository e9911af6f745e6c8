/*
 * Holds the player's preferences in one shared object and carries them to and from their section
 * of the save. A load checks the whole section first, then assigns the flags, hands the mute state
 * to the sound hooks and, outside standalone play, starts the music a second later. Sound is
 * reached only through a replaceable table of callbacks, each tested before it is called because
 * it may be unset. The old-numbers choice lives in Kfont::style, so it is read and written through
 * accessors rather than a field.
 */
#include "data/Settings.h"

#include <stdexcept>

#include "app/AppConfig.h"
#include "data/Kfont.h"
#include "data/Kgame.h"
#include "helpers/DebugMode.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/Dispatcher.h"

namespace {

// Built on first use and never deleted, so the table can be reached from other static objects'
// constructors and destructors.
SettingsSoundHooks& soundHookTable() {
    static auto* h = new SettingsSoundHooks;
    return *h;
}

// Only a missing key gives the fallback. A key that is present with any other type, null included,
// throws.
bool readFlag(const SaveObject& section, const char* key, bool fallback) {
    const auto it = section.find(key);
    if (it == section.end()) return fallback;
    if (!it->is_boolean()) throw std::invalid_argument(std::string("Settings: ") + key + " is not true or false");
    return it->get<bool>();
}

std::string defaultMusic() {
    const auto& h = soundHookTable();
    return h.filenameMusicDefault ? h.filenameMusicDefault() : std::string();
}

}  // namespace

Settings& Settings::inst() {
    static auto* settings = new Settings;
    return *settings;
}

bool Settings::fOldNumbers() const { return Kfont::style.fOldNumbers; }

void Settings::setOldNumbers(bool fOld) { Kfont::style.fOldNumbers = fOld; }

std::string Settings::stS3Url() { return AppConfig::current().stS3Url; }

std::string Settings::stCloudfrontUrl() {
    return DebugMode::fEnabled ? AppConfig::current().stS3Url : AppConfig::current().stCloudfrontUrl;
}

SaveObject Settings::getObjectSave() const {
    SaveObject section = SaveObject::object();
    section["fNotifyCoin"] = fNotifyCoin;
    section["fNotifyStamina"] = fNotifyStamina;
    section["fNotifyShips"] = fNotifyShips;
    section["fNotifyGift"] = fNotifyGift;
    section["fMuteMusic"] = fMuteMusic;
    section["fMuteSound"] = fMuteSound;
    section["fAutoClicker"] = fAutoClicker;
    section["fSubscribeEmail"] = fSubscribeEmail;
    section["fNotifyFlash"] = fNotifyFlash;
    section["fOldNumbers"] = fOldNumbers();
    if (!Kgame::fStandalone()) {
        // Until a track plays, the hook may give an empty name. The remembered one is written
        // then, so a save made in the second between a load and the start of its music keeps the
        // player's choice.
        const auto& h = soundHookTable();
        const std::string playing = h.filenameMusicPlaying ? h.filenameMusicPlaying() : std::string();
        section["stMusic"] = playing.empty() ? _stMusicRemembered : playing;
    }
    return section;
}

void Settings::checkObject(const SaveObject& section) {
    if (!section.is_object()) throw std::invalid_argument("Settings is not a map");
    // The values read here are dropped; the calls are made for the exception a wrongly typed flag
    // raises. Absent keys pass.
    for (const char* key : {"fNotifyCoin", "fNotifyStamina", "fNotifyShips", "fNotifyGift", "fMuteMusic", "fMuteSound",
                            "fAutoClicker", "fSubscribeEmail", "fNotifyFlash", "fOldNumbers"})
        readFlag(section, key, false);
    const auto it = section.find("stMusic");
    if (it != section.end() && !it->is_string() && !it->is_null())
        throw std::invalid_argument("Settings: stMusic is not a text");
}

// A null section returns at once, leaving fLoaded and the listeners untouched; markLoadedNew
// covers a start without a section.
void Settings::loadFromObject(const SaveObject* section) {
    if (section == nullptr) return;
    // Throws before anything is assigned, so a malformed section leaves the current settings
    // whole.
    checkObject(*section);
    const SaveObject& s = *section;
    const auto it = s.find("stMusic");

    // The four notification flags below fall back to off when their key is missing, while the
    // remaining flags keep their present value.
    const bool notifyCoin = readFlag(s, "fNotifyCoin", false);
    const bool notifyStamina = readFlag(s, "fNotifyStamina", false);
    const bool notifyGift = readFlag(s, "fNotifyGift", false);
    const bool notifyShips = readFlag(s, "fNotifyShips", false);
    const bool muteMusic = readFlag(s, "fMuteMusic", fMuteMusic);
    const bool muteSound = readFlag(s, "fMuteSound", fMuteSound);
    const bool subscribeEmail = readFlag(s, "fSubscribeEmail", fSubscribeEmail);
    const bool autoClicker = readFlag(s, "fAutoClicker", fAutoClicker);
    const bool oldNumbers = readFlag(s, "fOldNumbers", fOldNumbers());
    const bool notifyFlash = readFlag(s, "fNotifyFlash", fNotifyFlash);

    fNotifyCoin = notifyCoin;
    fNotifyStamina = notifyStamina;
    fNotifyGift = notifyGift;
    fNotifyShips = notifyShips;
    fMuteMusic = muteMusic;
    fMuteSound = muteSound;
    fSubscribeEmail = subscribeEmail;
    fAutoClicker = autoClicker;
    setOldNumbers(oldNumbers);
    fNotifyFlash = notifyFlash;

    const auto& h = soundHookTable();
    if (h.applyMute) h.applyMute(fMuteMusic, fMuteSound);

    // A null stMusic passes the check and counts as no choice, which leads to the default track.
    const std::optional<std::string> stMusic =
        it != s.end() && it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
    _stMusicRemembered = stMusic ? *stMusic : defaultMusic();

    if (!Kgame::fStandalone()) {
        // The choice is captured by value because the section may be gone when this runs. The
        // hooks are looked up again inside, so ones installed during the delay are used. A saved
        // track that fMusicTrack does not recognise gives way to the default.
        DelayedSeconds::call(1, [stMusic] {
            const auto& hooks = soundHookTable();
            const bool fKnown = stMusic && hooks.fMusicTrack && hooks.fMusicTrack(*stMusic);
            const std::string track = fKnown ? *stMusic : defaultMusic();
            if (hooks.playMusic) hooks.playMusic(track);
            Settings::inst().ksoundMusic = track;
        });
    }

    // Set before the dispatch, so a listener that checks it finds it true.
    fLoaded = true;
    Dispatcher::dispatchSettingsLoaded();
}

void Settings::markLoadedNew() {
    fLoaded = true;
    Dispatcher::dispatchSettingsLoaded();
}

void Settings::setSoundHooks(SettingsSoundHooks hooks) { soundHookTable() = std::move(hooks); }

const SettingsSoundHooks& Settings::soundHooks() { return soundHookTable(); }

void Settings::resetForTests() {
    Settings& s = inst();
    s.fNotifyCoin = s.fNotifyStamina = s.fNotifyShips = s.fNotifyGift = s.fNotifyFlash = true;
    s.fAutoClicker = s.fMuteMusic = s.fMuteSound = false;
    s.fSubscribeEmail = true;
    // Needs its own call, since the value is global to Kfont and not part of this object.
    s.setOldNumbers(false);
    s.ksoundMusic.reset();
    s.fLoaded = false;
    s._stMusicRemembered.clear();
    soundHookTable() = {};
}
