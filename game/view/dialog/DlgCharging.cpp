/*
 * Plays a timed animation on the engine's juggler and closes itself when the time is up. Opening
 * starts the clock; the picture, whenever a subclass delivers it, starts a chain of bob legs and a
 * series of gem flights. All of these delayed steps depend on the shared _alive token, which
 * finish resets, so steps still waiting then do nothing. The closing clock alone holds the dialog
 * strongly.
 */
#include "view/dialog/DlgCharging.h"

#include <cmath>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/stones/Kstone.h"
#include "view/helpers/PopupH.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "view/effects/StonePicture.h"

namespace {
constexpr double kScalePicture = 1.2;
constexpr double kSecondsGemFlight = 1;
}  // namespace

DlgCharging::DlgCharging(Timing timing, std::function<void()> callback)
    : Dlg(-1, std::nullopt, false), _timing(timing), _callback(std::move(callback)) {
    removeBackground();
    setHeight(StageHelper::stageHeight());
}

// Null without an engine; callers check for it before scheduling anything.
plat::Juggler* DlgCharging::juggler() const { return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr; }

// The token lets callers capture a bare this: it expires in finish or with the object, and the
// call is then skipped. Without a juggler the call is dropped, not run.
void DlgCharging::later(double seconds, std::function<void()> call) {
    plat::Juggler* j = juggler();
    if (!j) return;
    std::weak_ptr<int> alive = _alive;
    j->delayCall(seconds, [alive, call = std::move(call)] {
        if (!alive.expired()) call();
    });
}

void DlgCharging::open() {
    PopupH::setPopupAlpha(0.9);
    showModal(true, false);
    plat::Juggler* j = juggler();
    // Without a frame loop nothing would ever close it: the action runs at once.
    if (!j) {
        finish();
        return;
    }
    auto self = std::static_pointer_cast<DlgCharging>(shared_from_this());
    // The clock holds the dialog, so the call back comes even if the stage let it go.
    j->delayCall(_timing.secondsClose, [self] { self->finish(); });
}

// The order matters: the flag stops a second run, the token drops waiting steps before the close,
// and the callback runs before the subclass hook. The local reference keeps the object until
// onClosed has returned.
void DlgCharging::finish() {
    if (_fClosed) return;
    _fClosed = true;
    auto keep = weak_from_this().lock();
    _alive.reset();
    close();
    if (_callback) _callback();
    onClosed();
}

void DlgCharging::setPicture(std::shared_ptr<plat::DisplayObject> picture) {
    // A picture that finishes loading after the close is ignored, and so is a null one.
    if (!picture || _fClosed) return;
    _picture = std::move(picture);
    _picture->setScale(_picture->scaleX() * kScalePicture);
    const plat::Point centre = globalToLocal({StageHelper::stageWidth() / 2, StageHelper::stageHeight() / 2});
    // Measured in the picture's own coordinates, as the pivot needs; with the pivot in the middle,
    // setting the position centres it.
    const plat::Rect bounds = _picture->getBounds(_picture.get());
    _picture->setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    _picture->setPosition(centre.x, centre.y);
    _yRest = centre.y;
    addChild(_picture);
    bob(0, _timing.secondsBobFirst);
    // Three gems 0.5 seconds apart start after 0, 0.5 and 1 seconds.
    for (int k = 0; k < _timing.cGem; ++k) later(_timing.secondsBetweenGems * k, [this] { flyGem(); });
    onPictureReady();
}

// Each leg starts its move and schedules the next for the moment it ends. The shift is about 4.5 %
// of the height, so a picture 440 high moves by 20. With a first leg of 0.7 seconds and a factor
// of 0.9, the next ones take 0.63 and 0.567.
void DlgCharging::bob(int leg, double seconds) {
    plat::Juggler* j = juggler();
    if (!j || !_picture) return;
    // Down on even legs, back up on odd ones, each by the same share of the picture's height.
    const double dy = (0.5 - 1 / 2.2) * _picture->height();
    auto move = std::make_shared<plat::Tween>(_picture, seconds, plat::transitions::easeInOut);
    move->animate(plat::TweenProperty::Y, leg % 2 == 0 ? _yRest + dy : _yRest);
    j->add(move);
    if (leg >= _timing.cBob) return;
    later(seconds, [this, leg, seconds] {
        if (_timing.fBobSound) Ksound::Steam_Click.play();
        bob(leg + 1, seconds * _timing.factorBob);
    });
}

void DlgCharging::flyGem() {
    std::weak_ptr<int> alive = _alive;
    getStonePictureStill(KstoneOther::Gem, [this, alive](std::shared_ptr<plat::DisplayObject> gem) {
        plat::Juggler* j = juggler();
        // The gem's picture may come late, so the token and the target are checked again here.
        if (alive.expired() || !gem || !_picture || !j) return;
        const plat::Point corner = globalToLocal({StageHelper::stageWidth(), 0});
        gem->setScale(gem->scaleX() / 2);
        const plat::Rect bounds = gem->getBounds(gem.get());
        gem->setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        // The pivot is the gem's centre, so it starts just outside the top right corner: a gem 80
        // by 60 begins 40 to the right and 30 above.
        gem->setPosition(corner.x + gem->width() / 2, corner.y - gem->height() / 2);
        // Turned so that it comes at the stone head first.
        gem->setRotation(std::atan2(_picture->y() - gem->y(), _picture->x() - gem->x()));
        addChild(gem);
        if (Ksound* ksound = Ksound::fromName(KstoneOther::Gem.getKsound())) ksound->play();
        auto flight = std::make_shared<plat::Tween>(gem, kSecondsGemFlight);
        // The target is where the picture stands at launch; the flight does not follow its
        // bobbing.
        flight->moveTo(_picture->x(), _picture->y()).onComplete([weak = std::weak_ptr<plat::DisplayObject>(gem)] {
            if (auto flown = weak.lock()) flown->removeFromParent(true);
        });
        j->add(flight);
    });
}
