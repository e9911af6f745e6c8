#pragma once
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace plat {
class DisplayObjectContainer;
class Image;
class Juggler;
class ParticleSystem;
class Texture;
class Tween;
}  // namespace plat

// The T-Rex's meteor: one of its rock pictures, centred on the sprite, drawn at the given scale and
// slowly turning, with a trail of smoke and fire (the MeteorSmoke and Meteor effects) laid on the
// screen under it that follows it every frame, the fire's loop sounding while it lasts. Each trail
// emits half its configured particles, spread and sized with the meteor.
class SpriteMeteor : public plat::Sprite {
public:
    static constexpr double secondsTurn = 5;

    // Picks one of the pictures (without any, the trail alone falls), adds the trail and the
    // meteor at point to screen and starts them on the juggler.
    static std::shared_ptr<SpriteMeteor> create(const std::vector<std::shared_ptr<plat::Texture>>& rgtexture,
                                                plat::DisplayObjectContainer& screen, double scale, plat::Point point,
                                                plat::Juggler& juggler);
    SpriteMeteor(double scale, plat::Juggler& juggler);
    ~SpriteMeteor() override;

    // Silences the loop and takes the meteor away; the trail stops emitting and goes once its last
    // particles have run their course.
    void destroy();

    double scaleMeteor() const { return _scale; }
    // MeteorSmoke then Meteor; empty where an effect could not be read.
    const std::vector<std::shared_ptr<plat::ParticleSystem>>& rgsystemTrail() const { return _rgsystem; }
    std::string typeName() const override { return "SpriteMeteor"; }

private:
    class TrailClock;

    void build(const std::vector<std::shared_ptr<plat::Texture>>& rgtexture, plat::DisplayObjectContainer& screen);
    void addTrail(plat::DisplayObjectContainer& screen);

    double _scale;
    plat::Juggler& _juggler;
    std::shared_ptr<plat::Image> _image;
    std::shared_ptr<plat::Tween> _tweenTurn;
    std::vector<std::shared_ptr<plat::ParticleSystem>> _rgsystem;
    std::shared_ptr<TrailClock> _clock;
    bool _fSounding = false;
};
