/*
 * Draws a locked building level, lays a blueprint button over its silhouette, and on a touch
 * spends the blueprint and reveals the level's name. Control runs from show() through the
 * silhouette's loading to place(), then from the touch to onTouchBlueprint() and, once the burn is
 * over, to showLevel(). The level is fixed when the dialog is made, so the one shown is the one
 * unlocked. Without an engine the fades and the burn are skipped and the name appears at once.
 */
#include "view/dialog/DlgBlueprint.h"

#include <algorithm>
#include <utility>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/building/BlueprintUnlock.h"
#include "data/building/Kbuildable.h"
#include "view/helpers/DisplayH.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/dialog/DlgOkay.h"
#include "view/effects/BurningEffect.h"
#include "view/menu/BuildablePictures.h"

namespace {
double s() { return AssetScale::scale(); }

void fadeIn(const std::shared_ptr<plat::DisplayObject>& dob, double seconds) {
    // Returning before the alpha is set to 0 leaves the object visible when no tween could bring
    // it back.
    if (!MainUITester::engine) return;
    dob->setAlpha(0);
    auto fade = std::make_shared<plat::Tween>(dob, seconds);
    fade->fadeTo(1);
    MainUITester::engine->juggler().add(fade);
}
}  // namespace

std::shared_ptr<DlgBlueprint> DlgBlueprint::show(std::function<void()> onSpent) {
    const std::optional<BuildableLevel> level = BlueprintUnlock::getRandomLocked();
    if (!level) {
        DlgOkay::show(stAllUnlocked);
        return nullptr;
    }
    auto dlg = std::make_shared<DlgBlueprint>(*level, std::move(onSpent));
    // The callback owns the dialog, which keeps it alive while the silhouette loads.
    BuildablePictures::getSilhouette(*level->kbuildable, level->level, AssetScale::Medium,
                                     [dlg](std::shared_ptr<plat::DisplayObject> silhouette) { dlg->place(silhouette); });
    return dlg;
}

DlgBlueprint::DlgBlueprint(BuildableLevel level, std::function<void()> onSpent)
    : Dlg(-1, std::string("What can you Build now?")), _level(level), _onSpent(std::move(onSpent)) {}

void DlgBlueprint::place(const std::shared_ptr<plat::DisplayObject>& silhouette) {
    if (!fBuilt() || _fShown) return;
    auto texture = DisplayH::menuTexture("blueprint");
    if (!texture) return;
    _buttonBlueprint = plat::Button::fromTextures(texture);
    _buttonBlueprint->setName("blueprint");
    _buttonBlueprint->setScale(2);
    const double dxBlueprint = _buttonBlueprint->width();
    const double dyBlueprint = _buttonBlueprint->height();
    const double x = (dxPanel() - dxBlueprint) / 2;
    const double y = dyHeightTextField + 20 / s();
    if (silhouette) {
        _silhouette = silhouette;
        DisplayH::scaleToSize(*_silhouette, 0.9 * dxBlueprint, 0.9 * dyBlueprint);
        const plat::Rect bounds = _silhouette->getBounds(_silhouette.get());
        // The drawing need not begin at its own origin, so its scaled offset is taken off: with
        // bounds.x of -40 and a scale of 0.5, x moves right by 20 and the visible part is centred.
        _silhouette->setPosition(x + (dxBlueprint - _silhouette->width()) / 2 - bounds.x * _silhouette->scaleX(),
                                 y + (dyBlueprint - _silhouette->height()) / 2 - bounds.y * _silhouette->scaleY());
        // Added before the button, so the blueprint lies on top and its burning uncovers the
        // silhouette.
        addChild(_silhouette);
    }
    _buttonBlueprint->setPosition(x, y);
    addChild(_buttonBlueprint);
    _buttonBlueprint->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onTouchBlueprint(); });
    _imageArrow = DisplayH::buildImageArrowTweening();
    _imageArrow->setPosition(dxPanel() / 2, y + dyBlueprint + 20 / s());
    addChild(_imageArrow);
    setHeight(_imageArrow->y() + _imageArrow->height() + 100 / s());
    if (fOpen) return;
    fOpen = true;
    _fShown = true;
    showModal();
}

void DlgBlueprint::onTouchBlueprint() {
    // _fSpent is tested first, so a second touch never reaches spend(). A refused spend leaves the
    // dialog as it was, and the blueprint can be touched again.
    if (_fSpent || !BlueprintUnlock::spend(_level).fDone) return;
    _fSpent = true;
    // Runs before the animation, so the caller hears of the spending even if the dialog is closed
    // during the burn.
    if (_onSpent) _onSpent();
    Ksound::Fireup_Bonus.play();
    // The move empties the member, so buttonBlueprint() is null from here on, while the local
    // pointer carries the button into the burn.
    const std::shared_ptr<plat::Button> blueprint = std::move(_buttonBlueprint);
    blueprint->setTouchable(false);
    if (_imageArrow && MainUITester::engine) {
        auto fade = std::make_shared<plat::Tween>(_imageArrow, 1);
        fade->fadeTo(0);
        MainUITester::engine->juggler().add(fade);
    }
    std::weak_ptr<int> alive = _alive;
    auto done = [this, alive] {
        if (!alive.expired()) showLevel();
    };
    if (!MainUITester::engine) {
        blueprint->removeFromParent(true);
        return done();
    }
    const plat::Rect local = blueprint->getBounds(blueprint.get());
    MainUITester::engine->juggler().add(
        BurningEffect::create(blueprint, local.x + local.width / 2, local.y + local.height / 2, 10, done, 100, 100));
}

void DlgBlueprint::showLevel() {
    auto name = DisplayH::makeTextFieldSmall(_level.kbuildable->getNameFull(_level.level), 70 / s(), Kfont::KoriganBold);
    name->setName("blueprintLevel");
    const double yTop = _silhouette ? _silhouette->y() : dyHeightTextField;
    // The name sits just above the silhouette but never higher than the title's space: with that
    // space 100 high, a silhouette at 150 and a name 70 high, 80 is raised to 100.
    name->setPosition((dxPanel() - name->width()) / 2, std::max(dyHeightTextField, yTop - name->height()));
    addChild(name);
    fadeIn(name, 1);
    _buttonOkay = DisplayH::makeButton(LS("button.ok"));
    // Okay takes the place of the arrow, which has only been faded out and still has its position.
    const double yBelow = _imageArrow ? _imageArrow->y() : yTop;
    _buttonOkay->setPosition((dxPanel() - _buttonOkay->width()) / 2, yBelow);
    addChild(_buttonOkay);
    fadeIn(_buttonOkay, 1);
    _buttonOkay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { close(); });
}

void DlgBlueprint::close() {
    fOpen = false;
    // Holds the dialog until the base close has returned; shared_from_this() needs the dialog to
    // be owned by a shared_ptr, as show() makes it.
    auto self = shared_from_this();
    Dlg::close();
}
