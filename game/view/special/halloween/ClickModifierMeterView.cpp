/*
 * Ties one SpriteMeter to one meter of the modifier. setup() makes the modifier's meter first,
 * since the sprite is created from it, and keeps its id; destroy() stops the sprite and hands that
 * id back.
 */
#include "view/special/halloween/ClickModifierMeterView.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "special/halloween/ClickModifierMeter.h"
#include "view/special/halloween/SpriteMeter.h"

ClickModifierMeterView::ClickModifierMeterView(ClickModifierMeter& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierMeterView::~ClickModifierMeterView() { destroy(); }

void ClickModifierMeterView::setup(plat::DisplayObjectContainer& screen,
                                   std::shared_ptr<plat::DisplayObjectContainer> /*touchArea*/) {
    destroy();
    _clickmod.setupMeter();
    _idMeter = _clickmod.idMeter();
    _spriteMeter = SpriteMeter::create(_clickmod, _scene.assetmanUI, _scene.juggler);
    screen.addChild(_spriteMeter);
    // The fight's bonus summary stands beside the meter rather than under it.
    if (const auto label = screen.getChildByName("labelBonus"))
        label->setX(std::max(label->x(), _spriteMeter->x() + _spriteMeter->width()));
}

void ClickModifierMeterView::destroy() {
    // The sprite marks a live set-up, so the destroy() that opens a first setup() gives back no
    // id.
    if (!_spriteMeter) return;
    _spriteMeter->stop();
    _spriteMeter->removeFromParent(true);
    _spriteMeter.reset();
    _clickmod.dropMeter(_idMeter);
}
