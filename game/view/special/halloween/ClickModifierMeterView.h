#pragma once
#include <memory>

#include "view/special/halloween/ClickModifierView.h"

class ClickModifierMeter;
class SpriteMeter;

// The meter on a fight screen: set up, it makes the modifier's meter afresh and shows it at the
// screen's left edge (SpriteMeter); destroyed, it takes both away, so taps are worth 1 again. A
// meter set up since by another screen of the shared modifier stays.
class ClickModifierMeterView : public ClickModifierView {
public:
    ClickModifierMeterView(ClickModifierMeter& clickmod, const ClickModifierScene& scene);
    ~ClickModifierMeterView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _spriteMeter != nullptr; }

    const std::shared_ptr<SpriteMeter>& spriteMeter() const { return _spriteMeter; }

private:
    ClickModifierMeter& _clickmod;
    ClickModifierScene _scene;
    std::shared_ptr<SpriteMeter> _spriteMeter;
    int _idMeter = 0;
};
