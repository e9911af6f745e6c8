/*
 * Hands out particle slots by index and keeps the unused ones on a stack: grow fills it, acquire
 * pops and resets a slot, and release pushes it back.
 */
#include "platform/particles/ParticlePool.h"

namespace plat {

namespace {
std::shared_ptr<ParticlePool>& sharedPool() {
    static std::shared_ptr<ParticlePool> pool;
    return pool;
}
}  // namespace

ParticlePool::ParticlePool(int capacity) { grow(capacity); }

std::shared_ptr<ParticlePool> ParticlePool::shared() {
    prepareShared();
    return sharedPool();
}

void ParticlePool::prepareShared(int capacity) {
    if (!sharedPool()) sharedPool() = std::make_shared<ParticlePool>(capacity);
}

void ParticlePool::grow(int capacity) {
    int old = this->capacity();
    if (capacity <= old) return;
    // This may move the particles, so references from operator[] do not survive a grow; slot
    // numbers do.
    storage_.resize(static_cast<std::size_t>(capacity));
    // Lowest slots are handed out first, which keeps a small scene's particles together in memory.
    std::vector<int> added;
    for (int slot = capacity - 1; slot >= old; --slot) added.push_back(slot);
    // New slots go beneath the older free ones: growing from 2 to 4 turns {1, 0} into {3, 2, 1,
    // 0}, and acquire still takes 0 first.
    free_.insert(free_.begin(), added.begin(), added.end());
    vertices_.reserve(static_cast<std::size_t>(capacity) * 4);
    indices_.reserve(static_cast<std::size_t>(capacity) * 6);
    for (int quad = old; quad < capacity; ++quad)
        for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + offset);
}

int ParticlePool::acquire() {
    if (free_.empty()) return -1;
    int slot = free_.back();
    free_.pop_back();
    storage_[static_cast<std::size_t>(slot)] = Particle{};
    return slot;
}

void ParticlePool::release(int slot) {
    if (slot >= 0 && slot < capacity()) free_.push_back(slot);
}

}  // namespace plat
