/*
 * Runs the Library's researches one after another. setBuilt prepares the duration and result of a
 * number, startResearch stamps the start date, a tick each second lets checkEnded notice the end,
 * and handOver grants the reward and moves on through addBuilt. The static functions reach the
 * levels through one registry, which the constructor and destructor keep. Fixed results are
 * objects shared through ResearchQuote, while random ones are drawn from the level's seed, so the
 * seed must be in place before setBuilt runs.
 */
#include "data/building/BuildPhaseResearch.h"

#include <algorithm>
#include <cmath>

#include "app/LangH.h"
#include "data/NewGamePlus.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrBEmpty.h"
#include "data/building/AttrBUI.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/building/ResearchQuote.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

// These names are the keys inside saved records; a renamed key would no longer find what a save
// holds.
constexpr const char* kSeed = "seed";
constexpr const char* kDateResearch = "dateResearch";
// Copies above this plus level offer only the first two researches.
constexpr int iPlusShort = 10;
// Copies above this plus level allow only two Libraries, all built by then.
constexpr int iPlusMoreLibraries = 10;
constexpr double seedFactor = 4578239579.0;

// Every research level alive, for the time stones. Never destroyed: the kind tables that own
// the levels may outlive any other static at exit.
std::vector<BuildPhaseResearch*>& registry() {
    static auto* list = new std::vector<BuildPhaseResearch*>;
    return *list;
}

// A missing key, a value that is no number and an infinite one all read as none, so callers need
// just one fallback.
std::optional<double> finite(const SaveObject& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number() || !std::isfinite(it->get<double>())) return std::nullopt;
    return it->get<double>();
}

}  // namespace

BuildPhaseResearch::BuildPhaseResearch(std::vector<std::shared_ptr<AttrC>> rgattrCIn, bool fBlueprintLocked,
                                       std::vector<BuildableLevel> prerequisites,
                                       std::optional<std::string> keyOverride, bool fSecret, bool fPlus, int iPlus)
    : BuildPhase({}, std::move(rgattrCIn), fBlueprintLocked, std::move(prerequisites), std::move(keyOverride), fSecret,
                 std::string(static_cast<std::size_t>(iPlus), '+')),
      _fPlus(fPlus), _iPlus(iPlus) {
    registry().push_back(this);
    // A plus copy draws random results and can prepare its first one here. The table level has to
    // wait for the fixed results, which are made after the catalogue.
    if (_fPlus) setBuilt(0);
}

// The static functions follow the registry's raw pointers, so a destroyed level must leave it.
BuildPhaseResearch::~BuildPhaseResearch() { std::erase(registry(), this); }

void BuildPhaseResearch::initRgAttrBResearch() { ResearchQuote::init(); }

void BuildPhaseResearch::moveTimeForward(double dtick) {
    for (BuildPhaseResearch* level : registry()) {
        // A level with no research running has no date to move. One that is pushed past its end is
        // not finished here; checkEnded does that on its next tick.
        if (!level->_dateStart) continue;
        *level->_dateStart -= dtick;
        level->eventdispatcher.dispatchEventWith("change");
    }
}

void BuildPhaseResearch::initLibraryData() {
    for (Kbuildable* kind : Kbuildable::rg()) {
        if (kind->getKbuildableOriginal() != Kbuilding::Library) continue;
        auto* level = dynamic_cast<BuildPhaseResearch*>(kind->getBuildPhaseAt(0));
        if (!level) continue;
        const int cComplete = Player::inst().cKbuildableComplete(*kind, 0);
        // A running research belongs to the Library finished last. With three finished, the index
        // is 2 while one runs and 3 when none does. The records must be loaded first, since
        // fHasResearch reads the start date.
        level->setBuilt(std::max(0, level->fHasResearch() ? cComplete - 1 : cComplete));
    }
}

void BuildPhaseResearch::applyUnlocksOnLoad() {
    const auto& rgfixed = ResearchQuote::rgresearchquote();
    // With five Libraries finished, still just results 0 and 1 are triggered again.
    const int cComplete = std::min<int>(2, Player::inst().cKbuildableComplete(*Kbuilding::Library, 0));
    for (int i = 0; i < cComplete && static_cast<std::size_t>(i) < rgfixed.size(); ++i)
        rgfixed[static_cast<std::size_t>(i)]->attrb->trigger();
}

int BuildPhaseResearch::getCResearchComplete() {
    return static_cast<int>(std::count_if(registry().begin(), registry().end(), [](const BuildPhaseResearch* level) {
        return level->_fResearchFinished && !level->fCollected();
    }));
}

int BuildPhaseResearch::cResearch() const {
    // Plus level 10 still has the full number of researches; plus level 11 has two.
    return _iPlus > iPlusShort ? 2 : ResearchQuote::cFixed;
}

bool BuildPhaseResearch::fCollected() const { return _researchQuote && _researchQuote->fCollected(); }

