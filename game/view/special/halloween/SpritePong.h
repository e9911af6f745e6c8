#pragma once
#include <memory>

#include "platform/display/Sprite.h"

class AssetStore;
class ClickModifierDemon;

namespace plat {
class Image;
class Juggler;
class Quad;
}  // namespace plat

// The Demon's game in play on its fight screen: the white ball, the white paddle and the flask
// picture, cracked as often as it was hit. Each frame it moves the modifier's game on and shows
// where its pieces are; when the flask breaks it bursts into pieces and a spray. It shows the game
// it was made for only: a later game is another sprite's.
class SpritePong : public plat::Sprite {
public:
    static constexpr double scaleFlask = 0.6;
    static constexpr int cPieceSide = 5;
    static constexpr double secondsBurst = 0.5;
    static constexpr double secondsSpray = 0.5;

    // The modifier's game must be started; flasks: the seven crack pictures "flask_0" to "flask_6".
    static std::shared_ptr<SpritePong> create(ClickModifierDemon& clickmod, const AssetStore& flasks, plat::Juggler& juggler);
    SpritePong(ClickModifierDemon& clickmod, const AssetStore& flasks, plat::Juggler& juggler);
    ~SpritePong() override;

    // Stops moving the game; the sprite stays until taken away.
    void stop();
    // The flask picture flies apart in pieces and sprays from its centre.
    void burst();
    std::string typeName() const override { return "SpritePong"; }

    const std::shared_ptr<plat::Quad>& ball() const { return _ball; }
    const std::shared_ptr<plat::Quad>& paddle() const { return _paddle; }
    const std::shared_ptr<plat::Image>& flask() const { return _flask; }

private:
    class FrameClock;

    void build();
    void onFrame(double seconds);
    void show();

    ClickModifierDemon& _clickmod;
    const AssetStore& _flasks;
    plat::Juggler& _juggler;
    int _idGame = 0;
    int _iPictureShown = -1;
    std::shared_ptr<FrameClock> _clock;
    std::shared_ptr<plat::Quad> _ball;
    std::shared_ptr<plat::Quad> _paddle;
    std::shared_ptr<plat::Image> _flask;
};
