#pragma once
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Color.h"
#include "special/halloween/ClickModifierUfoField.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierUfo;
class SpriteSheepUfo;

namespace plat {
class Image;
class Quad;
class Sprite;
class TextField;
class Texture;
}  // namespace plat

// The Aliens' field on a fight screen: a layer that takes no touches with the UFO ("ufoBig") and
// its label, the rope and the "hook"; the sheep go onto the screen above everything, one a tick of
// the shared one-second timer. A touch that begins on the monster lowers the hook and its end
// anywhere reels it in (the tap's own end comes first, on the touch area). Each frame moves the
// field (UfoField) and shows it; the UFO's label shows the catch waiting for the next tap.
class ClickModifierUfoView : public ClickModifierView {
public:
    static constexpr double scaleUfo = 0.7;
    static constexpr double shareLabelWidth = 0.7;
    static constexpr double widthRope = 12;
    static constexpr plat::Color colorRope = 0xA89654;

    ClickModifierUfoView(ClickModifierUfo& clickmod, const ClickModifierScene& scene);
    ~ClickModifierUfoView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    // The layer goes, every sheep fades out, the hook and its sheep are dropped; the catch waits on.
    void destroy() override;
    bool fSetUp() const override { return _field != nullptr; }

    const UfoField* field() const { return _field.get(); }
    const std::shared_ptr<plat::Sprite>& layer() const { return _layer; }
    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    // "N" + "x" for the catch's multiplier.
    static std::string stLabel(double multiplier);

private:
    class FrameClock;
    struct SheepShown {
        int id;
        std::shared_ptr<SpriteSheepUfo> sprite;
    };

    void build(plat::DisplayObjectContainer& screen, const plat::DisplayObjectContainer& touchArea);
    // One frame, as the frame clock moves it.
    void onFrame(double seconds);
    void onTick();
    void onPress();
    void onRelease();
    void show();

    ClickModifierUfo& _clickmod;
    ClickModifierScene _scene;
    plat::DisplayObjectContainer* _screen = nullptr;
    std::unique_ptr<UfoField> _field;
    std::shared_ptr<plat::Texture> _textureSheep;
    std::shared_ptr<plat::Sprite> _layer;
    std::shared_ptr<plat::Sprite> _ufo;
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::Quad> _rope;
    std::shared_ptr<plat::Image> _hook;
    std::vector<SheepShown> _rgsheepShown;
    std::shared_ptr<FrameClock> _clock;
    plat::ScopedListener _subTimer;
    plat::ScopedListener _subPress;
    plat::ScopedListener _subRelease;
};
