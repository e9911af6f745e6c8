/*
 * Builds the particle system for one layout entry and passes sound calls on to the effect. The
 * constructor looks the effect up by name once; when that finds nothing, getParticleSystem returns
 * null and the sound calls do nothing.
 */
#include "assets/XMLParticle.h"

XMLParticle::XMLParticle(std::string name, double x, double y, int width, int color, int dx, double lifespan,
                         bool fBeneath, double scale)
    : _name(std::move(name)), _kparticle(Kparticle::fromName(_name)), _x(x), _y(y), _width(width), _color(color),
      _dx(dx), _lifespan(lifespan), _fBeneath(fBeneath), _scale(scale) {}

std::shared_ptr<plat::ParticleSystem> XMLParticle::getParticleSystem() const {
    if (!_kparticle) return nullptr;
    auto system = _kparticle->getParticleSystem();
    if (!system) return nullptr;
    plat::ParticleSettings& s = system->settings();
    s.sourcePositionVariance.x = _width;
    s.startSize *= _scale;
    s.finishSize *= _scale;
    // A colour of -1 keeps the effect's own; any other is split into red, green and blue bytes, so
    // 0xFF0000 gives 1, 0, 0.
    if (_color != -1) {
        const plat::ColorA one{((_color >> 16) & 0xFF) / 255.0, ((_color >> 8) & 0xFF) / 255.0, (_color & 0xFF) / 255.0, 1};
        s.startColor = s.finishColor = one;
        // One colour means one colour: the effect's own variation would tint it away again.
        s.startColorVariance = s.finishColorVariance = plat::ColorA{0, 0, 0, 0};
    }
    // Zero means not given, so the effect's own gravity and lifespan stay.
    if (_dx != 0) s.gravity.x = _dx;
    if (_lifespan != 0) s.lifespan = _lifespan;
    return system;
}

void XMLParticle::playSound() const {
    if (_kparticle) _kparticle->playSound();
}

void XMLParticle::stopSound() const {
    if (_kparticle) _kparticle->stopSound();
}
