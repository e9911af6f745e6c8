/*
 * Puts a workable's crew count between two arrows and keeps it in step with the workable. A press
 * goes to WorkerCommands and leaves the number on screen alone; the number is read again from the
 * workable when its "event_worker_change" arrives. Binding swaps that listener, raises a
 * generation number and asks for the worker's picture, which comes through a callback and is
 * dropped if the binding has changed since. A touch on the picture opens a pop-up that fades in,
 * waits and fades out by itself, with _dlgInfo marking that one is open.
 */
#include "view/SpriteWorkerChooser.h"

#include <algorithm>
#include <numbers>

#include "app/LangH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/Workable.h"
#include "data/worker/WorkerCommands.h"
#include "data/worker/WorkerType.h"
#include "view/helpers/ButtonTouchExtendable.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "view/TextFieldVH.h"
#include "view/WorkerPicture.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/dialog/Dlg.h"
#include "view/helpers/StageHelper.h"

namespace {

// Lengths are divided by this: at a scale of 2, a padding of 15 becomes 7.5.
double s() { return AssetScale::scale(); }

constexpr double secondsFade = 0.5;

// Read when a workable is bound and not followed afterwards, so a chooser hidden for lack of
// population needs another bind to appear.
bool fPopulation() { return KgenStat::Population.getValueTotal() > 0; }

}  // namespace

// Binding calls shared_from_this, which works only once a shared_ptr owns the chooser, so it is
// done here and not in the constructor. The last step fills in the count even when bind has left
// the chooser hidden.
std::shared_ptr<SpriteWorkerChooser> SpriteWorkerChooser::create(Workable* workable, Options options) {
    auto chooser = std::make_shared<SpriteWorkerChooser>(options);
    chooser->bind(workable);
    chooser->onWorkerChange();
    return chooser;
}

SpriteWorkerChooser::~SpriteWorkerChooser() = default;

SpriteWorkerChooser::SpriteWorkerChooser(Options options) : _options(options) {
    // The arrow picture points up: a quarter turn back points it left, a quarter turn on right.
    const auto texture = DisplayH::menuTexture("Button_Arrow");
    const double dxPad = 15 / s(), dyPad = 70 / s();
    auto makeArrow = [&](double rotation) {
        auto arrow = std::make_shared<ButtonTouchExtendable>(texture, "", dxPad, dyPad);
        // With the pivot in the middle the arrow turns about its centre, and the positions set
        // below are those of the centre.
        arrow->setPivot(texture->width() / 2, texture->height() / 2);
        arrow->setScale(0.5);
        arrow->setRotation(rotation);
        return arrow;
    };
    _buttonLeft = makeArrow(-std::numbers::pi / 2);
    _buttonRight = makeArrow(std::numbers::pi / 2);
    // Turned, an arrow is as wide as its picture is high.
    const double dxArrow = 0.5 * texture->height();
    // A picture 60 wide and 100 high gives dxArrow 50 and _dyArrow 30: the arrows are centred at x
    // 25 and 175, the count fills 50 to 150 between them, and _dxWidth is 200.
    _dyArrow = 0.5 * texture->width();
    _buttonLeft->setPosition(dxArrow / 2, _dyArrow / 2);
    _buttonRight->setPosition(dxArrow / 2 + 3 * dxArrow, _dyArrow / 2);
    _dxWidth = 4 * dxArrow;
    _buttonLeft->setName("worker_remove");
    _buttonRight->setName("worker_add");
    _buttonLeft->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onButtonLeft(); });
    _buttonRight->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onButtonRight(); });
    if (_options.fEnabled) {
        addChild(_buttonLeft);
        addChild(_buttonRight);
    } else {
        // The measures above are taken from the texture either way, so the count and the picture
        // keep their places when the arrows are dropped. From here on both pointers are null, and
        // code that uses them has to check.
        _buttonLeft->dispose();
        _buttonRight->dispose();
        _buttonLeft.reset();
        _buttonRight.reset();
    }

    _labelValueWorker = DisplayH::makeTextFieldScale("0", 0.9 * _dyArrow, static_cast<int>(2 * dxArrow),
                                                     static_cast<int>(_dyArrow), Kfont::KoriganBold, 0xFFFFFF);
    _labelValueWorker->setHAlign(plat::HAlign::Center);
    _labelValueWorker->setX(dxArrow);
    _labelValueWorker->setName("worker_count");
    addChild(_labelValueWorker);
}

