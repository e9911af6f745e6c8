/*
 * Runs two separate toast holders, each kept in a function's static state: a timed queue and a
 * slot without a timer. In the queue, the front toast is the one on screen and stays in the list
 * until it has slid down; its removal then starts the next. In the slot, a new toast sends the old
 * one down while it rises itself. Both need a living parent and the engine's juggler to show
 * anything.
 */
#include "view/dialog/DlgPopupBottom.h"

#include <string>
#include <utility>

#include "app/MainUITester.h"
#include "helpers/DebugMode.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Tutorial.h"
#include "platform/app/Engine.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "special/Kspecialevent.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgGo.h"
#include "view/dialog/DlgLabel.h"

namespace {

constexpr double kSlide = 0.4, kSlideTutorial = 0.6;
constexpr double kShown = 2.5, kShownTutorial = 4.0;

// The share of a toast's height that shows above the bar.
double dySlide(const Dlg& dlg) { return dlg.height() / 2.3; }

struct Queue {
    std::deque<std::shared_ptr<Dlg>> rgdlg;
    // Weak, so the queue does not keep a bar alive after its screen has gone.
    std::weak_ptr<plat::DisplayObjectContainer> parent;
    std::shared_ptr<plat::DelayedCall> timer;
    bool fListenerAlmostDone = false;
};

Queue& queue() {
    static Queue q;
    return q;
}

// Null while there is no engine; callers test for it.
plat::Juggler* juggler() { return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr; }

void showFirst(bool fTutorial);

void slideDownFirst(bool fTutorial) {
    auto& q = queue();
    if (q.rgdlg.empty()) return;
    auto dlg = q.rgdlg.front();
    // Holds its own reference to the toast, which must outlast its place in the queue.
    auto finish = [dlg] {
        dlg->removeFromParent(true);
        auto& rgdlg = queue().rgdlg;
        // The queue may have been cleared or refilled during the slide, so the front is removed
        // only if it is still this toast.
        if (!rgdlg.empty() && rgdlg.front() == dlg) rgdlg.pop_front();
        // A toast that had to wait gets the ordinary times, because the tutorial mark is not
        // stored in the queue.
        if (!rgdlg.empty()) showFirst(false);
    };
    plat::Juggler* j = juggler();
    if (!j) return finish();
    j->tween(dlg, fTutorial ? kSlideTutorial : kSlide, {{plat::TweenProperty::Y, dlg->y() + dySlide(*dlg)}},
             {.onComplete = finish});
}

void showFirst(bool fTutorial) {
    auto& q = queue();
    auto parent = q.parent.lock();
    plat::Juggler* j = juggler();
    if (!parent || !j) {
        q.rgdlg.pop_front();
        return;
    }
    auto dlg = q.rgdlg.front();
    dlg->setY(0);
    // Index 0 puts the toast behind the bar's other children, so it rises from behind them. A
    // toast 230 high stops at y = -100.
    parent->addChildAt(dlg, 0);
    j->tween(dlg, fTutorial ? kSlideTutorial : kSlide, {{plat::TweenProperty::Y, -dySlide(*dlg)}});
    // The time on screen counts from the start of the slide up, so the toast stays fully up for
    // the time less its slide.
    if (q.timer) q.timer->cancel();
    q.timer = j->delayCall(fTutorial ? kShownTutorial : kShown, [fTutorial] { slideDownFirst(fTutorial); });
}

}  // namespace

