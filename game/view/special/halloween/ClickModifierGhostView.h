#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/special/halloween/ClickModifierView.h"

class ClickModifierGhost;
class SpriteFillbar;

namespace plat {
class Sprite;
}  // namespace plat

// The ghost trap on the Ghost's fight screen. While it is set up the first tap on a due ghost
// opens the trap's window, shown as a fill bar across the stage above the ghost with the time left
// on it, filling at every tick of the shared one-second timer until the window closes. A trap
// upgrade sets it up again, which drops an open window.
class ClickModifierGhostView : public ClickModifierView {
public:
    static constexpr double heightBar = 160;
    static constexpr double dyBarAboveTouch = 180;
    static constexpr unsigned colorBar = 0x413B58;

    explicit ClickModifierGhostView(ClickModifierGhost& clickmod);
    ~ClickModifierGhostView() override;

    void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) override;
    void destroy() override;
    bool fSetUp() const override { return _layer != nullptr; }

    // The open window's bar; none without one.
    const std::shared_ptr<SpriteFillbar>& bar() const { return _bar; }
    // The label's text for the window now: its time left as a short countdown.
    static std::string stLabel(const ClickModifierGhost& clickmod);

private:
    void showBar();
    void refreshBar();
    void removeBar();
    void rebuild();

    ClickModifierGhost& _clickmod;
    plat::DisplayObjectContainer* _screen = nullptr;
    std::shared_ptr<plat::DisplayObjectContainer> _touchArea;
    std::shared_ptr<plat::Sprite> _layer;
    std::shared_ptr<SpriteFillbar> _bar;
    plat::ScopedListener _subOpen;
    plat::ScopedListener _subTick;
    plat::ScopedListener _subComplete;
    plat::ScopedListener _subChange;
};
