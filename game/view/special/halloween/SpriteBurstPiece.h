#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
class Juggler;
class Texture;
}  // namespace plat

// A gun piece falling over the fight screen: its slice of the gun at 0.7 scale, centred on its
// position in a transparent touch square, turning as it falls. Each frame it moves down and turns;
// once below the stage it is lost. A touch that ends on it collects it. Either way it stops, takes
// no more touches and tells the callback once: true when collected, and from then on it is named
// "pieceCollected".
class SpriteBurstPiece : public plat::Sprite {
public:
    using CallbackDone = std::function<void(bool fCollected)>;

    static constexpr double scalePicture = 0.7;
    // Layout units at asset scale 1, and a second.
    static constexpr double sizeTouch = 210;
    static constexpr double speedFall = 700;
    static constexpr double speedTurn = 2;

    // Starts just above the stage's top edge at x; the caller adds it to the modifier's layer.
    static std::shared_ptr<SpriteBurstPiece> create(std::shared_ptr<plat::Texture> textureSlice, double x,
                                                    double heightStage, plat::Juggler& juggler, CallbackDone callbackDone);
    SpriteBurstPiece(double heightStage, plat::Juggler& juggler, CallbackDone callbackDone);
    ~SpriteBurstPiece() override;

    bool fFalling() const { return _fFalling; }
    // Stops falling and taking touches without telling anyone: its screen goes.
    void stop();
    const std::shared_ptr<plat::Image>& picture() const { return _picture; }
    std::string typeName() const override { return "SpriteBurstPiece"; }

private:
    class FrameClock;

    void build(std::shared_ptr<plat::Texture> textureSlice, double x);
    void onFrame(double seconds);
    void onTouch(plat::Event& event);
    void finish(bool fCollected);

    double _heightStage;
    plat::Juggler& _juggler;
    CallbackDone _callbackDone;
    std::shared_ptr<plat::Image> _picture;
    std::shared_ptr<FrameClock> _clock;
    bool _fFalling = true;
    plat::ScopedListener _listenTouch;
};
