#include "assets/EventSounds.h"

#include <map>
#include <memory>
#include <string>

#include "assets/Ksound.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"

namespace {

// One kind per file and folder: two names of one file (a mascot's voice) share it.
Ksound& kindOf(const SpecialData::Sound& sound) {
    static std::map<std::string, std::unique_ptr<Ksound>> kinds;
    auto& kind = kinds[(sound.fMusic ? "music/" : "sound/") + sound.file];
    if (!kind) kind = std::make_unique<Ksound>(sound.file, sound.volume, sound.fMusic);
    return *kind;
}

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
    if (ksound->fMusic()) Ksound::playMusic(*ksound);
    else ksound->play();
}

}  // namespace EventSounds
