#include "view/special/SpecialEventEntry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "assets/EventSounds.h"
#include "assets/S3Helper.h"
#include "data/Kgame.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/commands/EventCommands.h"
#include "helpers/Dispatcher.h"
#include "platform/app/Engine.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "special/Kspecialevent.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/special/DlgSpecialEventFinish.h"
#include "view/special/SpriteUISpecial.h"

namespace {

struct EntryState {
    std::shared_ptr<ScreenContext> context;
    std::weak_ptr<plat::DisplayObjectContainer> root;
    std::map<const Kspecialevent*, SpecialEventView> views;
    std::shared_ptr<SpriteUISpecial> hudEvent;
    std::function<void()> callbackShown;
    // A finish is under way: entering the event, or its end dialog open.
    bool fFinishing = false;
    // The end of each event's window; the hub tells a window's end once to each listener.
    std::vector<plat::ScopedListener> rglistenWindowEnd;
    // The next look for an event to finish, when one is waited for.
    std::shared_ptr<plat::DelayedCall> callCheckFinish;
};

EntryState& state() {
    static EntryState entry;
    return entry;
}

std::vector<void (*)()>& viewRegistrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

// The wait for files on their way is a passing word at the bottom; any other refusal is read and
// closed.
void showRefusal(const std::string& refusal, bool fWaitForFiles = false) {
    if (refusal.empty()) return;
    if (fWaitForFiles) DlgPopupBottom::show(std::make_shared<DlgLabel>(refusal));
    else DlgOkay::show(refusal);
}

void checkFinishLater(double seconds);

// A window that closes while the game runs finishes its event; the calendar is worked out whole
// before the event looks at it. Each window's end is listened for again once it came, as a run
// may see the next year's too.
void listenWindowEnds() {
    auto& st = state();
    st.rglistenWindowEnd.clear();
    for (const Kspecialevent* event : Kspecialevent::rg())
        if (const Ktimespecial* period = event->ktimespecial())
            st.rglistenWindowEnd.push_back(Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = period}, [](const EventData&) {
                listenWindowEnds();
                checkFinishLater(0);
            }));
}

// Looks for an event to finish after the delay, once, however often it is asked.
void checkFinishLater(double seconds) {
    auto& st = state();
    plat::Juggler* juggler = st.context ? st.context->juggler() : nullptr;
    if (!juggler) {
        SpecialEventEntry::checkFinish();
        return;
    }
    if (st.callCheckFinish) st.callCheckFinish->cancel();
    st.callCheckFinish = juggler->delayCall(seconds, [] { SpecialEventEntry::checkFinish(); });
}

void putBaseHudBack() {
    auto& st = state();
    const auto root = st.root.lock();
    if (st.context && st.context->hud && root && !st.context->hud->parent()) root->addChild(st.context->hud);
}

// The framework's last step of a start: the event's HUD in place of the city's.
void addUI(Kspecialevent& event) {
    auto& st = state();
    const auto view = st.views.find(&event);
    if (view == st.views.end() || !st.context) return;
    if (st.context->hud) st.context->hud->removeFromParent();
    st.hudEvent = view->second.makeHud(event, st.context);
    st.context->hudSpecial = st.hudEvent;
    if (const auto root = st.root.lock(); root && st.hudEvent) root->addChild(st.hudEvent);
    if (auto callback = std::exchange(st.callbackShown, {})) callback();
}

void downloadPass(const Kspecialevent& event, std::function<void()> done) {
    S3Helper(std::move(done), nullptr, false, &event);
}

void runFinish(Kspecialevent& event) {
    const auto result = EventCommands::finish(event);
    if (!result.fDone) {
        state().fFinishing = false;
        showRefusal(result.refusal);
        return;
    }
    auto home = [&event] {
        SpecialEventEntry::goHomeFromEvent();
        state().fFinishing = false;
        // The reward the finish granted, shown in the city it joined.
        if (KartifactLevel* artifact = event.kartifactLevel(); artifact && artifact->fCollected())
            artifact->showDlgUnlockArtifact(true);
    };
    if (const auto view = state().views.find(&event); view != state().views.end() && view->second.showFinish) {
        view->second.showFinish(event, result.changed, std::move(home));
        return;
    }
    DlgSpecialEventFinish::show(event, result.changed, std::move(home));
}

}  // namespace

