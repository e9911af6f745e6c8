#pragma once
#include <functional>
#include <memory>
#include <string>

#include "helpers/HubEvent.h"
#include "special/halloween/UpgradeItem.h"

class Kresource;

// A Halloween upgrade: its costs grow by a rule, it may have a maximum, and it may be bound to a
// monster, whose main resource then pays its first cost.
class UpgradeItemMonster : public UpgradeItem {
public:
    // Raised on the hub by every paid purchase; free levels and replays raise nothing.
    static constexpr HubEvent hubUpgrade{"upgrade_halloween"};

    // functionMax: none, the upgrade has no maximum. The rule must be given.
    UpgradeItemMonster(std::string name, Effects rgattrb, std::function<std::string()> functionStCurrent,
                       std::function<bool()> functionMax, UpgradeCosts costs, std::unique_ptr<CostIncreaser> rule);

    // Binds the upgrade to the monster paid in kresourceMain: the first cost is paid in it (one
    // cost of the rule's base when there is none), and the rule takes its base from that cost.
    void bindToMonster(Kresource& kresourceMain);
    // Whether the upgrades menu lists it now.
    virtual bool fShow() const { return true; }

    bool fMax() const override;
    bool buy() override;
    // Bound: one cost, the monster's resource at the rule's base; else the first cost back at the base.
    void reset() override;

    const CostIncreaser& rule() const { return *_rule; }

protected:
    void increaseCosts(int level) override;

private:
    std::function<bool()> _functionMax;
    std::unique_ptr<CostIncreaser> _rule;
    Kresource* _kresourceMonster = nullptr;
};