void DlgPopupBottom::show(std::shared_ptr<Dlg> dlg, bool fImportant, bool fTutorial, const Workable* workable) {
    if (!dlg || DebugMode::fHidePopup()) return;
    // While Kspecialevent::eligible is set, a DlgGo is replaced by a plain label with the same
    // message.
    if (auto* go = dynamic_cast<DlgGo*>(dlg.get()); go && Kspecialevent::eligible)
        dlg = std::make_shared<DlgLabel>(go->stmessageGo);
    if (dynamic_cast<DlgLabel*>(dlg.get())) dlg->setTouchable(false);
    if (DebugMode::fDisablePopups() || (Tutorial::fEnabled && !fTutorial) ||
        (workable && workable == SpriteUI::workableCurrent))
        return;
    // Parked at the stage's lower edge while it waits; showFirst moves it to 0 inside the bar.
    dlg->setY(StageHelper::stageHeight());
    if (PlatHelper::fWidescreen) dlg->setX(StageHelper::stageWidth() / 2 - dlg->width() / 2);
    auto& q = queue();
    if (!q.rgdlg.empty() && !fImportant) return;
    q.rgdlg.push_back(std::move(dlg));
    // A size of 1 means nothing was on screen, so the toast must be started here. Later ones are
    // started when the toast before them has finished.
    if (q.rgdlg.size() == 1) showFirst(fTutorial);
}

void DlgPopupBottom::setParent(const std::shared_ptr<plat::DisplayObjectContainer>& parent) {
    auto& q = queue();
    q.parent = parent;
    // Once for the run: every setParent registering its own would greet the player once per visit
    // to an event made during the tutorial.
    if (q.fListenerAlmostDone) return;
    q.fListenerAlmostDone = true;
    Tutorial::addListenerAlmostDone([] {
        // This toast has no tutorial mark, so show drops it if the tutorial is still enabled after
        // the 3 s.
        if (plat::Juggler* j = juggler())
            j->delayCall(3, [] { show(std::make_shared<DlgLabel>("Keep Mining until it's Completed!")); });
    });
}

std::shared_ptr<plat::DisplayObjectContainer> DlgPopupBottom::parent() { return queue().parent.lock(); }

const std::deque<std::shared_ptr<Dlg>>& DlgPopupBottom::rgdlg() { return queue().rgdlg; }

void DlgPopupBottom::resetForTests() {
    auto& q = queue();
    // A timer left running would slide down a toast of the next test too early.
    if (q.timer) q.timer->cancel();
    for (auto& dlg : q.rgdlg) dlg->removeFromParent(true);
    q = Queue{};
}

namespace {

struct Slot {
    std::weak_ptr<plat::DisplayObjectContainer> parent;
    std::shared_ptr<Dlg> dlgCurrent;
};

Slot& slot() {
    static Slot s;
    return s;
}

}  // namespace

void DlgPopupTutorial::show(std::shared_ptr<Dlg> dlg) {
    if (!dlg || DebugMode::fDisablePopups()) return;
    dlg->setY(StageHelper::stageHeight());
    auto& s = slot();
    auto parent = s.parent.lock();
    plat::Juggler* j = juggler();
    // Checked before the slot is touched, so a toast already up stays when the new one cannot be
    // shown.
    if (!parent || !j) return;
    // The move empties the slot, and the tween's callback keeps the old toast alive until it is
    // removed.
    if (auto old = std::move(s.dlgCurrent)) {
        j->tween(old, kSlide, {{plat::TweenProperty::Y, old->y() + dySlide(*old)}},
                 {.onComplete = [old] { old->removeFromParent(true); }});
    }
    s.dlgCurrent = std::move(dlg);
    s.dlgCurrent->setY(0);
    parent->addChildAt(s.dlgCurrent, 0);
    j->tween(s.dlgCurrent, kSlide, {{plat::TweenProperty::Y, -dySlide(*s.dlgCurrent)}});
}

void DlgPopupTutorial::setParent(const std::shared_ptr<plat::DisplayObjectContainer>& parent) { slot().parent = parent; }

const std::shared_ptr<Dlg>& DlgPopupTutorial::dlgCurrent() { return slot().dlgCurrent; }

void DlgPopupTutorial::resetForTests() {
    if (auto& dlg = slot().dlgCurrent) dlg->removeFromParent(true);
    slot() = Slot{};
}
