/*
 * Holds the player's choices, writes and reads them through one table of save fields, and passes
 * the mute flags and the music to the sound player through a replaceable set of hooks. A load
 * checks the section, reads the flags, applies the mutes, schedules the music and then announces
 * that the settings are loaded. The old-number flag lives in the number formatter, not in this
 * object. An empty hook is skipped.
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

// Allocated once and never freed, so the hooks can still be reached while other statics are
// destroyed at exit.
SettingsSoundHooks& soundHookTable() {
    static auto* h = new SettingsSoundHooks;
    return *h;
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
    // Debug mode reads straight from the bucket, past the delivery network.
    return DebugMode::fEnabled ? AppConfig::current().stS3Url : AppConfig::current().stCloudfrontUrl;
}

const SaveFields<Settings>& Settings::fields() {
    using F = SaveFields<Settings>;
    // A section without a notification key turns that notification off; the other flags keep
    // their value.
    static const F table({
        F::flag("fNotifyCoin", &Settings::fNotifyCoin).missingReads(false),
        F::flag("fNotifyStamina", &Settings::fNotifyStamina).missingReads(false),
        F::flag("fNotifyShips", &Settings::fNotifyShips).missingReads(false),
        F::flag("fNotifyGift", &Settings::fNotifyGift).missingReads(false),
        F::flag("fMuteMusic", &Settings::fMuteMusic),
        F::flag("fMuteSound", &Settings::fMuteSound),
        F::flag("fAutoClicker", &Settings::fAutoClicker),
        F::flag("fSubscribeEmail", &Settings::fSubscribeEmail),
        F::flag("fNotifyFlash", &Settings::fNotifyFlash),
        F::flag("fOldNumbers", &Settings::fOldNumbers, &Settings::setOldNumbers),
        // Read by loadFromObject itself: a section without it still picks the music.
        F::text("stMusic", &Settings::stMusicToSave, nullptr).nullAllowed(),
    });
    return table;
}

// A playing track wins over the remembered one. With no hook or no track, the name from the last
// load is written back, so a save made in silence does not lose it. None leaves the key out of the
// record.
std::optional<std::string> Settings::stMusicToSave() const {
    if (Kgame::fStandalone()) return std::nullopt;
    const auto& h = soundHookTable();
    const std::string playing = h.filenameMusicPlaying ? h.filenameMusicPlaying() : std::string();
    return playing.empty() ? _stMusicRemembered : playing;
}

SaveObject Settings::getObjectSave() const { return fields().write(*this); }

std::string Settings::checkObject(const SaveObject& section) { return fields().check(section); }

void Settings::loadFromObject(const SaveObject* section) {
    if (section == nullptr) return;
    // The check runs before anything is written, so a refused section leaves the settings as they
    // were.
    if (std::string why = checkObject(*section); !why.empty()) throw std::invalid_argument("Settings: " + why);
    fields().read(*this, *section);

    const auto& h = soundHookTable();
    if (h.applyMute) h.applyMute(fMuteMusic, fMuteSound);

    // A missing or null name gives none here, and the default track's name is remembered instead.
    const auto it = section->find("stMusic");
    const std::optional<std::string> stMusic =
        it != section->end() && it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
    _stMusicRemembered = stMusic ? *stMusic : defaultMusic();

    if (!Kgame::fStandalone()) {
        // The callback holds its own copy of the name and asks for the hooks afresh when it runs.
        // A name that no music track has falls back to the default.
        _delayedMusic = DelayedSeconds::call(1, [stMusic] {
            const auto& hooks = soundHookTable();
            const bool fKnown = stMusic && hooks.fMusicTrack && hooks.fMusicTrack(*stMusic);
            const std::string track = fKnown ? *stMusic : defaultMusic();
            if (hooks.playMusic) hooks.playMusic(track);
            Settings::inst().ksoundMusic = track;
        });
    }

    // Set before the event, so a listener that reads fLoaded finds it true.
    fLoaded = true;
    Dispatcher::dispatch(hub::settingsLoaded);
}

void Settings::markLoadedNew() {
    fLoaded = true;
    Dispatcher::dispatch(hub::settingsLoaded);
}

void Settings::setSoundHooks(SettingsSoundHooks hooks) { soundHookTable() = std::move(hooks); }

const SettingsSoundHooks& Settings::soundHooks() { return soundHookTable(); }

// Repeats the member defaults by hand, so a flag added to the class needs its reset here too.
void Settings::resetForTests() {
    Settings& s = inst();
    s.fNotifyCoin = s.fNotifyStamina = s.fNotifyShips = s.fNotifyGift = s.fNotifyFlash = true;
    s.fAutoClicker = s.fMuteMusic = s.fMuteSound = false;
    s.fSubscribeEmail = true;
    s.setOldNumbers(false);
    s.ksoundMusic.reset();
    s.fLoaded = false;
    s._stMusicRemembered.clear();
    s._delayedMusic.reset();
    soundHookTable() = {};
}
