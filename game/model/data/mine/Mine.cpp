/*
 * Runs a mine from its discovery or save record to its exhaustion. Miners are paid in coins and
 * their work goes through harvest, which moves resources from the mine to the player and calls
 * deplete when nothing is left. Time away is settled in one step, limited to how long the mine
 * could last. Mines enter themselves in the player's list unless they come from a save, and leave
 * it when destroyed.
 */
#include "data/mine/Mine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/mine/Kmine.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/ClickHelper.h"
#include "helpers/EventStrings.h"
#include "helpers/PlayerNotices.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"

namespace {

constexpr const char* kKmine = "kmine";
constexpr const char* kCurrent = "cresourcesCurrent";
constexpr const char* kTotal = "cresourcesTotal";

// The length of the amount written as a plain decimal, which the mine's counter is sized by.
std::size_t decimalLength(double value) {
    // A number too long for the buffer gives length 0.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - text) : 0;
}

// Zero is a valid amount; negative and infinite ones are refused.
bool fAmount(const SaveObject& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0;
}

}  // namespace

// An amount of -1 asks for the default size. The total is copied from the current amount, and
// members are initialised in the order they are declared, so _cresourcesCurrent must stay declared
// before _cresourcesTotal.
Mine::Mine(Kmine& kmine, double cresources, bool fFromSave)
    : Workable(&Kworker::Miner), _kmine(&kmine), _cresourcesCurrent(cresources == -1 ? cresourcesTotal : cresources),
      _cresourcesTotal(_cresourcesCurrent) {
    if (!fFromSave) Player::inst().addMine(*this);
}

// Keeps the player's list free of a dangling pointer. For a mine that was never entered, such as
// the probe in checkObject, this removes nothing.
Mine::~Mine() { std::erase(Player::inst().rgmine, this); }

std::unique_ptr<Mine> Mine::getRandom(double meters, double dtickExplore, bool fFromSave) {
    // The kind is drawn before the size. Both use the shared stream, so swapping them would change
    // the mine a seed gives.
    Kmine& kmine = Kmine::getRandom();
    return std::make_unique<Mine>(kmine, getCResourcesFromMeters(meters, dtickExplore), fFromSave);
}

double Mine::getCResourcesFromMeters(double meters, double dtickExplore, double rFixed) {
    if (meters == -1) meters = cresourcesTotal;
    // A fixed value above -1 replaces the draw and leaves the stream where it was.
    const double r = rFixed > -1 ? rFixed : Rndm::shared().random();
    const double q = r * 0.2 + 0.8;
    const double bonus = 0.7 + dtickExplore / 252'000'000;
    // The result is rounded to the nearest whole. For 1000 meters, r = 0.5 and 75,600,000 ticks, q
    // is 0.9 and the bonus 1.0, giving 1000 * 0.8 * 0.81 = 648.
    return std::floor(meters * 0.8 * q * q * bonus + 0.5);
}

// Save records.

std::string Mine::checkObject(const SaveObject& record) {
    // The first problem found is returned as text, and an empty text means the record can be
    // loaded. The kind is settled first because the probe below needs it.
    if (!record.is_object()) return "a mine record is not an object";
    const auto kind = record.find(kKmine);
    if (kind == record.end() || !kind->is_string()) return "a mine record names no kind";
    if (!Kmine::fromName(kind->get<std::string>())) return "no mine kind is named " + kind->get<std::string>();
    if (!fAmount(record, kCurrent)) return "a mine record's resources left are not an amount";
    if (!fAmount(record, kTotal)) return "a mine record's total is not an amount";
    // Worker counts are checked by a mine that joins nobody and is gone again at once.
    Mine probe(*Kmine::fromName(kind->get<std::string>()), 0, true);
    return probe.checkWorkersInObject(record);
}

std::unique_ptr<Mine> Mine::createFromObject(const SaveObject& record) {
    if (!checkObject(record).empty()) return nullptr;
    // The check has refused negative totals, so a saved -1 cannot reach the constructor and be
    // read as the default size.
    auto mine = std::make_unique<Mine>(*Kmine::fromName(record[kKmine].get<std::string>()),
                                       record[kTotal].get<double>(), true);
    // Never more left than the mine held: mining takes from what is left.
    mine->_cresourcesCurrent = std::min(record[kCurrent].get<double>(), mine->_cresourcesTotal);
    mine->addWorkersFromObject(record);
    return mine;
}

SaveObject Mine::getObjectSave() const {
    SaveObject record{{kKmine, _kmine->stname()}, {kCurrent, _cresourcesCurrent}, {kTotal, _cresourcesTotal}};
    writeWorkersToObject(record);
    return record;
}

// Mining.

double Mine::harvest(double amount) {
    if (_fDepleted) return 0;
    if (std::isnan(_cresourcesCurrent)) _cresourcesCurrent = 0;
    const std::size_t lengthBefore = decimalLength(_cresourcesCurrent);
    // Only what harvestValue reports leaves the mine: with 30 left and 50 asked for, 30 are
    // offered, and if 20 are reported, 10 remain.
    const double taken = getKresource().harvestValue(std::min(amount, _cresourcesCurrent));
    _cresourcesCurrent -= taken;
    if (_cresourcesCurrent <= 0) deplete();
    if (taken != 0) {
        dispatch(plat::events::kChange);
        // Going from 1000 to 999 shortens the number and sends this event; going from 999 to 998
        // does not.
        if (decimalLength(_cresourcesCurrent) != lengthBefore) dispatch(EventStrings::DIGIT_CHANGE);
    }
    return taken;
}

