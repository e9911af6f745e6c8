/*
 * Animates the images of a layout by changing their rotation, position, height or alpha each time
 * the juggler calls advanceTime. fromSpec picks the kind, setImage hands over an image and joins
 * the juggler, and pause leaves it. In the base version an image that leaves the stage is
 * forgotten and disposed of, with onDropped letting a subclass clear its own record first.
 */
#include "assets/AnimSubtextFunction.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "helpers/MathH.h"
#include "platform/core/Event.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

namespace {

// The same seed and corner give the same number, which lets neighbouring cells agree on the
// corners they share. The arithmetic is unsigned, so overflow wraps and negative coordinates are
// allowed.
std::uint32_t hash(std::uint32_t seed, int x, int y) {
    std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^ static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Eases a position within a cell: 0, 0.5 and 1 map to themselves, and the slope is zero at both
// ends, so the noise has no kink where cells meet.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// One octave of gradient noise with one cell per unit, in [0, 1].
double gradientNoise(std::uint32_t seed, double x, double y) {
    const int x0 = MathH::toInteger<int>(std::floor(x)), y0 = MathH::toInteger<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto dot = [&](int ix, int iy, double dx, double dy) {
        // Dividing by 2 to the power 32 spreads the hash over one full turn, giving each corner a
        // gradient of length 1.
        const double angle = hash(seed, ix, iy) * (2 * 3.14159265358979323846 / 4294967296.0);
        return std::cos(angle) * dx + std::sin(angle) * dy;
    };
    const double n00 = dot(x0, y0, fx, fy), n10 = dot(x0 + 1, y0, fx - 1, fy);
    const double n01 = dot(x0, y0 + 1, fx, fy - 1), n11 = dot(x0 + 1, y0 + 1, fx - 1, fy - 1);
    const double u = fade(fx), v = fade(fy);
    // Blends along x on the lower and upper edge, then between the two along y.
    const double value = (n00 + (n10 - n00) * u) + ((n01 + (n11 - n01) * u) - (n00 + (n10 - n00) * u)) * v;
    // Gradient noise of unit gradients stays within about ±0.71.
    return std::clamp(value / 1.42 + 0.5, 0.0, 1.0);
}

}  // namespace

std::shared_ptr<AnimSubtextFunction> AnimSubtextFunction::fromSpec(const AnimSubtextSpec& desc) {
    const std::string id = desc.idAnim.value_or("");
    switch (desc.kind) {
    case AnimSubtextSpec::Kind::Sine:
        // The cast drops the fraction of the range: 2.9 becomes 2.
        return std::make_shared<AnimSubtextFunctionSine>(desc.name, desc.phase, static_cast<int>(desc.range), desc.speed);
    case AnimSubtextSpec::Kind::Flicker:
        return std::make_shared<AnimSubtextFunctionFlicker>(desc.name, desc.low, desc.speed);
    case AnimSubtextSpec::Kind::Rotate:
        return std::make_shared<AnimSubtextFunctionRotate>(desc.name, desc.turn, id);
    case AnimSubtextSpec::Kind::RotatePoint:
        return std::make_shared<AnimSubtextFunctionRotatePoint>(desc.name, desc.cx, desc.cy, desc.turn, id);
    }
    return nullptr;
}

AnimSubtextFunction::AnimSubtextFunction(std::string nameTexture, std::string idAnim)
    : _nameTexture(std::move(nameTexture)), _idAnim(std::move(idAnim)) {}

AnimSubtextFunction::~AnimSubtextFunction() = default;

bool AnimSubtextFunction::fRegistered() const {
    plat::Juggler* juggler = AssetHost::juggler();
    return juggler && juggler->contains(this);
}

// Needs an object already owned by a shared_ptr, since shared_from_this throws otherwise. The
// contains test keeps it from being added twice, which would advance it twice a frame. With no
// juggler set it does nothing, and a later setImage or unpause tries again.
void AnimSubtextFunction::join() {
    plat::Juggler* juggler = AssetHost::juggler();
    if (juggler && !juggler->contains(this)) juggler->add(shared_from_this());
}

void AnimSubtextFunction::pause() {
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->remove(this);
}

void AnimSubtextFunction::unpause() { join(); }

void AnimSubtextFunction::dispose() { pause(); }

void AnimSubtextFunction::dropOnStageExit(const std::shared_ptr<plat::Image>& image) {
    std::weak_ptr<AnimSubtextFunction> weakSelf = weak_from_this();
    // Only an address to compare with. Capturing the shared pointer would make the image own
    // itself through its listener and never be freed.
    plat::Image* key = image.get();
    // The listener lives on the image and goes with it; the function may be gone by then.
    image->addEventListener(plat::events::kRemovedFromStage, [weakSelf, key](plat::Event&) {
        auto self = weakSelf.lock();
        if (!self) return;
        auto& images = self->_rgimage;
        const auto it = std::find_if(images.begin(), images.end(), [key](const auto& held) { return held.get() == key; });
        if (it == images.end()) return;
        // Keeps the image alive past the erase, which may drop the last other reference, so
        // onDropped and dispose still have a valid object.
        const std::shared_ptr<plat::Image> held = *it;
        images.erase(it);
        self->onDropped(key);
        held->dispose();
    });
}

void AnimSubtextFunction::setImage(const std::shared_ptr<plat::Image>& image, const AssetScale*) {
    if (!image) return;
    _rgimage.push_back(image);
    dropOnStageExit(image);
    join();
}

// --- Spin ---

AnimSubtextFunctionRotate::AnimSubtextFunctionRotate(std::string nameTexture, double dwRotate, std::string idAnim)
    : AnimSubtextFunction(std::move(nameTexture), std::move(idAnim)), _dwRotate(dwRotate) {}

void AnimSubtextFunctionRotate::advanceTime(double) {
    // A fixed turn for each call, whatever time has passed.
    for (const auto& image : _rgimage) image->setRotation(image->rotation() + _dwRotate * multiplier());
}

// --- Orbit ---

AnimSubtextFunctionRotatePoint::AnimSubtextFunctionRotatePoint(std::string nameTexture, double cx, double cy, double turn,
                                                               std::string idAnim)
    : AnimSubtextFunction(std::move(nameTexture), std::move(idAnim)), _cx(cx), _cy(cy), _turn(turn) {}

void AnimSubtextFunctionRotatePoint::setImage(const std::shared_ptr<plat::Image>& image, const AssetScale* scale) {
    if (!image) return;
    AnimSubtextFunction::setImage(image, scale);
    // The centre is divided by the scale to match the image's coordinates: 60 at scale value 2
    // becomes 30. Without a scale, Large is assumed.
    const double s = (scale ? *scale : AssetScale::Large).value();
    ImageData data;
    // A plain pointer, valid because _rgimage holds the image; onDropped removes this record
    // before the image is disposed of.
    data.image = image.get();
    data.cx = _cx / s;
    data.cy = _cy / s;
    data._xOrig = image->x();
    data._yOrig = image->y();
    data._dx = image->x() - data.cx;
    data._dy = image->y() - data.cy;
    data._dist = std::sqrt(data._dx * data._dx + data._dy * data._dy);
    data._angle = std::atan2(data._dy, data._dx);
    _rgdata.push_back(data);
}

void AnimSubtextFunctionRotatePoint::onDropped(const plat::Image* image) {
    std::erase_if(_rgdata, [image](const ImageData& data) { return data.image == image; });
}

void AnimSubtextFunctionRotatePoint::advanceTime(double) {
    for (ImageData& data : _rgdata) {
        data._angle += _turn * multiplier();
        // Equals the centre plus the turned offset. An image at (13, 14) around (10, 10) has
        // offset (3, 4) and distance 5; a quarter turn makes the offset (-4, 3), so x is 13 - 4 -
        // 3 = 6 and y is 14 + 3 - 4 = 13.
        data.image->setPosition(data._xOrig + std::cos(data._angle) * data._dist - data._dx,
                                data._yOrig + std::sin(data._angle) * data._dist - data._dy);
    }
}

// --- Flicker ---

AnimSubtextFunctionFlicker::AnimSubtextFunctionFlicker(std::string nameTexture, double alphaLow, double speed)
    : AnimSubtextFunction(std::move(nameTexture)), _alphaLow(alphaLow), _speed(speed),
      _seed(static_cast<std::uint32_t>(plat::CosmeticRandom::next() % 100000000)) {}

void AnimSubtextFunctionFlicker::setImage(const std::shared_ptr<plat::Image>& image, const AssetScale*) {
    if (!image) return;
    // Holds one image: a new one replaces the last, and advanceTime touches only the front.
    _rgimage.assign(1, image);
    join();
}

void AnimSubtextFunctionFlicker::advanceTime(double) {
    if (_rgimage.empty()) return;
    _xOffset += _speed;
    // Only the field's point (4, 4) is ever read, so only it is computed; the base period is 10.
    // Stitching a 10 x 10 field of period 10 would leave a single cell whose corners share one
    // gradient, a dull pulse, so the noise runs on unstitched.
    const double p = gradientNoise(_seed, (4 + _xOffset) / 10.0, (4 + _yOffset) / 10.0);
    // Squaring favours the dim end: noise 0.5 with a low of 0.4 gives 0.65, not 0.9.
    _rgimage.front()->setAlpha(p * p + _alphaLow);
}

// --- Bob ---

AnimSubtextFunctionSine::AnimSubtextFunctionSine(std::string nameTexture, double angleStart, int dyRange, double speed)
    : AnimSubtextFunction(std::move(nameTexture)), _angleStart(angleStart), _dyRange(dyRange / AssetScale::scale()),
      _speed(speed) {}

void AnimSubtextFunctionSine::setImage(const std::shared_ptr<plat::Image>& image, const AssetScale* scale) {
    if (!image) return;
    AnimSubtextFunction::setImage(image, scale);
    // One resting height serves all images held, taken from the latest, so it must be read before
    // the bobbing moves that image.
    _dyOrig = image->y();
}

void AnimSubtextFunctionSine::advanceTime(double seconds) {
    if (_rgimage.empty()) return;
    // Here time counts: from angle 0 at speed 2, half a second gives angle 1, and a range of 10
    // then moves the image by about 8.4.
    _angleStart += seconds * _speed;
    for (const auto& image : _rgimage) image->setY(_dyOrig + std::sin(_angleStart) * _dyRange);
}
