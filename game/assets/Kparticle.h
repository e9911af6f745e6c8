#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"
#include "platform/particles/ParticleSystem.h"

// The game's particle effects. Each row is a particle-designer configuration shipped in the
// application folder ("particles/" + name + ".pex", its texture beside it) and, for some, a
// looping sound.
class Kparticle {
public:
    // A row of a sound table: `Ksound` or, for the meteor, `KsoundHalloween`.
    struct SoundRef {
        std::string table;
        std::string name;
    };
    // How a row's sound is started and stopped; the sound tables install these. Without them a
    // row's sound does nothing.
    struct SoundHooks {
        std::function<void(const SoundRef&)> playLoopAmbient;
        std::function<void(const SoundRef&)> stopWithFade;
    };

    static Kparticle Smoke;
    static Kparticle SmokeBlack;
    static Kparticle Fire;
    static Kparticle FireSmall;
    static Kparticle Fountain;
    static Kparticle AuraBlue;
    static Kparticle Portal;
    static Kparticle Spray;
    static Kparticle Firework;
    static Kparticle MeteorSmoke;
    static Kparticle Meteor;

    // Parses every row's configuration and texture once. A row that fails gives no systems; the
    // error names every such row.
    static plat::Result<void> loadAll(const std::filesystem::path& appDir);
    static void setSoundHooks(SoundHooks hooks);
    // The first row of that name, or null.
    static Kparticle* fromName(std::string_view name);

    const std::string& name() const { return _name; }
    // Below the application folder.
    std::string stfile() const { return "particles/" + _name + ".pex"; }
    const std::optional<SoundRef>& sound() const { return _sound; }
    bool fLoaded() const { return _settings != nullptr; }
    const plat::ParticleSettings* settings() const { return _settings.get(); }

    // A new, independent system of the effect, drawing from the shared particle pool; null when the
    // row's configuration could not be read.
    std::shared_ptr<plat::ParticleSystem> getParticleSystem() const;
    void playSound() const;
    void stopSound() const;

private:
    Kparticle(std::string name, std::optional<SoundRef> sound);
    static const std::vector<Kparticle*>& rg();

    std::string _name;
    std::optional<SoundRef> _sound;
    std::shared_ptr<const plat::ParticleSettings> _settings;
    static inline SoundHooks _hooks;
};
