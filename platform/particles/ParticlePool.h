#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/particles/ParticleSettings.h"

namespace plat {

// One live particle. Rates are per second, so a step of any length moves it alike.
struct Particle {
    double x = 0, y = 0, vx = 0, vy = 0;
    // Where the emitter stood at birth: radial and tangential acceleration push away from it.
    double originX = 0, originY = 0;
    double age = 0, life = 0;
    double size = 0, sizeDelta = 0;
    double rotation = 0, rotationDelta = 0;  // radians
    ColorA color, colorDelta;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    double emitRotation = 0, emitRotationDelta = 0, emitRadius = 0, emitRadiusDelta = 0;  // radial emitters
};

// The particles every system draws from, made once, so the total on screen has a ceiling and no
// frame allocates: a system takes a slot when it emits and gives it back when the particle dies.
// The pool also keeps the one vertex buffer the systems fill while drawing (drawing is one at a
// time, on the one thread).
class ParticlePool {
public:
    static constexpr int kDefaultCapacity = 1000;

    explicit ParticlePool(int capacity = kDefaultCapacity);
    ParticlePool(const ParticlePool&) = delete;
    ParticlePool& operator=(const ParticlePool&) = delete;

    // The application's pool, made by prepareShared or at the first call with the default size.
    static std::shared_ptr<ParticlePool> shared();
    // Makes the application's pool unless it exists already (the start-up chain calls this).
    static void prepareShared(int capacity = kDefaultCapacity);

    int capacity() const { return static_cast<int>(storage_.size()); }
    int inUse() const { return capacity() - available(); }
    int available() const { return static_cast<int>(free_.size()); }
    // Raises the ceiling; never lowers it, so no live particle loses its slot.
    void grow(int capacity);

    // A free slot, or -1 when every particle is live.
    int acquire();
    void release(int slot);
    Particle& operator[](int slot) { return storage_[static_cast<std::size_t>(slot)]; }

    // Scratch space for one system's quads; indices for every slot are made once.
    std::vector<SDL_Vertex>& vertices() { return vertices_; }
    const int* quadIndices() const { return indices_.data(); }

private:
    std::vector<Particle> storage_;
    std::vector<int> free_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace plat
