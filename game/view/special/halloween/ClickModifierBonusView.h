#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierTimedBonus;
class ModifierPictures;

namespace plat {
class DelayedCall;
class Sprite;
}  // namespace plat

// What the views of the bosses' mini games share: a layer in stage units over the fight screen
// that takes no touches, built once the game's own pictures are in (fetched once a run); the
// steering of the game by any touch on the stage; the game's work once a frame; and, while the
// bonus runs, the boss's hit repeated. On a phone a finger moving on the stage steers by the
// distance it moved; where there is a mouse, the pointer's x steers, with or without a button.
class ClickModifierBonusView : public ClickModifierView {
public:
    ~ClickModifierBonusView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _layer != nullptr; }

protected:
    // The layer is named so; fOverTouchArea puts it just over the touch area, else on top.
    ClickModifierBonusView(ClickModifierTimedBonus& clickmod, const ClickModifierScene& scene, ModifierPictures& pictures,
                           std::string nameLayer, bool fOverTouchArea);

    // Once the pictures are in, for a set-up still standing.
    virtual void begin() = 0;
    virtual void onBonusStart() = 0;
    virtual void onBonusEnd() = 0;
    // The member's own pieces go; the base's follow.
    virtual void drop() = 0;

    // Steering until stopped: by the distance a finger moved sideways, or to the pointer's x.
    void steer(std::function<void(double dx)> byDrag, std::function<void(double x)> toPointer);
    void stopSteering();
    // The work once a frame, with the seconds since the last, until stopped.
    void startFrames(std::function<void(double seconds)> work);
    void stopFrames();
    void startHitRepeat();
    void stopHitRepeat();

    const ClickModifierScene& scene() const { return _scene; }
    const std::shared_ptr<plat::Sprite>& layer() const { return _layer; }
    std::shared_ptr<plat::DisplayObjectContainer> screen() const { return _screen.lock(); }
    std::shared_ptr<plat::DisplayObjectContainer> touchArea() const { return _touchArea.lock(); }
    // Whether the set-up that was current when asked is still: a call back into the fight may
    // end it.
    std::weak_ptr<int> setupNow() const { return _setupNow; }

private:
    class Frames;

    ClickModifierTimedBonus& _clickmod;
    ClickModifierScene _scene;
    ModifierPictures& _pictures;
    std::string _nameLayer;
    bool _fOverTouchArea;
    std::weak_ptr<plat::DisplayObjectContainer> _screen;
    std::weak_ptr<plat::DisplayObjectContainer> _touchArea;
    std::shared_ptr<plat::Sprite> _layer;
    std::shared_ptr<Frames> _frames;
    std::shared_ptr<plat::DelayedCall> _repeatHit;
    std::vector<plat::ScopedListener> _rglisten;
    std::vector<plat::ScopedListener> _rgsteer;
    // One per set-up: a picture load that arrives after its set-up has ended finds it gone.
    std::shared_ptr<int> _setupNow;
};
