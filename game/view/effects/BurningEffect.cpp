/*
 * Replaces a display object with a picture of itself and eats that picture away frame by frame.
 * create() takes the snapshot, the empty burnt mask and the noise map, swaps the picture into the
 * object's place and hands the effect to the juggler. Each advanceTime() pushes the front outward,
 * paints it into the mask and redraws the picture with the mask cut out. finish() releases
 * everything and calls back, so the picture and surfaces must not be used after it.
 */
#include "view/effects/BurningEffect.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "platform/core/RandomSource.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

// Gives a fully transparent surface of at least 1 x 1, since a small object divided by the scale
// factor can come to 0: 4 / 5 truncates to 0 and is raised to 1. The result is null when SDL
// cannot create it.
SDL_Surface* blankSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_FillRect(surface, nullptr, 0);
    return surface;
}

}  // namespace

std::shared_ptr<BurningEffect> BurningEffect::create(const std::shared_ptr<plat::DisplayObject>& dob, double burnOriginX,
                                                     double burnOriginY, double flameMultiplier,
                                                     std::function<void()> functionOnComplete, int cPoints,
                                                     double perlinSize, bool fClearOnRedraw, double scaleFactor) {
    std::shared_ptr<BurningEffect> effect(new BurningEffect());
    plat::DisplayObjectContainer* parent = dob ? dob->parent() : nullptr;
    // A front needs three points to enclose an area, and scaleFactor is divided by further down.
    // On this path the callback runs before create() returns, and the returned effect has no
    // picture.
    if (!parent || cPoints < 3 || scaleFactor <= 0) {
        // Nothing to burn in place: the object is left as it is.
        effect->_fDone = true;
        if (functionOnComplete) functionOnComplete();
        return effect;
    }
    effect->_dob = dob;
    effect->_functionOnComplete = std::move(functionOnComplete);
    effect->_fClearOnRedraw = fClearOnRedraw;
    effect->_scaleFactor = scaleFactor;

    // The picture covers the object's bounds in its parent and stands where they do.
    const plat::Rect bounds = dob->getBounds(parent);
    const int width = std::max(1, static_cast<int>(std::ceil(bounds.width)));
    const int height = std::max(1, static_cast<int>(std::ceil(bounds.height)));
    // Takes the object's own space to picture pixels: first its transformation into the parent,
    // then a shift that brings the corner of its bounds to 0, 0. The burn's origin goes through
    // the same matrix so that it meets the drawn pixels.
    effect->_toPicture = plat::Matrix::translation(-bounds.x, -bounds.y) * dob->transformationMatrix();
    effect->_origin = effect->_toPicture.apply(plat::Point{burnOriginX, burnOriginY});
    // For a 200 x 100 picture this is 100.
    effect->_distanceEnd = std::max(width / 2.0, height / 2.0);

    effect->_surfaceObject = plat::renderToSurface(*dob, width, height, effect->_toPicture);
    effect->_surfaceBurnt = blankSurface(width, height);
    effect->_sourceBurning = plat::TextureSource::blank(width, height);
    effect->_imageBurning = std::make_shared<plat::Image>(plat::Texture::fromSource(effect->_sourceBurning));
    effect->_imageBurning->setPosition(bounds.x, bounds.y);
    effect->_imageBurning->setTouchable(false);
    // The index is read while the object is still in the parent, so the picture takes over its
    // exact place in the drawing order.
    const int index = parent->getChildIndex(dob.get());
    parent->addChildAt(effect->_imageBurning, index);
    parent->removeChild(dob.get());

    for (int i = 0; i < cPoints; ++i) {
        // Spreads the rays over the full circle: with 100 points, ray 25 points at pi / 2.
        effect->_rgangle.push_back(2 * std::numbers::pi * i / cPoints);
        effect->_rgradius.push_back(0);
    }
    const double S = AssetScale::scale();
    // With a multiplier of 15 and an asset scale of 2 or less this is 7.5, so a step lies between
    // 0.5 * 2.5 * 2.5 = 3.125 and 0.5 * 7.5 * 7.5 = 28.125 pixels.
    effect->_m = flameMultiplier / std::max(2.0, S);
    // The noise map is smaller than the picture by scaleFactor, so its features shrink alike: 70
    // at asset scale 2 and factor 5 gives 35 / 5 = 7.
    const double feature = std::trunc(perlinSize / S) / scaleFactor;
    effect->_surfaceNoise = blankSurface(static_cast<int>(width / scaleFactor), static_cast<int>(height / scaleFactor));
    plat::fillPerlinNoise(effect->_surfaceNoise, std::max(1.0, feature), std::max(1.0, feature), 2,
                          static_cast<unsigned>(plat::CosmeticRandom::next()), true);
    plat::boxBlur(effect->_surfaceNoise, 5);

    effect->redraw();
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->add(effect);
    return effect;
}

