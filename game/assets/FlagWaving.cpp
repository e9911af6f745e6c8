#include "assets/FlagWaving.h"

#include <cmath>

#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "helpers/MathH.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"

int FlagWaving::windRate(double wind) { return wind == 0 ? 10 : MathH::toInteger<int>(wind * 1.5); }

FlagWaving::FlagWaving(std::shared_ptr<plat::Texture> texture, const std::vector<XMLFlag>& entries, const AssetXML& layout,
                       const AssetScale& scale)
    : _windRate(windRate(layout.flagWind())), _waveRate(layout.flagWave() == 0 ? 1 : layout.flagWave()),
      _fRight(layout.flagAlign() == "right"), _fTop(layout.flagAlign() == "top") {
    const double s = scaleNumber(scale);
    for (const XMLFlag& entry : entries) {
        auto image = std::make_shared<plat::Image>(texture);
        image->setPosition(entry.x / s, entry.y / s);
        const double factor = entry.scale > 0 ? entry.scale : 1;
        image->setScale(factor);
        // A right-hanging flag's entry gives its right edge, where the pole is.
        if (_fRight) image->setX(image->x() - image->width());
        addChild(image);
        _rgimage.push_back(image);
        _rgscaleX.push_back(factor);
    }
}

void FlagWaving::advanceTime(double seconds) {
    if (_fDestroyed) return;
    _time += seconds;
    // The ripples run away from the pole faster in a stronger wind.
    const double phase = _time * _windRate * 0.45;
    const double bend = 0.06 * _waveRate;
    for (std::size_t i = 0; i < _rgimage.size(); ++i) {
        plat::Image& image = *_rgimage[i];
        const double sway = std::sin(phase + 0.7 * static_cast<double>(i));
        const double flutter = std::sin(2.3 * phase + 1.1 * static_cast<double>(i));
        if (_fTop) {
            image.setSkewX(bend * sway);
            image.setScaleY(_rgscaleX[i] * (1 - 0.03 * _waveRate * (1 + flutter)));
            continue;
        }
        image.setSkewY((_fRight ? -1 : 1) * bend * sway);
        image.setScaleX(_rgscaleX[i] * (1 - 0.04 * _waveRate * (1 + flutter)));
    }
}

void FlagWaving::destroy() {
    if (_fDestroyed) return;
    _fDestroyed = true;
    for (const auto& image : _rgimage) image->removeFromParent(true);
    _rgimage.clear();
    removeFromParent();
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->remove(this);
}
