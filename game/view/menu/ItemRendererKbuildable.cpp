/*
 * Draws a buildable kind's row in a locked or an open form and plays the change from one to the
 * other. build reads the item and lets the base class bring the icon, whose arrival runs
 * placeMarks, either inside build or later. Both sides share the seen flags of the BuildPhase:
 * placeMarks sets them as it starts a burn, and fLocked asks the same phase whether an unlock is
 * still to be shown. When the icon comes late, the row is first drawn locked and animateUnlock
 * then opens it.
 */
#include "view/menu/ItemRendererKbuildable.h"

#include <algorithm>

#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "helpers/DebugMode.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/TutorialArrow.h"
#include "view/effects/BurningEffect.h"
#include "view/menu/ListKbuildableCat.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kFlameStrength = 15;

// Without a juggler the end state is set at once and onComplete runs inside this call, with
// duration and delay ignored, so a text swap that hangs on the callback still happens.
void tween(const std::shared_ptr<plat::DisplayObject>& dob, double seconds, double alpha, double delay = 0,
           std::function<void()> onComplete = {}) {
    plat::Juggler* juggler = AssetHost::juggler();
    if (!juggler) {
        dob->setAlpha(alpha);
        if (onComplete) onComplete();
        return;
    }
    auto fade = std::make_shared<plat::Tween>(dob, seconds);
    fade->setDelay(delay).fadeTo(alpha);
    if (onComplete) fade->onComplete(std::move(onComplete));
    juggler->add(fade);
}

// The steps at which the tutorial points at a kind's row.
std::optional<TutStep> tutstepOf(const Kbuildable* kbuildable) {
    if (!kbuildable) return std::nullopt;
    if (kbuildable == Kbuilding::FarmBasic) return TutStep::FarmClick;
    if (kbuildable == Kbuilding::ClothFactory) return TutStep::ClothFactoryClick;
    if (kbuildable == Kship::Knarr) return TutStep::KnarrClick;
    return std::nullopt;
}
}  // namespace

ItemRendererKbuildable::ItemRendererKbuildable(AssetStore& assetman, FunctionScroll functionScroll)
    : ItemRendererVH(assetman, true, true, false, [this](plat::DisplayObject&) { placeMarks(); }),
      _functionScroll(std::move(functionScroll)) {}

void ItemRendererKbuildable::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _labelName = DisplayH::makeTextFieldSmall("", 70 / s(), Kfont::KoriganBold);
    _labelName->setName("kbuildableName");
    _labelName->setPosition(0.26 * bg.width, bg.y + 0.12 * bg.height);
    _labelDescription = DisplayH::makeTextFieldWrap("", 48 / s(), 0.55 * bg.width);
    _labelDescription->setName("kbuildableDescription");
    _labelDescription->setPosition(0.26 * bg.width, bg.y + 0.4 * bg.height);
    _labelState = DisplayH::makeTextFieldSmall("", 40 / s(), Kfont::KoriganBold);
    _labelState->setName("kbuildableState");
    _labelState->setPosition(0.26 * bg.width, bg.y + 0.82 * bg.height);
    for (const auto& label : {_labelName, _labelDescription, _labelState}) _sprite->addChild(label);
}

std::vector<const plat::DisplayObject*> ItemRendererKbuildable::rgdobKeep() const {
    return {_labelName.get(), _labelDescription.get(), _labelState.get()};
}

// A ship still being built counts too, since the same search feeds the "Building" entries of the
// state line.
bool ItemRendererKbuildable::fOwnedShip() const {
    return dynamic_cast<const Kship*>(_kbuildable) && !Player::inst().findShips(*_kbuildable).empty();
}

bool ItemRendererKbuildable::fLocked() const {
    if (!_buildPhase || DebugMode::fDisableBuildingLock() || fOwnedShip()) return false;
    return _buildPhase->fLocked() || _buildPhase->fShowUnlock();
}

void ItemRendererKbuildable::build() {
    const auto* item = dynamic_cast<const ItemKbuildable*>(_dataPrev.get());
    _kbuildable = item ? item->kbuildable : nullptr;
    _buildPhase = _kbuildable ? _kbuildable->getBuildPhaseAt(0) : nullptr;
    _functionSelect = item ? item->functionSelect : nullptr;
    // The marks are placed with the icon, which may come at once, inside this call.
    ItemRendererVH::build();
    if (!_kbuildable) return;
    // showStateLine only ever shrinks the label, so a reused row would keep the small scale of an
    // earlier, longer text without this reset.
    _labelState->setScale(1);
    const bool locked = fLocked();
    // animateUnlock turns touch back on when the last lock burns away.
    _button->setTouchable(!locked);
    _labelName->setText(locked ? "????" : _kbuildable->nameDisplay());
    std::string stDescription;
    if (!locked) stDescription = _kbuildable->getDescription();
    else if (_buildPhase)
        for (const std::string& st : _buildPhase->rgstLocked()) stDescription += st + "\n";
    _labelDescription->setText(stDescription);
    showStateLine();
    showTutorialStep();
}