// finish() sets these pointers to null, and SDL_FreeSurface ignores null, so nothing is freed
// twice.
BurningEffect::~BurningEffect() {
    SDL_FreeSurface(_surfaceObject);
    SDL_FreeSurface(_surfaceBurnt);
    SDL_FreeSurface(_surfaceNoise);
}

// Picture coordinates are scaled down to the noise map: x = 12 at factor 5 reads column 2. Outside
// the map it gives 0, which leaves a point its smallest step. The map is grey, so the lowest byte
// alone tells the brightness.
double BurningEffect::greyAt(double x, double y) const {
    if (!_surfaceNoise) return 0;
    const int px = static_cast<int>(std::floor(x / _scaleFactor)), py = static_cast<int>(std::floor(y / _scaleFactor));
    if (px < 0 || py < 0 || px >= _surfaceNoise->w || py >= _surfaceNoise->h) return 0;
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(_surfaceNoise->pixels) +
                                                             py * _surfaceNoise->pitch);
    return (row[px] & 0xFF) / 255.0;
}

// The elapsed time is not used: the front moves one step per call, so its speed follows the frame
// rate.
void BurningEffect::advanceTime(double) {
    if (_fDone) return;
    if (_imageBurning->isDisposed()) {
        // Its view was taken down meanwhile: end quietly, nobody waits for the callback any more.
        _functionOnComplete = {};
        finish();
        return;
    }
    double distanceMin = std::numeric_limits<double>::max();
    std::vector<plat::Point> front;
    front.reserve(_rgradius.size());
    for (std::size_t i = 0; i < _rgradius.size(); ++i) {
        const double dx = std::cos(_rgangle[i]) * _rgradius[i], dy = std::sin(_rgangle[i]) * _rgradius[i];
        // The lower bound of a third keeps points moving over black noise, so the burn always
        // comes to an end.
        const double s = std::max(_m / 3, greyAt(dx + _origin.x, dy + _origin.y) * _m);
        _rgradius[i] += 0.5 * s * s;
        front.push_back({_origin.x + std::cos(_rgangle[i]) * _rgradius[i], _origin.y + std::sin(_rgangle[i]) * _rgradius[i]});
        distanceMin = std::min(distanceMin, std::trunc(_rgradius[i]));
    }
    // The burnt area is never cleared: it only grows.
    plat::fillPolygon(_surfaceBurnt, front, 0xFF0000, 0x000000);
    // Draws the object anew each frame, so changes in it show while it burns; otherwise the first
    // snapshot serves throughout.
    if (_fClearOnRedraw && _dob) {
        SDL_FreeSurface(_surfaceObject);
        _surfaceObject = plat::renderToSurface(*_dob, _sourceBurning->pixelWidth(), _sourceBurning->pixelHeight(), _toPicture);
    }
    redraw();
    if (distanceMin > _distanceEnd) finish();
}

void BurningEffect::redraw() {
    SDL_Surface* shown = _sourceBurning->surface();
    if (_surfaceObject) {
        // A plain copy: the object's pixels replace last frame's, they do not blend over them.
        SDL_SetSurfaceBlendMode(_surfaceObject, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(_surfaceObject, nullptr, shown, nullptr);
    }
    // The erasing must follow the copy, which has just brought back the burnt pixels too.
    plat::eraseByMask(shown, _surfaceBurnt, 0, 0);
    _sourceBurning->pixelsChanged();
}

void BurningEffect::finish() {
    _fDone = true;
    if (_dob) _dob->dispose();
    _dob.reset();
    _imageBurning->removeFromParent(true);
    _imageBurning.reset();
    SDL_FreeSurface(_surfaceNoise);
    SDL_FreeSurface(_surfaceBurnt);
    SDL_FreeSurface(_surfaceObject);
    _surfaceNoise = _surfaceBurnt = _surfaceObject = nullptr;
    // The callback is moved out and run last, when the effect's state is already cleared.
    auto callback = std::move(_functionOnComplete);
    if (callback) callback();
}
