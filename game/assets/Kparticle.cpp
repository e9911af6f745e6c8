/*
 * Turns each effect row into a source of particle systems and links it to an optional looping
 * sound. loadAll has to succeed for a row before getParticleSystem returns anything but null; the
 * parsed settings then stay with the row and serve every later system. Sound goes through hooks
 * shared by all rows, so this code needs no knowledge of the sound tables.
 */
#include "assets/Kparticle.h"

Kparticle Kparticle::Smoke("smoke", std::nullopt);
Kparticle Kparticle::SmokeBlack("smoke_black", std::nullopt);
Kparticle Kparticle::Fire("fire", SoundRef{"Ksound", "Fireplace"});
Kparticle Kparticle::FireSmall("fire_small", SoundRef{"Ksound", "Fireplace"});
Kparticle Kparticle::Fountain("fountain", SoundRef{"Ksound", "Fountain"});
Kparticle Kparticle::AuraBlue("aura_blue", std::nullopt);
Kparticle Kparticle::Portal("portal", std::nullopt);
Kparticle Kparticle::Spray("spray", std::nullopt);
Kparticle Kparticle::Firework("firework", SoundRef{"Ksound", "Firework1"});
Kparticle Kparticle::MeteorSmoke("asteroidsmoke", std::nullopt);
Kparticle Kparticle::Meteor("asteroid", SoundRef{"KsoundHalloween", "FireLoop"});

Kparticle::Kparticle(std::string name, std::optional<SoundRef> sound) : _name(std::move(name)), _sound(std::move(sound)) {}

const std::vector<Kparticle*>& Kparticle::rg() {
    static const std::vector<Kparticle*> list{&Smoke,     &SmokeBlack, &Fire,  &FireSmall, &Fountain,    &AuraBlue,
                                              &Portal,    &Spray,      &Firework, &MeteorSmoke, &Meteor};
    return list;
}

plat::Result<void> Kparticle::loadAll(const std::filesystem::path& appDir) {
    std::string failures;
    for (Kparticle* row : rg()) {
        // Loaded rows are skipped, so a repeated call retries only those that failed before.
        if (row->_settings) continue;
        auto settings = plat::ParticleSettings::load((appDir / row->stfile()).string());
        if (!settings) {
            // One bad row doesn't stop the rest: its error is joined to the others with "; " and
            // returned after the loop.
            failures += (failures.empty() ? "" : "; ") + settings.error();
            continue;
        }
        // Placements put the emitter where the layout says; the designer's own position is ignored.
        settings->sourcePosition = {0, 0};
        row->_settings = std::make_shared<const plat::ParticleSettings>(std::move(settings.value()));
    }
    if (!failures.empty()) return plat::Error{failures};
    return {};
}

void Kparticle::setSoundHooks(SoundHooks hooks) { _hooks = std::move(hooks); }

Kparticle* Kparticle::fromName(std::string_view name) {
    for (Kparticle* row : rg())
        if (row->_name == name) return row;
    return nullptr;
}

std::shared_ptr<plat::ParticleSystem> Kparticle::getParticleSystem() const {
    if (!_settings) return nullptr;
    return std::make_shared<plat::ParticleSystem>(*_settings);
}

void Kparticle::playSound() const {
    // The hook is tested as well as the sound, because calling an empty std::function throws.
    if (_sound && _hooks.playLoopAmbient) _hooks.playLoopAmbient(*_sound);
}

void Kparticle::stopSound() const {
    if (_sound && _hooks.stopWithFade) _hooks.stopWithFade(*_sound);
}
