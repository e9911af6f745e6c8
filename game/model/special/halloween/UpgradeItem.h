#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Savable.h"
#include "special/halloween/CostIncreaser.h"

class AttrB;

// A named, levelled upgrade: each level bought triggers its effects once, in order, and is paid
// with its costs. Only the level is saved; loading replays the levels bought.
class UpgradeItem : public Savable {
public:
    using Effects = std::vector<std::shared_ptr<AttrB>>;

    // The most levels a record may hold: far past what any cost lets a player buy, and few enough
    // that replaying them on load stays quick.
    static constexpr int levelMax = 100'000;

    // functionStCurrent gives the text shown after "Current: "; none shows nothing.
    UpgradeItem(std::string name, Effects rgattrb, std::function<std::string()> functionStCurrent, UpgradeCosts costs);
    ~UpgradeItem() override = default;
    UpgradeItem(const UpgradeItem&) = delete;
    UpgradeItem& operator=(const UpgradeItem&) = delete;

    const std::string& name() const { return _name; }
    const Effects& rgattrb() const { return _rgattrb; }
    // A cost of 0 or less is neither tested nor paid.
    const UpgradeCosts& rgattrcRes() const { return _costs; }
    int level() const { return _level; }
    std::string getStCurrent() const;

    // At the maximum no level can be bought or given; the last level bought may pass it.
    virtual bool fMax() const { return false; }
    // Whether every resource holds what the costs ask of it, a resource asked twice the sum; never
    // while an amount is no number.
    bool fHasCosts() const;

    // The player buys a level: the costs are taken, grow, and the effects apply. Refused at the
    // maximum or without the costs, changing nothing.
    virtual bool buy();
    // A level given free: nothing is tested or taken, but the costs grow as after a purchase.
    // Refused at the maximum.
    bool buyFree();

    // Level 0 and the starting costs, in the same list.
    virtual void reset();

    SaveObject getObjectSave() const override;
    // Why the record cannot be loaded, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    // Takes a checked record into an upgrade at its starting level: the level is set and every
    // level's cost growth replayed without paying, with the effects when asked for (where their
    // results are saved nowhere else). The replay stops at the maximum; the level stays as saved.
    // Without a level the upgrade stays as it is.
    virtual void load(const SaveObject& record, bool fReplayEffects);

    // A list of upgrade records under key, paired with cUpgrade upgrades by position: why it
    // cannot be loaded, naming the key and the position, or "". Records past the upgrades are
    // ignored, unread.
    static std::string checkList(const SaveObject& rgrecord, std::size_t cUpgrade, std::string_view key);
    // Loads a checked list into the upgrades at the same positions, each as load does.
    template <class Upgrades>
    static void loadList(const SaveObject& rgrecord, const Upgrades& rgupgradeitem, bool fReplayEffects) {
        auto upgradeitem = std::begin(rgupgradeitem);
        for (const SaveObject& record : rgrecord) {
            if (upgradeitem == std::end(rgupgradeitem)) return;
            (*upgradeitem++)->load(record, fReplayEffects);
        }
    }

protected:
    UpgradeCosts& costs() { return _costs; }
    // Grows the costs for a level bought at the level given.
    virtual void increaseCosts(int /*level*/) {}

private:
    void levelUp();
    void applyLevel(int level, bool fEffects);

    std::string _name;
    Effects _rgattrb;
    std::function<std::string()> _functionStCurrent;
    UpgradeCosts _costs;
    UpgradeCosts _costsStart;
    int _level = 0;
};