void Mine::deplete() {
    removeWorkers();
    // The workers' notice has been shown; the second's own tally must not show it again.
    _cRemoved = 0;
    PlayerNotices::get().bottomNotice(LS("mine.depleted", _kmine->nameDisplay()));
    dispatch(plat::events::kComplete);
    // The mine must outlive this call: the flag is set after it, and harvest goes on to read the
    // amount and send its change events.
    Player::inst().removeMine(*this);
    _fDepleted = true;
}

void Mine::doWork(std::size_t i) {
    const WorkerType* worker = _rgworker[i];
    // The wage is due before the work. A miner whose wage cannot be paid in full does no work this
    // time, and a worker is removed instead.
    if (KresourceRefined::Coin.subtractValueFull(worker->dcoinPerSecond())) {
        // This may empty the mine and remove its workers, so _rgworker[i] must not be read again
        // afterwards.
        const double taken = harvest(worker->dworkSec());
        getClickHelper()->addXP(taken);
        addGain(getKresource(), taken);
    } else {
        removeWorker(true);
    }
}

void Mine::updateSinceSave(double seconds, double) {
    // Work and wages both stop when the mine runs out. Two miners doing 3 a second each empty 600
    // in 100 seconds, so an absence of 3600 seconds costs 100 seconds of wages.
    const double secondsWork = getSecondsJobLasts(seconds);
    double work = 0;
    for (const WorkerType* worker : _rgworker) {
        work += worker->dworkSec() * secondsWork;
        KresourceRefined::Coin.subtractValue(worker->dcoinPerSecond() * secondsWork);
    }
    const double rounded = std::floor(work + 0.5);
    const double valueBefore = getKresource().getValue();
    harvest(rounded);
    // The work done counts as experience even where the resource could take less of it.
    if (rounded > 0) getClickHelper()->addXP(rounded);
    // The return summary gets a row only if the player's stock really changed.
    if (getKresource().getValue() != valueBefore) PlayerNotices::get().addReturnRow(*this);
}

// Kind and amounts.

Kresource& Mine::getKresource() const { return _kmine->kresource; }

// Not const, because reading also lowers an amount above the total to the total.
double Mine::getResourcesCurrent() {
    _cresourcesCurrent = std::min(_cresourcesCurrent, _cresourcesTotal);
    return _cresourcesCurrent;
}

// The amounts stay as they are and now count for the new kind's resource.
void Mine::switchKmine(Kmine& kmine) {
    _kmine = &kmine;
    dispatch(EventStrings::KMINE_CHANGE);
}

// Without a kind given, a random one is chosen. Both checks on the mine come before the stone is
// removed, so a refusal costs nothing.
CommandResult<Kmine*> Mine::useStone(Kstone& kstone, Kmine* kmine) {
    using Result = CommandResult<Kmine*>;
    if (_fDepleted) return Result::refused(LS("mine.refused.depleted"));
    if (kmine == _kmine) return Result::refused(LS("mine.refused.same_kind"));
    if (!Player::inst().removeStone(kstone)) return Result::refused(Kstone::stNotHeld);
    // Excluding the present kind ensures that a spent stone changes the mine.
    Kmine& kmineNew = kmine ? *kmine : Kmine::getRandom(_kmine);
    switchKmine(kmineNew);
    // The stone spent and the new kind are kept at once, together.
    SaveHelper::save();
    return Result::done(&kmineNew);
}

// Dividing both keeps the share that is left: 300 of 900 divided by 3 becomes 100 of 300. The
// divisor must not be 0.
void Mine::divideValues(double n) {
    _cresourcesCurrent /= n;
    _cresourcesTotal /= n;
}

std::string Mine::getStringValue(bool fWithTotal) const {
    std::string text = Kfont::formatInteger(_cresourcesCurrent);
    if (fWithTotal) text += "/\n" + Kfont::formatInteger(_cresourcesTotal);
    return text;
}

// As a workable.

std::string Mine::getStringTitle() const { return _kmine->nameDisplay(); }

std::optional<std::string> Mine::getStringAllWorkersRemoved() const {
    const WorkerType* worker = getWorkerTypeUnlocked();
    return LS("mine.worker_remove", _cRemoved, worker ? worker->nameDisplay() : std::string(), _kmine->nameDisplay());
}

WorkerType* Mine::getWorkerTypeUnlocked() const { return &Kworker::Miner.workerType(); }

double Mine::getValueKresourceUsedPerSecond(const Kresource& kresource) const {
    return &kresource == &getKresource() ? getWorkPerSecond() : 0;
}

double Mine::getSecondsJobLasts(double secondsMax, bool, bool) const {
    const double work = getWorkPerSecond();
    // A mine without miners is not worked, so it never runs out while idle.
    if (work <= 0) return secondsMax;
    return std::min(secondsMax, std::max(0.0, _cresourcesCurrent) / work);
}

bool Mine::fWorkerAddAllowed(const WorkerType& workertype) {
    // Written as a negation so that an amount that is not a number is refused like an empty mine.
    if (!(_cresourcesCurrent > 0)) {
        setError(LS("mine.no_resources"));
        return false;
    }
    return Workable::fWorkerAddAllowed(workertype);
}
