/*
 * Runs the life of a levelled upgrade. Paid and free levels share one path that grows the costs,
 * triggers the effects and then counts the level, and loading walks the same path again from level
 * 0. The grown costs are not saved, so growth must give the same result for the same starting
 * costs and levels.
 */
#include "special/halloween/UpgradeItem.h"

#include <cmath>
#include <utility>

#include "data/Kresource.h"
#include "data/SaveFields.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"

namespace {

const SaveFields<UpgradeItem>& fields() {
    using Fields = SaveFields<UpgradeItem>;
    static const Fields table({
        Fields::integer("level", 0, UpgradeItem::levelMax, &UpgradeItem::level, nullptr),
        // Written for whoever reads the save; records pair with upgrades by position.
        Fields::text("name", &UpgradeItem::name, nullptr),
    });
    return table;
}

}  // namespace

UpgradeItem::UpgradeItem(std::string name, Effects rgattrb, std::function<std::string()> functionStCurrent,
                         UpgradeCosts costs)
    : _name(std::move(name)),
      _rgattrb(std::move(rgattrb)),
      _functionStCurrent(std::move(functionStCurrent)),
      _costs(std::move(costs)) {
    // Separate copies keep later cost growth away from the starting amounts; reset copies them
    // again, so it can run any number of times.
    for (const auto& cost : _costs) _costsStart.push_back(cost->copy());
}

std::string UpgradeItem::getStCurrent() const { return _functionStCurrent ? _functionStCurrent() : std::string(); }

bool UpgradeItem::fHasCosts() const {
    // Totals are kept per resource, matched by address: two costs of 30 and 40 in the same
    // resource need 70 held, not just 40.
    std::vector<std::pair<const Kresource*, double>> totals;
    for (const auto& cost : _costs) {
        // An amount that is no number is no price anyone can pay.
        if (std::isnan(cost->value())) return false;
        if (cost->value() <= 0) continue;
        auto it = totals.begin();
        while (it != totals.end() && it->first != &cost->kresource) ++it;
        if (it == totals.end()) totals.emplace_back(&cost->kresource, cost->value());
        else it->second += cost->value();
    }
    // The negated >= also refuses when the held amount is NaN, which a plain < would let pass.
    for (const auto& [kresource, total] : totals)
        if (!(kresource->getValue() >= total)) return false;
    return true;
}

bool UpgradeItem::buy() {
    // Everything is tested before the first subtraction, so a refusal never leaves some costs
    // taken and others not.
    if (fMax() || !fHasCosts()) return false;
    for (const auto& cost : _costs)
        if (cost->value() > 0) cost->kresource.subtractValueFull(cost->value());
    levelUp();
    return true;
}

bool UpgradeItem::buyFree() {
    if (fMax()) return false;
    levelUp();
    return true;
}

void UpgradeItem::levelUp() {
    // The rule and the effects run before the count goes up: the first purchase passes level 0,
    // and an effect that reads level() still sees the old one.
    applyLevel(_level, true);
    ++_level;
}

void UpgradeItem::applyLevel(int level, bool fEffects) {
    increaseCosts(level);
    if (!fEffects) return;
    for (const auto& attrb : _rgattrb) attrb->trigger();
}

// Only the level and the costs go back; effects already triggered are not undone here.
void UpgradeItem::reset() {
    _level = 0;
    _costs.clear();
    for (const auto& cost : _costsStart) _costs.push_back(cost->copy());
}

SaveObject UpgradeItem::getObjectSave() const { return fields().write(*this); }

std::string UpgradeItem::checkObject(const SaveObject& record) { return fields().check(record); }

void UpgradeItem::load(const SaveObject& record, bool fReplayEffects) {
    const auto it = record.find("level");
    if (it == record.end()) return;
    _level = it->get<int>();
    // A saved level of 3 replays levels 0, 1 and 2, the numbers the purchases passed. The maximum
    // is asked before each one because a replayed effect can bring it about.
    for (int level = 0; level < _level && !fMax(); ++level) applyLevel(level, fReplayEffects);
}

std::string UpgradeItem::checkList(const SaveObject& rgrecord, std::size_t cUpgrade, std::string_view key) {
    if (!rgrecord.is_array()) return std::string(key) + " is not a list";
    std::size_t i = 0;
    for (const SaveObject& record : rgrecord) {
        if (i == cUpgrade) break;
        if (std::string why = checkObject(record); !why.empty())
            return std::string(key) + " " + std::to_string(i) + ": " + why;
        ++i;
    }
    return {};
}
