#pragma once
#include <memory>
#include <vector>

#include "assets/AssetXML.h"
#include "platform/display/Animatable.h"
#include "platform/display/Sprite.h"

class AssetScale;

namespace plat {
class Image;
class Texture;
}  // namespace plat

// The flags of a building or ship picture: one image of the flag picture per layout entry, all
// swaying alike in the wind. The cloth bends by a shear and a slight shortening that follow the
// layout's wind rate and wave strength, cheap enough for every frame on any device; the flag
// keeps its pole side still.
class FlagWaving : public plat::Sprite, public plat::Animatable {
public:
    // Wind rate: the whole part of wind x 1.5; no wind gives 10.
    static int windRate(double wind);

    // `texture` is the flag picture at the size it is drawn; at least one entry.
    FlagWaving(std::shared_ptr<plat::Texture> texture, const std::vector<XMLFlag>& entries, const AssetXML& layout,
               const AssetScale& scale);

    int rateWind() const { return _windRate; }
    double rateWave() const { return _waveRate; }
    bool fRight() const { return _fRight; }
    const std::vector<std::shared_ptr<plat::Image>>& rgimage() const { return _rgimage; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _fDestroyed; }
    // Takes the flags off the picture and leaves the frame animator.
    void destroy();
    bool fDestroyed() const { return _fDestroyed; }
    std::string typeName() const override { return "FlagWaving"; }

private:
    std::vector<std::shared_ptr<plat::Image>> _rgimage;
    std::vector<double> _rgscaleX;
    int _windRate;
    double _waveRate;
    bool _fRight;
    bool _fTop;
    double _time = 0;
    bool _fDestroyed = false;
};
