/*
 * Points the tutorial's arrow at a control and covers the rest of the stage with four transparent
 * quads, all from one static State. A registered step waits a short delay, then its placement is
 * stored, raised and followed each frame by the enter-frame listener. An override puts another
 * control's placement in its place, sets the first aside and queues new registrations until it is
 * reverted. The hooks given to the tutorial in connect() take everything off the stage again.
 */
#include "view/TutorialArrow.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <utility>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupManMine.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace {

// Both controls are held weakly, so a placement does not keep a control alive.
struct Placement {
    std::weak_ptr<plat::DisplayObject> dobArrow;  // what the arrow points at
    std::weak_ptr<plat::DisplayObject> dobOpen;   // what the hole in the blocking layer leaves open
    std::string stDirection;
    double scaleArrow = 1;
};

struct State {
    // The lift hook leaves this set, so it still names the last registered step afterwards.
    std::optional<TutorialArrow::Target> shown;
    Placement placement;
    std::optional<Placement> placementLent;  // what an override took the arrow from
    bool fOverride = false;
    bool fBlocking = false;
    // Outlives the arrow itself: removeArrow() and the lift hook do not touch it, so a later
    // step's arrow stays hidden until unhideArrow().
    bool fArrowHidden = false;
    std::array<std::shared_ptr<plat::Quad>, 4> rgquad;
    std::shared_ptr<plat::Sprite> holderArrow;
    std::shared_ptr<plat::Image> imageArrow;
    std::shared_ptr<plat::Tween> tween;
    // The direction and scale the present tween was built for, compared in placeArrow() to see
    // whether it still fits.
    std::string stDirectionTween;
    double scaleTween = 0;
    plat::ScopedListener listenFrame;
    std::vector<plat::ScopedListener> rglistenOverride;
    // Registrations waiting for a dialog's button to give the arrow back, with their controls.
    struct Deferred {
        std::weak_ptr<plat::DisplayObject> dob;
        std::function<void()> call;
    };
    std::vector<Deferred> rgdeferred;
};

State& state() {
    static State s;
    return s;
}

plat::Stage* stage() { return MainUITester::engine ? &MainUITester::engine->stage() : nullptr; }

// Holder and picture are kept for reuse. Forgetting the direction and scale makes the next
// placeArrow() build a new tween, since this one has left the juggler.
void removeArrow() {
    auto& s = state();
    if (s.tween && MainUITester::engine) MainUITester::engine->juggler().remove(s.tween.get());
    s.tween.reset();
    s.stDirectionTween.clear();
    s.scaleTween = 0;
    if (s.holderArrow) s.holderArrow->removeFromParent();
}

void removeBlocking() {
    auto& s = state();
    s.fBlocking = false;
    for (auto& quad : s.rgquad)
        if (quad) quad->removeFromParent();
}

// The arrow stands on the named side of the target and points at it; the picture points up.
double rotationFor(const std::string& stDirection) {
    // An arrow on the left has to point right, a quarter turn from the upward picture. Below the
    // target it needs no turn, and an empty or unknown name counts as below.
    if (stDirection == "left") return std::numbers::pi / 2;
    if (stDirection == "right") return -std::numbers::pi / 2;
    if (stDirection == "top") return std::numbers::pi;
    return 0;
}

