/*
 * Shows the trap's open window as a labelled bar, driven wholly by the modifier's events: open
 * builds the bar, tick refreshes it, complete removes it and change sets the whole view up again.
 * setup() makes the layer and subscribes, and destroy() undoes both; a non-null layer is what
 * marks the view as set up.
 */
#include "view/special/halloween/ClickModifierGhostView.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "special/halloween/ClickModifierGhost.h"
#include "view/SpriteFillbar.h"
#include "view/helpers/StageHelper.h"

namespace {
double s() { return AssetScale::scale(); }
}  // namespace

ClickModifierGhostView::ClickModifierGhostView(ClickModifierGhost& clickmod) : _clickmod(clickmod) {}

ClickModifierGhostView::~ClickModifierGhostView() { destroy(); }

std::string ClickModifierGhostView::stLabel(const ClickModifierGhost& clickmod) {
    return TimeLeft(clickmod.dtickLeft()).getStringShort();
}

void ClickModifierGhostView::setup(plat::DisplayObjectContainer& screen,
                                   std::shared_ptr<plat::DisplayObjectContainer> touchArea) {
    // Kept as a plain pointer for rebuild(), so the screen must still exist whenever a change
    // event arrives.
    _screen = &screen;
    _touchArea = std::move(touchArea);
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName("ghostTrap");
    _layer->setTouchable(false);
    screen.addChild(_layer);
    _clickmod.setUpOnScreen();
    plat::EventDispatcher& events = _clickmod.events();
    _subOpen = plat::ScopedListener(events, ClickModifierGhost::stEventOpen, [this](plat::Event&) { showBar(); });
    _subTick = plat::ScopedListener(events, ClickModifierGhost::stEventTick, [this](plat::Event&) { refreshBar(); });
    _subComplete = plat::ScopedListener(events, plat::events::kComplete, [this](plat::Event&) { removeBar(); });
    _subChange = plat::ScopedListener(events, plat::events::kChange, [this](plat::Event&) { rebuild(); });
}

void ClickModifierGhostView::destroy() {
    // Subscriptions end before the modifier is told, so nothing it raises in takenOffScreen() can
    // come back to a view being taken apart.
    _subOpen.reset();
    _subTick.reset();
    _subComplete.reset();
    _subChange.reset();
    // The layer test keeps takenOffScreen() to one call per set-up, even when the destructor
    // follows an earlier destroy().
    if (_layer) {
        _clickmod.takenOffScreen();
        _layer->removeFromParent(true);
    }
    _bar.reset();
    _layer.reset();
}

void ClickModifierGhostView::rebuild() {
    plat::DisplayObjectContainer* screen = _screen;
    std::shared_ptr<plat::DisplayObjectContainer> touchArea = _touchArea;
    destroy();
    if (screen) setup(*screen, std::move(touchArea));
}

void ClickModifierGhostView::showBar() {
    removeBar();
    const double width = StageHelper::getWidthDlg() / 2;
    // The window's length is turned into thousandths, so 30 seconds give 30000, to match the
    // elapsed time that refreshBar() passes.
    _bar = std::make_shared<SpriteFillbar>(_clickmod.secondsActive() * 1000.0, 0, width, heightBar / s(), colorBar);
    _bar->setName("ghostWindow");
    _bar->addLabel(Kfont::KoriganBold, 0xFFFFFF);
    _bar->setTouchable(false);
    const double yTouch = _touchArea ? _touchArea->y() : 0;
    // At asset scale 2 the bar starts 90 above the touch area and is 80 high, which leaves a gap
    // of 10.
    _bar->setPosition((StageHelper::stageWidth() - width) / 2, yTouch - dyBarAboveTouch / s());
    _layer->addChild(_bar);
    // Fills in the label now rather than at the next tick.
    refreshBar();
}

void ClickModifierGhostView::refreshBar() {
    // Ticks may also come while no window is open.
    if (!_bar) return;
    _bar->update(_clickmod.dtickElapsed());
    _bar->setLabelText(stLabel(_clickmod));
}

void ClickModifierGhostView::removeBar() {
    if (_bar) _bar->removeFromParent(true);
    _bar.reset();
}
