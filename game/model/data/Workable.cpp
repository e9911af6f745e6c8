/*
 * Manages the workers on one job: hiring them against coins, free population and the worker limit,
 * running their work on the seconds timer, removing them and saving their counts. _rgworker holds
 * one pointer per worker, and the used value of _kgenstat has to move with it: adding takes a
 * worker's dpop() and removing gives it back. The first worker subscribes the job to the timer,
 * and a tick that finds no workers ends the subscription. On a load, checkWorkersInObject has to
 * accept the record before addWorkersFromObject reads it.
 */
#include "data/Workable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/LangH.h"
#include "data/Gconst.h"
#include "data/KgenStat.h"
#include "data/Kfont.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/EventStrings.h"
#include "helpers/MathH.h"
#include "helpers/PlayerNotices.h"
#include "special/Kspecialevent.h"
#include "special/WorkerTypeElf.h"

namespace {

// Created no later than the first workable's constructor, so the list outlives static workables,
// whose destructors still erase themselves from it.
std::vector<Workable*>& workables() {
    static std::vector<Workable*> list;
    return list;
}

// Reached when a job lacks its own version of one of the methods below that call it. Being
// noreturn, it lets them end without returning a value.
[[noreturn]] void override() { throw std::logic_error("Override"); }

}  // namespace

// The population stat may still be null here; addWorker asks for it again.
Workable::Workable(Kworker* kworker)
    : _kworker(kworker), _clickhelper(ClickHelper::Game), _kgenstat(Kspecialevent::getKgenstat()) {
    workables().push_back(this);
}

// Workables live for the run; one that goes earlier (a test's, an event's) must not stay behind
// in the sums taken over the registry.
Workable::~Workable() { std::erase(workables(), this); }

const std::vector<Workable*>& Workable::registry() { return workables(); }

double Workable::getValueKresourceUsedPerSecond(const Kresource&) const { override(); }
std::string Workable::getStringTitle() const { override(); }
std::optional<std::string> Workable::getStringAllWorkersRemoved() const { override(); }
void Workable::updateSinceSave(double, double) { override(); }
double Workable::getSecondsJobLasts(double, bool, bool) const { override(); }
void Workable::doWork(std::size_t) { override(); }

Workable& Workable::setClickHelper(ClickHelper* clickhelper) {
    _clickhelper = clickhelper;
    return *this;
}

// Counts by address, so two type objects with the same name are counted apart.
std::size_t Workable::getCountOfWorkerType(const WorkerType& workertype) const {
    return static_cast<std::size_t>(std::count(_rgworker.begin(), _rgworker.end(), &workertype));
}

double Workable::getPopulationCurrent() const {
    double sum = 0;
    for (const WorkerType* worker : _rgworker) sum += worker->dpop();
    return sum;
}

double Workable::getCoinPerSecondFromWork() const {
    double sum = 0;
    for (const WorkerType* worker : _rgworker) sum += worker->dcoinPerSecond();
    return sum;
}

double Workable::getWorkPerSecond() const {
    double sum = 0;
    for (const WorkerType* worker : _rgworker) sum += worker->dworkSec();
    return sum;
}

// Sums over the whole registry, while fWorkerUsed and getCWorkerTotal go by the player's lists.
double Workable::getCoinUsedTotal() {
    double sum = 0;
    for (const Workable* workable : workables()) sum += workable->getCoinPerSecondFromWork();
    return sum;
}

bool Workable::fWorkerUsed() {
    auto rg = Player::inst().rgworkable();
    return std::any_of(rg.begin(), rg.end(), [](const Workable* w) { return w->getCWorker() > 0; });
}

std::size_t Workable::getCWorkerTotal() {
    std::size_t c = 0;
    for (const Workable* workable : Player::inst().rgworkableAll()) c += workable->getCWorker();
    return c;
}

// The first test that fails sets the error text, in the order coins, population, limit. The coin
// test wants one second of pay in stock: a worker taking 5 coins per second is refused at 4 coins
// and passes at 5.
bool Workable::fWorkerAddAllowed(const WorkerType& workertype) {
    const double dpop = workertype.dpop();
    if (KresourceRefined::Coin.getValue() < workertype.dcoinPerSecond()) {
        setError(LS("worker.error_coin"));
        return false;
    }
    if (!_kgenstat || !_kgenstat->fCanAdd(dpop)) {
        setError(LS("worker.error_population", Kfont::formatInteger(dpop, nullptr, true)));
        return false;
    }
    // The total is taken before the new worker joins. With a limit of 100, a worker passes while
    // 99 are at work and is refused once there are 100.
    if (getCWorkerTotal() >= static_cast<std::size_t>(Gconst::cWorkerMax)) {
        setError(LS("worker.error_workermax", Gconst::cWorkerMax));
        return false;
    }
    return true;
}

