/*
 * Puts a slowly turning picture and its particle trail on a screen. The particle systems are
 * children of the screen, not of the meteor, so particles already out can fade after it has gone.
 * create runs the constructor, position and build in that order; destroy ends the sound, emission
 * and turning, and leaves the clock on the juggler to clear the trail away.
 */
#include "view/special/halloween/SpriteMeteor.h"

#include <algorithm>
#include <numbers>

#include "assets/AssetScale.h"
#include "assets/Kparticle.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Animatable.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "platform/particles/ParticleSystem.h"

// Moves the trail's emitters to the meteor every frame; once the meteor is gone it waits for the
// trail's last particles and then takes the trail away.
class SpriteMeteor::TrailClock : public plat::Animatable {
public:
    // Held weakly, so that the clock on the juggler does not keep the meteor alive.
    explicit TrailClock(std::weak_ptr<SpriteMeteor> meteor) : _meteor(std::move(meteor)) {}
    void follow(std::shared_ptr<plat::ParticleSystem> system) { _rgsystem.push_back(std::move(system)); }

    void advanceTime(double /*seconds*/) override {
        if (auto meteor = _meteor.lock(); meteor && !_fLetGo) {
            for (const auto& system : _rgsystem) system->setEmitterPosition(meteor->x(), meteor->y());
            return;
        }
        // The systems leave together, once the last particle of all of them is gone.
        const bool fSpent = std::all_of(_rgsystem.begin(), _rgsystem.end(),
                                        [](const auto& system) { return system->numParticles() == 0; });
        if (!fSpent) return;
        for (const auto& system : _rgsystem) system->removeFromParent(true);
        _rgsystem.clear();
    }
    // An empty list alone is not the end: the clock joins the juggler before it has a system to
    // follow, and must stay while the meteor lives.
    bool isFinished() const override { return (_fLetGo || _meteor.expired()) && _rgsystem.empty(); }
    // Needed because a destroyed meteor may still be referenced elsewhere, and the weak pointer
    // would then go on finding it.
    void letGo() { _fLetGo = true; }

private:
    std::weak_ptr<SpriteMeteor> _meteor;
    std::vector<std::shared_ptr<plat::ParticleSystem>> _rgsystem;
    bool _fLetGo = false;
};

std::shared_ptr<SpriteMeteor> SpriteMeteor::create(const std::vector<std::shared_ptr<plat::Texture>>& rgtexture,
                                                   plat::DisplayObjectContainer& screen, double scale, plat::Point point,
                                                   plat::Juggler& juggler) {
    // build calls shared_from_this, which works only once a shared pointer owns the meteor, so it
    // cannot run in the constructor. The position is set first because the emitters start from it.
    auto meteor = std::make_shared<SpriteMeteor>(scale, juggler);
    meteor->setPosition(point.x, point.y);
    meteor->build(rgtexture, screen);
    return meteor;
}

SpriteMeteor::SpriteMeteor(double scale, plat::Juggler& juggler) : _scale(scale), _juggler(juggler) {
    setName("meteor");
    setTouchable(false);
}

// destroy may have run already; the sound flag and the reset pointers keep those steps from being
// repeated.
SpriteMeteor::~SpriteMeteor() { destroy(); }

void SpriteMeteor::build(const std::vector<std::shared_ptr<plat::Texture>>& rgtexture, plat::DisplayObjectContainer& screen) {
    if (!rgtexture.empty()) {
        // Picks one of the first two textures: a draw of 0.3 gives 0 and 0.7 gives 1, while a
        // single texture always gives 0.
        const auto i = std::min(rgtexture.size() - 1, static_cast<std::size_t>(plat::CosmeticRandom::unit() * 2));
        _image = std::make_shared<plat::Image>(rgtexture[i]);
        // The pivot is in unscaled units, hence the division: an image 200 wide at scale 0.5 has
        // its pivot at 200. The picture then turns about its centre, which sits on the meteor's
        // position.
        _image->setPivot(_image->width() / _image->scaleX() / 2, _image->height() / _image->scaleY() / 2);
        _image->setScale(_image->scaleX() * _scale);
        addChild(_image);
        _tweenTurn = std::make_shared<plat::Tween>(_image, secondsTurn);
        _tweenTurn->rotateTo(plat::CosmeticRandom::unit() * 2 * std::numbers::pi);
        _juggler.add(_tweenTurn);
    }

    // The trail joins the screen before the meteor does, so it is drawn behind it.
    addTrail(screen);
    screen.addChild(shared_from_this());
}

void SpriteMeteor::addTrail(plat::DisplayObjectContainer& screen) {
    // Sizes follow the meteor's scale and run against the asset scale: with scale 1, k is 1 at
    // asset scale 4 and 2 at asset scale 2.
    const double k = _scale * 4 / AssetScale::scale();
    // Ahead of the trail on the clock, so the emitters have moved before they emit.
    _clock = std::make_shared<TrailClock>(std::static_pointer_cast<SpriteMeteor>(shared_from_this()));
    _juggler.add(_clock);
    for (const Kparticle* kparticle : {&Kparticle::MeteorSmoke, &Kparticle::Meteor}) {
        auto system = kparticle->getParticleSystem();
        if (!system) continue;
        plat::ParticleSettings& settings = system->settings();
        // Halves the particle limit but keeps at least one: 75 becomes 37, and 1 stays 1.
        settings.maxParticles = std::max(1, settings.maxParticles / 2);
        settings.sourcePositionVariance.x *= k;
        settings.sourcePositionVariance.y *= k;
        settings.startSize *= k;
        settings.finishSize *= k;
        system->setTouchable(false);
        system->setEmitterPosition(x(), y());
        system->start();
        screen.addChild(system);
        _juggler.add(system);
        _clock->follow(system);
        _rgsystem.push_back(std::move(system));
    }
    Kparticle::Meteor.playSound();
    _fSounding = true;
}

void SpriteMeteor::destroy() {
    if (_fSounding) Kparticle::Meteor.stopSound();
    _fSounding = false;
    // Ends emission only; the clock, once let go, waits for the remaining particles.
    for (const auto& system : _rgsystem) system->stop();
    if (_clock) _clock->letGo();
    // Drops only the meteor's own hold; the juggler goes on advancing the clock until it is
    // finished.
    _clock.reset();
    if (_tweenTurn) _tweenTurn->cancel();
    _tweenTurn.reset();
    // Stands last because the parent may hold the last reference to the meteor.
    removeFromParent();
}
