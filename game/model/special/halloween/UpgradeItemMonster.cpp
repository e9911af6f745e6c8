/*
 * Adds a growth rule, an optional maximum and an optional monster to the plain upgrade. The rule
 * is given the cost list at construction and again on binding, then grows that list at each level,
 * and reset goes back to the rule's base.
 */
#include "special/halloween/UpgradeItemMonster.h"

#include <stdexcept>
#include <utility>

#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"

UpgradeItemMonster::UpgradeItemMonster(std::string name, Effects rgattrb, std::function<std::string()> functionStCurrent,
                                       std::function<bool()> functionMax, UpgradeCosts costs,
                                       std::unique_ptr<CostIncreaser> rule)
    : UpgradeItem(std::move(name), std::move(rgattrb), std::move(functionStCurrent), std::move(costs)),
      _functionMax(std::move(functionMax)),
      _rule(std::move(rule)) {
    // The parameter has been moved from by now, so the message reads the stored name.
    if (!_rule) throw std::invalid_argument("the upgrade \"" + this->name() + "\" has no cost rule");
    _rule->init(rgattrcRes());
}

void UpgradeItemMonster::bindToMonster(Kresource& kresourceMain) {
    _kresourceMonster = &kresourceMain;
    UpgradeCosts& list = costs();
    // Only the resource changes: a first cost of 25 stays 25, now paid in the monster's resource.
    if (list.empty()) list.push_back(std::make_shared<AttrCRes>(kresourceMain, _rule->cResBase()));
    else list.front() = std::make_shared<AttrCRes>(kresourceMain, list.front()->value());
    _rule->init(list);
}

bool UpgradeItemMonster::fMax() const { return _functionMax && _functionMax(); }

bool UpgradeItemMonster::buy() {
    if (!UpgradeItem::buy()) return false;
    Dispatcher::dispatch(hubUpgrade);
    return true;
}

void UpgradeItemMonster::reset() {
    UpgradeItem::reset();
    UpgradeCosts& list = costs();
    if (_kresourceMonster) {
        // The starting copies may date from before the binding and name another resource, so they
        // are replaced.
        list.clear();
        list.push_back(std::make_shared<AttrCRes>(*_kresourceMonster, _rule->cResBase()));
        _rule->init(list);
    } else if (!list.empty()) {
        list.front()->setValue(_rule->cResBase());
    }
}

void UpgradeItemMonster::increaseCosts(int level) { _rule->trigger(costs(), level); }