// Ships are answered first and list one word per ship: a finished and an unfinished one give
// "Resting, Building", and no ships give an empty line. For a building, the kind's own worker rule
// wins over that of the resource it refines.
std::string ItemRendererKbuildable::stStateLine() const {
    if (dynamic_cast<const Kship*>(_kbuildable)) {
        // Voyages and explorations come with the ships' own model; a finished ship rests.
        std::string st;
        for (const Building* ship : Player::inst().findShips(*_kbuildable)) {
            if (!st.empty()) st += ", ";
            st += ship->fPhaseFinished() ? "Resting" : "Building";
        }
        return st;
    }
    if (_kbuildable->fWorkerOnly()) return "Workers Only!";
    if (const auto* kbuilding = dynamic_cast<const Kbuilding*>(_kbuildable)) {
        const auto* refined = dynamic_cast<const KresourceRefined*>(kbuilding->getRefinedResource());
        if (refined && refined->fWorkerOnly()) return "Refining by Workers Only!";
    }
    return "";
}

void ItemRendererKbuildable::showStateLine() {
    const bool fShip = dynamic_cast<const Kship*>(_kbuildable) != nullptr;
    const std::string st = stStateLine();
    _labelState->setText(st);
    // A ship's label stays visible even when empty; other kinds hide it.
    _labelState->setVisible(fShip || !st.empty());
    const double dxMax = 0.7 * _imageBg->width();
    // With a background 1000 wide the limit is 700, so a text 1400 wide is scaled to 0.5.
    if (_labelState->width() > dxMax) _labelState->setScale(dxMax / _labelState->width());
}

void ItemRendererKbuildable::showTutorialStep() {
    const std::optional<TutStep> tutstep = tutstepOf(_kbuildable);
    // The arrow needs the list to be at this very kind's step: the basic farm's row gets it only
    // while the list's step is FarmClick.
    if (!Tutorial::fEnabled || !tutstep || ListKbuildableCat::tutstep != tutstep) return;
    // An empty sprite that only gives the arrow a spot to point at, near the row's right end and
    // at half its height.
    auto marker = std::make_shared<plat::Sprite>();
    marker->setName("tutorialMarker");
    marker->setPosition(0.9 * _imageBg->width(), _imageBg->y() + _imageBg->height() / 2);
    _sprite->addChild(marker);
    // The whole row stays open to the tap.
    TutorialArrow::point(marker, "left", *tutstep, {.dobEnableOverride = shared_from_this(), .scaleArrow = 0.5});
}

std::shared_ptr<plat::Image> ItemRendererKbuildable::addMark(const std::string& stpicture) {
    auto mark = std::make_shared<plat::Image>(DisplayH::menuTexture(stpicture));
    mark->setName(stpicture + "Mark");
    mark->setTouchable(false);
    const plat::Rect icon = _dobIcon->getBounds(_sprite.get());
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // Centred across on the icon but down on the background, so the height of the picture does not
    // shift the mark. An icon at 20 that is 100 wide puts a mark 40 wide at 50.
    mark->setPosition(icon.x + (icon.width - mark->width()) / 2, bg.y + (bg.height - mark->height()) / 2);
    _sprite->addChild(mark);
    return mark;
}

// The blueprint and the building lock are handled apart, and each gets a mark if it still locks or
// was just lifted, but burns only in the second case. With the blueprint fresh and the building
// still locked, the blueprint burns while the lock stays.
void ItemRendererKbuildable::placeMarks() {
    if (!_buildPhase || !_dobIcon || fOwnedShip() || DebugMode::fDisableBuildingLock()) return;
    BuildPhase& phase = *_buildPhase;
    const bool fAlways = DebugMode::fShowUnlockAlways();
    const bool fFreshBlueprint = fAlways || phase.fShowBlueprintUnlocked();
    if (phase.fBlueprintLocked() || fFreshBlueprint) {
        auto mark = addMark("blueprint");
        if (fFreshBlueprint) {
            // Set before the animation starts, because that calls out to the list's scrolling
            // first, and a redraw from there should find the unlock already seen.
            phase.fBlueprintUnlockedSeen = true;
            animateUnlock(mark);
        }
    }
    const bool fFreshBuilding = fAlways || phase.fShowBuildingUnlocked();
    if (phase.fLockedBuilding() || fFreshBuilding) {
        auto mark = addMark("lock");
        if (fFreshBuilding) {
            phase.fBuildingUnlockedSeen = true;
            animateUnlock(mark);
        }
    }
}

void ItemRendererKbuildable::animateUnlock(const std::shared_ptr<plat::Image>& mark) {
    if (_functionScroll) _functionScroll(*this);
    BurningEffect::create(mark, mark->width() / 2, mark->height() / 2, kFlameStrength);
    Ksound::Fireup_Bonus.play();
    // One lock may have burnt while another holds; the row then stays closed and its texts hidden.
    if (_buildPhase->fLocked()) return;
    tween(_button, 1, 1);
    _button->setTouchable(true);
    revealText(_labelDescription, _kbuildable->getDescription());
    revealText(_labelName, _kbuildable->nameDisplay());
}

// Fades the label out, swaps the text while it is invisible and fades it in again. The name starts
// at once and is done after 1 second; the description waits 0.5 and is done after 1.5. The
// callback holds the label weakly and its own copy of the text, so a label that is gone by then is
// skipped.
void ItemRendererKbuildable::revealText(const std::shared_ptr<plat::TextField>& label, const std::string& st) {
    const double delay = label == _labelDescription ? 0.5 : 0;
    tween(label, 0.5, 0, delay, [weak = std::weak_ptr<plat::TextField>(label), st] {
        auto shown = weak.lock();
        if (!shown) return;
        shown->setText(st);
        tween(shown, 0.5, 1);
    });
}

void ItemRendererKbuildable::onButtonTriggered(plat::Event&) {
    // The row's fields are not read after this call, which may change what the list shows.
    if (_kbuildable && _functionSelect) _functionSelect(*_kbuildable);
    Ksound::Button_Click.play();
}
