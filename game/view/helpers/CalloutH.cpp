/*
 * Shows tooltip bubbles beside an origin object and keeps track of them by that origin. showDob
 * and showString pack their arguments into a Setup, and setUp either opens the bubble at once or
 * hangs listeners on the origin that open it at the end of a touch and close it when the origin
 * leaves the stage. open builds the callout, fades it in and starts the timer that closes it. The
 * methods share mporigin_callout, which holds weak references, so its readers lock an entry before
 * using it.
 */
#include "view/helpers/CalloutH.h"

#include <utility>
#include <vector>

#include "app/MainUITester.h"
#include "data/Kfont.h"
#include "view/helpers/DisplayH.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/PopupManMine.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Tutorial.h"
#include "platform/app/Engine.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "platform/ui/Callout.h"

namespace {

constexpr double kSecondsFade = 0.3;
// Counted from the start of the fade, since open starts both together: 3 - 0.3 leaves 2.7 s at
// full strength.
constexpr double kSecondsOpen = 3;
// Stands in for the dialog picture until the dialog layer brings it.
constexpr plat::Color kBackground = 0xF6EBD2;

}  // namespace

// The origin's listeners hold the Setup, so it refers to the origin weakly: a strong reference
// would make a ring that keeps both alive.
struct CalloutH::Setup {
    std::shared_ptr<plat::DisplayObject> content;
    std::weak_ptr<plat::DisplayObject> origin;
    bool isModal = false;
    bool fOnClick = true;
    plat::CalloutDirection direction = plat::CalloutDirection::Any;
    double width = -1;
    double height = -1;
    // The touch now on the origin began while its callout was open: that touch closes it, and
    // opening it again at its end would undo the close.
    bool fOpenAtBegin = false;
};

void CalloutH::showDob(std::shared_ptr<plat::DisplayObject> dob, std::shared_ptr<plat::DisplayObject> origin,
                       bool isModal, bool fOnClick, const std::string& supportedDirections, int heightOverride) {
    if (Tutorial::fEnabled || !dob || !origin) return;
    auto setup = std::make_shared<Setup>();
    // The size is read before dob is moved into the Setup, which leaves the parameter empty.
    setup->width = dob->width();
    setup->height = heightOverride > -1 ? heightOverride : dob->height();
    setup->content = std::move(dob);
    setup->origin = origin;
    setup->isModal = isModal;
    setup->fOnClick = fOnClick;
    setup->direction = plat::calloutDirectionFromString(supportedDirections);
    setUp(setup);
}

void CalloutH::showString(const std::string& st, int width, int height, std::shared_ptr<plat::DisplayObject> origin,
                          bool isModal, bool fOnClick, const std::string& supportedDirections) {
    if (Tutorial::fEnabled) return;
    // A height of 40 gives letters of size 36 in a box 36 high.
    const double size = 0.9 * height;
    auto label = DisplayH::makeTextFieldScale(st, size, width, static_cast<int>(size), Kfont::KoriganBold, 0x000000);
    const double labelWidth = label->width();
    const double labelHeight = label->height();
    auto setup = std::make_shared<Setup>();
    setup->content = std::move(label);
    setup->origin = origin;
    setup->isModal = isModal;
    setup->fOnClick = fOnClick;
    setup->direction = plat::calloutDirectionFromString(supportedDirections);
    setup->width = labelWidth;
    setup->height = labelHeight;
    if (origin) setUp(setup);
}

