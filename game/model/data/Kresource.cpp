/*
 * Keeps the stock of each resource together with lifetime totals of what was harvested and used,
 * and estimates how it will change. Resources register themselves in shared lists when
 * constructed, and those lists drive random choice, name lookup, saving and loading. Each second
 * of work pays a worker in Coin, harvests its output, and passes the harvested amount on as XP.
 * The estimates combine this resource's stock with the rates of the player's other jobs and mines.
 * Loading checks a record completely before it replaces the state.
 */
#include "data/Kresource.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/AppConfig.h"
#include "app/LangH.h"
#include "data/ClayFor.h"
#include "data/Gconst.h"
#include "data/JobEstimateScope.h"
#include "data/Kability.h"
#include "data/Kfont.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/worker/Kworker.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "helpers/Tutorial.h"
#include "special/Kspecialevent.h"

namespace {

// This list and the two below are built on first use, because resources are static objects that
// register themselves during static initialization, in an order not fixed across source files.
std::vector<Kresource*>& listRg() {
    static std::vector<Kresource*> list;
    return list;
}

std::vector<Kresource*>& listTotal() {
    static std::vector<Kresource*> list;
    return list;
}

std::vector<Kresource*>& listSpecial() {
    static std::vector<Kresource*> list;
    return list;
}

bool fInRg(std::string_view name) {
    return name != "None" && name != "Stamina" && name != "Experience" && name != "ExperienceWork";
}

}  // namespace

Kresource::Kresource(std::string name, std::string key, std::uint32_t color, std::uint32_t colorText, int iassetIcon,
                     bool fMined, bool fHidden)
    : Workable(&Kworker::Miner),
      _name(std::move(name)),
      _key(std::move(key)),
      _color(color),
      _colorText(colorText),
      _iassetIcon(iassetIcon),
      _fMined(fMined),
      _fMystery(_name != "Lumber"),
      _fHidden(fHidden),
      _fHiddenOriginal(fHidden) {
    // The first Experience made creates the one shared click helper and attaches it to itself; a
    // later Experience finds Game set and leaves it alone.
    if (_name == "Experience" && !ClickHelper::Game) {
        ClickHelper::Game = new ClickHelper(*this);
        setClickHelper(ClickHelper::Game);
    }
    // A resource made during an event's construction goes into the special list alone, so random()
    // never draws it and the save does not write it.
    if (Kspecialevent::fOverrideInit) {
        listSpecial().push_back(this);
        return;
    }
    // Snow may be constructed only while fOverrideInit is set. Reaching this line means the flag
    // was off, and the throw keeps Snow out of the lists below.
    if (_name == "Snow") throw std::logic_error("Array init went wrong");
    if (fInRg(_name)) listRg().push_back(this);
    if (_name != "None") listTotal().push_back(this);
}

Kresource::~Kresource() {
    // The resource does not remember which lists took it, so all three are searched; erasing from
    // a list without it changes nothing.
    std::erase(listRg(), this);
    std::erase(listTotal(), this);
    std::erase(listSpecial(), this);
}

const std::vector<Kresource*>& Kresource::rg() { return listRg(); }
const std::vector<Kresource*>& Kresource::rgTotal() { return listTotal(); }
const std::vector<Kresource*>& Kresource::rgspecial() { return listSpecial(); }

Kresource* Kresource::fromName(std::string_view name) {
    // During an event its own kinds win over normal ones of the same name; a name the event lacks
    // falls through to the normal list.
    if (Kspecialevent::current)
        for (Kresource* k : listSpecial())
            if (k->_name == name) return k;
    for (Kresource* k : listTotal())
        if (k->_name == name) return k;
    return nullptr;
}

Kresource* Kresource::random() {
    const auto& list = listRg();
    // Without this test the loop below would never end when nothing is unlocked. An empty list
    // returns here too.
    if (std::none_of(list.begin(), list.end(), [](const Kresource* k) { return k->fUnlocked(); })) return nullptr;
    while (true) {
        // A draw of 0.37 over 12 kinds gives index 4, and the min below keeps a product rounded up
        // to 12 on the last entry. Locked kinds are drawn again, which leaves the unlocked ones
        // equally likely but takes a varying number of draws from the shared stream.
        auto i = static_cast<std::size_t>(Rndm::shared().random() * static_cast<double>(list.size()));
        Kresource* k = list[std::min(i, list.size() - 1)];
        if (k->fUnlocked()) return k;
    }
}

std::vector<Kresource*> Kresource::rgMenu() {
    return {&KresourceSupply::Lumber,   &KresourceConfined::Wool,  &KresourceRefined::Cloth,
            &KresourceConfined::InnCoin, &KresourceRefined::Paper, &Stone,
            &Coal,                      &KresourceRefined::Oil,    &Clay,
            &Iron,                      &Gold,                     &Marble};
}

