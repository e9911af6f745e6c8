/*
 * Keeps two CPU copies of a picture: a cover that is erased and shown, and an untouched bitmap
 * that gives the dust its colours and tells which pixels were transparent from the start. Finger
 * strokes and the automatic sweep both go through erase, which cuts discs out of the cover and
 * records their centres. checkComplete estimates the erased share from those centres and, past the
 * limit, starts the sweep, which the juggler advances frame by frame until clearCover empties the
 * rest. Listeners may dispose the picture during an event, so the code checks for that after
 * dispatching.
 */
#include "view/building_ui/ScratchImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/AssetHost.h"
#include "assets/Ksound.h"
#include "helpers/PlatHelper.h"
#include "platform/core/RandomSource.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "view/building_ui/DustParticle.h"

namespace {

// Discs this far apart along a stroke leave no gaps between them.
constexpr double kStepsPerRadius = 6;
// Tries for each stroke, not specks: a try that lands on an erased or transparent spot throws
// nothing.
constexpr int cTriesDust = 20;
// In units per frame. With the specks' drag of 0.7, one thrown at 20 travels about 66 units before
// it rests.
constexpr double kSpeedDustMax = 20;
// Turns the dust off the stroke's line by up to about 0.63 radians, always to the same side.
constexpr double kTurnDust = 0.1;
// The scratch sound stops this long after the last stroke of any picture.
constexpr double kSecondsSoundAfterStroke = 0.2;

// The caller owns the copy and must free it; null when the source has no surface or the copy
// fails.
SDL_Surface* copySurface(const plat::TextureSource& source) {
    return source.surface() ? SDL_DuplicateSurface(source.surface()) : nullptr;
}

SDL_Surface* makeDisc(double radius) {
    const int side = std::max(1, static_cast<int>(std::ceil(2 * radius)));
    SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!disc) return nullptr;
    SDL_FillRect(disc, nullptr, 0);
    plat::drawCircle(disc, radius, radius, radius, 0xFFFFFF, 0xFFFFFF, 0);
    return disc;
}

// Each stroke cancels the pending stop and sets a new one, so the loop runs on while strokes
// follow closely. It is started only when silent, so a stroke does not restart it.
void keepScratchSoundForAMoment() {
    plat::Juggler* juggler = AssetHost::juggler();
    // Without a frame clock nothing would ever stop the loop.
    if (!juggler) return;
    static std::shared_ptr<plat::DelayedCall> stop;
    if (!Ksound::Scratch.fPlaying()) Ksound::Scratch.playLoop();
    if (stop) stop->cancel();
    stop = juggler->delayCall(kSecondsSoundAfterStroke, [] {
        if (Ksound::Scratch.fPlaying()) Ksound::Scratch.stop();
    });
}

}  // namespace

// Drags the eraser's top-left corner along zig-zag lines over the whole picture, one leg at a
// time, erasing from each frame's point to the next.
class ScratchImage::Sweep : public plat::Animatable {
public:
    // The size is read from the member because the parameter has been moved from by then. A path
    // without a leg, or a leg without duration, starts finished, which keeps advanceTime from
    // dividing by zero or indexing outside the path.
    Sweep(const std::shared_ptr<ScratchImage>& layer, std::vector<plat::Point> path, double secondsLeg)
        : _layer(layer), _path(std::move(path)), _secondsLeg(secondsLeg), _fDone(_path.size() < 2 || secondsLeg <= 0) {}

