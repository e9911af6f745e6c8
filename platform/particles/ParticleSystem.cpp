/*
 * Advances and draws particles whose data lives in slots borrowed from a pool; live_ lists the
 * slots held, oldest birth first. Each step ages and moves the living, hands back the slots of the
 * dead, then turns the elapsed time into owed births and settles them through emitOne. A slot
 * leaves live_ exactly when it is released, in advanceTime or clear, so none goes back twice.
 * Random draws come from one seeded state, which makes their order part of the result.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include "platform/core/RandomSource.h"
#include "platform/display/Painter.h"

namespace plat {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kInfinite = std::numeric_limits<double>::infinity();

double radians(double degrees) { return degrees * kPi / 180.0; }

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

Uint8 channel(double v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0)); }

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::shared_ptr<ParticlePool> pool, std::uint64_t seed)
    : settings_(std::move(settings)), pool_(std::move(pool)), randomState_(seed) {
    setTouchable(false);
}

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : ParticleSystem(std::move(settings), ParticlePool::shared(), CosmeticRandom::next()) {}

// The pool is shared and can outlive this system, so slots still held must go back here.
ParticleSystem::~ParticleSystem() { clear(); }

double ParticleSystem::spread() {
    // SplitMix64: tiny, fast and the same on every platform, which std's distributions are not.
    std::uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly. Dividing gives [0, 1) and stretching gives [-1, 1): 0
    // maps to -1, 2^52 to 0, and 1 itself is not reached.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
}

// Infinity serves as endless because taking a finite step from it leaves it unchanged, so the
// countdown needs no special case.
void ParticleSystem::start() { start(settings_.duration > 0 ? settings_.duration : kInfinite); }

// The time left is replaced, not extended: with 3 seconds to go, start(1) ends emission after 1. A
// duration of 0 or less is ignored and does not stop a playing system.
void ParticleSystem::start(double duration) {
    if (duration <= 0) return;
    // The first particle leaves at once rather than one emission interval later.
    if (!emitting_) emitDebt_ = 1;
    emitting_ = true;
    emitTimeLeft_ = duration;
}

void ParticleSystem::stop(bool clearParticles) {
    emitting_ = false;
    emitDebt_ = 0;
    if (clearParticles) clear();
}

// Emission is left as it was, so a playing system fills up again on the next step.
void ParticleSystem::clear() {
    for (int slot : live_) pool_->release(slot);
    live_.clear();
}

void ParticleSystem::advanceTime(double seconds) {
    // Written as a negation so that a NaN step is turned away too.
    if (isDisposed() || !(seconds > 0)) return;

    // Survivors are packed to the front in place, keeping their order: slots 4, 7, 9 with 7 dying
    // become 4, 9.
    std::size_t kept = 0;
    for (int slot : live_) {
        Particle& p = (*pool_)[slot];
        p.age += seconds;
        // The slack catches sums that fall a hair short: ten steps of 0.1 add up to just under 1.
        if (p.age >= p.life - kTimeSlack) {
            pool_->release(slot);
            continue;
        }
        move(p, seconds);
        live_[kept++] = slot;
    }
    live_.resize(kept);

    if (!emitting_) return;
    double rate = settings_.emissionRate();
    // Only the part of the step inside the emission window earns births: a 0.5 second step with
    // 0.2 left at 20 a second adds 4.
    double window = std::min(seconds, emitTimeLeft_);
    emitDebt_ += window * rate;
    // Only the youngest of what fell due can still find room: the older rest is dropped unborn,
    // so neither a long step nor an absurd rate keeps the loop below going.
    const double room = std::max(0, std::min(settings_.maxParticles - numParticles(), pool_->available()));
    // With room for 3, a debt of 10.25 becomes 3.25, keeping the fraction for later frames. An
    // infinite debt has no fraction, and fmod would make it NaN.
    if (emitDebt_ > room + 1.0) emitDebt_ = room + (std::isfinite(emitDebt_) ? std::fmod(emitDebt_, 1.0) : 0.0);
    // Each particle is aged by the part of the step since it was due, so emission does not come in
    // clumps at low frame rates and a window that ends inside the step emits only what it covers.
    bool closes = emitTimeLeft_ <= seconds + kTimeSlack;
    while (emitDebt_ >= 1.0 - kTimeSlack && rate > 0) {
        emitDebt_ -= 1.0;
        // At 20 a second, a debt of 2.5 gives births aged 1.5 / 20 = 0.075 and 0.5 / 20 = 0.025
        // seconds, leaving 0.5 owed.
        double sinceDue = std::max(0.0, emitDebt_) / rate;
        // A window of d seconds covers [0, d): what falls due as it closes belongs to no window.
        if (closes && sinceDue < kTimeSlack) break;
        // The cap can leave one birth more than there is room for, hence the check. Time after the
        // window closed counts as age too: due 0.1 seconds before the close, with 0.3 of the step
        // left, means 0.4 old.
        if (numParticles() < settings_.maxParticles) emitOne(sinceDue + (seconds - window));
    }
    emitTimeLeft_ -= seconds;
    if (emitTimeLeft_ <= kTimeSlack) stop();
}

// Draws for both emitter types are made whatever the type, in a fixed order; adding or moving a
// spread() call changes what a given seed produces.
void ParticleSystem::emitOne(double age) {
    const ParticleSettings& s = settings_;
    double life = s.lifespan + s.lifespanVariance * spread();
    // A variance above the lifespan can make life negative, and the rates below divide by it.
    // Leaving before acquire means no slot has to be returned.
    if (life <= age || life <= 0) return;
    int slot = pool_->acquire();
    if (slot < 0) return;
    Particle& p = (*pool_)[slot];
    p.life = life;
    p.originX = s.sourcePosition.x;
    p.originY = s.sourcePosition.y;
    p.x = p.originX + s.sourcePositionVariance.x * spread();
    p.y = p.originY + s.sourcePositionVariance.y * spread();

    double angle = radians(s.angle + s.angleVariance * spread());
    double speed = s.speed + s.speedVariance * spread();
    p.vx = std::cos(angle) * speed;
    p.vy = std::sin(angle) * speed;
    p.radialAcceleration = s.radialAcceleration + s.radialAccelerationVariance * spread();
    p.tangentialAcceleration = s.tangentialAcceleration + s.tangentialAccelerationVariance * spread();

    p.emitRotation = angle;
    p.emitRotationDelta = radians(s.rotatePerSecond + s.rotatePerSecondVariance * spread());
    p.emitRadius = s.maxRadius + s.maxRadiusVariance * spread();
    double endRadius = s.minRadius + s.minRadiusVariance * spread();
    // Rates are linear over the life: from radius 100 to 20 in 2 seconds is -40 a second.
    p.emitRadiusDelta = (endRadius - p.emitRadius) / life;
    if (s.emitterType == EmitterType::Radial) {
        p.x = p.originX + std::cos(p.emitRotation) * p.emitRadius;
        p.y = p.originY + std::sin(p.emitRotation) * p.emitRadius;
    }

    double startSize = std::max(0.0, s.startSize + s.startSizeVariance * spread());
    double endSize = std::max(0.0, s.finishSize + s.finishSizeVariance * spread());
    p.size = startSize;
    p.sizeDelta = (endSize - startSize) / life;
    double startRotation = radians(s.rotationStart + s.rotationStartVariance * spread());
    double endRotation = radians(s.rotationEnd + s.rotationEndVariance * spread());
    p.rotation = startRotation;
    p.rotationDelta = (endRotation - startRotation) / life;

    // Braced initialisers are evaluated left to right, so the channels draw in the same order with
    // any compiler.
    auto vary = [this](const ColorA& c, const ColorA& v) {
        return ColorA{clamp01(c.r + v.r * spread()), clamp01(c.g + v.g * spread()), clamp01(c.b + v.b * spread()),
                      clamp01(c.a + v.a * spread())};
    };
    ColorA startColor = vary(s.startColor, s.startColorVariance);
    ColorA endColor = vary(s.finishColor, s.finishColorVariance);
    p.color = startColor;
    p.colorDelta = {(endColor.r - startColor.r) / life, (endColor.g - startColor.g) / life,
                    (endColor.b - startColor.b) / life, (endColor.a - startColor.a) / life};

    // move() does not touch the age, so it is set here, and one catch-up move brings the particle
    // to where it should be by now.
    p.age = age;
    if (age > 0) move(p, age);
    live_.push_back(slot);
}

// Gravity, emitter type and source position are read from the current settings, while velocity and
// the rates of change were fixed at birth.
void ParticleSystem::move(Particle& p, double seconds) const {
    if (settings_.emitterType == EmitterType::Radial) {
        // Radial particles circle the emitter where it is now, so an aura follows a moving emitter.
        p.emitRotation += p.emitRotationDelta * seconds;
        p.emitRadius += p.emitRadiusDelta * seconds;
        p.x = settings_.sourcePosition.x + std::cos(p.emitRotation) * p.emitRadius;
        p.y = settings_.sourcePosition.y + std::sin(p.emitRotation) * p.emitRadius;
    } else {
        double dx = p.x - p.originX, dy = p.y - p.originY;
        double distance = std::hypot(dx, dy);
        double rx = 0, ry = 0;
        // Too close to its origin a particle has no usable direction, and at distance 0 the
        // division would fail, so only gravity acts.
        if (distance > 0.01) {
            rx = dx / distance;
            ry = dy / distance;
        }
        // The tangent is the outward direction turned a quarter: right of the origin, (1, 0) gives
        // (0, 1), which is down on screen.
        double ax = settings_.gravity.x + rx * p.radialAcceleration - ry * p.tangentialAcceleration;
        double ay = settings_.gravity.y + ry * p.radialAcceleration + rx * p.tangentialAcceleration;
        p.vx += ax * seconds;
        p.vy += ay * seconds;
        // Position uses the velocity just updated, so paths depend slightly on step length.
        p.x += p.vx * seconds;
        p.y += p.vy * seconds;
    }
    p.size = std::max(0.0, p.size + p.sizeDelta * seconds);
    p.rotation += p.rotationDelta * seconds;
    p.color.r += p.colorDelta.r * seconds;
    p.color.g += p.colorDelta.g * seconds;
    p.color.b += p.colorDelta.b * seconds;
    p.color.a += p.colorDelta.a * seconds;
}

void ParticleSystem::render(Painter& painter, const Matrix& toTarget, double parentAlpha) {
    if (live_.empty() || !settings_.texture) return;
    const Texture& texture = *settings_.texture;
    Rect px = texture.pixelRegion();
    double w = texture.source().pixelWidth(), h = texture.source().pixelHeight();
    // Texture coordinates are fractions of the whole source, so a region of an atlas works: x 64,
    // width 64 in 256 pixels gives 0.25 to 0.5.
    float u0 = static_cast<float>(px.x / w), v0 = static_cast<float>(px.y / h);
    float u1 = static_cast<float>(px.right() / w), v1 = static_cast<float>(px.bottom() / h);
    const SDL_FPoint uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};

    // The buffer belongs to the pool and may still hold another system's corners.
    std::vector<SDL_Vertex>& vertices = pool_->vertices();
    vertices.clear();
    for (int slot : live_) {
        const Particle& p = (*pool_)[slot];
        double half = p.size / 2;
        if (half <= 0) continue;
        SDL_Color color{channel(p.color.r), channel(p.color.g), channel(p.color.b), channel(p.color.a * parentAlpha)};
        if (color.a == 0) continue;
        double cs = std::cos(p.rotation) * half, sn = std::sin(p.rotation) * half;
        // Corners of the turned square, clockwise from the top left.
        const Point corners[4] = {{p.x - cs + sn, p.y - sn - cs}, {p.x + cs + sn, p.y + sn - cs},
                                  {p.x + cs - sn, p.y + sn + cs}, {p.x - cs - sn, p.y - sn + cs}};
        for (int i = 0; i < 4; ++i) {
            Point q = toTarget.apply(corners[i]);
            vertices.push_back(SDL_Vertex{{static_cast<float>(q.x), static_cast<float>(q.y)}, color, uvs[i]});
        }
    }
    // Counted from the vertices, not live_, because invisible particles were skipped. Each quad
    // takes 4 vertices and 6 indices.
    int quads = static_cast<int>(vertices.size() / 4);
    painter.drawTriangles(texture, vertices, pool_->quadIndices(), quads * 6,
                          settings_.isAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

// Slots and texture are given up at once rather than at destruction; the destructor's clear() then
// finds nothing left.
void ParticleSystem::dispose() {
    stop(true);
    settings_.texture.reset();
    DisplayObject::dispose();
}

}  // namespace plat