// Prefers the remembered type of an earlier removal, so adding again brings the same kind back,
// then the type of the first worker, then the Miner.
WorkerType* Workable::getWorkerTypeUnlocked() const {
    if (_workertypeNext) return _workertypeNext;
    if (!_rgworker.empty()) return _rgworker.front();
    return &Kworker::Miner.workerType();
}

// fOverrideCheck gets past a refusal by fWorkerAddAllowed, but addValueUsed can still turn the
// worker down for the population, and then nothing is added. That false comes without a notice;
// the one at the end tells only of a refused check.
bool Workable::addWorker(bool fOverrideCheck, WorkerType* workertypeOverride) {
    if (!_kgenstat) _kgenstat = Kspecialevent::getKgenstat();
    WorkerType* workertype = workertypeOverride ? workertypeOverride : getWorkerTypeUnlocked();
    const bool fAllowed = fWorkerAddAllowed(*workertype);
    if (fAllowed || fOverrideCheck) {
        if (!_kgenstat || !_kgenstat->addValueUsed(workertype->dpop())) return false;
        _rgworker.push_back(workertype);
        // Holding the subscription in one member keeps one registration; a workable that lost
        // all its workers registers anew and so runs after everything already registered.
        if (!_subTimerWork.isActive()) _subTimerWork = TimerGlobalSeconds::addEventListener([this] { onTimerWork(); });
        dispatch(EventStrings::EVENT_WORKER_CHANGE);
        dispatch(EventStrings::UPDATE_TIME_LEFT);
        return true;
    }
    // Not tied to this job: the player pressed "+" on it and must hear why nothing happened.
    PlayerNotices::get().bottomNotice(_stError, false);
    _stError.clear();
    return false;
}

void Workable::onTimerWork() {
    if (_rgworker.empty()) {
        // Removing the last worker leaves the subscription in place; it ends here on the next
        // tick, unless reset ended it sooner.
        removeTimerWork();
        return;
    }
    // The length is read again at every step: a worker removed during the pass shortens it.
    for (std::size_t i = 0; i < _rgworker.size(); ++i) doWork(i);
    // Removals counted during the pass are told in a single notice.
    if (_cRemoved > 0) {
        if (auto st = getStringAllWorkersRemoved()) PlayerNotices::get().bottomNotice(*st, false, this);
    }
    _cRemoved = 0;
    // The gains are moved out before the event, so what is added from here on belongs to the next
    // one. The event carries a pointer to this local, so a listener has to copy what it wants to
    // keep.
    MpKresourceValue gains = std::move(_mpkresource_value);
    _mpkresource_value.clear();
    EventData data;
    data.mpkresource_value = &gains;
    dispatch(Kworker::EVENT_CHANGE, data);
    dispatch(EventStrings::UPDATE_TIME_LEFT);
}

bool Workable::fElves() const { return _kgenstat && _kgenstat->stname() == "Elves"; }

// Needs at least one worker, as it reads the ends of the list unchecked. The worker added last
// goes first, and its type is remembered for the next addWorker.
void Workable::removeWorker(bool fShowLabel) {
    if (fShowLabel) {
        // Elves are counted by population: one entry stands for a crowd of them.
        if (fElves()) {
            // Set, not added up: a crowd of 40 makes the count 40, where other workers raise it by
            // one each.
            _cRemoved = MathH::toInteger<int>(_rgworker.front()->dpop());
        } else {
            ++_cRemoved;
        }
    }
    WorkerType* worker = _rgworker.back();
    _rgworker.pop_back();
    if (_kgenstat) _kgenstat->addValueUsed(-worker->dpop());
    _workertypeNext = worker;
    dispatch(EventStrings::EVENT_WORKER_CHANGE);
    dispatch(EventStrings::UPDATE_TIME_LEFT);
    Dispatcher::dispatch(hub::workersRemoved, {.workable = this});
}

// Takes out the worker at an index, which must be below the list's size. Unlike removeWorker, it
// leaves _workertypeNext and _cRemoved alone and sends only the worker change.
void Workable::cutWorker(std::size_t i) {
    WorkerType* worker = _rgworker[i];
    if (_kgenstat) _kgenstat->addValueUsed(-worker->dpop());
    _rgworker.erase(_rgworker.begin() + static_cast<std::ptrdiff_t>(i));
    dispatch(EventStrings::EVENT_WORKER_CHANGE);
}