    // Turns the elapsed time into a leg and a fraction of it: with legs of 0.1 s, 0.25 s is
    // halfway along leg 2. At the full time the leg is capped to the last one and the fraction is
    // 1, so the path's end is reached. A frame longer than a leg cuts across the corners between,
    // and clearCover removes what that misses.
    void advanceTime(double seconds) override {
        auto layer = _layer.lock();
        if (_fDone || !layer || layer->isDisposed()) {
            _fDone = true;
            return;
        }
        _elapsed += seconds;
        const double total = _secondsLeg * static_cast<double>(_path.size() - 1);
        const double t = std::min(_elapsed, total);
        const std::size_t leg = std::min(static_cast<std::size_t>(t / _secondsLeg), _path.size() - 2);
        const double f = std::clamp((t - static_cast<double>(leg) * _secondsLeg) / _secondsLeg, 0.0, 1.0);
        const plat::Point &from = _path[leg], &to = _path[leg + 1];
        const double r = layer->_settings.radius;
        // The path holds top-left corners while erase takes centres, hence the added radius;
        // drawEraser subtracts it again.
        const plat::Point point{from.x + (to.x - from.x) * f + r, from.y + (to.y - from.y) * f + r};
        layer->erase(point, _previous, layer->_fTapMode);
        _previous = point;
        if (_elapsed < total - plat::kTimeSlack) return;
        _fDone = true;
        layer->clearCover();
        if (layer->_fTapMode) layer->_listenTouch.reset();
    }
    bool isFinished() const override { return _fDone; }
    void stop() { _fDone = true; }

private:
    // Weak because the picture owns its sweep; a strong pointer here would keep both alive.
    std::weak_ptr<ScratchImage> _layer;
    std::vector<plat::Point> _path;
    double _secondsLeg;
    double _elapsed = 0;
    plat::Point _previous;
    bool _fDone;
};

ScratchImage::ScratchImage(const plat::TextureSource& bitmap, AttrbScratchImage settings)
    : _settings(settings), _width(bitmap.pixelWidth()), _height(bitmap.pixelHeight()), _fTapMode(!PlatHelper::fMobile()) {
    // A radius of 0 would make the stroke's step zero and leave checkComplete's grid loops running
    // forever.
    _settings.radius = std::max(1, _settings.radius);
    if (SDL_Surface* surfaceCover = copySurface(bitmap)) {
        if (auto source = plat::TextureSource::fromSurface(surfaceCover)) _sourceCover = *source;
    }
    _surfaceBitmap = copySurface(bitmap);
    _surfaceEraser = makeDisc(_settings.radius);
    _surfaceEraserSweep = makeDisc(_settings.radius * scaleEraserSweep);
    _imageCover = std::make_shared<plat::Image>(_sourceCover ? plat::Texture::fromSource(_sourceCover) : nullptr);
    addChild(_imageCover);
    addEventListener(plat::events::kAddedToStage, [this](plat::Event&) {
        // The flag is not cleared again, so putting the picture on the stage a second time adds no
        // second listener and keeps the first container.
        if (_fFollowing || !parent()) return;
        _fFollowing = true;
        _listenTouch = plat::ScopedListener(*parent(), plat::events::kTouch, [this](plat::Event& event) { followTouches(event); });
    });
}

ScratchImage::~ScratchImage() {
    SDL_FreeSurface(_surfaceBitmap);
    SDL_FreeSurface(_surfaceEraser);
    SDL_FreeSurface(_surfaceEraserSweep);
}

// Only the current point must lie on the picture. The previous one may be outside, so a fast
// stroke coming in is erased from the edge on.
void ScratchImage::followTouches(plat::Event& event) {
    const auto* touchEvent = dynamic_cast<const plat::TouchEvent*>(&event);
    const auto* source = dynamic_cast<const plat::DisplayObject*>(event.currentTarget());
    if (!touchEvent || !source || !isOnStage() || !parent() || isDisposed()) return;
    const plat::Touch* touch = touchEvent->getTouch(*source);
    if (!touch) return;
    const plat::Point p = globalToLocal(touch->global);
    if (p.x < 0 || p.y < 0 || p.x > _width || p.y > _height) return;
    if (!_fTapMode) {
        erase(p, globalToLocal(touch->previousGlobal), true);
        return;
    }
    if (touch->phase == plat::TouchPhase::Began) autoScratch();
}

