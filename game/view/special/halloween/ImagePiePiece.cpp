/*
 * Cuts, throws and catches one slice of a pie. create builds the wedge, label and touch triangle;
 * launch then starts the flight, which advanceTime moves frame by frame until it falls out below
 * or onTouch hands over to catchSlice. _fFlying gates all of this: once it is false, advanceTime
 * and onTouch do nothing and isFinished reports true. The lost and settled callbacks are moved out
 * of their members before they are called.
 */
#include "view/special/halloween/ImagePiePiece.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include <SDL.h>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Transitions.h"
#include "platform/input/Touch.h"
#include "view/helpers/DisplayH.h"

namespace {

constexpr double angleWedge = std::numbers::pi / 3;

double unit(double length) { return length / AssetScale::scale(); }

// The angle of (dx, dy) from the rightward direction, clockwise on screen, from 0 up to 2 pi.
double angleClockwise(double dx, double dy) {
    // atan2 answers from -pi to pi, and y grows downward, so positive angles run clockwise.
    // Straight up, (0, -1), gives -90 degrees and is returned as 270, inside slot 4 (240 to 300).
    const double angle = std::atan2(dy, dx);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Its sign tells on which side of the line from o to a the point b lies; 0 is on the line.
double cross(plat::Point o, plat::Point a, plat::Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool fInTriangle(const std::vector<plat::Point>& triangle, plat::Point p) {
    const double d1 = cross(triangle[0], triangle[1], p), d2 = cross(triangle[1], triangle[2], p),
                 d3 = cross(triangle[2], triangle[0], p);
    const bool fNegative = d1 < 0 || d2 < 0 || d3 < 0, fPositive = d1 > 0 || d2 > 0 || d3 > 0;
    // Inside, the three signs agree, whichever way round the corners are listed. A zero counts for
    // neither sign, so a point on an edge is a hit.
    return !(fNegative && fPositive);
}

// Invisible, it takes the touches that end within its triangle.
class TouchTriangle : public plat::DisplayObject {
public:
    explicit TouchTriangle(std::vector<plat::Point> triangle) : _triangle(std::move(triangle)) {}
    plat::DisplayObject* hitTest(plat::Point local) override {
        return isHitTestable() && fInTriangle(_triangle, local) ? this : nullptr;
    }
    plat::Rect localBounds() const override {
        // Started from the first corner, not from 0, so the origin is not drawn into the bounds.
        double x0 = _triangle[0].x, y0 = _triangle[0].y, x1 = x0, y1 = y0;
        for (const plat::Point& p : _triangle) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    std::string typeName() const override { return "TouchTriangle"; }

private:
    std::vector<plat::Point> _triangle;
};

plat::Color colorLabel(int tier) { return tier == 2 || tier == 3 ? 0xFFFFFF : 0x000000; }
// A slice in flight turns its label over the ground behind it: an edge of the other colour keeps it read.
plat::Color colorEdge(int tier) { return colorLabel(tier) == 0x000000 ? 0xFFFFFF : 0x000000; }

}  // namespace

std::shared_ptr<plat::Texture> ImagePiePiece::cutWedge(const std::shared_ptr<plat::Texture>& texturePie, int slot) {
    // Pixels a unit, and the whole picture's size in pixels, a trimmed border included.
    const double scale = texturePie->region().width > 0 ? texturePie->pixelRegion().width / texturePie->region().width : 1;
    // At least one pixel each way, so a tiny picture does not ask for an empty surface.
    const int width = std::max(1, static_cast<int>(std::lround(texturePie->width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(texturePie->height() * scale)));
    plat::Image pie(texturePie);
    SDL_Surface* surface = plat::renderToSurface(pie, width, height, plat::Matrix::scaling(scale, scale));
    // Where no surface or source can be made, the slice shows the whole pie uncut.
    if (!surface) return texturePie;
    const double angleFrom = slot * angleWedge, angleTo = (slot + 1) * angleWedge;
    const double cx = width / 2.0, cy = height / 2.0;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes and may exceed the row's pixels, so the step is made on a byte
        // pointer before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // Measured at the pixel's middle. The start angle belongs to the wedge and the end
            // angle does not, so neighbouring slots never share a pixel.
            const double angle = angleClockwise(x + 0.5 - cx, y + 0.5 - cy);
            if (angle < angleFrom || angle >= angleTo) row[x] = 0;
        }
    }
    SDL_UnlockSurface(surface);
    auto source = plat::TextureSource::fromSurface(surface);
    if (!source) return texturePie;
    return plat::Texture::fromSource(*source, scale);
}

std::shared_ptr<ImagePiePiece> ImagePiePiece::create(int slot, PieSlice slice, const std::shared_ptr<plat::Texture>& texturePie,
                                                     plat::Juggler& juggler) {
    auto piece = std::make_shared<ImagePiePiece>(slot, slice, juggler);
    // Built after make_shared, so the slice already has its owner when children are added to it.
    piece->build(texturePie);
    return piece;
}

ImagePiePiece::ImagePiePiece(int slot, PieSlice slice, plat::Juggler& juggler) : _slot(slot), _slice(slice), _juggler(juggler) {
    setName("piePiece" + std::to_string(slot));
}

ImagePiePiece::~ImagePiePiece() = default;

void ImagePiePiece::build(const std::shared_ptr<plat::Texture>& texturePie) {
    _wedge = std::make_shared<plat::Image>(cutWedge(texturePie, _slot));
    _wedge->setTouchable(false);
    _widthPie = _wedge->width();
    _heightPie = _wedge->height();
    addChild(_wedge);
    // The pivot makes the slice turn about the pie's centre, and makes x and y name that centre:
    // with a pivot of (100, 100), a top-left of (0, 0) is a position of (100, 100).
    setPivot(_widthPie / 2, _heightPie / 2);

    const plat::Point centre{_widthPie / 2, _heightPie / 2};
    _labelTurn = std::make_shared<plat::Sprite>();
    _labelTurn->setTouchable(false);
    _labelTurn->setPosition(centre.x, centre.y);
    // The label's holder is turned to the wedge's middle, so the label is placed along one axis
    // for every slot: slot 1 gives 1.5 x 60 = 90 degrees, straight down.
    _labelTurn->setRotation((_slot + 0.5) * angleWedge);
    _label = DisplayH::makeTextFieldSmall(std::to_string(_slice.multiplier) + "x", unit(sizeLabel), Kfont::KoriganBold,
                                          colorLabel(_slice.tier));
    _label->setName("label");
    DisplayH::addOutline(*_label, colorEdge(_slice.tier));
    _label->setTouchable(false);
    _label->setPosition(unit(dxLabel), -_label->height() / 2);
    _labelTurn->addChild(_label);
    addChild(_labelTurn);

    // Longer than half the width, so that the triangle's straight outer side clears the round rim:
    // its nearest point lies 0.625 x cos 30 = 0.54 widths from the centre, against a radius of at
    // most 0.5.
    const double reach = shareTouch * _widthPie;
    _rgpointTouch = {centre,
                     {centre.x + reach * std::cos(_slot * angleWedge), centre.y + reach * std::sin(_slot * angleWedge)},
                     {centre.x + reach * std::cos((_slot + 1) * angleWedge), centre.y + reach * std::sin((_slot + 1) * angleWedge)}};
    _touch = std::make_shared<TouchTriangle>(_rgpointTouch);
    _touch->setName("pieTouch");
    addChild(_touch);
    setTouchable(false);
}

plat::Point ImagePiePiece::topLeft() const { return {x() - pivotX(), y() - pivotY()}; }

void ImagePiePiece::setTopLeft(plat::Point topLeft) { setPosition(topLeft.x + pivotX(), topLeft.y + pivotY()); }

void ImagePiePiece::launch(double x0, double stageWidth, double stageHeight, double spin, CallbackCaught callbackCaught,
                           CallbackDone callbackLost) {
    _stageHeight = stageHeight;
    // Thrown from x0 = 0 it drifts right at 125 a second, from x0 = stageWidth left at 125, from
    // the middle not at all.
    _vx = driftMax * (0.5 - x0 / stageWidth);
    // Negative is upward. At scale 1 the rise ends after 1000 / 250 = 4 seconds, about 2000 units
    // up.
    _vy = -unit(speedUp);
    _spin = spin;
    _callbackCaught = std::move(callbackCaught);
    _callbackLost = std::move(callbackLost);
    setTopLeft({x0, stageHeight + _heightPie});
    // Set before the slice joins the juggler, since isFinished is read from it.
    _fFlying = true;
    setTouchable(true);
    _listenTouch = plat::ScopedListener(*this, plat::events::kTouch, [this](plat::Event& event) { onTouch(event); });
    _juggler.add(std::static_pointer_cast<ImagePiePiece>(shared_from_this()));
}

// To be called before a catch: the glide takes the target when it starts, while the callback is
// looked up only when it ends.
void ImagePiePiece::setTarget(plat::Point topLeft, CallbackDone callbackSettled) {
    _topLeftTarget = topLeft;
    _callbackSettled = std::move(callbackSettled);
}

// Calls nothing back. The top-left is zero, so the position becomes the pivot.
void ImagePiePiece::settle() {
    _fFlying = false;
    _listenTouch.reset();
    setTouchable(false);
    if (_touch) _touch->removeFromParent();
    setRotation(0);
    setTopLeft({0, 0});
}

void ImagePiePiece::discard() {
    _fFlying = false;
    _listenTouch.reset();
    // Cleared before the tweens and the parent are touched, so nothing on the way out can call
    // them. Leaving the parent comes last, as it may release the slice.
    _callbackLost = nullptr;
    _callbackSettled = nullptr;
    _juggler.removeTweens(this);
    removeFromParent();
}

// Moved by its speed first, then the speed changed by the fall.
void ImagePiePiece::advanceTime(double seconds) {
    if (!_fFlying) return;
    const plat::Point now = topLeft();
    setTopLeft({now.x + _vx * seconds, now.y + _vy * seconds});
    // At scale 1, a first step of 0.1 seconds lifts the slice by 100 and slows it from 1000 to
    // 975.
    _vy += unit(gravity) * seconds;
    setRotation(rotation() + _spin);
    // The throw starts exactly at this limit, so only a slice strictly below it is lost; one that
    // has not moved yet still flies.
    if (topLeft().y <= _stageHeight + _heightPie) return;
    _fFlying = false;
    _listenTouch.reset();
    setTouchable(false);
    // Moved to a local first: a callback that calls discard clears the member, and would otherwise
    // destroy itself while running.
    if (auto lost = std::move(_callbackLost)) lost(*this);
}

void ImagePiePiece::onTouch(plat::Event& event) {
    const plat::Touch* touch = static_cast<plat::TouchEvent&>(event).getTouch(*this, plat::TouchPhase::Ended);
    // Tested where the touch ended, as a touch begun on the slice may be released elsewhere or
    // after the slice has moved on.
    if (!touch || !_fFlying || !fInTriangle(_rgpointTouch, touch->locationIn(*this))) return;
    catchSlice();
}

void ImagePiePiece::catchSlice() {
    _fFlying = false;
    _listenTouch.reset();
    setTouchable(false);
    _touch->removeFromParent();
    // A refused slice, or one with no callback to ask, ends as lost: it does not glide, and
    // _fCaught stays false.
    if (!_callbackCaught || !_callbackCaught(_slot, _slice.multiplier)) {
        if (auto lost = std::move(_callbackLost)) lost(*this);
        return;
    }
    _fCaught = true;
    // The short way round to upright.
    setRotation(std::remainder(rotation(), 2 * std::numbers::pi));
    auto self = std::static_pointer_cast<ImagePiePiece>(shared_from_this());
    // Weak, so the glide's callback does not keep the slice alive; if it has gone by then, nobody
    // is told.
    std::weak_ptr<ImagePiePiece> weak = self;
    _juggler.tween(self, secondsSettle,
                   {{plat::TweenProperty::Rotation, 0},
                    {plat::TweenProperty::X, _topLeftTarget.x + pivotX()},
                    {plat::TweenProperty::Y, _topLeftTarget.y + pivotY()}},
                   {.transition = plat::transitions::easeInOut, .onComplete = [weak] {
                        auto piece = weak.lock();
                        if (!piece) return;
                        if (auto settled = std::move(piece->_callbackSettled)) settled(*piece);
                    }});
}
