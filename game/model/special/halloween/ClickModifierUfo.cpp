/*
 * Keeps the numbers behind the sheep game: the values its upgrades raise, the draw of a sheep's
 * worth and the catch waiting for a tap. The field asks rollWorth for new sheep and hands the
 * hooked sum to cashIn, which turns it into the multiplier that getMultiplier returns until
 * onTouchAfter sets it back to 1. Speed, multiplier and rarity are whole numbers, so their 20%
 * steps are exact.
 */
#include "special/halloween/ClickModifierUfo.h"

#include <algorithm>
#include <string>

#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "helpers/SaveHelper.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/MonsterRandom.h"

namespace {

constexpr double costStart = 25'000'000'000'000;

// Up by 20%, rounded up, exactly: the values are whole numbers (the rarity in percent).
long long upFifth(long long value) { return (value * 6 + 4) / 5; }

// A plain decimal number without trailing zeros: 12 shows 12, 7.5 shows 7.5.
std::string textDecimal(double value) {
    std::string text = std::to_string(value);
    // The text has six decimals, so the point stops the erasing before it reaches the whole part:
    // 100.000000 becomes "100." and then 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// Items made here share their starting cost and differ in the rule that raises it.
std::unique_ptr<UpgradeItemMonster> makeUpgrade(std::string name, std::string stEffect, std::function<void()> effect,
                                                std::function<std::string()> functionStCurrent,
                                                std::function<bool()> functionMax, std::unique_ptr<CostIncreaser> rule) {
    return std::make_unique<UpgradeItemMonster>(
        std::move(name), UpgradeItem::Effects{std::make_shared<AttrBBasic>(std::move(stEffect), std::move(effect))},
        std::move(functionStCurrent), std::move(functionMax),
        UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, costStart)}, std::move(rule));
}

// The hook's speed is shown in the units of the pictures in use.
double scaleAssets() {
    const auto& assetScale = SaveHelper::hooks().assetScale;
    return assetScale ? assetScale() : 1;
}

}  // namespace

SheepWorth ClickModifierUfo::worthOf(double v, double rarity) {
    // At rarity 1 the draws split into 85% plain, 9% worth 3, 5% worth 10 and 1% worth 50. At 1.2
    // the roll can pass 1, and draws from 0.825 up are worth 50, so 17.5% are.
    const double roll = v * rarity;
    if (roll < 0.85) return {};
    if (roll < 0.94) return {3, 0xFF0000, true};
    if (roll < 0.99) return {10, 0x0000FF, true};
    return {50, 0x000000, true};
}

SheepWorth ClickModifierUfo::rollWorth(MonsterRandom& random) const { return worthOf(random.unit(), percentRare()); }

void ClickModifierUfo::cashIn(int sumWorth) {
    // Sheep worth 3 and 10 at multiplier 100 give 1300. The lower bound turns an empty hook's 0
    // into 1, so the next tap keeps its plain damage.
    _multiplierCurrent = std::max(1.0, static_cast<double>(sumWorth) * static_cast<double>(_multiplier));
}

void ClickModifierUfo::reset() {
    ClickModifier::reset();
    _cSheepMax = cSheepMaxStart;
    _multiplier = multiplierStart;
    _speedHook = speedHookStart;
    _percentRare = percentRareStart;
    _cSheepHook = cSheepHookStart;
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierUfo::makeRgUpgradeItem(const CostIncreaserLadder& ladder) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    // The speed climbs 12, 15, 18, 22 and so on to 101, then 122, the first value past the limit.
    // The callbacks in this list capture this, so the modifier must outlive the items.
    rgupgradeitem.push_back(makeUpgrade(
        "Servo Research", "Increase Hook speed by 20%", [this] { _speedHook = upFifth(_speedHook); },
        [this] { return textDecimal(static_cast<double>(_speedHook) / scaleAssets()); },
        [this] { return _speedHook > 120; }, std::make_unique<CostIncreaserMultHallow>(ladder, 3, 6)));
    // Steps of 2 from 5 stay odd, so the limit of 50 is first met at 51.
    rgupgradeitem.push_back(makeUpgrade(
        "Sheep Bait", "Increase Max Sheep on screen by 2", [this] { _cSheepMax += 2; },
        [this] { return std::to_string(_cSheepMax) + " Sheep"; }, [this] { return _cSheepMax >= 50; },
        std::make_unique<CostIncreaserMultHallow>(ladder, 3)));
    rgupgradeitem.push_back(makeUpgrade(
        "Harvest Efficiency", "Increase Base Sheep Multiplier by 20%", [this] { _multiplier = upFifth(_multiplier); },
        [this] { return std::to_string(_multiplier) + "x"; }, [this] { return _multiplier >= 10'000; },
        std::make_unique<CostIncreaserMultHallow>(ladder, 3)));
    // The test is strict, so a hook for 10 sheep can still be upgraded to 11.
    rgupgradeitem.push_back(makeUpgrade(
        "Hook Teeth", "Increase Max Sheep on Hook by 1", [this] { ++_cSheepHook; },
        [this] { return std::to_string(_cSheepHook) + " Sheep"; }, [this] { return _cSheepHook > 10; },
        std::make_unique<CostIncreaserMultHallow>(ladder, 6, 3)));
    // In percent: 100, 120, 144, 173 and on to 898, then 1078, where the test first holds.
    rgupgradeitem.push_back(makeUpgrade(
        "Sheep Rarity", "Sheep Rarity boost by 20%", [this] { _percentRare = upFifth(_percentRare); },
        [this] { return std::to_string(_percentRare) + "%"; }, [this] { return _percentRare > 1000; },
        std::make_unique<CostIncreaserMultHallow>(ladder, 3)));
    return rgupgradeitem;
}