// Erases p and points between q and p, but not q, which the stroke before has normally taken. With
// radius 30 the step is 5: a stroke of 27 gives m = 5 and centres at 5, 10, 15 and 20 from q, then
// p itself. With p equal to q, m is 0 and the division by length is not reached.
void ScratchImage::erase(plat::Point p, std::optional<plat::Point> q, bool fDraw) {
    if (!_sourceCover) return;
    // A listener of "select" may take the picture down.
    const auto self = shared_from_this();
    if (fDraw) keepScratchSoundForAMoment();
    if (!_fStarted) {
        _fStarted = true;
        dispatchEventWith(kSelect);
        if (isDisposed()) return;
    }
    // The dust must come before p is recorded: its spots lie within the radius of p, so afterwards
    // fErased would reject them and no speck would fly.
    if (fDraw && q) throwDust(p, *q);
    drawEraser(p);
    _rgcentreErased.push_back(p);
    if (q) {
        const double step = _settings.radius / kStepsPerRadius;
        const double dx = p.x - q->x, dy = p.y - q->y, length = std::hypot(dx, dy);
        const int m = static_cast<int>(std::floor(length / step));
        for (int k = 1; k < m; ++k) {
            const plat::Point centre{q->x + dx / length * k * step, q->y + dy / length * k * step};
            _rgcentreErased.push_back(centre);
            drawEraser(centre);
        }
    }
    _sourceCover->pixelsChanged();
    if (!_fComplete) checkComplete();
}

void ScratchImage::drawEraser(plat::Point centre) {
    // The sweep's larger disc grows from the corner where the small one would stand.
    const double r = _settings.radius;
    SDL_Surface* eraser = _fSweepEraser ? _surfaceEraserSweep : _surfaceEraser;
    if (!eraser) return;
    plat::eraseByMask(_sourceCover->surface(), eraser, static_cast<int>(std::lround(centre.x - r)),
                      static_cast<int>(std::lround(centre.y - r)));
}

// Specks start around p and fly on in the direction of the stroke, as fast as the stroke was long,
// up to the cap. A finger that rests gives speed 0, and its specks lie where they appear.
void ScratchImage::throwDust(plat::Point p, plat::Point q) {
    if (!_surfaceBitmap) return;
    const double a = std::atan2(p.y - q.y, p.x - q.x), length = std::hypot(p.x - q.x, p.y - q.y);
    const double speed = std::min(kSpeedDustMax, length);
    for (int i = 0; i < cTriesDust; ++i) {
        const double t = plat::CosmeticRandom::unit() * 2 * std::numbers::pi;
        const double distance = plat::CosmeticRandom::unit() * _settings.radius;
        const plat::Point spot{p.x + distance * std::cos(t), p.y + distance * std::sin(t)};
        if (fErased(spot)) continue;
        const std::uint32_t pixel = pixelBitmap(spot);
        if ((pixel >> 24) == 0) continue;
        const double angle = a + kTurnDust * t;
        DustParticle::create(pixel & 0xFFFFFF, (pixel >> 24) / 255.0, spot.x, spot.y, speed * std::cos(angle),
                             speed * std::sin(angle), *this);
    }
}

// Expects 32-bit pixels with alpha in the top byte. Points outside the bitmap read as 0, thus as
// transparent.
std::uint32_t ScratchImage::pixelBitmap(plat::Point point) const {
    if (!_surfaceBitmap) return 0;
    const int x = static_cast<int>(std::floor(point.x)), y = static_cast<int>(std::floor(point.y));
    if (x < 0 || y < 0 || x >= _surfaceBitmap->w || y >= _surfaceBitmap->h) return 0;
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(_surfaceBitmap->pixels) +
                                                             y * _surfaceBitmap->pitch);
    return row[x];
}