// Runs each frame through follow(), so picture and tween are set up again only when direction or
// scale changes. Otherwise just the holder moves, and the bobbing inside it goes on undisturbed.
void placeArrow(const plat::Rect& bounds, const std::string& stDirection, double scaleArrow, plat::Stage& stage,
                bool fRaise) {
    auto& s = state();
    if (!s.imageArrow) {
        s.holderArrow = std::make_shared<plat::Sprite>();
        s.holderArrow->setName("tutorialArrow");
        s.holderArrow->setTouchable(false);
        s.imageArrow = std::make_shared<plat::Image>(DisplayH::menuTexture("Button_Arrow"));
        s.imageArrow->setTouchable(false);
        s.holderArrow->addChild(s.imageArrow);
    }
    plat::Image& arrow = *s.imageArrow;
    if (s.stDirectionTween != stDirection || s.scaleTween != scaleArrow) {
        if (s.tween && MainUITester::engine) MainUITester::engine->juggler().remove(s.tween.get());
        // The last setup's rotation and scale are replaced before measuring, so the size limit
        // works from scaleArrow alone.
        arrow.setRotation(0);
        arrow.setScale(scaleArrow);
        const double dxMax = 300 / AssetScale::scale();
        const double dLong = std::max(arrow.width(), arrow.height());
        // With scaleArrow 1, a limit of 300 and a long side of 400, the scale becomes 0.75.
        if (dLong > dxMax) arrow.setScale(scaleArrow * dxMax / dLong);
        // The tip, the picture's top middle, sits on the holder's origin.
        arrow.setPivot(arrow.texture() ? arrow.localBounds().width / 2 : 0, 0);
        arrow.setRotation(rotationFor(stDirection));
        arrow.setPosition(0, 0);
        const double dLength = std::max(arrow.width(), arrow.height());
        // The picture swings between the target's edge and half its own length away from it. For
        // "left" and a length of 80 the tween moves to (-40, 0).
        const double dxAway = stDirection == "left" ? -dLength : stDirection == "right" ? dLength : 0;
        const double dyAway = stDirection == "top" ? -dLength : stDirection == "bottom" || stDirection.empty() ? dLength : 0;
        s.stDirectionTween = stDirection;
        s.scaleTween = scaleArrow;
        if (MainUITester::engine) {
            s.tween = std::make_shared<plat::Tween>(s.imageArrow, 0.5, plat::transitions::easeInOut);
            s.tween->moveTo(dxAway / 2, dyAway / 2).setRepeatCount(0).setReverse(true);
            MainUITester::engine->juggler().add(s.tween);
        }
    }
    // The holder's origin is the arrow's tip, so it goes to the middle of the named edge. "top"
    // sits slightly left of the middle: bounds at x 100 with width 200 give 190, not 200.
    double x = bounds.x + bounds.width / 2;
    double y = bounds.y + bounds.height / 2;
    if (stDirection == "left") x = bounds.x;
    else if (stDirection == "right") x = bounds.x + bounds.width;
    else if (stDirection == "top") x = bounds.x + 0.45 * bounds.width, y = bounds.y;
    else y = bounds.y + bounds.height;
    s.holderArrow->setPosition(x, y);
    s.holderArrow->setVisible(!s.fArrowHidden);
    // A plain frame adds the holder only when it is not on the stage; adding it each time would
    // lift it over a dialog opened since.
    if (fRaise || s.holderArrow->parent() != &stage) stage.addChild(s.holderArrow);
}

// The blocking layer goes just below the lowest dialog on the stage: a dialog always takes its own
// taps, and a modal one blocks the game by its own overlay.
int indexBelowDialogs(plat::Stage& stage) {
    // One past the top child, which stands when no dialog or overlay sits directly on the stage.
    int index = stage.numChildren();
    if (PopupManMine* popups = PopupManMine::inst()) {
        for (std::size_t i = 0; i < popups->popUpCount(); ++i) {
            plat::DisplayObject* popUp = popups->popUpAt(i);
            for (plat::DisplayObject* dob : {popups->overlayOf(popUp), popUp})
                if (dob && dob->parent() == &stage) index = std::min(index, stage.getChildIndex(dob));
        }
    }
    return index;
}

// The side strips have full height, the other two only the hole's width, so they do not overlap.
// On a stage of 1000 by 600 with a hole of 100 by 50 at (300, 200), the left strip is 300 wide,
// the right one 600, the upper one 200 high and the lower one 350.
void placeBlocking(const plat::Rect& open, plat::Stage& stage, bool fRaise) {
    auto& s = state();
    const double dxStage = stage.stageWidth();
    const double dyStage = stage.stageHeight();
    const std::array<plat::Rect, 4> rects = {{
        {0, 0, std::max(0.0, open.x), dyStage},
        {open.x, 0, open.width, std::max(0.0, open.y)},
        {open.x, open.y + open.height, open.width, std::max(0.0, dyStage - open.y - open.height)},
        {open.x + open.width, 0, std::max(0.0, dxStage - open.x - open.width), dyStage},
    }};
    // The quads come off before the index is taken: left on the stage they would count in the
    // child indices, and they would keep their old depth, as only quads off the stage are added
    // below.
    if (fRaise)
        for (auto& quad : s.rgquad)
            if (quad) quad->removeFromParent();
    int index = fRaise ? indexBelowDialogs(stage) : 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        auto& quad = s.rgquad[i];
        if (!quad) {
            // A quad of 1 by 1 lets the scale below stand for the size in stage units.
            quad = std::make_shared<plat::Quad>(1, 1, 0x000000);
            quad->setAlpha(0);
            quad->setName("tutorialBlock");
        }
        quad->setPosition(rects[i].x, rects[i].y);
        quad->setScaleX(std::max(rects[i].width, 0.0));
        quad->setScaleY(std::max(rects[i].height, 0.0));
        // Consecutive indices push the lowest dialog up by one with each quad, so it stays above
        // all four.
        if (quad->parent() != &stage) stage.addChildAt(quad, fRaise ? index++ : stage.numChildren());
    }
    s.fBlocking = true;
}