// Empties the job in one step. With fSkipDlg there is no notice and no hub event, and the removed
// count ends at 0. An empty list still sends the worker change.
void Workable::removeWorkers(bool fSkipDlg) {
    const bool fHadWorkers = !_rgworker.empty();
    if (fHadWorkers) _workertypeNext = _rgworker.front();
    _cWorkerPrev = static_cast<int>(_rgworker.size());
    _cRemoved = fElves() && fHadWorkers ? MathH::toInteger<int>(_rgworker.front()->dpop()) : static_cast<int>(_rgworker.size());
    if (fHadWorkers && !fSkipDlg) {
        if (auto st = getStringAllWorkersRemoved()) PlayerNotices::get().bottomNotice(*st, true, this);
    }
    // Has to come before clear(), which would lose how much population to give back.
    if (_kgenstat)
        for (const WorkerType* worker : _rgworker) _kgenstat->addValueUsed(-worker->dpop());
    _rgworker.clear();
    dispatch(EventStrings::EVENT_WORKER_CHANGE);
    if (fSkipDlg) {
        _cRemoved = 0;
    } else {
        Dispatcher::dispatch(hub::workersRemoved, {.workable = this});
    }
}

// Ends the timer subscription at once instead of leaving it to the next empty tick.
void Workable::reset(bool) {
    removeTimerWork();
    removeWorkers();
}

void Workable::dispatch(std::string_view name, const EventData& data) {
    _events.dispatchEventWith(std::string(name), false, data);
}

// Save records.

namespace {

constexpr std::string_view kElves = "Elves";

// The number after "Elves" in an event worker's save name.
std::optional<double> elvesValue(const std::string& key) {
    // For "Elves250" the rest is "250" and the result is 250. Text before the word or after the
    // number is ignored, and a name with no number after the word gives none.
    const auto at = key.find(kElves);
    if (at == std::string::npos) return std::nullopt;
    const std::string rest = key.substr(at + kElves.size());
    char* end = nullptr;
    const double value = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return std::nullopt;
    return value;
}

}  // namespace

// Writes a type's count when its first worker comes up and skips the key after that: two workers
// of one type and one of another give the counts 2 and 1.
void Workable::writeWorkersToObject(SaveObject& record) const {
    for (const WorkerType* worker : _rgworker) {
        const std::string& key = worker->stname();
        if (!record.contains(key)) record[key] = getCountOfWorkerType(*worker);
    }
}

// Returns the reason for refusing the record, or "" when it is sound. For event workers the number
// is in the key itself, so the stored value is not looked at. For others, a type missing from the
// record is accepted.
std::string Workable::checkWorkersInObject(const SaveObject& record) const {
    if (Kspecialevent::fCustomWorkers()) {
        for (const auto& [key, value] : record.items()) {
            if (key.find(kElves) == std::string::npos) continue;
            auto v = elvesValue(key);
            // strtod also accepts "inf" and "nan", so the value has to be tested as finite.
            if (!v || !std::isfinite(*v) || *v <= 0) return "the event worker " + key + " has no sound value";
        }
        return {};
    }
    if (!_kworker) return {};
    for (const WorkerType* type : _kworker->rgworkerType()) {
        auto it = record.find(type->stname());
        if (it == record.end()) continue;
        if (!it->is_number()) return "the count of " + type->stname() + " is not a number";
        // Read as a double so that a fraction shows: 3 passes, 2.5 differs from its floor and is
        // refused, and NaN fails the range test.
        const double c = it->get<double>();
        // A count beyond the game's worker limit cannot come from play and would stall the load.
        if (!(c >= 0 && c <= Gconst::cWorkerMax) || c != std::floor(c))
            return "the count of " + type->stname() + " is out of range";
    }
    return {};
}

void Workable::addWorkersFromObject(const SaveObject& record) {
    if (Kspecialevent::fCustomWorkers()) {
        Kspecialevent* event = Kspecialevent::current;
        const std::string stnameStat = event->kgenstat ? event->kgenstat->nameDisplay() : std::string();
        for (const auto& [key, value] : record.items()) {
            auto v = elvesValue(key);
            if (!v) continue;
            // _rgworker keeps plain pointers, so the type object needs an owner that stays. Its
            // address does not change when this vector grows, because the vector holds
            // unique_ptrs.
            _rgworkertypeOwned.push_back(std::make_unique<WorkerTypeElf>(*v, stnameStat, event->specialplayer));
            addWorker(true, _rgworkertypeOwned.back().get());
        }
        return;
    }
    // A finished refinery's record names refiners, the kind it takes then.
    Kworker* kworker = getKworker();
    if (!kworker) return;
    for (WorkerType* type : kworker->rgworkerType()) {
        auto it = record.find(type->stname());
        if (it == record.end()) continue;
        // The cast relies on checkWorkersInObject having found a whole number within the worker
        // limit.
        const auto c = static_cast<int>(it->get<double>());
        // Workers beyond the free population are dropped; the rest would not fit either.
        for (int i = 0; i < c; ++i)
            if (!addWorker(true, type)) break;
    }
}
