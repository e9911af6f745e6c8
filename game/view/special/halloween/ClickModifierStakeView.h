#pragma once
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierStake;
class SpriteTarget;

namespace plat {
class Sprite;
class TextField;
class Texture;
}  // namespace plat

// The Vampire's stakes on a fight screen: set up, it puts a new heart (SpriteTarget), hidden, into
// the touch area and rolls for a stake (SpriteStake) at each tick of the shared one-second timer;
// the first stake shows the heart. A stake crossing the heart hands the distance to the modifier,
// and while a multiplier waits its label ("150x") stands on the screen over the monster, until a
// tap spends it. An "Enlarged Heart" bought while it is set up sets it up afresh with a larger
// heart. The heart and the stakes stay with the touch area when it is destroyed; only the label's
// layer and the timers go.
class ClickModifierStakeView : public ClickModifierView {
public:
    ClickModifierStakeView(ClickModifierStake& clickmod, const ClickModifierScene& scene);
    ~ClickModifierStakeView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _layer != nullptr; }

    const std::shared_ptr<SpriteTarget>& target() const { return _target; }
    // The label of the multiplier waiting, none when none waits.
    const std::shared_ptr<plat::TextField>& label() const { return _label; }

private:
    class FrameClock;

    void buildTarget(plat::DisplayObjectContainer& touchArea);
    void onTick();
    void onCrossed(double distance);
    void showLabel(double multiplier);
    void onFrame();

    ClickModifierStake& _clickmod;
    ClickModifierScene _scene;
    plat::DisplayObjectContainer* _screen = nullptr;
    std::weak_ptr<plat::DisplayObjectContainer> _touchArea;
    std::shared_ptr<SpriteTarget> _target;
    // The heart the stakes fly at: a heart built afresh takes the place of the last.
    std::shared_ptr<std::weak_ptr<SpriteTarget>> _heart;
    std::shared_ptr<plat::Sprite> _layer;
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::Texture> _textureStake;
    std::shared_ptr<FrameClock> _clock;
    // Held weakly by the stakes' callbacks: a stake landing after the view has gone shows no label.
    std::shared_ptr<ClickModifierStakeView*> _self;
    plat::ScopedListener _subTimer;
};
