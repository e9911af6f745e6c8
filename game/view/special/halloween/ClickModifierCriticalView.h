#pragma once
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierCritical;

// The critical hit on a fight screen: at each tick of the shared one-second timer the modifier may
// pop a target (SpriteCrit) into the touch area; a hit target arms the modifier's critical.
// Targets already up when it is destroyed live on to their own end.
class ClickModifierCriticalView : public ClickModifierView {
public:
    ClickModifierCriticalView(ClickModifierCritical& clickmod, const ClickModifierScene& scene);
    ~ClickModifierCriticalView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _subTimer.isActive(); }

private:
    void onTick();

    ClickModifierCritical& _clickmod;
    ClickModifierScene _scene;
    std::weak_ptr<plat::DisplayObjectContainer> _touchArea;
    plat::Rect _boundsArea;
    plat::ScopedListener _subTimer;
};
