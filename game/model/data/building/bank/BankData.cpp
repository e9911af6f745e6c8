/*
 * Locks an amount of a resource away, works out its interest from game time and pays both back,
 * and also saves, checks and loads the record. A record counts as filled exactly while it has a
 * date; the resource and amount mean something only then. Records enter a shared registry when
 * built and leave it when destroyed, which lets one call age all deposits together. A saved record
 * has to pass checkObject before loadFromObject reads it.
 */
#include "data/building/bank/BankData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/Kresource.h"
#include "data/building/bank/Kbank.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/TimeHelper.h"

namespace {

constexpr const char* kKbank = "kbank";
constexpr const char* kRes = "res";
constexpr const char* kValue = "value";
constexpr const char* kDateSaved = "dateSaved";

// Every live record, for the time stones. Never destroyed: the catalogue's levels, which own
// records, may be torn down after it at exit.
std::vector<BankData*>& registry() {
    static auto* list = new std::vector<BankData*>;
    return *list;
}

bool fFiniteNumber(const SaveObject& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_number() && std::isfinite(it->get<double>());
}

}  // namespace

BankData::BankData(const Kbank& kbank) : _kbank(&kbank) { registry().push_back(this); }

BankData::~BankData() { std::erase(registry(), this); }

// Without game time a deposit reads as just made, so it neither earns nor loses.
double BankData::getDateNow() const { return TimeHelper::getDateNow().value_or(_dateSaved.value_or(0)); }

std::optional<ResVal> BankData::resvalSaving() const {
    if (!fHasData()) return std::nullopt;
    return ResVal(_kresource->getName(), _value);
}

std::optional<ResVal> BankData::resvalInterest() const {
    if (!fHasData()) return std::nullopt;
    return ResVal(_kresource->getName(), _value + getValueInterest());
}

void BankData::saveResource(Kresource& kresource, double value) {
    const std::optional<double> now = TimeHelper::getDateNow();
    // Written as a negated comparison so that NaN is refused along with negative amounts.
    if (fHasData() || !now || !(value >= 0)) return;
    _kresource = &kresource;
    // The result of subtractValue is negated to give the amount taken, so the deposit follows what
    // left the resource, not what was asked for.
    _value = -kresource.subtractValue(std::min(value, _kbank->cresourcesMax()));
    _dateSaved = now;
}

double BankData::getValueInterest() const {
    if (!fHasData()) return 0;
    // The clamp holds interest between nothing and the full rate: 1000 deposited at a full rate of
    // 0.5 earns 250 halfway through vesting and 500 from its end on.
    const double fraction = std::clamp((getDateNow() - *_dateSaved) / _kbank->dtickVest(), 0.0, 1.0);
    const double interest = _value * fraction * _kbank->percentEarnedFull();
    return std::isfinite(interest) ? interest : 0;
}

double BankData::getDtickLeft() const { return _kbank->dtickVest() - (getDateNow() - _dateSaved.value_or(0)); }

void BankData::collect() {
    if (!fHasData()) return;
    // Interest is worked out first because it depends on the amount and date cleared below.
    const double interest = getValueInterest();
    _kresource->addValueDirect(interest);
    _kresource->addValueDirect(_value);
    // One unit of slack lets interest just short of full count as full: for 1000 at a rate of 0.5
    // the event goes out from 499 on.
    if (interest >= _value * _kbank->percentEarnedFull() - 1) {
        const MpKresourceValue deposit{{_kresource, _value}};
        EventData data;
        // The event points at a local map that is gone after this block, so a listener that needs
        // it later has to copy it.
        data.mpkresource_value = &deposit;
        Dispatcher::dispatch(hub::vestFull, data);
    }
    _kresource = nullptr;
    _value = 0;
    _dateSaved.reset();
}

void BankData::divideValues(double num) {
    if (fHasData()) _value /= num;
}

void BankData::moveTimeForward(double dtick) {
    // Walking a copy keeps the loop valid when a listener creates a record; a listener must not
    // destroy one still to be visited.
    for (BankData* data : std::vector<BankData*>(registry())) {
        if (data->_dateSaved) *data->_dateSaved -= dtick;
        data->dispatchEventWith("change");
    }
}

SaveObject BankData::getObjectSave() const {
    if (!fHasData()) return nullptr;
    SaveObject record = SaveObject::object();
    record[kKbank] = _kbank->ibuildphase();
    record[kRes] = _kresource->getName();
    record[kValue] = _value;
    record[kDateSaved] = *_dateSaved;
    return record;
}

std::string BankData::checkObject(const SaveObject& record) {
    if (!record.contains(kDateSaved)) return {};
    if (!fFiniteNumber(record, kDateSaved)) return "its date is no finite number";
    const auto kbank = record.find(kKbank);
    if (kbank == record.end() || !kbank->is_number_integer() || !Kbank::fromIndex(kbank->get<int>()))
        return "its tier is unknown";
    const auto res = record.find(kRes);
    const Kresource* kresource = res != record.end() && res->is_string() ? Kresource::fromName(res->get<std::string>()) : nullptr;
    if (!kresource || kresource == &Kresource::None) return "its resource is unknown";
    if (!fFiniteNumber(record, kValue) || record.at(kValue).get<double>() < 0) return "its amount is no finite number";
    return {};
}

void BankData::loadFromObject(const SaveObject& record) {
    if (!record.contains(kDateSaved)) return;
    // Both lookups can return null, and it is checkObject's tests that rule this out here.
    _kbank = Kbank::fromIndex(record.at(kKbank).get<int>());
    _kresource = Kresource::fromName(record.at(kRes).get<std::string>());
    _value = record.at(kValue).get<double>();
    // A date ahead of game time would earn negative interest and wait beyond the vesting time.
    _dateSaved = std::min(record.at(kDateSaved).get<double>(), TimeHelper::getDateNow().value_or(record.at(kDateSaved).get<double>()));
}
