/*
 * Runs a falling, touchable picture from its start above the stage to one of two ends. build()
 * puts a clock on the juggler, which calls onFrame, and a touch listener, which calls onTouch;
 * either can lead to finish(). finish() shuts both down through stop() before it reports the
 * outcome. The juggler is held by reference and must outlive the piece.
 */
#include "view/special/halloween/SpriteBurstPiece.h"

#include "assets/AssetScale.h"
#include "platform/display/Animatable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/input/Touch.h"

namespace {
double unit(double length) { return length / AssetScale::scale(); }
}  // namespace

// Moves the piece on once a frame while it falls.
class SpriteBurstPiece::FrameClock : public plat::Animatable {
public:
    // Held weakly, so a clock still on the juggler does not keep its piece alive.
    explicit FrameClock(std::weak_ptr<SpriteBurstPiece> piece) : _piece(std::move(piece)) {}
    void advanceTime(double seconds) override {
        // The locked pointer keeps the piece alive through the whole frame, even if its callback
        // lets go of it.
        if (auto piece = _piece.lock()) piece->onFrame(seconds);
    }
    bool isFinished() const override { return _fStopped || _piece.expired(); }
    void stop() { _fStopped = true; }

private:
    std::weak_ptr<SpriteBurstPiece> _piece;
    bool _fStopped = false;
};

std::shared_ptr<SpriteBurstPiece> SpriteBurstPiece::create(std::shared_ptr<plat::Texture> textureSlice, double x,
                                                           double heightStage, plat::Juggler& juggler,
                                                           CallbackDone callbackDone) {
    auto piece = std::make_shared<SpriteBurstPiece>(heightStage, juggler, std::move(callbackDone));
    // Separate from the constructor because build() uses shared_from_this(), which works only once
    // a shared_ptr owns the piece.
    piece->build(std::move(textureSlice), x);
    return piece;
}

SpriteBurstPiece::SpriteBurstPiece(double heightStage, plat::Juggler& juggler, CallbackDone callbackDone)
    : _heightStage(heightStage), _juggler(juggler), _callbackDone(std::move(callbackDone)) {
    setName("piece");
}

SpriteBurstPiece::~SpriteBurstPiece() { stop(); }

void SpriteBurstPiece::build(std::shared_ptr<plat::Texture> textureSlice, double x) {
    const double size = unit(sizeTouch);
    auto square = std::make_shared<plat::Quad>(size, size);
    // Invisible but still there to be touched: it makes the target 210 layout units wide, however
    // small the slice is.
    square->setAlpha(0);
    square->setPosition(-size / 2, -size / 2);
    addChild(square);
    _picture = std::make_shared<plat::Image>(std::move(textureSlice));
    _picture->setName("slice");
    _picture->setScale(scalePicture);
    _picture->setPosition(-_picture->width() / 2, -_picture->height() / 2);
    _picture->setTouchable(false);
    addChild(_picture);
    // The position is the picture's centre, so a slice 100 high starts between y -150 and -50.
    setPosition(x, -_picture->height());
    _clock = std::make_shared<FrameClock>(std::static_pointer_cast<SpriteBurstPiece>(shared_from_this()));
    _juggler.add(_clock);
    _listenTouch = plat::ScopedListener(*this, plat::events::kTouch, [this](plat::Event& event) { onTouch(event); });
}

void SpriteBurstPiece::stop() {
    _fFalling = false;
    _listenTouch.reset();
    setTouchable(false);
    // A second call ends here, so finish() and later the destructor can both call stop().
    if (!_clock) return;
    _clock->stop();
    _juggler.remove(_clock.get());
    _clock.reset();
}

void SpriteBurstPiece::onFrame(double seconds) {
    if (!_fFalling) return;
    // Scaled by the frame's time, so the speed does not depend on the frame rate: 0.1 s at asset
    // scale 1 moves it 70 down and turns it 0.2 radians.
    setY(y() + unit(speedFall) * seconds);
    setRotation(rotation() + speedTurn * seconds);
    // The centre is compared, not the picture's upper edge.
    if (y() > _heightStage) finish(false);
}

void SpriteBurstPiece::onTouch(plat::Event& event) {
    if (_fFalling && static_cast<plat::TouchEvent&>(event).getTouch(*this, plat::TouchPhase::Ended)) finish(true);
}

void SpriteBurstPiece::finish(bool fCollected) {
    // Clears _fFalling first; both callers check it, so a touch and a fall cannot both report an
    // end.
    stop();
    if (fCollected) setName("pieceCollected");
    // Moved to a local, so the function stays valid while it runs even if it releases the piece,
    // whose members are not used afterwards.
    if (auto callback = std::move(_callbackDone)) callback(fCollected);
}