void SpecialEventEntry::install(std::shared_ptr<ScreenContext> context,
                                std::shared_ptr<plat::DisplayObjectContainer> root) {
    auto& st = state();
    st.context = std::move(context);
    st.root = root;
    st.context->goHomeFromEvent = [] { SpecialEventEntry::goHomeFromEvent(); };
    SpecialEventHooks hooks;
    hooks.downloadPass = downloadPass;
    hooks.addUI = addUI;
    Kspecialevent::setHooks(std::move(hooks));
    listenWindowEnds();
    for (const auto registration : viewRegistrations()) registration();
}

bool SpecialEventEntry::linkView(void (*registration)()) {
    viewRegistrations().push_back(registration);
    return true;
}

void SpecialEventEntry::uninstall() {
    auto& st = state();
    if (st.callCheckFinish) st.callCheckFinish->cancel();
    if (st.hudEvent) st.hudEvent->removeFromParent(true);
    if (st.hudEvent && ScreenMan::current && ScreenMan::current->context() != st.context &&
        ScreenMan::current->context()->hudSpecial == st.hudEvent)
        ScreenMan::current.reset();
    if (st.context) {
        st.context->hudSpecial.reset();
        st.context->goHomeFromEvent = {};
    }
    Kspecialevent::setHooks({});
    st = {};
}

void SpecialEventEntry::setView(Kspecialevent& event, SpecialEventView view) { state().views[&event] = std::move(view); }

bool SpecialEventEntry::fHasView(const Kspecialevent& event) { return state().views.contains(&event); }

CommandResult<> SpecialEventEntry::gotoEvent(Kspecialevent* event, std::function<void()> callback) {
    auto& st = state();
    const std::optional<int> percent =
        S3Helper::fDownloading() ? std::optional<int>(static_cast<int>(S3Helper::getPercent())) : std::nullopt;
    Kspecialevent* target = event ? event : Kspecialevent::eligible;
    if (target && !fHasView(*target)) {
        DlgOkay::show(LS("event.not_available"));
        return CommandResult<>::refused(LS("event.not_available"));
    }
    st.callbackShown = std::move(callback);
    bool fTold = false;
    const auto result = EventCommands::enter(event, percent, &fTold);
    if (!result.fDone) {
        st.callbackShown = {};
        if (!fTold) showRefusal(result.refusal, percent && result.refusal == LS("home.go.downloading", *percent));
        return CommandResult<>::refused(result.refusal);
    }
    // Entered again in the same run, the event's HUD comes back at once.
    if (result.changed && Kspecialevent::current) addUI(*Kspecialevent::current);
    return CommandResult<>::done();
}

CommandResult<> SpecialEventEntry::goHomeFromEvent(std::function<void()> callback) {
    auto& st = state();
    auto result = EventCommands::leave();
    EventSounds::restoreBaseMusic();
    if (st.hudEvent) st.hudEvent->removeFromParent(true);
    st.hudEvent.reset();
    if (st.context) st.context->hudSpecial.reset();
    putBaseHudBack();
    if (!st.context) return result;
    // The event may have put its own screen manager in place; the city's comes back.
    if (!ScreenMan::current || ScreenMan::current->context() != st.context)
        ScreenMan::current = std::make_unique<ScreenMan>(st.context);
    ScreenMan::current->gotoHomeScreen(std::move(callback), true);
    return result;
}

void SpecialEventEntry::checkFinish() {
    auto& st = state();
    if (st.fFinishing || !st.context || Kgame::fStandalone()) return;
    Kspecialevent* due = Kspecialevent::eventToFinish();
    if (!due || !fHasView(*due)) return;
    if (Kspecialevent::current && Kspecialevent::current != due) return;
    // The event's start waits for the files on their way, as the Go button does.
    if (S3Helper::fDownloading()) {
        checkFinishLater(0.5);
        return;
    }
    st.fFinishing = true;
    if (Kspecialevent::current == due) {
        runFinish(*due);
        return;
    }
    gotoEvent(due, [due] { runFinish(*due); });
    // Refused: nothing is under way, and the next look tries again.
    if (!Kspecialevent::current) st.fFinishing = false;
}