double Kresource::getValueMultiplied(const Kresource& a, const Kresource& b, double v) {
    // With ratios of 6 for a and 2 for b, 10 of a are worth 10 * 6 / 2 = 30 of b.
    return v * ClayFor::getRatio(a) / ClayFor::getRatio(b);
}

double Kresource::getRatio(const Kresource& a, const Kresource& b) { return ClayFor::getRatio(a) / ClayFor::getRatio(b); }

// Amount operations.

double Kresource::harvestValue(double d) {
    if (d > 0) {
        setfMystery(false);
        addHarvested(d);
    }
    return d;
}

void Kresource::addHarvested(double d) {
    // Taken before the addition so that checkTutorialTotal can tell whether this harvest crossed a
    // threshold.
    const double totalBefore = _valueTotalHarvested;
    _value += d;
    _valueTotalHarvested += d;
    checkNotANumber();
    raiseChange(d);
    checkTutorialTotal(totalBefore);
}

// The first game's harvesting steps end at these totals.
void Kresource::checkTutorialTotal(double totalBefore) const {
    if (!Tutorial::fEnabled) return;
    // Lumber ends its step on the one harvest that crosses 50: 48 to 53 does, 53 to 58 does not.
    // Wool and Cloth go by the current step instead, so a total already past the threshold still
    // ends the step on the next harvest made while it is waiting.
    if (this == &KresourceSupply::Lumber && totalBefore < 50 && _valueTotalHarvested >= 50)
        Tutorial::dispatchEventStepDone(TutStep::HarvestLumberComplete);
    else if (this == &KresourceConfined::Wool && _valueTotalHarvested >= 100 &&
             Tutorial::getTutStep() == TutStep::HarvestWoolComplete)
        Tutorial::dispatchEventStepDone(TutStep::HarvestWoolComplete);
    else if (this == &KresourceRefined::Cloth && _valueTotalHarvested >= 50 &&
             Tutorial::getTutStep() == TutStep::ClothHarvested)
        Tutorial::dispatchEventStepDone(TutStep::ClothHarvested);
}

void Kresource::checkNotANumber() {
    if (!std::isnan(_value)) return;
    PlayerNotices::get().message("Your " + getNameDisplay() +
                                 " has overflowed or is null. Saving has been disabled because this could disrupt the "
                                 "game.  Contact " +
                                 AppConfig::current().supportAddress + " to fix, or try and restart the app");
    SaveHelper::addSaveLock("error_overflow");
}

double Kresource::subtractValue(double d) {
    if (std::isnan(d)) return 0;
    // The sign of d is ignored and the cost stops at the stock: with 20 held, both 30 and -30 take
    // 20 and return -20.
    const double cost = std::min(std::fabs(d), _value);
    if (cost > 0) {
        _value -= cost;
        _valueTotalUsed += cost;
        raiseChange();
        if (_value == 0) noticeOutOfCoin();
    }
    return -cost;
}

bool Kresource::subtractValueFull(double d) {
    if (std::isnan(d)) return false;
    const double cost = std::fabs(d);
    // A cost equal to the stock is still paid. A cost of 0 succeeds without a change event or a
    // notice.
    if (cost > _value) return false;
    if (cost > 0) {
        _value -= cost;
        _valueTotalUsed += cost;
        raiseChange();
    }
    if (_value == 0 && d != 0) noticeOutOfCoin();
    return true;
}

void Kresource::noticeOutOfCoin() {
    if (this == &KresourceRefined::Coin && !Kspecialevent::current)
        PlayerNotices::get().bottomNotice(LS("resource.out_of_coin"), false);
}

double Kresource::addValueDirect(double d, bool fShowTut) {
    if (std::isnan(d)) return 0;
    _value += d;
    raiseChange();
    if (d > 0) setfMystery(false, fShowTut);
    if (_value < 0) _value = 0;
    // The return value is d as passed, not the change in stock: with 5 held, a d of -8 leaves 0
    // and returns -8.
    return d;
}

void Kresource::setValue(double v) {
    // Not-a-number and negative amounts become 0, and the change is raised even when the amount
    // stays the same.
    _value = std::isnan(v) || v < 0 ? 0 : v;
    raiseChange();
}

void Kresource::raiseChange(double valueAdd) {
    EventData data;
    data.value = valueAdd;
    dispatch("change", data);
}

void Kresource::setfMystery(bool f, bool fShowTut) {
    // Compared with the old flag before it is overwritten, so the explanation appears when the
    // resource stops being a mystery and not on later gains.
    if (_fMystery && !f && fShowTut) PlayerNotices::get().explainResource(*this);
    _fMystery = f;
}