// Each frame the arrow and the hole follow their control; a control gone from the stage leaves
// the layer where it was, so nothing behind it takes taps until the next step. A placement puts
// them on top of everything; a dialog opened later stands above them.
void follow(bool fRaise = false) {
    auto& s = state();
    plat::Stage* st = stage();
    if (!st) return;
    auto dobArrow = s.placement.dobArrow.lock();
    auto dobOpen = s.placement.dobOpen.lock();
    // The quads go first, so that the arrow, raised after them, ends on top. fBlocking stays set
    // while the control is away, and the hole follows it again once it is back.
    if (s.fBlocking && dobOpen && dobOpen->isOnStage()) placeBlocking(dobOpen->getGlobalBounds(), *st, fRaise);
    if (dobArrow && dobArrow->isOnStage())
        placeArrow(dobArrow->getGlobalBounds(), s.placement.stDirection, s.placement.scaleArrow, *st, fRaise);
    else if (s.holderArrow) s.holderArrow->setVisible(false);
}

// One listener serves all placements; the lift hook drops it and the next place() registers it
// again.
void listenFrames() {
    auto& s = state();
    plat::Stage* st = stage();
    if (!st || s.listenFrame.isActive()) return;
    s.listenFrame = plat::ScopedListener(*st, plat::events::kEnterFrame, [](plat::Event&) { follow(); });
}

// fBlock can only turn blocking on, and it must do so before follow(), which lays the quads only
// when the flag is set.
void place(Placement placement, bool fBlock) {
    auto& s = state();
    s.placement = std::move(placement);
    if (fBlock) s.fBlocking = true;
    listenFrames();
    follow(true);
}

// Without an engine the call runs at once, inside this function, so a caller cannot count on
// returning first.
void later(double seconds, std::function<void()> call) {
    if (MainUITester::engine) MainUITester::engine->juggler().delayCall(seconds, std::move(call));
    else call();
}

}  // namespace

void TutorialArrow::point(const std::shared_ptr<plat::DisplayObject>& dob, std::string stDirection, TutStep tutstep,
                          Options options) {
    auto& s = state();
    if (!Tutorial::fEnabled || !dob) return;
    // A dialog's button holds the arrow: this registration is made once that button gives it back.
    if (s.fOverride) {
        std::weak_ptr<plat::DisplayObject> weak = dob;
        // A control gone before the arrow comes back is skipped, and its step is not registered.
        // The copied options keep a dobEnableOverride alive while the call waits.
        s.rgdeferred.push_back({weak, [weak, stDirection, tutstep, options] {
                                    if (auto target = weak.lock()) point(target, stDirection, tutstep, options);
                                }});
        return;
    }
    // A step refused here leaves the shown step and the present placement as they were.
    if (!Tutorial::registerStepShown(tutstep, {options.fDispatchComplete, options.fNextStep})) return;
    s.shown = Target{dob, stDirection, tutstep};
    Placement placement{dob, options.dobEnableOverride ? options.dobEnableOverride : dob, std::move(stDirection),
                        options.scaleArrow};
    later(Tutorial::secondsShownDelay, [placement = std::move(placement), tutstep] {
        // The tutorial may end during the delay, so it is asked again before anything goes on the
        // stage.
        if (!Tutorial::fEnabled) return;
        place(placement, true);
        // This step keeps its arrow but leaves the whole stage open to taps. The quads go after
        // place(), which has just laid them.
        if (tutstep == TutStep::MineClick) removeBlocking();
    });
}

namespace {

// The control that lent the arrow takes it back, and the registrations that waited are made.
void revert() {
    auto& s = state();
    // A press may also take the button off the stage, so a second call has to find nothing left to
    // do.
    if (!s.fOverride) return;
    // Cleared before the waiting calls run, because point() would queue them again while it is
    // set.
    s.fOverride = false;
    s.rglistenOverride.clear();
    if (s.placementLent) place(*std::exchange(s.placementLent, std::nullopt), s.fBlocking);
    // The queue is emptied before the loop, so a call that adds to it does not change the vector
    // being walked.
    for (auto& deferred : std::exchange(s.rgdeferred, {})) deferred.call();
}

}  // namespace

