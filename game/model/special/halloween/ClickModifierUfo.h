#pragma once
#include <cstdint>

#include "special/halloween/ClickModifier.h"

class MonsterRandom;

// What a sheep of the Aliens' field is worth, and the tint its colour gives it.
struct SheepWorth {
    int worth = 1;
    std::uint32_t tint = 0xFFFFFF;  // white, untinted
    bool fTinted = false;
    bool operator==(const SheepWorth&) const = default;
};

// The Aliens' mini game, shared by Ghost Cthulhu and Cthulhu Forever: a UFO sweeps above a field of
// sheep, and a press on the monster lowers its hook (see UfoField). What the hook brings back waits
// for the next tap: the sum of the sheep's worths times the base multiplier. Its upgrades speed the
// hook, put more sheep on the field, raise the multiplier, let the hook hold more and make rare
// sheep likelier. Auto taps neither use nor spend the catch.
class ClickModifierUfo : public ClickModifier {
public:
    static constexpr int cSheepMaxStart = 5;
    static constexpr int multiplierStart = 100;
    static constexpr int speedHookStart = 12;
    static constexpr int percentRareStart = 100;
    static constexpr int cSheepHookStart = 1;

    ClickModifierUfo() : ClickModifier(ClickModKind::Ufo) {}

    // The worth and colour of a new sheep for a draw v in [0, 1) at the rarity factor.
    static SheepWorth worthOf(double v, double rarity);
    // A new sheep's worth at the current rarity.
    SheepWorth rollWorth(MonsterRandom& random) const;

    // The field holds this many sheep, and one more (see UfoField::fSupplies).
    int cSheepMax() const { return _cSheepMax; }
    double multiplierSheep() const { return _multiplier; }
    double speedHook() const { return _speedHook; }
    // The rarity factor of new sheep, 1 at the start.
    double percentRare() const { return _percentRare / 100.0; }
    int cSheepHook() const { return _cSheepHook; }

    // What the next manual tap is multiplied by: the last catch's value, 1 once spent.
    double multiplierCurrent() const { return _multiplierCurrent; }
    // The hook is back at the UFO with sheep worth sumWorth in all (0 for none): their value waits,
    // replacing whatever waited before, at least 1.
    void cashIn(int sumWorth);

    double getMultiplier() override { return _multiplierCurrent; }
    void onTouchAfter() override { _multiplierCurrent = 1; }
    // The start values; a catch still waiting stays.
    void reset() override;

protected:
    // "Servo Research", "Sheep Bait", "Harvest Efficiency", "Hook Teeth" and "Sheep Rarity".
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;

private:
    int _cSheepMax = cSheepMaxStart;
    long long _multiplier = multiplierStart;
    long long _speedHook = speedHookStart;
    long long _percentRare = percentRareStart;
    int _cSheepHook = cSheepHookStart;
    double _multiplierCurrent = 1;
};
