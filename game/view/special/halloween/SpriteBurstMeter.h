#pragma once
#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

namespace plat {
class Image;
class TextField;
class Texture;
}  // namespace plat

// The Mummy's gun meter at the lower right of the fight screen: the "gun" picture at 0.7 scale as a
// black silhouette, the part collected in full colour over it from the left, and the count label
// ("4 / 10"); while a bonus runs the whole gun in colour, emptying from the right, and the bonus
// label ("3x!"). It takes no touches.
class SpriteBurstMeter : public plat::Sprite {
public:
    static constexpr double scaleGun = 0.7;
    static constexpr double alphaSilhouette = 0.8;
    // Layout units at asset scale 1: from the stage's right edge, and the gun's bottom above the
    // stage's bottom, or above the HUD's bottom bar where that stands higher.
    static constexpr double dxRight = 40;
    static constexpr double dyBottom = 230;
    static constexpr double dyOverBar = 30;
    static constexpr double sizeLabel = 60;

    // Stands at the lower right of a stage of that size, over a bottom bar of that height.
    static std::shared_ptr<SpriteBurstMeter> create(std::shared_ptr<plat::Texture> textureGun, double widthStage,
                                                    double heightStage, double heightBar);
    explicit SpriteBurstMeter(std::shared_ptr<plat::Texture> textureGun);

    // Collecting: the label "count / need", the left count / need of the gun in colour.
    void showCount(int count, int need);
    // The count only, the colour left as it is: the pieces flown in since lie over it.
    void showLabelCount(int count, int need);
    // A bonus: the label "multiplier" + "x!" and the whole gun in colour.
    void showBonus(double multiplier);
    // The running bonus's share left: the colour gun cut to its left part.
    void drain(double fraction);

    // The gun as shown, in the sprite's parent's units.
    plat::Rect rectGun() const;
    double fractionColour() const { return _fractionColour; }
    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    std::string typeName() const override { return "SpriteBurstMeter"; }

private:
    void build();
    void showColour(double fraction);

    std::shared_ptr<plat::Texture> _textureGun;
    std::shared_ptr<plat::Image> _silhouette;
    std::shared_ptr<plat::Image> _colour;
    std::shared_ptr<plat::TextField> _label;
    double _fractionColour = 0;
};