void TutorialArrow::overrideStep(const std::shared_ptr<plat::DisplayObject>& dob, std::string stDirection,
                                 const std::shared_ptr<plat::DisplayObject>& dobTestForAdded, bool fRevertOnTrigger) {
    auto& s = state();
    if (!Tutorial::fEnabled || !dob) return;
    // Set at once although the loan starts 0.2 s later, so steps registered in between already
    // wait.
    s.fOverride = fRevertOnTrigger;
    std::weak_ptr<plat::DisplayObject> weak = dob;
    auto lend = [weak, stDirection, fRevertOnTrigger] {
        auto target = weak.lock();
        if (!target || !Tutorial::fEnabled) return;
        auto& st = state();
        // Only the first loan saves the placement. A second one before the revert would otherwise
        // save the first button's placement as the one to return to.
        if (!st.placementLent) st.placementLent = st.placement;
        // A step whose quads were removed stays open during the loan, as the present blocking
        // state is passed on.
        place(Placement{target, target, stDirection, 1}, st.fBlocking);
        if (!fRevertOnTrigger) return;
        // Pressed, or gone with its dialog: either way the button is done with the arrow.
        st.rglistenOverride.emplace_back(*target, plat::events::kTriggered, [](plat::Event&) { revert(); });
        st.rglistenOverride.emplace_back(*target, plat::events::kRemovedFromStage, [](plat::Event&) { revert(); });
    };
    // fTest tells "no object given" from "object gone", which look alike in a weak pointer. None
    // given, or one on the stage, lends now; one gone reverts; one off the stage lends whenever it
    // is added.
    later(0.2, [weakTest = std::weak_ptr<plat::DisplayObject>(dobTestForAdded), fTest = dobTestForAdded != nullptr, lend] {
        auto test = weakTest.lock();
        if (!fTest || (test && test->isOnStage())) return lend();
        if (!test) return revert();
        state().rglistenOverride.emplace_back(*test, plat::events::kAddedToStage, [lend](plat::Event&) { lend(); });
    });
}

void TutorialArrow::hideArrow() {
    if (!Tutorial::fEnabled) return;
    // placeArrow() reads the flag too; without it the next frame would show the holder again.
    state().fArrowHidden = true;
    if (state().holderArrow) state().holderArrow->setVisible(false);
}

void TutorialArrow::unhideArrow() {
    if (!Tutorial::fEnabled) return;
    state().fArrowHidden = false;
    follow(true);
}

const std::optional<TutorialArrow::Target>& TutorialArrow::shown() { return state().shown; }

std::shared_ptr<plat::DisplayObject> TutorialArrow::arrowTarget() {
    auto& s = state();
    if (!s.holderArrow || !s.holderArrow->isOnStage() || s.fArrowHidden) return nullptr;
    // The holder stays on the stage, only invisible, when its control leaves, so the control is
    // checked as well.
    auto dob = s.placement.dobArrow.lock();
    return dob && dob->isOnStage() ? dob : nullptr;
}

bool TutorialArrow::fBlocking() { return state().fBlocking; }

namespace {

// A container counts as within itself, and an expired control is within nothing.
bool fWithin(const std::weak_ptr<plat::DisplayObject>& weak, const plat::DisplayObject& container) {
    auto dob = weak.lock();
    for (const plat::DisplayObject* at = dob.get(); at; at = at->parent())
        if (at == &container) return true;
    return false;
}

}  // namespace

bool TutorialArrow::fWaitsWithin(const plat::DisplayObject& container) {
    auto& s = state();
    if (!Tutorial::fEnabled) return false;
    if (s.fBlocking && fWithin(s.placement.dobOpen, container)) return true;
    if (s.placementLent && fWithin(s.placementLent->dobOpen, container)) return true;
    return std::any_of(s.rgdeferred.begin(), s.rgdeferred.end(),
                       [&container](const auto& deferred) { return fWithin(deferred.dob, container); });
}

void TutorialArrow::connect() {
    Tutorial::Hooks hooks;
    hooks.delayedCall = [](double seconds, std::function<void()> call) { later(seconds, std::move(call)); };
    hooks.lift = [] {
        // Waiting registrations are dropped, not made. A delayed call from point() is not
        // cancelled, but it checks Tutorial::fEnabled when it runs.
        removeBlocking();
        removeArrow();
        auto& s = state();
        s.listenFrame = {};
        s.rglistenOverride.clear();
        s.rgdeferred.clear();
        s.fOverride = false;
        s.placement = {};
        s.placementLent.reset();
    };
    hooks.showText = [](const std::string& text, bool fTutorial) {
        DlgPopupBottom::show(std::make_shared<DlgLabel>(text), true, fTutorial);
    };
    Tutorial::setHooks(std::move(hooks));
}

void TutorialArrow::resetForTests() {
    Tutorial::resetForTests();
    // Quads, arrow and tween are detached first, since the fresh State no longer knows them.
    removeBlocking();
    removeArrow();
    state() = State{};
}
