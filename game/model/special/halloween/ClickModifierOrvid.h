#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/EventDispatcher.h"
#include "special/halloween/ClickModifier.h"

class MonsterRandom;

// What a thrown pie slice carries: its tier (1 to 4, which picture it shows) and its multiplier.
struct PieSlice {
    int tier = 1;
    long long multiplier = 0;
    bool operator==(const PieSlice&) const = default;
};

// The Orvids' pie, shared by Cthulhu Forever: now and then a slice is thrown up on the fight
// screen, and a caught one fills its sixth of the pie. A full pie is eaten 2 s later: for the
// bonus time every tap, auto taps too, is multiplied by the sum of its six slices. The slices
// thrown while a screen shows the pie are the view's; the pie itself, its eating and the bonus
// run here, on the delayed calls of the game's frame clock, whatever screen shows.
class ClickModifierOrvid : public ClickModifier {
public:
    static constexpr double chanceStart = 0.1;
    static constexpr double multiplierStart = 2;
    static constexpr double secondsBonusStart = 10;
    static constexpr double rarityStart = 1;
    static constexpr int cSlot = 6;
    static constexpr long long multiplierSliceMax = 1'000'000;
    static constexpr double secondsFullToBonus = 2;
    static constexpr const char* ksoundEating = "Eating";
    static constexpr const char* ksoundBurp = "Burp";
    // Raised on events() as the pie fills up, and as its bonus starts and ends; the end is raised
    // too when a reset emptied the pie while it waited to be eaten.
    static constexpr const char* kFull = "pieFull";
    static constexpr const char* kBonusStart = "pieBonusStart";
    static constexpr const char* kBonusEnd = "pieBonusEnd";

    enum class Phase { Collecting, Full, Bonus };

    ClickModifierOrvid() : ClickModifier(ClickModKind::Orvid) {}

    // The pie of the monster's modifiers (the Orvids' own or Cthulhu Forever's share), none without.
    static ClickModifierOrvid* of(const Kmonster& kmonster);

    // The tier of a slice drawn at x (random times the rarity).
    static int tierAt(double x);
    // The multiplier of a slice of the tier at the base multiplier, truncated to a whole number.
    static long long multiplierOf(int tier, double multiplierBase);

    double chance() const { return _chance; }
    double multiplierBase() const { return _multiplier; }
    double secondsBonus() const { return _secondsBonus; }
    double rarity() const { return _rarity; }

    // The caught slices not yet eaten, slot to multiplier.
    const std::map<int, long long>& rgmultiplierCurrent() const { return _rgmultiplier; }
    Phase phase() const;
    bool fBonus() const { return _fBonus; }
    double bonusTotal() const { return _bonusTotal; }
    bool fSliceInFlight() const { return _fSliceInFlight; }
    // The share of the bonus time still left, 1 at its start and 0 at its end, on the frame clock
    // of the monsters' hooks (standing still without one); 0 outside a bonus.
    double fractionBonusLeft() const;
    // Raises kFull, kBonusStart and kBonusEnd.
    plat::EventDispatcher& events() { return _events; }

    // One tick of the shared one-second timer while a screen shows the pie: the slot a slice is
    // thrown for now, or none. A thrown slice is in flight until it is caught or lost.
    std::optional<int> rollDrop(MonsterRandom& random);
    // The tier and multiplier of a slice thrown now, drawn with the current rarity and base.
    PieSlice drawSlice(MonsterRandom& random) const;
    // The slice in flight fell out of sight or its screen went: the slot stays empty.
    void onSliceLost() { _fSliceInFlight = false; }
    // The slice in flight was caught: it fills its slot at once. False, and nothing recorded,
    // for a slot out of range or taken, or a multiplier that is not a slice's.
    bool addMultiplier(int slot, long long multiplier);
    // A caught slice has settled into the pie (or a screen found the pie): a full pie is eaten
    // 2 s later, unless it is already being eaten.
    void onPieShown();

    // The fight screen's hit, which the screen repeats while the bonus runs.
    void playBonusHit() const { playHit(); }

    double getMultiplier() override { return _fBonus ? _bonusTotal : 1; }
    // A running bonus goes on; the pie is emptied.
    void reset() override;

protected:
    // "Efficient Baker", "Fruit Injection", "Metabolic Reduction" and "Ingredient Import".
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;
    void writeOwnKeys(SaveObject& record) const override;
    std::string checkOwnKeys(const SaveObject& record) const override;
    void loadOwnKeys(const SaveObject& record) override;

private:
    void startBonus();
    void endBonus();
    // Runs the call after the seconds on the delayed calls, unless this pie is gone by then.
    void later(double seconds, std::function<void(ClickModifierOrvid&)> call);

    double _chance = chanceStart;
    double _multiplier = multiplierStart;
    double _secondsBonus = secondsBonusStart;
    double _rarity = rarityStart;
    std::map<int, long long> _rgmultiplier;
    bool _fSliceInFlight = false;
    bool _fFull = false;
    bool _fBonus = false;
    bool _fEndPending = false;
    double _bonusTotal = 0;
    double _secondsBonusStarted = 0;
    double _secondsBonusLength = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    plat::EventDispatcher _events;
};
