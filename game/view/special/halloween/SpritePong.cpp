/*
 * Shows one game of a click modifier and moves it on. create() builds the pieces and a FrameClock
 * on the juggler, and each tick runs onFrame(), which advances the game and has show() copy its
 * positions. The game's id is taken at construction and compared before each use, so the sprite
 * goes still once the modifier holds another game. burst() hides the flask and leaves effects that
 * live on without this sprite.
 */
#include "view/special/halloween/SpritePong.h"

#include <string>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/Kparticle.h"
#include "assets/PictureLoader.h"
#include "platform/display/Animatable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/particles/ParticleSystem.h"
#include "special/halloween/ClickModifierDemon.h"
#include "view/effects/ImageExplode.h"

namespace {

// With half a second of emission, a life of 1 s and a spread of 0.25 s, the last particle ends
// after about 0.5 + 1.25 = 1.75 s.
constexpr double secondsSprayLife = 1;
constexpr double secondsSprayLifeSpread = 0.25;
// The spray is gone well after its last particle's life.
constexpr double secondsSprayGone = 3;

std::shared_ptr<plat::Texture> flaskPicture(const AssetStore& flasks, int i) {
    auto texture = flasks.getTexture("flask_" + std::to_string(i));
    return texture ? texture : PictureLoader::placeholderTexture();
}

void place(plat::DisplayObject& shown, const PongBox& box) { shown.setPosition(box.x, box.y); }

}  // namespace

// Moves the game on once a frame while the sprite lives and follows it.
class SpritePong::FrameClock : public plat::Animatable {
public:
    // Weak, since the sprite owns the clock and a strong pointer back would keep both alive.
    explicit FrameClock(std::weak_ptr<SpritePong> pong) : _pong(std::move(pong)) {}
    void advanceTime(double seconds) override {
        if (auto pong = _pong.lock()) pong->onFrame(seconds);
    }
    bool isFinished() const override { return _fStopped || _pong.expired(); }
    void stop() { _fStopped = true; }

private:
    std::weak_ptr<SpritePong> _pong;
    bool _fStopped = false;
};

std::shared_ptr<SpritePong> SpritePong::create(ClickModifierDemon& clickmod, const AssetStore& flasks, plat::Juggler& juggler) {
    auto pong = std::make_shared<SpritePong>(clickmod, flasks, juggler);
    pong->build();
    return pong;
}

// The id is fixed here, so the game must already be started when the sprite is made.
SpritePong::SpritePong(ClickModifierDemon& clickmod, const AssetStore& flasks, plat::Juggler& juggler)
    : _clickmod(clickmod), _flasks(flasks), _juggler(juggler), _idGame(clickmod.idGame()) {
    setName("pong");
    setTouchable(false);
}

SpritePong::~SpritePong() { stop(); }

void SpritePong::stop() {
    if (!_clock) return;
    _clock->stop();
    _juggler.remove(_clock.get());
    _clock.reset();
}

void SpritePong::build() {
    const DemonPong* game = _clickmod.game();
    // Without a game there are no pieces and no clock; stop() and burst() then return early on
    // their null checks.
    if (!game) return;
    _flask = std::make_shared<plat::Image>(flaskPicture(_flasks, 0));
    _flask->setName("flask");
    _flask->setScale(scaleFlask);
    addChild(_flask);
    _paddle = std::make_shared<plat::Quad>(game->paddle().width, game->paddle().height);
    _paddle->setName("paddle");
    addChild(_paddle);
    _ball = std::make_shared<plat::Quad>(game->ball().width, game->ball().height);
    _ball->setName("ball");
    addChild(_ball);
    _clock = std::make_shared<FrameClock>(std::static_pointer_cast<SpritePong>(shared_from_this()));
    _juggler.add(_clock);
    show();
}

void SpritePong::onFrame(double seconds) {
    // A later game has a sprite of its own; advancing it here as well would move it twice a frame.
    if (_clickmod.idGame() != _idGame || !_clickmod.game()) return;
    _clickmod.advanceGame(seconds);
    show();
}

void SpritePong::show() {
    // The game is fetched again here, not handed over by onFrame(), so no pointer is held across
    // the advance.
    const DemonPong* game = _clickmod.idGame() == _idGame ? _clickmod.game() : nullptr;
    if (!game) return;
    place(*_ball, game->ball());
    place(*_paddle, game->paddle());
    place(*_flask, game->flask());
    // The texture is looked up by name only when the crack picture changes. The initial -1 matches
    // no picture index in use, so the first call sets it.
    if (game->iPicture() != _iPictureShown) {
        _iPictureShown = game->iPicture();
        _flask->setTexture(flaskPicture(_flasks, _iPictureShown));
    }
}

void SpritePong::burst() {
    // The hidden flask marks a burst already done, so a second call adds nothing.
    if (!_flask || !_flask->visible()) return;
    // Brings the flask to its latest place first; if the game is already gone, it stays where it
    // was last shown.
    show();
    _flask->setVisible(false);
    // On the layer under the game, so the burst outlives the game it ends.
    plat::DisplayObjectContainer& host = parent() ? *parent() : *this;
    auto pieces = ImageExplode::create(*_flask, cPieceSide, cPieceSide, secondsBurst);
    // The flask's coordinates are used unchanged in the host, which fits while this sprite stands
    // unmoved and unscaled in its parent.
    pieces->setPosition(_flask->x(), _flask->y());
    host.addChild(pieces);
    auto spray = Kparticle::Spray.getParticleSystem();
    if (!spray) return;
    plat::ParticleSettings& settings = spray->settings();
    // Lengths, speeds and accelerations grow by the same factor, while times are set apart below.
    // Asset scale 2 gives 1 and leaves them as configured; scale 1 doubles them.
    const double grow = 2.0 / AssetScale::scale();
    settings.sourcePositionVariance.x *= grow;
    settings.speed *= grow;
    settings.speedVariance *= grow;
    settings.gravity.x *= grow;
    settings.gravity.y *= grow;
    settings.tangentialAcceleration *= grow;
    settings.startSize *= grow;
    settings.finishSize *= grow;
    settings.lifespan = secondsSprayLife;
    settings.lifespanVariance = secondsSprayLifeSpread;
    // The flask has no pivot set, so its position is its top left corner and half its size leads
    // to the centre.
    spray->setEmitterPosition(_flask->x() + _flask->width() / 2, _flask->y() + _flask->height() / 2);
    spray->setName("spray");
    host.addChild(spray);
    _juggler.add(spray);
    spray->start(secondsSpray);
    // Captures only the spray, weakly, so the call is harmless if this sprite or the spray has
    // gone by then.
    _juggler.delayCall(secondsSprayGone, [weak = std::weak_ptr<plat::ParticleSystem>(spray)] {
        if (auto shown = weak.lock()) shown->removeFromParent(true);
    });
}
