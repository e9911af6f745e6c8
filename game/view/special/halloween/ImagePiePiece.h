#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Animatable.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "special/halloween/ClickModifierOrvid.h"

namespace plat {
class Image;
class Juggler;
class TextField;
class Texture;
}  // namespace plat

// One slice of the Orvids' pie: the tier's pie picture cut once to the slot's sixth (slot i spans
// i x 60 to (i + 1) x 60 degrees, clockwise from the right), with its multiplier printed along the
// wedge's middle and an invisible touch triangle over it. Its position is the top-left corner of
// the whole pie picture; it turns about the pie's centre. Thrown, it flies by the frame clock
// until caught by a touch that ends on its triangle, or lost below the bottom edge; caught, it
// turns upright and glides onto the pie in a second, then it is settled.
class ImagePiePiece : public plat::Sprite, public plat::Animatable {
public:
    // Told once: true when the modifier took the slice, which then glides onto the pie.
    using CallbackCaught = std::function<bool(int slot, long long multiplier)>;
    using CallbackDone = std::function<void(ImagePiePiece&)>;

    static constexpr double secondsSettle = 1;
    // Layout units at asset scale 1; the drift is in stage units, as it is not scaled.
    static constexpr double sizeLabel = 80;
    static constexpr double dxLabel = 60;
    static constexpr double shareTouch = 0.625;
    static constexpr double speedUp = 1000;
    static constexpr double gravity = 250;
    static constexpr double driftMax = 250;

    // The wedge of the slot cut out of a whole pie picture, as a picture of the pie's size.
    static std::shared_ptr<plat::Texture> cutWedge(const std::shared_ptr<plat::Texture>& texturePie, int slot);

    static std::shared_ptr<ImagePiePiece> create(int slot, PieSlice slice, const std::shared_ptr<plat::Texture>& texturePie,
                                                 plat::Juggler& juggler);
    ImagePiePiece(int slot, PieSlice slice, plat::Juggler& juggler);
    ~ImagePiePiece() override;

    // Thrown from wholly below the bottom of a stage W x H, its left edge at x0, turning by
    // spin radians each frame: it drifts toward the middle while it rises and falls back.
    void launch(double x0, double stageWidth, double stageHeight, double spin, CallbackCaught callbackCaught,
                CallbackDone callbackLost);
    // Where a caught slice glides to (the empty pie's top-left corner, in its parent's units), and
    // what is told once it is there.
    void setTarget(plat::Point topLeft, CallbackDone callbackSettled);
    // Settled at once, untouchable, where its pie stands (its parent's origin).
    void settle();
    // Ends its flight or glide and takes it away, telling nobody.
    void discard();

    int slot() const { return _slot; }
    const PieSlice& slice() const { return _slice; }
    bool fFlying() const { return _fFlying; }
    bool fCaught() const { return _fCaught; }
    plat::Point topLeft() const;
    double widthPie() const { return _widthPie; }
    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    // The touch triangle's corners in the slice's own units; its triangle is taken away once caught.
    const std::vector<plat::Point>& rgpointTouch() const { return _rgpointTouch; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return !_fFlying; }
    std::string typeName() const override { return "ImagePiePiece"; }

private:
    void build(const std::shared_ptr<plat::Texture>& texturePie);
    void setTopLeft(plat::Point topLeft);
    void onTouch(plat::Event& event);
    void catchSlice();

    int _slot;
    PieSlice _slice;
    plat::Juggler& _juggler;
    double _widthPie = 0;
    double _heightPie = 0;
    double _stageHeight = 0;
    double _vx = 0;
    double _vy = 0;
    double _spin = 0;
    bool _fFlying = false;
    bool _fCaught = false;
    plat::Point _topLeftTarget;
    CallbackCaught _callbackCaught;
    CallbackDone _callbackLost;
    CallbackDone _callbackSettled;
    std::shared_ptr<plat::Image> _wedge;
    std::shared_ptr<plat::Sprite> _labelTurn;
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::DisplayObject> _touch;
    std::vector<plat::Point> _rgpointTouch;
    plat::ScopedListener _listenTouch;
};