std::string Kresource::getValueString() const { return Kfont::formatInteger(_value); }

std::string Kresource::getNameDisplay() const { return LS(_key); }

// Availability.

bool Kresource::fUnlocked() const {
    if (_fHidden) return false;
    // These kinds count as locked whatever the player has reached, which also keeps random() from
    // returning them.
    if (this == &KresourceConfined::Stamina || this == &KresourceConfined::CasinoStamina ||
        this == &KresourceConfined::ShipStamina || this == &KresourceConfined::InnCoin)
        return false;
    if (this == &Iron || this == &Clay) return Kability::IronFind.fUnlocked();
    if (this == &Marble || this == &Gold) return Kability::MarbleFind.fUnlocked();
    return true;
}

bool Kresource::fShowHarvestButton() const { return !_fMined; }

double Kresource::getSellMultiplier() const { return this == &Clay || this == &Gold ? 1.5 : 1; }

void Kresource::divideValue(double n) {
    if (this == &ExperienceWork || this == &KresourceConfined::ShipStamina || this == &KresourceConfined::CasinoStamina)
        return;
    // Experience is divided only under the new level system, and the last line of this method
    // leaves out its change event.
    if (this == &Experience && !Player::inst().fNewLevelSystem) return;
    _value /= n;
    _valueTotalHarvested /= n;
    _valueTotalUsed /= n;
    if (this != &Experience) raiseChange();
}

// Work.

double Kresource::getValueKresourceUsedPerSecond(const Kresource& kresource) const {
    return &kresource == this ? getWorkPerSecond() : 0;
}

double Kresource::getKresourceUsedPerSecond(bool fPositiveOnly) const {
    const Player& player = Player::inst();
    double sum = 0;
    for (const Workable* workable : player.rgworkable()) {
        if (workable == this) continue;
        // getValueFuturePositive adds mines separately through getValueAddedMines, so counting
        // them here as well would double their yield. For other jobs at +3 and -5 the full sum is
        // -2 and the positive one 3.
        if (fPositiveOnly && player.fIsMine(*workable)) continue;
        const double d = workable->getValueKresourceUsedPerSecond(*this);
        if (!fPositiveOnly || d > 0) sum += d;
    }
    return sum;
}

double Kresource::getValueAddedMines(double seconds) const {
    // No look-back: a negative or not-a-number span adds nothing.
    if (!(seconds > 0)) return 0;
    double sum = 0;
    for (const Workable* mine : Player::inst().rgmine) {
        if (mine->getCWorker() == 0) continue;
        const double rate = mine->getValueKresourceUsedPerSecond(*this);
        // A mine counts only while its own job lasts: a rate of 2 for 30 of the 60 seconds asked
        // adds 60, not 120.
        if (rate > 0) sum += rate * mine->getSecondsJobLasts(seconds);
    }
    return sum;
}

double Kresource::getValueFuturePositive(double seconds) const {
    if (!(seconds > 0)) return _value;
    JobEstimateScope* scope = JobEstimateScope::open(seconds);
    // While a scope is open the result is remembered per resource, so asking again within it skips
    // the walk over the other jobs and mines. With no scope it is computed each time.
    if (scope)
        if (const auto it = scope->valueFuture.find(this); it != scope->valueFuture.end()) return it->second;
    const double t = std::min(seconds, getSecondsJobLasts(seconds, true));
    // Holding 100, with 60 seconds asked, a job that lasts 20, other income of 3 a second and 40
    // from mines, this gives 100 + 20 * 3 + 40 = 200.
    const double future = _value + t * getKresourceUsedPerSecond(true) + getValueAddedMines(seconds);
    if (scope) scope->valueFuture.emplace(this, future);
    return future;
}

double Kresource::getSecondsJobLasts(double secondsMax, bool, bool) const {
    const double d = getKresourceUsedPerSecond();
    // A stock of 100 drained at 4 a second lasts 25 seconds. That result is not capped at
    // secondsMax, which is why getValueFuturePositive takes the smaller of the two itself.
    return d < 0 ? _value / -d : secondsMax;
}

void Kresource::doWork(std::size_t i) {
    WorkerType* worker = _rgworker[i];
    // The full second's wage has to be paid before anything is harvested; a worker whose wage Coin
    // cannot cover is cut instead.
    if (KresourceRefined::Coin.subtractValueFull(worker->dcoinPerSecond())) {
        const double harvested = harvestValue(worker->dworkSec());
        getClickHelper()->addXP(harvested);
        addGain(*this, harvested);
    } else {
        cutWorker(i);
    }
}

