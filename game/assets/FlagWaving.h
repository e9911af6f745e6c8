#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "assets/AssetXML.h"
#include "platform/display/Animatable.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

class AssetScale;

namespace plat {
class Image;
class Texture;
class TextureSource;
}  // namespace plat

// The flags of a building or ship picture: one image per layout entry, all showing one picture
// that is repainted every other frame, the still flag pushed about by a noise field that scrolls
// away from the pole and shaded by the same noise, so every flag of the building ripples alike.
// A device too slow for the repaint (over 50 ms three times running) keeps the last one for good.
class FlagWaving : public plat::Sprite, public plat::Animatable {
public:
    // Milliseconds of some steady clock.
    using Clock = std::function<double()>;
    static constexpr double kSlowMs = 50;
    static constexpr int kSlowTimes = 3;

    // Wind rate: the whole part of wind x 1.5; no wind gives 10.
    static int windRate(double wind);
    static double steadyMs();

    // `picture` is the flag picture at the size it is drawn; at least one entry.
    FlagWaving(const std::shared_ptr<plat::Texture>& picture, const std::vector<XMLFlag>& entries, const AssetXML& layout,
               const AssetScale& scale, Clock msNow = &FlagWaving::steadyMs);

    int rateWind() const { return _windRate; }
    double rateWave() const { return _waveRate; }
    bool fRight() const { return _fRight; }
    const std::vector<std::shared_ptr<plat::Image>>& rgimage() const { return _rgimage; }
    // The still flag, with room around it for the cloth to move into.
    const plat::TextureSource& canvas() const { return *_canvas; }
    // What every flag image shows.
    const std::shared_ptr<plat::Texture>& texture() const { return _texture; }
    bool fSwitchedOff() const { return _fSwitchedOff; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _fDestroyed; }
    // Takes the flags off the picture, frees the pictures and leaves the frame animator.
    void destroy();
    bool fDestroyed() const { return _fDestroyed; }
    std::string typeName() const override { return "FlagWaving"; }

private:
    void makePoleMask();
    void repaint();

    Clock _msNow;
    int _windRate;
    double _waveRate;
    bool _fRight;
    bool _fTop;
    std::shared_ptr<plat::TextureSource> _canvas;
    std::shared_ptr<plat::TextureSource> _noiseSmall;
    std::shared_ptr<plat::TextureSource> _shown;
    std::shared_ptr<plat::Texture> _texture;
    std::vector<std::shared_ptr<plat::Image>> _rgimage;
    // How much of the noise the pole keeps still, along the small map's width (or height, for a
    // flag hanging from the top): 1 at the pole, 0 from the second stop on.
    std::vector<double> _rgpoleMask;
    plat::Point _offsetNoise;
    unsigned _seedNoise;
    bool _fRunToggle = true;
    int _cSlow = 0;
    bool _fSwitchedOff = false;
    bool _fDestroyed = false;
};
