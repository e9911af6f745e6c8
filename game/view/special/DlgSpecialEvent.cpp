/*
 * Lays out a speaking picture with a column of messages beside it and fades them in by a staggered
 * delay. Construction only stores the texts and options; start finds a picture, retrying while
 * there is none, and hands over to init, which places everything, shows the dialog and finally
 * calls initAfter. That hook reads the column's position and width, which init has filled in by
 * then.
 */
#include "view/special/DlgSpecialEvent.h"

#include <cmath>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "special/Kspecialevent.h"
#include "view/helpers/DisplayH.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kSecondsFade = 1.5;

// Without an engine there is no juggler to run the tween, so the object is shown fully opaque at
// once instead of staying invisible.
void fadeIn(const std::shared_ptr<plat::DisplayObject>& dob, double delay) {
    dob->setAlpha(0);
    if (!MainUITester::engine) {
        dob->setAlpha(1);
        return;
    }
    auto tween = std::make_shared<plat::Tween>(dob, kSecondsFade, plat::transitions::easeInOut);
    tween->setDelay(delay).fadeTo(1);
    MainUITester::engine->juggler().add(tween);
}

// A button takes no tap before it begins to show: an unseen Okay would close early what the
// close button keeps open for the lines' time.
void fadeInButton(const std::shared_ptr<plat::DisplayObject>& button, double delay) {
    fadeIn(button, delay);
    if (!MainUITester::engine || delay <= 0) return;
    button->setTouchable(false);
    MainUITester::engine->juggler().delayCall(delay, [weak = std::weak_ptr(button)] {
        if (auto shown = weak.lock()) shown->setTouchable(true);
    });
}
}  // namespace

// The base is initialised before the members, so title and fClose are read from options before it
// is moved into _options.
DlgSpecialEvent::DlgSpecialEvent(std::vector<std::string> rgstmessage, Options options, std::function<void()> callback)
    : DlgOkay(options.title.value_or(""), std::move(callback), options.fClose),
      _rgstmessage(std::move(rgstmessage)),
      _options(std::move(options)) {}

void DlgSpecialEvent::setPicture(std::shared_ptr<plat::Image> image) { _imageOverride = std::move(image); }

std::shared_ptr<plat::Image> DlgSpecialEvent::pictureOfEvent() const {
    const Kspecialevent* event = Kspecialevent::current;
    if (!event || !event->assetmanUI) return nullptr;
    auto texture = event->assetmanUI->getTexture("mascot");
    return texture ? std::make_shared<plat::Image>(texture) : nullptr;
}

// Must be called once a shared_ptr owns the dialog, not from a constructor: the retry needs
// shared_from_this, and initAfter has to reach the subclass's override. Without a picture and
// without an engine nothing is shown and no retry is made.
void DlgSpecialEvent::start() {
    if (!fBuilt()) return;
    _imageMascot = _imageOverride ? _imageOverride : pictureOfEvent();
    if (_imageMascot) {
        init();
        return;
    }
    if (!MainUITester::engine) return;
    std::weak_ptr<DlgSpecialEvent> weak = std::static_pointer_cast<DlgSpecialEvent>(shared_from_this());
    MainUITester::engine->juggler()
        .delayCall(0.1, [weak] {
            if (auto self = weak.lock()) self->start();
        })
        ->setOwner(shared_from_this());
}

void DlgSpecialEvent::init() {
    const double dxMascot = _imageMascot->width();
    // A picture 400 wide with no offset stands at -50, so its right edge is at 350 and, at scale
    // 1, the text begins at 370.
    const double xMascot = -(dxMascot / 8) + _options.dxOffset;
    _imageMascot->setName("mascot");
    _imageMascot->setTouchable(false);
    _imageMascot->setPosition(xMascot, dyHeightTextField);
    const double xText = xMascot + dxMascot + 20 / s();
    const double dxText = getWidthTrue() - dxMascot - xMascot - dx() - 40 / s();
    double y = dyHeightTextField + 60 / s();
    const double cMessage = static_cast<double>(_rgstmessage.size());
    for (std::size_t i = 0; i < _rgstmessage.size(); ++i) {
        auto message = DisplayH::makeTextFieldWrap(_rgstmessage[i], 72 / s(), dxText);
        message->setName("mascotMessage");
        message->setPosition(xText, y);
        addChild(message);
        fadeIn(message, static_cast<double>(i) * _options.percentDelay);
        y += message->height() + 40 / s();
    }
    dyCurrent = y;
    // Rounded down to whole seconds: three messages 0.5 apart give 1.5, so the close button is
    // held for 1 second while the Okay starts to fade in at 1.5. A single message at 0.5 gives 0
    // and no hold.
    const int secondsLocked = static_cast<int>(std::floor(cMessage * _options.percentDelay));
    if (_options.fDelayClose && _options.fClose && secondsLocked >= 1) addCloseDelay(secondsLocked);
    // Halfway between the picture's right edge and the right margin: with a true width of 1000, a
    // margin of 20 and that edge at 350, it is 665.
    centerX = (getWidthTrue() - xMascot - dxMascot - dx()) / 2 + xMascot + dxMascot;
    leftX = xText;
    if (_buttonOkay) fadeInButton(_buttonOkay, cMessage * _options.percentDelay);
    widthRight = dxPanel() - 2 * dx() - leftX;
    // The Okay goes below the picture too, but the picture stands out of the fit to the stage's
    // height, and in front of everything.
    addChild(_imageMascot);
    updateHeight();
    _imageMascot->removeFromParent();
    showModal();
    addChild(_imageMascot);
    if (const auto& play = Dispatcher::hooks().playSound; play && !_imageOverride) play(stSoundMascot);
    // The height has already been fitted by now, so an override that adds content has to call
    // updateHeight again.
    initAfter();
}
