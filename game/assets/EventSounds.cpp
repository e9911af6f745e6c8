/*
 * Looks a sound name up in the running event's table before the base table, and remembers which
 * base tune the event's music displaced. play() notes that tune before switching, tuneReplaced()
 * reports it while an event tune plays, and restoreBaseMusic() brings it back and clears the note.
 */
#include "assets/EventSounds.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/Ksound.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"

namespace {

// Entries are never removed, so the Ksound pointers handed out stay valid.
std::map<std::string, std::unique_ptr<Ksound>>& kinds() {
    static std::map<std::string, std::unique_ptr<Ksound>> made;
    return made;
}

// One kind per file and folder: two names of one file (a mascot's voice) share it.
Ksound& kindOf(const SpecialData::Sound& sound) {
    // The folder prefix keeps a music file and a sound file of the same name apart.
    auto& kind = kinds()[(sound.fMusic ? "music/" : "sound/") + sound.file];
    if (!kind) kind = std::make_unique<Ksound>(sound.file, sound.volume, sound.fMusic);
    return *kind;
}

bool fEventTune(const Ksound* ksound) {
    return ksound && std::any_of(kinds().begin(), kinds().end(), [ksound](const auto& kind) { return kind.second.get() == ksound; });
}

// The base game's tune the event's tunes last took over from.
Ksound* g_tuneReplaced = nullptr;

}  // namespace

namespace EventSounds {

Ksound* fromEvent(std::string_view name) {
    const Kspecialevent* event = Kspecialevent::current;
    const SpecialData* specialdata = event ? event->specialdata() : nullptr;
    if (!specialdata) return nullptr;
    const auto sound = specialdata->getSound(name);
    return sound ? &kindOf(*sound) : nullptr;
}

Ksound* fromName(std::string_view name) {
    if (Ksound* ksound = fromEvent(name)) return ksound;
    return Ksound::fromName(name);
}

void play(std::string_view name) {
    Ksound* ksound = fromName(name);
    if (!ksound) return;
    if (!ksound->fMusic()) {
        ksound->play();
        return;
    }
    Ksound* playing = Ksound::musicPlaying();
    if (playing == ksound) return;
    // Going from one event tune to another keeps the earlier note, so the way back still leads to
    // a base tune.
    if (fEventTune(ksound) && !fEventTune(playing)) g_tuneReplaced = playing ? playing : &Ksound::MusicTrack1;
    Ksound::playMusic(*ksound);
}

Ksound* tuneReplaced() { return fEventTune(Ksound::musicPlaying()) ? g_tuneReplaced : nullptr; }

void restoreBaseMusic() {
    Ksound* playing = Ksound::musicPlaying();
    if (!fEventTune(playing)) return;
    Ksound* back = g_tuneReplaced ? g_tuneReplaced : &Ksound::MusicTrack1;
    g_tuneReplaced = nullptr;
    // Not null here, since fEventTune() is false for null.
    playing->stop();
    Ksound::playMusic(*back);
}

}  // namespace EventSounds