// Judges by the recorded centres rather than the cover's pixels, so the cost grows with the
// strokes made. The small radius is used even for sweep centres, which then affects only the dust.
bool ScratchImage::fErased(plat::Point point) const {
    if ((pixelBitmap(point) >> 24) == 0) return true;
    const double r = _settings.radius;
    return std::any_of(_rgcentreErased.begin(), _rgcentreErased.end(),
                       [&](const plat::Point& c) { return std::hypot(point.x - c.x, point.y - c.y) < r; });
}

void ScratchImage::clearCover() {
    if (!_sourceCover) return;
    SDL_FillRect(_sourceCover->surface(), nullptr, 0);
    _sourceCover->pixelsChanged();
}

// Samples a grid with the radius as its spacing. A 200 by 100 picture with radius 40 has 5 x 3 =
// 15 points; at a limit of 0.7, 10 erased points (0.67) are too few and 11 (0.73) complete it.
// Pixels transparent from the start count as erased.
void ScratchImage::checkComplete() {
    if (_fComplete) return;
    const int r = _settings.radius;
    int cSample = 0, cErased = 0;
    for (double x = 0; x < _width; x += r)
        for (double y = 0; y < _height; y += r) {
            ++cSample;
            if (fErased({x, y})) ++cErased;
        }
    if (cSample == 0 || static_cast<double>(cErased) / cSample <= _settings.percentCompleteToAuto) return;
    // Set before the event, so a listener that calls checkComplete does not bring a second
    // "complete".
    _fComplete = true;
    const auto self = shared_from_this();
    dispatchEventWith(kComplete);
    if (!isDisposed()) autoScratch();
}

void ScratchImage::autoScratch(bool fReport) {
    // Set first so that the sweep's own erasing skips checkComplete. _sweep is kept after it ends,
    // so a picture is swept at most once.
    _fComplete = true;
    if (_sweep || isDisposed()) return;
    plat::Juggler* juggler = AssetHost::juggler();
    if (_fTapMode && fReport && juggler) {
        std::weak_ptr<plat::DisplayObject> weak = shared_from_this();
        juggler->delayCall(secondsCompleteAfterTap, [weak] {
            if (auto self = weak.lock(); self && !self->isDisposed()) self->dispatchEventWith(kComplete);
        });
    }
    _fSweepEraser = true;
    const double r = _settings.radius, d = 2.5 * r, W = _width, H = _height;
    // For 300 by 200 with radius 40, d is 100 and n is 3: the first loop zig-zags between the left
    // and top edges, the second between bottom and right. That makes 4n - 1 = 11 points and 10
    // legs, or 1 s at multiplier 1. An empty picture gives a single point, which Sweep treats as
    // finished.
    const int n = static_cast<int>(std::max(std::ceil(W / d), std::ceil(H / d)));
    std::vector<plat::Point> path{{0, 0}};
    for (int k = 1; k < n; ++k) {
        path.push_back({-r, k * d - r});
        path.push_back({k * d - r, -r});
    }
    for (int k = 0; k < n; ++k) {
        path.push_back({k * d, H + r});
        path.push_back({W + r, k * d});
    }
    _sweep = std::make_shared<Sweep>(std::static_pointer_cast<ScratchImage>(shared_from_this()), std::move(path),
                                     secondsLegSweep * _settings.multiplierSpeedAutoScratch);
    if (juggler) juggler->add(_sweep);
}

// The juggler may still hold the sweep, so it is stopped first. The pointers are nulled because
// the destructor frees them again, and a null cover turns later erase and clearCover calls into
// no-ops.
void ScratchImage::dispose() {
    if (_sweep) _sweep->stop();
    _listenTouch.reset();
    SDL_FreeSurface(_surfaceBitmap);
    SDL_FreeSurface(_surfaceEraser);
    SDL_FreeSurface(_surfaceEraserSweep);
    _surfaceBitmap = _surfaceEraser = _surfaceEraserSweep = nullptr;
    _sourceCover.reset();
    plat::Sprite::dispose();
}
