#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/particles/ParticlePool.h"
#include "platform/particles/ParticleSettings.h"

namespace plat {

// A display object that emits, moves and draws particles from its own copy of the settings.
// Add it to a juggler to animate it; particles live in the system's own space, so moving the
// emitter (settings().sourcePosition) leaves a trail while moving the object moves everything.
//
// Emission runs at settings().emissionRate() particles a second (maxParticles / lifespan), never
// holding more than maxParticles, and only while the pool has free slots. The same seed and the
// same steps give the same particles.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    ParticleSystem(ParticleSettings settings, std::shared_ptr<ParticlePool> pool, std::uint64_t seed);
    // Draws from the application's pool, seeded from the CosmeticRandom.
    explicit ParticleSystem(ParticleSettings settings);
    ~ParticleSystem() override;

    // Changes apply to particles born from now on.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }
    void setEmitterPosition(double x, double y) { settings_.sourcePosition = {x, y}; }

    // Emits for `duration` seconds, or for the configuration's duration, endless when that is not
    // above 0. Starting a playing system only changes how long it goes on.
    void start();
    void start(double duration);
    // Ends emission; the live particles finish their lives unless `clearParticles`.
    void stop(bool clearParticles = false);
    // Removes every live particle at once, giving their slots back to the pool.
    void clear();
    bool isPlaying() const { return emitting_; }

    int numParticles() const { return static_cast<int>(live_.size()); }
    // Read-only view of a live particle, for tests and debugging.
    const Particle& particle(int index) const { return (*pool_)[live_[static_cast<std::size_t>(index)]]; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return isDisposed(); }

    // Particles take no touches: their bounds are empty.
    Rect localBounds() const override { return {}; }
    void render(Painter& painter, const Matrix& toTarget, double parentAlpha) override;
    void dispose() override;
    std::string typeName() const override { return "ParticleSystem"; }

private:
    // A uniform number in [-1, 1].
    double spread();
    void emitOne(double age);
    void move(Particle& p, double seconds) const;

    ParticleSettings settings_;
    std::shared_ptr<ParticlePool> pool_;
    std::vector<int> live_;
    std::uint64_t randomState_;
    bool emitting_ = false;
    double emitTimeLeft_ = 0;
    // Particles owed by elapsed time but not emitted yet; fractions carry over between frames.
    double emitDebt_ = 0;
};

}  // namespace plat