void Kresource::updateSinceSave(double seconds, double) {
    const double valueBefore = _value;
    double sum = 0;
    for (const WorkerType* worker : _rgworker) {
        sum += worker->dworkSec() * seconds;
        // Unlike doWork, this takes whatever Coin is left instead of refusing, so a shortage does
        // not remove workers during the catch-up.
        KresourceRefined::Coin.subtractValue(worker->dcoinPerSecond() * seconds);
    }
    harvestValue(sum);
    if (sum > 0) getClickHelper()->addXP(sum);
    if (_value != valueBefore) {
        // The earlier amount has to be stored before the row is added.
        _valuePrev = valueBefore;
        addReturnRow();
    }
}

void Kresource::addReturnRow() const { PlayerNotices::get().addReturnRow(*this); }

std::optional<std::string> Kresource::getStringAllWorkersRemoved() const {
    const WorkerType* next = getWorkerTypeUnlocked();
    return LS(_fMined ? "mine.worker_remove" : "mine.worker_remove.simple", _cRemoved,
              next ? next->nameDisplay() : std::string(), _name);
}

void Kresource::reset(bool fCompleteErase) {
    Workable::reset(fCompleteErase);
    // Experience keeps its old amount on a partial reset until player.getXPReset() has been called
    // below and supplies the new one.
    if (this != &Experience || fCompleteErase) _value = 0;
    if (fCompleteErase) {
        _valueTotalHarvested = 0;
        _fMystery = _name != "Lumber";
        // Partial resets give the remaining kinds a starting stock and reveal them. CasinoStamina
        // and ExperienceWork stay at the 0 set above and keep their mystery flag.
        _fHidden = _fHiddenOriginal;
    } else if (this != &KresourceConfined::CasinoStamina && this != &ExperienceWork) {
        _fMystery = false;
        const Player& player = Player::inst();
        if (this == &Experience) {
            _value = player.getXPReset();
        } else if (this == &KresourceRefined::Coin) {
            _value = Gconst::coinResetMultiplier * WorkerType::getStartingPopulationReset();
        } else {
            // Each step of cHighestNGP multiplies the starting stock by 1000, so a value of 2
            // gives a million times the base amount.
            _value = Gconst::cResourceResetClickMultiple * std::pow(1000.0, player.cHighestNGP);
        }
    }
    raiseChange();
}

// Save record.

const SaveFields<Kresource>& Kresource::fields() {
    using F = SaveFields<Kresource>;
    // A missing amount is the largest; the amount is read first, as a resource that holds some
    // is never hidden.
    static const F table({
        F::number("value", &Kresource::_value, &Kresource::setValue).missingReads(nullptr).in(SaveGroup::Amount),
        F::number("valueTotalHarvested", &Kresource::_valueTotalHarvested).missingReads(nullptr).in(SaveGroup::Amount),
        F::number("valueTotalUsed", &Kresource::_valueTotalUsed).missingReads(nullptr).in(SaveGroup::Amount),
        F::flag("fMystery", &Kresource::_fMystery).missingReads(false),
        F::flag(
            "fHidden", [](const Kresource& k) { return k._fHidden ? std::optional<bool>(true) : std::nullopt; },
            [](Kresource& k, bool f) { k._fHidden = f && !(k._value > 0); }),
    });
    return table;
}

SaveObject Kresource::getObjectSave() const {
    SaveObject record = fields().write(*this);
    writeWorkersToObject(record);
    // Remembers the amount that went into the record; the field is mutable because saving is a
    // const operation.
    _valueAtSave = _value;
    return record;
}

std::string Kresource::checkObject(const SaveObject& record) const {
    if (std::string why = fields().check(record); !why.empty()) return why;
    return checkWorkersInObject(record);
}

bool Kresource::loadFromSection(const SaveObject& record) {
    // checkObject and loadDataFromObject are virtual, so a derived kind has its own keys checked
    // too before the first amount changes.
    if (std::string why = checkObject(record); !why.empty()) {
        SaveHelper::reportLoadError(_name + ": " + why);
        return false;
    }
    loadDataFromObject(record);
    return true;
}

void Kresource::loadDataFromObject(const SaveObject& record) {
    fields().read(*this, record);
    _valueAtSave = _value;
    addWorkersFromObject(record);
}

void Kresource::writeSections(SaveObject& save) {
    for (const Kresource* k : listTotal()) save[k->_name] = k->getObjectSave();
}

bool Kresource::loadSections(const SaveObject& save) {
    bool fAll = true;
    for (Kresource* k : listTotal()) {
        auto it = save.find(k->_name);
        if (it == save.end()) {
            // A kind without a section reloads the record it would write now, which keeps its
            // amounts while still running the load steps of derived classes.
            k->loadDataFromObject(k->getObjectSave());
        } else if (!k->loadFromSection(*it)) {
            // One refused section does not stop the walk; the kinds after it are still loaded.
            fAll = false;
        }
    }
    return fAll;
}
