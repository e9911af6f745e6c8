#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "special/halloween/WorkerTypeHalloween.h"

class SpecialPlayer;

// The player's fighters, in the order they came: "fighter0", "fighter1", ..., each at the damage
// of the moment. Play gives at most 7, or 8 with the Evil Eye Ward; the roster never holds more,
// so every record it writes loads again.
class FighterRoster {
public:
    static constexpr std::size_t cFighterMax = 7;
    static constexpr std::size_t cFighterMaxWard = 8;
    static constexpr std::string_view namePrefix = "fighter";

    // One fighter, "fighter0", at the damage.
    FighterRoster(SpecialPlayer& specialplayer, double damage);

    const std::vector<std::unique_ptr<WorkerTypeHalloween>>& rg() const { return _rg; }
    std::size_t size() const { return _rg.size(); }
    // The next fighter at the damage; none once the roster holds cFighterMaxWard.
    WorkerTypeHalloween* add(double damage);
    // No more fighters may be offered: 7 without the ward, 8 with it.
    bool fMaxFighter(bool fWardOwned) const { return _rg.size() >= (fWardOwned ? cFighterMaxWard : cFighterMax); }
    // Every fighter's base damage.
    void setWork(double damage);

    // The "workers" object: each fighter's record under its display name.
    SaveObject getObjectSave() const;
    // Why the object cannot be loaded, naming the fault, or "" when it can: at least one and at
    // most cFighterMaxWard records, each sound and named "fighter" and its place among them.
    static std::string checkObject(const SaveObject& workers);
    // Takes an object that checkObject passed: the roster made anew, one fighter per record in
    // order, at the damage, each back on its monster.
    void loadFromObject(const SaveObject& workers, double damage);

private:
    static std::string nameFor(std::size_t i) { return std::string(namePrefix) + std::to_string(i); }

    SpecialPlayer& _specialplayer;
    std::vector<std::unique_ptr<WorkerTypeHalloween>> _rg;
};