void SpriteWorkerChooser::bind(Workable* workable) {
    // The old listener goes first, so that a change on the previous workable can't write its count
    // into this chooser.
    _listenWorkable.reset();
    _workable = workable;
    // Raised even when nothing is bound, which also outdates a picture still on its way for the
    // previous workable.
    ++_generation;
    const bool fShown = _workable && fPopulation();
    setVisible(fShown);
    if (!fShown) return;
    _listenWorkable = plat::ScopedListener(_workable->events(), "event_worker_change",
                                           [this](plat::Event&) { onWorkerChange(); });
    setImageWorker();
}

void SpriteWorkerChooser::setWorkable(Workable* workable) {
    bind(workable);
    // A hidden chooser keeps its old count. The count is set here directly instead of through
    // onWorkerChange, because that would also call reportCrew.
    if (!_workable || !visible()) return;
    _cWorker = static_cast<int>(_workable->getCWorker());
    _labelValueWorker->setText(std::to_string(_cWorker));
}

void SpriteWorkerChooser::onWorkerChange() {
    if (!_workable) return;
    _cWorker = static_cast<int>(_workable->getCWorker());
    WorkerCommands::reportCrew(*_workable);
    _labelValueWorker->setText(std::to_string(_cWorker));
}

void SpriteWorkerChooser::onButtonLeft() {
    // Tests the count last read from the workable. At 0 neither the command nor EVENT_CHANGE goes
    // out.
    if (!_workable || _cWorker == 0) return;
    WorkerCommands::dismiss(*_workable, _fInMenu);
    dispatchEventWith(EVENT_CHANGE);
}

void SpriteWorkerChooser::onButtonRight() {
    // With a limit of 10, a press at 9 still goes through and a press at 10 does nothing.
    if (!_workable || _cWorker >= cWorkerMax) return;
    WorkerCommands::hire(*_workable, _fInMenu);
    dispatchEventWith(EVENT_CHANGE);
}

void SpriteWorkerChooser::setImageWorker() {
    const int generation = _generation;
    // The callback may run after the chooser is gone or bound elsewhere: the weak pointer covers
    // the first case, the copied generation the second. A strong pointer here would keep the
    // chooser alive for as long as the request does.
    std::weak_ptr<SpriteWorkerChooser> weak = std::static_pointer_cast<SpriteWorkerChooser>(shared_from_this());
    WorkerPicture::get(*_workable, [weak, generation](std::shared_ptr<plat::Texture> texture) {
        auto self = weak.lock();
        if (self && self->_workable && self->_generation == generation && texture) self->showPicture(texture);
    });
}

void SpriteWorkerChooser::showPicture(const std::shared_ptr<plat::Texture>& texture) {
    // The colour is taken from the workable when the picture arrives, not when it was asked for.
    // The caller has checked that _workable is set.
    const auto shown = WorkerPicture::forColor(texture, WorkerPicture::colorWorker(*_workable));
    if (!_imageWorker) {
        _imageWorker = std::make_shared<plat::Image>(shown);
        _imageWorker->setName("worker_picture");
        addChild(_imageWorker);
        if (_options.fTouchable)
            _listenTouchPicture = plat::ScopedListener(*_imageWorker, plat::events::kTouch, [this](plat::Event& event) {
                const plat::Touch* touch =
                    static_cast<plat::TouchEvent&>(event).getTouch(*_imageWorker, plat::TouchPhase::Ended);
                if (touch) openWorkerInfo();
            });
    } else {
        _imageWorker->setTexture(shown);
        // The image object is reused for the next workable, whose picture may have another size,
        // so width and height are set from the new texture.
        _imageWorker->setWidth(shown->width());
        _imageWorker->setHeight(shown->height());
    }
    // Under the count, not over its digits.
    _imageWorker->setPosition(_dxWidth / 2 - _imageWorker->width() / 2, _dyArrow);
    // Made once, and only after the picture has been placed, so that the bounds measured here
    // include it. If the panel texture is not there yet, the next picture tries again.
    if (_options.fAddBackground && !_imageBg && Dlg::textureBg()) {
        const plat::Rect bounds = getBounds(this);
        auto bg = std::make_shared<plat::Image>(Dlg::textureBg());
        // A fifth larger than the content, with a tenth of the width spare on the left: bounds 200
        // wide give a panel of 240 starting at x -20.
        bg->setWidth(1.2 * bounds.width);
        bg->setHeight(1.2 * bounds.height);
        bg->setPosition(-0.1 * bounds.width, -0.46 * bounds.height + bounds.y);
        bg->setTouchable(false);
        _imageBg = bg;
        // Index 0 puts the panel behind the arrows, the count and the picture that are already
        // children.
        addChildAt(_imageBg, 0);
    }
}

