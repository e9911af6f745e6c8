#pragma once
#include <functional>
#include <memory>
#include <string>

#include "special/halloween/ClickModifierTimedBonus.h"

class MonsterRandom;

// Krampus's mini game: kids fall on its fight screen and a basket steered along the bottom catches
// them (KrampusCatch). Each catch makes the screen deliver one tap multiplied by the kid
// multiplier and counts toward a bonus; the catch that fills the count starts the bonus, during
// which no kid falls. Only the kid count is saved.
class ClickModifierKrampus : public ClickModifierTimedBonus {
public:
    static constexpr double chanceKidStart = 0.08;
    static constexpr double multiplierKidStart = 5;
    static constexpr int kidsNeededStart = 20;
    static constexpr double multiplierBonusStart = 3;
    static constexpr double secondsBonusStart = 7;
    static constexpr double secondsKidTick = 0.5;
    static constexpr double secondsJailBreakWait = 0.01;
    static constexpr const char* keyKidCount = "cPieceCurrent";
    static constexpr const char* ksoundCatch = "KidLaugh";
    static constexpr const char* ksoundBonusStart = "KidCheer";
    // Raised on events(): the count or the need changed (outside a bonus).
    static constexpr const char* eventCount = "kid_count";

    ClickModifierKrampus();

    double chanceKid() const { return _chanceKid; }
    double multiplierKid() const { return _multiplierKid; }
    int kidsNeeded() const { return _kidsNeeded; }
    int kidCount() const { return _kidCount; }

    // One tick of the kid timer: whether a kid falls now. None falls during the bonus.
    bool fKidFalls(MonsterRandom& random) const;
    // A kid landed in the basket: it laughs, counts (which may start the bonus) and leaves its
    // multiplier for the tap the screen delivers next.
    void catchKid();
    void addPieceCollected();
    // What the floating label of a catch reads: the kid multiplier times the boss's click factor.
    std::string stCatch() const;
    // The count label: "count / needed", or the bonus multiplier and "x!" during the bonus.
    std::string stLabel() const;
    // How much of the candy cane is filled: the count's share of the need, or during the bonus
    // what is left of it, from 1 at its start to 0 at its end.
    double fractionFill() const;

    // The bonus multiplier during the bonus; else the kid multiplier once after a catch; else 1.
    double getMultiplier() override;
    // The starting values and a count of 0.
    void reset() override;

protected:
    // "Hide and Seeker", "Eviler Children", "Jail Break", "Kid Strength" and "Kid Stamina".
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;
    void writeOwnKeys(SaveObject& record) const override;
    std::string checkOwnKeys(const SaveObject& record) const override;
    void loadOwnKeys(const SaveObject& record) override;
    // The count starts again from 0.
    void onBonusStart() override { _kidCount = 0; }

private:
    void afterJailBreak();

    double _chanceKid = chanceKidStart;
    double _multiplierKid = multiplierKidStart;
    int _kidsNeeded = kidsNeededStart;
    int _kidCount = 0;
    bool _fCatchPending = false;
};
