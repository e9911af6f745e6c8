/*
 * Keeps amounts that have a total and a used part, and saves and loads them together as one
 * section. Stats enter a shared list as they are constructed, and lookup by name, division, saving
 * and loading all walk that list. Changes to either amount raise a "change" event. Loading checks
 * the records first and then applies them through the same setters that play uses.
 */
#include "data/KgenStat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "special/Kspecialevent.h"

namespace {

// The list is created inside the constructor of the first stat that joins it, whatever the order
// of static set-up. It is therefore destroyed after the static stats, whose destructors still
// erase themselves from it.
std::vector<KgenStat*>& stats() {
    static std::vector<KgenStat*> list;
    return list;
}

// A JSON copy of the save holds no infinity: null stands for the largest amount.
std::string checkAmount(const SaveObject& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end() || it->is_null()) return {};
    if (!it->is_number()) return std::string(key) + " is not a number";
    if (it->get<double>() < 0) return std::string(key) + " is negative";
    return {};
}

double amountOf(const SaveObject& value) {
    return value.is_null() ? std::numeric_limits<double>::max() : value.get<double>();
}

}  // namespace

KgenStat KgenStat::Population("Population", "resource.population", true, false);
KgenStat KgenStat::Coin("Coin", "resource.coin", false, true);

KgenStat::KgenStat(std::string stname, std::string key, bool fShowUsed, bool fSaveUsed)
    : _stname(std::move(stname)),
      _key(std::move(key)),
      _fShowUsed(fShowUsed),
      _fSaveUsed(fSaveUsed),
      _fListed(!Kspecialevent::fOverrideInit) {
    // A stat made while the override flag is set stays out of the list, so fromName, divideValues
    // and the general save pass it by.
    if (_fListed) stats().push_back(this);
}

KgenStat::~KgenStat() {
    if (_fListed) std::erase(stats(), this);
}

const std::vector<KgenStat*>& KgenStat::rg() { return stats(); }

KgenStat* KgenStat::fromName(std::string_view name) {
    for (KgenStat* stat : stats())
        if (stat->_stname == name) return stat;
    return nullptr;
}

void KgenStat::divideValues(double n) {
    for (KgenStat* stat : stats()) {
        if (stat == &Coin) continue;
        stat->_valueTotal /= n;
        stat->_valueUsed /= n;
        stat->raiseChange();
    }
}

std::string KgenStat::nameDisplay() const { return LS(_key); }

std::string KgenStat::getValueString() const { return Kfont::formatInteger(_valueTotal); }

std::string KgenStat::getStringValue() const {
    if (!_fShowUsed) return Kfont::formatInteger(_valueTotal);
    return Kfont::formatInteger(_valueUsed) + "/ " + Kfont::formatInteger(_valueTotal);
}

// Takes from the free part, or gives back when negative. With a total of 10 and 8 used, 3 is
// refused and changes nothing, while 2 fits. Giving back 9 would leave -1, which is raised to 0
// with a second change event.
bool KgenStat::addValueUsed(double v) {
    if (v > _valueTotal - _valueUsed) return false;
    if (v != 0) {
        _valueUsed += v;
        raiseChange();
    }
    if (_valueUsed < 0) {
        _valueUsed = 0;
        raiseChange();
    }
    return true;
}

void KgenStat::addValueTotal(double v) {
    const Player& player = Player::inst();
    // Tested before the addition, because the explanation belongs to the first population gained:
    // the total must still be 0, with no resets made and a level check list that exists but is
    // empty.
    if (this == &Population && _valueTotal == 0 && player.cResetTimes() == 0 && ClickHelper::rgLevelCheck &&
        ClickHelper::rgLevelCheck->empty()) {
        PlayerNotices::get().explainPopulation();
    }
    _valueTotal += v;
    raiseChange();
}

// The used part is always cleared; the total goes only with a complete erase.
void KgenStat::reset(bool fCompleteErase) {
    if (fCompleteErase && _valueTotal != 0) {
        _valueTotal = 0;
        raiseChange();
    }
    if (_valueUsed != 0) {
        _valueUsed = 0;
        raiseChange();
    }
}

SaveObject KgenStat::getObjectSave() const {
    SaveObject record;
    record["valueTotal"] = _valueTotal;
    if (_fSaveUsed) record["valueUsed"] = _valueUsed;
    return record;
}

std::string KgenStat::checkObject(const SaveObject& record) {
    if (!record.is_object()) return "the record is not an object";
    for (const char* key : {"valueTotal", "valueUsed"})
        if (std::string why = checkAmount(record, key); !why.empty()) return why;
    return {};
}

void KgenStat::loadDataFromObject(const SaveObject& record) {
    // The total goes first, since addValueUsed refuses more than is free: 20 used against a total
    // still at 0 would be dropped.
    if (auto it = record.find("valueTotal"); it != record.end()) setValueTotal(amountOf(*it));
    if (auto it = record.find("valueUsed"); it != record.end()) addValueUsed(amountOf(*it));
}

void KgenStat::setValueTotal(double v) {
    if (v == _valueTotal) return;
    _valueTotal = v;
    raiseChange();
}

void KgenStat::raiseChange() { _events.dispatchEvent(Event{"change", {}}); }

SaveObject KgenStat::getObjectSaveGeneral() {
    SaveObject section = SaveObject::object();
    for (const KgenStat* stat : stats()) section[stat->_stname] = stat->getObjectSave();
    return section;
}

bool KgenStat::loadGeneral(const SaveObject& section) {
    if (!section.is_object()) {
        SaveHelper::reportLoadError("General: the section is not an object");
        return false;
    }
    // All records are checked before any is applied, so one bad record leaves every stat
    // untouched.
    for (const KgenStat* stat : stats()) {
        auto it = section.find(stat->_stname);
        if (it == section.end()) continue;
        if (std::string why = checkObject(*it); !why.empty()) {
            SaveHelper::reportLoadError("General: " + stat->_stname + ": " + why);
            return false;
        }
    }
    // A stat without a record keeps its state.
    for (KgenStat* stat : stats()) {
        auto it = section.find(stat->_stname);
        if (it != section.end()) stat->loadDataFromObject(*it);
    }
    return true;
}
