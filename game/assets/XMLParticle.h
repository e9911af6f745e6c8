#pragma once
#include <memory>
#include <string>

#include "assets/Kparticle.h"

// One `particle` entry of a level layout: an effect of `Kparticle` adjusted for its place.
// Sizes and positions are scale-1 pixels; the sprite builder divides them when placing.
class XMLParticle {
public:
    XMLParticle(std::string name, double x, double y, int width = -1, int color = -1, int dx = 0,
                double lifespan = 0, bool fBeneath = false, double scale = 1);

    Kparticle* kparticle() const { return _kparticle; }
    const std::string& name() const { return _name; }
    double x() const { return _x; }
    double y() const { return _y; }
    int width() const { return _width; }
    int color() const { return _color; }
    int dx() const { return _dx; }
    double lifespan() const { return _lifespan; }
    bool fBeneath() const { return _fBeneath; }
    double scale() const { return _scale; }

    // A new system of the effect with the entry's adjustments; null when no row has the name.
    std::shared_ptr<plat::ParticleSystem> getParticleSystem() const;
    void playSound() const;
    void stopSound() const;

private:
    std::string _name;
    Kparticle* _kparticle;
    double _x, _y;
    int _width, _color, _dx;
    double _lifespan;
    bool _fBeneath;
    double _scale;
};