void BuildPhaseResearch::setBuilt(int index) {
    // The index is stored even when it lies past the last research, so the count goes on from
    // there.
    _index = index;
    if (index < 0 || index >= cResearch()) {
        rgattrB.clear();
        _researchQuote.reset();
        return;
    }
    const double n = index;
    if (DebugMode::fFastResearch()) _dtickUnlocked = 5000 * (n + 1);
    else _dtickUnlocked = 12 * dtickHour + (KartifactPower::CrystalSkull.fCollected() ? 6 : 12) * dtickHour * n;

    const auto& rgfixed = ResearchQuote::rgresearchquote();
    std::shared_ptr<ResearchQuote> result = static_cast<std::size_t>(index) < rgfixed.size() ? rgfixed[static_cast<std::size_t>(index)] : nullptr;
    // The fixed result is a shared object, so a mark left by an earlier hand-over is cleared
    // before it is offered again.
    if (result) result->setFCollected(false);
    // A random result steps in past the fixed ones, in a plus copy, and for a research completed
    // before whose result can't be collected twice. With iLibraryCompleted at 2, number 1 is such
    // a repeat and number 2 is not.
    if (!result || _fPlus || (index < Player::inst().iLibraryCompleted && !result->fCanCollectMultiple))
        result = randomResult();
    _researchQuote = result;

    rgattrB = {std::make_shared<AttrBUI>(*this),
               std::make_shared<AttrBEmpty>(LS("buildphase.new_research") + "\n      -" +
                                            _researchQuote->attrb->getStDescriptor())};
}

void BuildPhaseResearch::addBuilt() {
    // A seed of 0 makes randomResult derive a new one for the next number.
    _seed = 0;
    setBuilt(_index + 1);
}

std::shared_ptr<ResearchQuote> BuildPhaseResearch::randomResult() {
    const double index = std::max(0, _index);
    // The seed follows from plus level and number, so both give the same seed each time: plus 2
    // and number 3 give 36 times the factor. It stays 0 for plus level 0 or number 0.
    if (_seed <= 0) _seed = static_cast<double>(_iPlus) * _iPlus * index * index * seedFactor;
    return ResearchQuote::makeRandom(_seed);
}

void BuildPhaseResearch::sceneShown() {
    // A research that runs or whose reward still waits is not started over.
    if (!fStarted() && !_fResearchFinished && _index < ResearchQuote::cFixed) startResearch();
    if (!_researchQuote) _researchQuote = randomResult();
}

void BuildPhaseResearch::startResearch() {
    _dateStart = TimeHelper::getDateNow();
    // Without a current date nothing starts, and the next showing of the scene tries again.
    if (_dateStart) listenTimer();
}

void BuildPhaseResearch::listenTimer() {
    _tick = TimerGlobalSeconds::addEventListener([this] { checkEnded(); });
}

void BuildPhaseResearch::checkEnded() {
    const std::optional<double> now = TimeHelper::getDateNow();
    // At the exact end moment the research still runs; it ends on the first tick after that.
    if (!_dateStart || !now || *now <= *_dateStart + _dtickUnlocked) return;
    // The state is settled before "complete" goes out, so a listener may call handOver at once.
    _dateStart.reset();
    _fResearchFinished = true;
    _tick.reset();
    eventdispatcher.dispatchEventWith("complete");
    PlayerNotices::get().advisorNotice(LS("buildphase.new_research.finished"), true);
    NotMan::Game.reset();
}

void BuildPhaseResearch::acknowledgeReward() {
    Dispatcher::dispatch(hub::libraryResearch);
    if (NewGamePlus::iNewGamePlus <= iPlusMoreLibraries) PlayerNotices::get().bottomNotice(LS("research.another_library"));
}

bool BuildPhaseResearch::handOver() {
    // A panel and a late "complete" may both ask: the reward is granted once.
    if (!_fResearchFinished || !_researchQuote || _researchQuote->fCollected()) return false;
    const Kartifact::GrantBatch batch;
    _researchQuote->attrb->trigger();
    _fResearchFinished = false;
    // The mark must be set before addBuilt, which replaces _researchQuote with the next result.
    _researchQuote->setFCollected(true);
    addBuilt();
    // The new index equals the number of researches done in this round. Repeating an early one,
    // say reaching index 1 with the counter at 2, leaves the counter alone.
    if (!_fPlus && _index >= Player::inst().iLibraryCompleted) ++Player::inst().iLibraryCompleted;
    SaveHelper::save();
    NotMan::Game.reset();
    return true;
}

std::optional<SaveObject> BuildPhaseResearch::save() const {
    SaveObject record{{kSeed, _seed}};
    // The index is not written; initLibraryData finds it again from the count of finished
    // Libraries.
    if (_dateStart) record[kDateResearch] = *_dateStart;
    return record;
}

void BuildPhaseResearch::load(const SaveObject& record) {
    _dateStart = finite(record, kDateResearch);
    // The old listener goes first, so a level loaded twice doesn't keep ticking for a research the
    // record lacks.
    _tick.reset();
    if (_dateStart) listenTimer();
    _seed = finite(record, kSeed).value_or(0);
    // The result is rebuilt last because randomResult reads the seed just loaded.
    setBuilt(_index);
}

void BuildPhaseResearch::reset() {
    _dateStart.reset();
    _dtickUnlocked = 12 * dtickHour;
    _researchQuote.reset();
    _seed = 0;
    _tick.reset();
}

std::unique_ptr<BuildPhase> BuildPhaseResearch::makeBuildPhasePlus(int n) const {
    return std::make_unique<BuildPhaseResearch>(rgattrCPlus(n), fBlueprintLockedOriginal(),
                                                std::vector<BuildableLevel>{}, keyOverride(), false, true, n);
}
