/*
 * Guides a new player through a linked chain of steps and tells listeners as steps complete and as
 * the whole run ends. The state is one shared object, and drawing and delays go out through hooks.
 * A step completes either a moment after its control registers as shown or straight from a report
 * that its action was done; both ways meet in dispatchStepComplete. When the chain reaches
 * TutFinished, end() switches the tutorial off and raises "almost done", then finish() raises
 * "complete", at once or after a wait. Step listeners must be added after start(), which clears
 * them.
 */
#include "helpers/Tutorial.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <utility>

#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/JsH.h"

namespace {

// The position of a name is the value of its step: name() indexes this array and fromName() casts
// the found position back. "LumberShown" stands at position 2 because TutStep::LumberShown is 2,
// so a new step goes into the enum and this list at the same place.
constexpr std::array<std::string_view, 42> kNames = {
    "FirstHarvestResourceClick", "HarvestLumberClick", "LumberShown", "HarvestLumberComplete", "CollectClick3",
    "BuildButton", "FarmClick", "FarmBuildClick", "FarmShown", "FarmBuildComplete", "CollectClick",
    "SecondHarvestResourceClick", "HarvestWoolClick", "WoolShown", "HarvestWoolComplete", "SecondBuildButton",
    "RefineryTab", "ClothFactoryClick", "ClothFactoryBuild", "ClothFactoryShown", "ClothFactoryBuildComplete",
    "UseClothFactory", "ClothHarvested", "ShipsButton", "KnarrClick", "KnarrBuildButton", "KnarrShown",
    "KnarrBuildComplete", "CollectClick2", "ExploreButton", "SailButton", "FindStamina", "ClickStoneButton",
    "UseCommonStamina", "MineButton", "MineChoose", "MineClick", "FindPower", "ClickStoneButton2", "ClickPowerTab",
    "UseCommonPower", "TutFinished"};
// This holds the count, since TutFinished is the last step; two swapped names would still compile,
// so the order is kept by hand.
static_assert(kNames.size() == static_cast<std::size_t>(TutStep::TutFinished) + 1);

// The chain is pointed to and not owned: whatever start() was given must live as long as the
// tutorial may look at it. The game's own chain is a static and meets that.
struct State {
    Tutorial::Hooks hooks;
    const TutChain* chain = &TutChain::game();
    std::optional<TutStep> current;
    std::set<TutStep> complete;
    bool fCutShort = false;
    std::vector<std::pair<TutStep, std::function<void()>>> onStep;
    std::vector<std::function<void()>> onAlmostDone;
    std::vector<std::function<void()>> onComplete;
};

State& tutorialState() {
    static State s;
    return s;
}

// Without a delay hook the call runs before later() returns, so a caller must have its own state
// settled first.
void later(double seconds, std::function<void()> call) {
    if (tutorialState().hooks.delayedCall) tutorialState().hooks.delayedCall(seconds, std::move(call));
    else call();
}

void showText(const std::string& text, bool fTutorial) {
    if (!text.empty() && tutorialState().hooks.showText) tutorialState().hooks.showText(text, fTutorial);
}

// Stamina is out of play in this game, so its stone's text never shows.
bool fTextShows(TutStep tutstep) {
    // A step already in `complete` shows no text, so callers ask this before they insert the step.
    // A true answer also proves that the row exists, which lets them dereference it.
    const TutStepRow* row = tutorialState().chain->row(tutstep);
    return row && !row->stDlg.empty() && !tutorialState().complete.contains(tutstep) && tutstep != TutStep::UseCommonStamina;
}

// The matching callbacks are taken out of the list before the first one runs. A callback may add
// listeners, and growing the vector in the middle of the walk would invalidate its iterators. One
// added for this same step during the calls waits for the next completion.
void dispatchStepComplete(TutStep tutstep) {
    auto& listeners = tutorialState().onStep;
    std::vector<std::function<void()>> heard;
    for (auto it = listeners.begin(); it != listeners.end();) {
        if (it->first == tutstep) {
            heard.push_back(std::move(it->second));
            it = listeners.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& callback : heard)
        if (callback) callback();
}

// Emptying the list first is what makes these listeners one-shot: a second call finds nothing, and
// a callback that adds another does not disturb the loop.
template <typename List>
void callOnce(List& list) {
    auto callbacks = std::exchange(list, {});
    for (auto& callback : callbacks)
        if (callback) callback();
}

// The chain's order from its first row, for telling which steps lie before another.
int position(TutStep tutstep) {
    // Follows the next links rather than comparing indexes, which are mere labels: LumberShown has
    // index -3 but position 2. The count in the loop ends the walk if a chain leads back to its
    // start. A step that is not reached gives -1 and so counts as lying before the others.
    const auto& rows = tutorialState().chain->rows();
    if (rows.empty()) return -1;
    std::optional<TutStep> at = rows.front().tutstep;
    for (int i = 0; at && i <= static_cast<int>(rows.size()); ++i) {
        if (*at == tutstep) return i;
        at = tutorialState().chain->next(*at);
    }
    return -1;
}

// Expects end() to have run. TutFinished is then already marked complete, so dispatchEventStepDone
// calls its listeners without showing the closing text a second time; the text shown here goes out
// as an ordinary one, not a tutorial one.
void finish() {
    if (tutorialState().hooks.lift) tutorialState().hooks.lift();
    JsH::completeTut();
    const TutStepRow* row = tutorialState().chain->row(TutStep::TutFinished);
    showText(row ? row->stDlg : std::string(), false);
    Tutorial::dispatchEventStepDone(TutStep::TutFinished);
    Tutorial::reportComplete();
}

// The last step is done: nothing is blocked any more, and the rest of the game opens up a while later.
void end(bool fWait) {
    // Switched off before anything is called, so listeners already see the tutorial as over and a
    // second end cannot begin during the wait.
    Tutorial::fEnabled = false;
    tutorialState().complete.insert(TutStep::TutFinished);
    // finish() calls this hook again, so it has to bear being run twice.
    if (tutorialState().hooks.lift) tutorialState().hooks.lift();
    Tutorial::reportAlmostDone();
    if (fWait) later(Tutorial::secondsEndWait, finish);
    else finish();
}

}  // namespace

// Unique indexes give next() a single answer, and unique next indexes keep two steps from leading
// to the same one.
TutChain::TutChain(std::vector<TutStepRow> rows) : _rows(std::move(rows)) {
    for (std::size_t i = 0; i < _rows.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            if (_rows[i].itutstep == _rows[j].itutstep) throw std::invalid_argument("Two steps with same index");
            if (_rows[i].itutstepNext == _rows[j].itutstepNext)
                throw std::invalid_argument("Two steps with same next index");
        }
}

const TutChain& TutChain::game() {
    using S = TutStep;
    // Read the numbers as links: CollectClick3 (3) points to -8, which is BuildButton, which
    // points to 4, FarmClick. The 49 of TutFinished belongs to no row, and that ends the chain.
    static const TutChain chain({
        {S::FirstHarvestResourceClick, 0, 1, "You see an axe in the clearing... Every Empire begins somewhere..."},
        {S::HarvestLumberClick, 1, -3, ""},
        {S::LumberShown, -3, 2, "Soon you'll have enough to start a Farm"},
        {S::HarvestLumberComplete, 2, 3, ""},
        {S::CollectClick3, 3, -8, ""},
        {S::BuildButton, -8, 4, ""},
        {S::FarmClick, 4, 5, ""},
        {S::FarmBuildClick, 5, -4, ""},
        {S::FarmShown, -4, 6, ""},
        {S::FarmBuildComplete, 6, 7, "A job well done.  The Wool should provide useful..."},
        {S::CollectClick, 7, -6, ""},
        {S::SecondHarvestResourceClick, -6, 8, ""},
        {S::HarvestWoolClick, 8, -5, ""},
        {S::WoolShown, -5, 9, ""},
        {S::HarvestWoolComplete, 9, 10, "You wait for the Wool to grow back before harvesting again."},
        {S::SecondBuildButton, 10, 11, ""},
        {S::RefineryTab, 11, 12, ""},
        {S::ClothFactoryClick, 12, 13, ""},
        {S::ClothFactoryBuild, 13, 14, ""},
        {S::ClothFactoryShown, 14, 15, "This can refine your Wool into Cloth.  Useful for Ships..."},
        {S::ClothFactoryBuildComplete, 15, 16, "To refine Cloth you'll need both Wool and Coal."},
        {S::UseClothFactory, 16, 17, ""},
        {S::ClothHarvested, 17, -10, ""},
        {S::ShipsButton, -10, 18, ""},
        {S::KnarrClick, 18, 19, ""},
        {S::KnarrBuildButton, 19, 20, ""},
        {S::KnarrShown, 20, 21, "Ships allow you to explore Mines for new Resources or sell Goods"},
        {S::KnarrBuildComplete, 21, 22, ""},
        {S::CollectClick2, 22, -11, ""},
        {S::ExploreButton, -11, 29, ""},
        {S::SailButton, 29, 39, "Your Ship explores for more Rare Materials! Let's Mine the ones you already have..."},
        {S::FindStamina, 39, 40, "You find a strange Stone on the dock.  What does it do..."},
        {S::ClickStoneButton, 40, 41, ""},
        {S::UseCommonStamina, 41, 42, "Ah, you feel refreshed"},
        {S::MineButton, 42, 43, ""},
        {S::MineChoose, 43, 44, "Stone is the most common resource. Use it for buildings!"},
        {S::MineClick, 44, -12, ""},
        {S::FindPower, -12, 45, "A strange Stone... you can feel its Power"},
        {S::ClickStoneButton2, 45, 46, ""},
        {S::ClickPowerTab, 46, 47, ""},
        {S::UseCommonPower, 47, 48, "You feel much stronger for a short while..."},
        {S::TutFinished, 48, 49, "The world is your's now... build an Empire!"},
    });
    return chain;
}

// The pointer leads into the chain's own rows and is good for as long as the chain is; null means
// the chain has no such step.
const TutStepRow* TutChain::row(TutStep tutstep) const {
    auto it = std::find_if(_rows.begin(), _rows.end(), [tutstep](const TutStepRow& r) { return r.tutstep == tutstep; });
    return it == _rows.end() ? nullptr : &*it;
}

std::optional<TutStep> TutChain::next(TutStep tutstep) const {
    const TutStepRow* from = row(tutstep);
    if (!from) return std::nullopt;
    for (const TutStepRow& r : _rows)
        if (r.itutstep == from->itutstepNext) return r.tutstep;
    return std::nullopt;
}

void Tutorial::setHooks(Hooks hooks) { tutorialState().hooks = std::move(hooks); }

// Hooks and the almost-done and complete listeners survive a start. The current step is empty
// until setTutStep or the first registration fills it.
void Tutorial::start(const TutChain& chain) {
    auto& s = tutorialState();
    s.chain = &chain;
    s.current.reset();
    s.complete.clear();
    s.onStep.clear();
    s.fCutShort = false;
    fEnabled = true;
}

std::optional<TutStep> Tutorial::getTutStep() { return fEnabled ? tutorialState().current : std::nullopt; }

void Tutorial::setTutStep(std::optional<TutStep> tutstep) { tutorialState().current = tutstep; }

bool Tutorial::fComplete(TutStep tutstep) { return tutorialState().complete.contains(tutstep); }

bool Tutorial::registerStepShown(TutStep tutstep, Shown shown) {
    auto& s = tutorialState();
    if (!fEnabled) return false;
    // Once the mine is open the player may wander; the screens met earlier register again on a
    // visit, which must neither pull the step back nor block the taps around an old control.
    if (s.complete.contains(TutStep::MineClick) && position(tutstep) < position(TutStep::FindPower)) return false;
    // Showing FirstHarvestResourceClick makes HarvestLumberClick the expected step at once, while
    // its own completion follows after the delay. A step without a successor leaves no current
    // step.
    if (shown.fNextStep) s.current = s.chain->next(tutstep);
    // Once the current step is TutFinished, the tutorial ends here and no delayed completion is
    // scheduled.
    if (shown.fDispatchComplete && s.current == TutStep::TutFinished) {
        end(true);
        return true;
    }
    if (!shown.fDispatchComplete) return true;
    // The delayed call looks the state up afresh and checks again, because a control may register
    // several times before the first delay has run; the later calls then find the step complete
    // and do nothing.
    later(secondsShownDelay, [tutstep] {
        if (tutorialState().complete.contains(tutstep)) return;
        const TutStepRow* row = tutorialState().chain->row(tutstep);
        if (fTextShows(tutstep)) showText(row->stDlg, true);
        // Inserted after the text check, which would otherwise refuse, and before the listeners,
        // which may ask fComplete().
        tutorialState().complete.insert(tutstep);
        dispatchStepComplete(tutstep);
    });
    return true;
}

// Does not mark the step complete, so a repeated report shows the text again and a later
// registration can still complete the step. Listeners hear it once, as they are removed when
// called.
void Tutorial::dispatchEventStepDone(TutStep tutstep) {
    auto& s = tutorialState();
    if (fTextShows(tutstep)) showText(s.chain->row(tutstep)->stDlg, true);
    dispatchStepComplete(tutstep);
    // The check of fEnabled keeps a repeated report of the step before TutFinished from ending the
    // tutorial twice.
    if (fEnabled && s.chain->next(tutstep) == TutStep::TutFinished) end(true);
}

void Tutorial::addEventListenerStepComplete(TutStep tutstep, std::function<void()> callback) {
    if (fEnabled) tutorialState().onStep.emplace_back(tutstep, std::move(callback));
}

void Tutorial::addListenerAlmostDone(std::function<void()> callback) { tutorialState().onAlmostDone.push_back(std::move(callback)); }

std::size_t Tutorial::cListenerAlmostDone() { return tutorialState().onAlmostDone.size(); }

void Tutorial::addListenerComplete(std::function<void()> callback) { tutorialState().onComplete.push_back(std::move(callback)); }

void Tutorial::dispatchCompleteOnStart() {
    fEnabled = false;
    // Set before the listeners run, so that one asking fFinished() is told no.
    tutorialState().fCutShort = true;
    reportComplete();
}

bool Tutorial::fFinished() { return !fEnabled && !tutorialState().fCutShort; }

// A save written during the tutorial is loaded without it: that tutorial is never finished.
bool Tutorial::fCutShort() { return fEnabled || tutorialState().fCutShort; }

void Tutorial::setCutShort(bool fCutShort) { tutorialState().fCutShort = fCutShort; }

void Tutorial::endNow() {
    if (fEnabled) end(false);
}

std::string_view Tutorial::name(TutStep tutstep) { return kNames[static_cast<std::size_t>(tutstep)]; }

// Names must match exactly, case included; an unknown one gives none, so names read from outside
// can be passed in.
std::optional<TutStep> Tutorial::fromName(std::string_view name) {
    auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) return std::nullopt;
    return static_cast<TutStep>(it - kNames.begin());
}

void Tutorial::reportAlmostDone() { callOnce(tutorialState().onAlmostDone); }

// The registered listeners run before the hub event goes out. A further call finds their list
// empty but raises the hub event again.
void Tutorial::reportComplete() {
    fEnabled = false;
    callOnce(tutorialState().onComplete);
    Dispatcher::dispatch(hub::tutorialComplete);
}

void Tutorial::resetForTests() {
    fEnabled = false;
    // The hooks are carried across the reset; steps, listeners and the cut-short mark are dropped,
    // and the chain is the game's own again.
    auto hooks = std::move(tutorialState().hooks);
    tutorialState() = State{};
    tutorialState().hooks = std::move(hooks);
}