void CalloutH::setUp(const std::shared_ptr<Setup>& setup) {
    auto origin = setup->origin.lock();
    if (!setup->fOnClick) {
        open(setup);
        return;
    }
    // Serves only as the map's key and for comparison; the object itself is reached by locking
    // setup->origin.
    const plat::DisplayObject* key = origin.get();
    // The id is known only once addEventListener has returned, so the listener gets a shared cell
    // that is filled in afterwards.
    auto listenRemoved = std::make_shared<plat::ListenerId>(0);
    *listenRemoved = origin->addEventListener(plat::events::kRemovedFromStage, [setup, key, listenRemoved](plat::Event& event) {
        if (event.target() != key) return;
        auto leaving = setup->origin.lock();
        if (!leaving) return;
        leaving->removeEventListener(*listenRemoved);
        if (auto it = mporigin_callout.find(key); it != mporigin_callout.end()) {
            if (auto callout = it->second.lock()) callout->close(PlatHelper::fDispose());
            mporigin_callout.erase(it);
        }
        // Disposed after its removal has finished, not in the middle of it.
        if (PlatHelper::fDispose() && MainUITester::engine)
            MainUITester::engine->juggler().delayCall(0, [leaving] { leaving->dispose(); });
    });
    origin->addEventListener(plat::events::kTouch, [setup, key](plat::Event& event) {
        const auto& touchEvent = static_cast<plat::TouchEvent&>(event);
        auto touched = setup->origin.lock();
        if (!touched) return;
        auto it = mporigin_callout.find(key);
        auto callout = it != mporigin_callout.end() ? it->second.lock() : nullptr;
        const bool fOpen = callout && callout->isOpen();
        // With a callout open, a press on the origin records true here. If that press closes it,
        // fOpen is false by the time the touch ends, and only this flag stops a new opening.
        if (touchEvent.phase() == plat::TouchPhase::Began) setup->fOpenAtBegin = fOpen;
        const plat::Touch* touch = touchEvent.getTouch(*touched, plat::TouchPhase::Ended);
        if (!touch || !touched->hitTest(touch->locationIn(*touched))) return;
        if (fOpen || setup->fOpenAtBegin) return;
        if (it != mporigin_callout.end()) mporigin_callout.erase(it);
        // The same content object serves each opening, so it starts from scale 1 whatever the last
        // showing left on it.
        setup->content->setScale(1);
        open(setup);
    });
}

void CalloutH::open(const std::shared_ptr<Setup>& setup) {
    PopupManMine* manager = PopupManMine::inst();
    auto origin = setup->origin.lock();
    if (!manager || !MainUITester::engine || !origin || !origin->isOnStage()) return;
    auto callout = std::make_shared<plat::Callout>();
    callout->setBackgroundSkin(std::make_shared<plat::Quad>(1, 1, kBackground));
    // A width of 200 gives a padding of 20 on each side and a maximum width of 240.
    const double padding = 0.1 * setup->width;
    callout->setPaddingSides(padding, padding);
    callout->setMaxSize(setup->width > -1 ? setup->width + 2 * padding : 1.3 * setup->content->width(),
                        setup->height > -1 ? setup->height : 1.3 * setup->content->height());
    callout->setCloseOnTouchBeganOutside(!setup->isModal);
    // Opened again on the next touch, so a closing callout must leave it whole.
    callout->setDisposeContent(!setup->fOnClick);
    callout->setScaleX(MainUITester::scaleX);
    callout->setScaleY(MainUITester::scaleY);
    callout->setTouchable(false);
    callout->setAlpha(0);
    callout->setContent(setup->content);
    callout->show(*manager, *origin, setup->direction, setup->isModal, setup->isModal ? &makeOverlayModal : nullptr);
    // Replaces whatever entry this origin had. The entry does not keep the callout alive and may
    // outlast it.
    mporigin_callout[origin.get()] = callout;

    plat::Juggler& juggler = MainUITester::engine->juggler();
    juggler.tween(callout, kSecondsFade, {{plat::TweenProperty::Alpha, 1}});
    // The timer holds the callout weakly, so one that has already gone or left the stage is simply
    // passed over.
    std::weak_ptr<plat::Callout> weak = callout;
    const bool fKeepContent = setup->fOnClick;
    juggler.delayCall(kSecondsOpen, [weak, fKeepContent] {
        auto closing = weak.lock();
        if (!closing || !closing->isOnStage()) return;
        if (fKeepContent) {
            closing->close(PlatHelper::fDispose());
        } else {
            // Content shown once is not needed again: with fRemoveSelf false this takes out the
            // children, and close then deals with the callout itself.
            DisplayH::removeSlow(closing, PlatHelper::fDispose(), false);
            closing->close(PlatHelper::fDispose());
        }
    })->setOwner(callout);
}

void CalloutH::destroyCallouts() {
    // Strong references are gathered and the map emptied before the first close, so nothing that a
    // closing callout sets off can disturb the loop over the map.
    std::vector<std::shared_ptr<plat::Callout>> rgcallout;
    for (auto& [origin, weak] : mporigin_callout)
        if (auto callout = weak.lock()) rgcallout.push_back(std::move(callout));
    mporigin_callout.clear();
    for (auto& callout : rgcallout) callout->close(PlatHelper::fDispose());
}

std::size_t CalloutH::cOpen() {
    std::size_t c = 0;
    for (auto& [origin, weak] : mporigin_callout)
        if (auto callout = weak.lock(); callout && callout->isOpen()) ++c;
    return c;
}

std::shared_ptr<plat::DisplayObject> CalloutH::makeOverlayModal() {
    auto quad = std::make_shared<plat::Quad>(StageHelper::screenWidth(), StageHelper::screenHeight(), 0x000000);
    quad->setAlpha(0.4);
    return quad;
}
