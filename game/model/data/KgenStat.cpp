/*
 * Keeps named capacities, each a total and a part in use, in one shared list that name lookup,
 * division and the save walk. A stat enters the list when constructed and leaves it when
 * destroyed, except one made while an event overrides initialization. The amounts change through
 * addValueTotal, addValueUsed and reset, which announce changes through the stat's dispatcher.
 * Loading checks the whole section before it changes a stat.
 */
#include "data/KgenStat.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "helpers/ClickHelper.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "special/Kspecialevent.h"

namespace {

// Built on first use, so a stat constructed during static initialization finds the list ready
// whatever the order of source files. The list also outlives the static stats in it, whose
// destructors still need it.
std::vector<KgenStat*>& stats() {
    static std::vector<KgenStat*> list;
    return list;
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
        // For the other stats total and used shrink by the same factor, so their proportion holds:
        // 100 and 40 divided by 10 become 10 and 4.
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

bool KgenStat::addValueUsed(double v) {
    // Exactly the free part still fits: with a total of 10 and 8 in use, 2 is accepted and 3 is
    // refused.
    if (v > _valueTotal - _valueUsed) return false;
    if (v != 0) {
        _valueUsed += v;
        raiseChange();
    }
    // Releasing more than is in use ends at 0: 3 in use and v of -5 leave 0, not -2.
    if (_valueUsed < 0) {
        _valueUsed = 0;
        raiseChange();
    }
    return true;
}

void KgenStat::addValueTotal(double v) {
    const Player& player = Player::inst();
    // Tested before the addition, since a total still at 0 is what marks the first population of a
    // game without resets.
    if (this == &Population && _valueTotal == 0 && player.cResetTimes() == 0 && ClickHelper::rgLevelCheck &&
        ClickHelper::rgLevelCheck->empty()) {
        PlayerNotices::get().explainPopulation();
    }
    _valueTotal += v;
    raiseChange();
}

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

// The total comes first because the used part is loaded through addValueUsed, which refuses what
// does not fit the total at that moment. Read the other way round, 40 used of 100 would meet a
// fresh stat's total of 0 and be dropped.
const SaveFields<KgenStat>& KgenStat::fields() {
    using F = SaveFields<KgenStat>;
    // A key the record lacks keeps the stat's value.
    static const F table({
        F::number("valueTotal", &KgenStat::_valueTotal, &KgenStat::setValueTotal).in(SaveGroup::Tally),
        F::number(
             "valueUsed",
             [](const KgenStat& stat) { return stat._fSaveUsed ? std::optional<double>(stat._valueUsed) : std::nullopt; },
             [](KgenStat& stat, double v) { stat.addValueUsed(v); })
            .in(SaveGroup::Tally),
    });
    return table;
}

SaveObject KgenStat::getObjectSave() const { return fields().write(*this); }

std::string KgenStat::checkObject(const SaveObject& record) { return fields().check(record); }

void KgenStat::loadDataFromObject(const SaveObject& record) { fields().read(*this, record); }

void KgenStat::setValueTotal(double v) {
    if (v == _valueTotal) return;
    _valueTotal = v;
    raiseChange();
}

void KgenStat::raiseChange() { _events.dispatchEventWith(plat::events::kChange); }

SaveObject KgenStat::getObjectSaveGeneral() {
    SaveObject section = SaveObject::object();
    for (const KgenStat* stat : stats()) section[stat->_stname] = stat->getObjectSave();
    return section;
}

std::string KgenStat::checkGeneral(const SaveObject& section) {
    if (!section.is_object()) return "the section is not a map";
    for (const KgenStat* stat : stats()) {
        auto it = section.find(stat->_stname);
        if (it == section.end()) continue;
        if (std::string why = checkObject(*it); !why.empty()) return stat->_stname + ": " + why;
    }
    return {};
}

bool KgenStat::loadGeneral(const SaveObject& section) {
    // All records are checked before the first is applied, so an unsound last record cannot leave
    // earlier stats already loaded.
    if (std::string why = checkGeneral(section); !why.empty()) {
        SaveHelper::reportLoadError("General: " + why);
        return false;
    }
    // A stat without a record keeps its state.
    for (KgenStat* stat : stats()) {
        auto it = section.find(stat->_stname);
        if (it != section.end()) stat->loadDataFromObject(*it);
    }
    return true;
}
