#pragma once
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"

class AssetStore;
class ClickModifierMeter;

namespace plat {
class Image;
class Juggler;
class Quad;
class Texture;
}  // namespace plat

// The Zombie's meter at the left edge of the fight screen: a bar of cool, warm and hot bands under
// the "meter" picture, the "arrowH" arrows just right of it, fresh ones white and resting ones a
// half-transparent black, and a red line where an arrow scored. Each frame it moves the modifier's
// meter on and shows where the arrows are; it follows the meter when an upgrade makes it afresh.
class SpriteMeter : public plat::Sprite {
public:
    // Layout units at asset scale 1.
    static constexpr double widthBar = 58;
    static constexpr double heightBar = 900;
    static constexpr double dxBar = 56;
    static constexpr double dyBar = 108;
    static constexpr double yStage = 880;
    static constexpr double heightLine = 8;

    // The modifier's meter must be set up; the caller adds the sprite to the screen.
    static std::shared_ptr<SpriteMeter> create(ClickModifierMeter& clickmod, const AssetStore& assetmanUI,
                                               plat::Juggler& juggler);
    SpriteMeter(ClickModifierMeter& clickmod, plat::Juggler& juggler);
    ~SpriteMeter() override;

    // Stops following the meter; the sprite stays until taken away.
    void stop();
    std::string typeName() const override { return "SpriteMeter"; }

    const std::vector<std::shared_ptr<plat::Image>>& rgimageArrow() const { return _rgimageArrow; }
    const std::vector<std::shared_ptr<plat::Quad>>& rgquadMark() const { return _rgquadMark; }
    // The bar's top left, in the sprite's units.
    plat::Point pointBar() const;
    double unitHeightBar() const;

private:
    class FrameClock;

    void build(const AssetStore& assetmanUI);
    void onFrame(double seconds);
    void show();

    ClickModifierMeter& _clickmod;
    plat::Juggler& _juggler;
    std::shared_ptr<FrameClock> _clock;
    std::shared_ptr<plat::Texture> _textureArrow;
    std::vector<std::shared_ptr<plat::Image>> _rgimageArrow;
    std::vector<std::shared_ptr<plat::Quad>> _rgquadMark;
};
