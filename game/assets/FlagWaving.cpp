#include "assets/FlagWaving.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "helpers/MathH.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"

namespace {

constexpr int kNoiseReduction = 4;
// Base period of the noise, in small-map pixels; the noise repeats every 256 of them.
constexpr double kNoisePeriod = 50;
constexpr double kNoiseRepeat = 256 * kNoisePeriod;

std::uint32_t* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}
std::uint32_t channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// The hard-light blend of one channel: the top darkens below the middle grey and lightens above.
double hardLight(double base, double top) {
    return top < 128 ? 2 * base * top / 255 : 255 - 2 * (255 - base) * (255 - top) / 255;
}

}  // namespace

int FlagWaving::windRate(double wind) { return wind == 0 ? 10 : MathH::toInteger<int>(wind * 1.5); }

double FlagWaving::steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FlagWaving::FlagWaving(const std::shared_ptr<plat::Texture>& picture, const std::vector<XMLFlag>& entries,
                       const AssetXML& layout, const AssetScale& scale, Clock msNow)
    : _msNow(std::move(msNow)), _windRate(windRate(layout.flagWind())),
      _waveRate(layout.flagWave() == 0 ? 1 : layout.flagWave()), _fRight(layout.flagAlign() == "right"),
      _fTop(layout.flagAlign() == "top"),
      _seedNoise(static_cast<unsigned>(static_cast<std::uint32_t>(std::fmod(_msNow(), 4294967296.0)))) {
    const double dxFlag = picture->width(), dyFlag = picture->height();
    const int dxCanvas = std::max(1, MathH::toInteger<int>(1.2 * dxFlag));
    const int dyCanvas = std::max(1, MathH::toInteger<int>(1.5 * dyFlag));
    plat::Image still(picture);
    still.setPivot(0, 0);
    SDL_Surface* drawn = plat::renderToSurface(
        still, dxCanvas, dyCanvas, plat::Matrix::translation(_fRight ? 0.2 * dxFlag : 0, _fRight ? 0.2 * dyFlag : 0));
    auto canvas = plat::TextureSource::fromSurface(drawn);
    _canvas = canvas ? *canvas : plat::TextureSource::blank(dxCanvas, dyCanvas);
    _noiseSmall = plat::TextureSource::blank(std::max(1, dxCanvas / kNoiseReduction), std::max(1, dyCanvas / kNoiseReduction));
    _shown = plat::TextureSource::blank(dxCanvas, dyCanvas);
    SDL_BlitSurface(_canvas->surface(), nullptr, _shown->surface(), nullptr);
    _texture = plat::Texture::fromSource(_shown);
    makePoleMask();

    const double s = scaleNumber(scale);
    for (const XMLFlag& entry : entries) {
        auto image = std::make_shared<plat::Image>(_texture);
        image->setPosition(entry.x / s, entry.y / s);
        if (entry.scale > 0) image->setScale(entry.scale);
        // A right-hanging flag's entry gives its right edge, where the pole is.
        if (_fRight) image->setX(image->x() - image->width());
        addChild(image);
        _rgimage.push_back(image);
    }
}

void FlagWaving::makePoleMask() {
    // Both stops are the middle grey, which moves nothing: opaque at the first, clear at the second.
    const double first = (_fRight ? 10.0 : 5.0) / 255, second = (_fRight ? 130.0 : 80.0) / 255;
    const int length = _fTop ? _noiseSmall->pixelHeight() : _noiseSmall->pixelWidth();
    _rgpoleMask.resize(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double fromPole = (_fRight ? length - 1 - i + 0.5 : i + 0.5) / length;
        _rgpoleMask[static_cast<std::size_t>(i)] = std::clamp((second - fromPole) / (second - first), 0.0, 1.0);
    }
}

void FlagWaving::repaint() {
    // The noise, held still at the pole, at a quarter of the size.
    SDL_Surface* small = _noiseSmall->surface();
    plat::fillPerlinNoise(small, kNoisePeriod, kNoisePeriod, 1, _seedNoise, false, _offsetNoise);
    for (int y = 0; y < small->h; ++y) {
        std::uint32_t* row = rowOf(small, y);
        for (int x = 0; x < small->w; ++x) {
            const double still = _rgpoleMask[static_cast<std::size_t>(_fTop ? y : x)];
            const auto grey = static_cast<std::uint32_t>(std::lround(channel(row[x], 0) * (1 - still) + 0x7F * still));
            row[x] = 0xFF000000 | (grey << 16) | (grey << 8) | grey;
        }
    }
    // Ripples travel away from the pole; the noise repeats, so the offset can wrap.
    _offsetNoise.x = std::fmod(_offsetNoise.x - _windRate / 4.0, kNoiseRepeat);

    // Each pixel takes the still flag's pixel the noise points it to, then the noise shades it:
    // the map at full size, scaled up without smoothing, with the displaced flag's outline and
    // half its opacity, drawn over with hard light.
    SDL_Surface* canvas = _canvas->surface();
    SDL_Surface* shown = _shown->surface();
    const int w = canvas->w, h = canvas->h;
    // Each noise value's displacement in whole pixels, a half rounded up: only a position below
    // the edge could round otherwise, and the clamp puts it on the edge either way.
    const double dxStrength = 40 * _waveRate / 256, dyStrength = 30 * _waveRate / 256;
    int dxOf[256], dyOf[256];
    for (int r = 0; r < 256; ++r) {
        dxOf[r] = static_cast<int>(std::floor((r - 128) * dxStrength + 0.5));
        dyOf[r] = static_cast<int>(std::floor((r - 128) * dyStrength + 0.5));
    }
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* noiseRow = rowOf(small, std::min(y / kNoiseReduction, small->h - 1));
        std::uint32_t* out = rowOf(shown, y);
        for (int x = 0; x < w; ++x) {
            const auto r = static_cast<int>(channel(noiseRow[std::min(x / kNoiseReduction, small->w - 1)], 16));
            const int sx = std::clamp(x + dxOf[r], 0, w - 1);
            const int sy = std::clamp(y + dyOf[r], 0, h - 1);
            const std::uint32_t pixel = rowOf(canvas, sy)[sx];
            const std::uint32_t alpha = channel(pixel, 24);
            // A clear pixel takes no share of the shade.
            if (alpha == 0) {
                out[x] = pixel;
                continue;
            }
            const double share = alpha / 255.0 / 2;
            std::uint32_t shaded = alpha << 24;
            for (const int shift : {16, 8, 0}) {
                const double base = channel(pixel, shift);
                // Between the base and its hard light, so within 0 to 255: rounded, a half up.
                const double mixed = base + (hardLight(base, r) - base) * share;
                shaded |= static_cast<std::uint32_t>(mixed + 0.5) << shift;
            }
            out[x] = shaded;
        }
    }
    // One upload serves every flag.
    _shown->pixelsChanged();
}

void FlagWaving::advanceTime(double) {
    if (_fDestroyed) return;
    _fRunToggle = !_fRunToggle;
    if (!_fRunToggle || _fSwitchedOff) return;
    const double start = _msNow();
    repaint();
    if (_msNow() - start <= kSlowMs) {
        _cSlow = 0;
    } else if (++_cSlow >= kSlowTimes) {
        _fSwitchedOff = true;
    }
}

void FlagWaving::destroy() {
    if (_fDestroyed) return;
    _fDestroyed = true;
    for (const auto& image : _rgimage) image->removeFromParent(true);
    _rgimage.clear();
    _texture.reset();
    _canvas.reset();
    _noiseSmall.reset();
    _shown.reset();
    removeFromParent();
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->remove(this);
}