void SpriteWorkerChooser::openWorkerInfo() {
    // A second touch while the pop-up is open, its fade-out included, is ignored, so no second
    // dialog or pair of tweens is started.
    if (_dlgInfo || !_workable) return;
    const WorkerType* workertype = _workable->getWorkerTypeUnlocked();
    if (!workertype) return;
    auto dlg = std::make_shared<Dlg>(840 / s(), workertype->nameDisplay());
    dlg->setName("worker_info");
    dlg->setHeight(840 / s());
    dlg->scaleWidth(0.6);
    const double dyLine = 70 / s(), dxLine = 0.5 * dlg->dxPanel();
    auto addPair = [&](const std::string& title, const std::shared_ptr<plat::DisplayObject>& value) {
        // A touch under the values' size: "Work Per Second:" fits the narrow panel.
        dlg->addDob(DisplayH::makeTextFieldSmall(title, 0.9 * dyLine, Kfont::KoriganBold), 0);
        dlg->addDob(value, 20);
    };
    addPair(LS("worker.info_cost"),
            std::make_shared<TextFieldVH>(
                TextFieldVH::getStResourceIcon(KresourceRefined::Coin, false, false, workertype->dcoinPerSecond()),
                dxLine, dyLine, Kfont::KoriganBold));
    addPair(LS("worker.info_population"),
            DisplayH::makeTextFieldSmall(Kfont::formatInteger(workertype->dpop(), nullptr, true, false), dyLine));
    addPair(LS("worker.info_work"),
            DisplayH::makeTextFieldSmall(Kfont::formatInteger(workertype->dworkSec(), nullptr, true), dyLine));
    // The pop-up takes no touches itself, and it starts invisible because the first tween brings
    // it in.
    dlg->setTouchable(false);
    dlg->setAlpha(0);
    const auto& hud = ScreenMan::spriteUI();
    if (_options.fAddInfoToStage && hud) {
        // Centred across the stage: on a stage 1000 wide, a panel of 600 starts at x 200.
        dlg->setPosition((StageHelper::stageWidth() - dlg->dxPanel()) / 2, 0);
        hud->addChild(dlg);
        // A row's menu may close before the pop-up has faded: it would stand over the next screen.
        _listenLeaveStage = plat::ScopedListener(*this, plat::events::kRemovedFromStage,
                                                 [this](plat::Event&) { removeInfoFromHud(); });
    } else {
        addChild(dlg);
    }
    _dlgInfo = dlg;
    plat::Juggler* juggler = AssetHost::juggler();
    if (!juggler) return;
    std::weak_ptr<SpriteWorkerChooser> weak = std::static_pointer_cast<SpriteWorkerChooser>(shared_from_this());
    auto fadeIn = std::make_shared<plat::Tween>(dlg, secondsFade);
    fadeIn->fadeTo(1);
    juggler->add(fadeIn);
    auto fadeOut = std::make_shared<plat::Tween>(dlg, secondsFade);
    // Both tweens are added at the same moment, so the delay counts from the opening: with 4
    // seconds shown and fades of 0.5, the fade-out runs from 4 to 4.5 seconds.
    fadeOut->setDelay(secondsInfoShown).fadeTo(0).onComplete([weak] {
        auto self = weak.lock();
        if (!self || !self->_dlgInfo) return;
        // Moving the pointer out empties _dlgInfo before the dialog is taken down, while the local
        // copy keeps the dialog alive until the end of the block.
        auto shown = std::move(self->_dlgInfo);
        shown->removeFromParent(true);
    });
    juggler->add(fadeOut);
}

void SpriteWorkerChooser::removeInfoFromHud() {
    // A pop-up that is a child of the chooser is left in place, as it leaves the stage together
    // with it.
    if (!_dlgInfo || _dlgInfo->parent() == this) return;
    auto shown = std::move(_dlgInfo);
    shown->removeFromParent(true);
}

void SpriteWorkerChooser::dispose() {
    // The listeners are dropped before the pop-up and the base class are torn down, so that no
    // event reaches a half-disposed chooser. With _workable null, a late picture callback or press
    // returns at its first check.
    _listenWorkable.reset();
    _listenTouchPicture.reset();
    _workable = nullptr;
    _listenLeaveStage.reset();
    removeInfoFromHud();
    plat::Sprite::dispose();
}
