#pragma once
#include <memory>
#include <optional>

#include "platform/core/EventDispatcher.h"
#include "special/halloween/ClickModifier.h"

class MonsterRandom;

// A gun piece that starts to fall: where across the stage (a share of its width, within its middle
// 60%) and which vertical slice of the gun it shows, the one it will fill on the meter.
struct BurstPieceDrop {
    double fx = 0;
    int iSlice = 0;
    int cSlice = 1;
    bool operator==(const BurstPieceDrop&) const = default;
};

// The Mummy's mini game, shared by the Cthulhus that fight with it: now and then a piece of a gun
// falls over the fight, and the player taps it to lay it on the gun meter; the complete gun fires a
// bonus that multiplies every tap, auto taps too, for some seconds, and the meter starts empty
// again. The bonus runs on whatever screen shows and ends on the event's delayed calls; it is not
// saved, the pieces collected are. Its upgrades lower the pieces needed, raise the odds of a piece,
// the multiplier and the bonus time.
class ClickModifierBurst : public ClickModifier {
public:
    static constexpr int cPieceNeededStart = 10;
    static constexpr int cPieceNeededLeast = 2;
    static constexpr double chanceStart = 0.05;
    static constexpr double multiplierStart = 3;
    static constexpr double secondsBonusStart = 10;
    // A "Technician" level shows on the meter this long after it is applied.
    static constexpr double secondsNeedShown = 0.01;
    static constexpr const char* ksoundBonusStart = "Fireup_Bonus";
    static constexpr const char* ksoundBonusEnd = "EmptyClip";
    // Raised on events(): kChange when the count, the need or the bonus changed at once;
    // kNeedShown when a lowered need is due on the meter.
    static constexpr const char* kNeedShown = "need_shown";

    ClickModifierBurst() : ClickModifier(ClickModKind::Burst) {}

    int cPieceNeeded() const { return _cPieceNeeded; }
    int cPieceCurrent() const { return _cPieceCurrent; }
    void cPieceCurrent(int count);
    // The odds that a piece drops at a tick of the shared one-second timer; at 1 or more, at every
    // tick that allows one.
    double chance() const { return _chance; }
    double multiplierBonus() const { return _multiplier; }
    double secondsBonusLast() const { return _secondsBonus; }
    bool fBonus() const { return _fBonus; }
    bool fPieceFalling() const { return _fPieceFalling; }
    // The gun is complete and no bonus runs yet: the last piece may still be flying to the meter.
    bool fComplete() const { return !_fBonus && _cPieceCurrent >= _cPieceNeeded; }
    plat::EventDispatcher& events() { return _events; }

    // One tick while a fight screen shows the modifier: the piece that starts to fall, or none.
    // The odds are drawn at every tick; no piece drops while one falls, a bonus runs or the gun
    // is complete.
    std::optional<BurstPieceDrop> rollPiece(MonsterRandom& random);
    // The falling piece left the stage, or the screen, unpicked: the next may drop.
    void onPieceLost();
    // The player picked the falling piece: it counts, and the next may drop.
    void addPieceCollected();

    // The complete gun fires, at secondsClock on the frame clock: the start sound, the bonus on and
    // the count back to 0. The end comes secondsBonusLast later, unless an earlier start's end is
    // still pending: a screen showing a running bonus again starts it this way, and its end
    // does not move.
    void startBonus(double secondsClock);
    // How much of the running bonus is left at secondsClock, from 1 at its start down to 0.
    double fractionBonusLeft(double secondsClock) const;
    // The bonus's beat on the fight screen: the monster's hit.
    void onBonusBeat() const { playHit(); }

    double getMultiplier() override { return _fBonus ? _multiplier : 1; }
    // The starting values; a running bonus runs on to its end.
    void reset() override;

protected:
    // "Technician", "Scavenger", "Flame Potency" and "Fuel Canister", in that order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;
    void writeOwnKeys(SaveObject& record) const override;
    std::string checkOwnKeys(const SaveObject& record) const override;
    void loadOwnKeys(const SaveObject& record) override;

private:
    void endBonus();
    void changed();

    int _cPieceNeeded = cPieceNeededStart;
    int _cPieceCurrent = 0;
    double _chance = chanceStart;
    double _multiplier = multiplierStart;
    double _secondsBonus = secondsBonusStart;
    bool _fBonus = false;
    bool _fPieceFalling = false;
    double _secondsClockStart = 0;
    double _secondsBonusRunning = secondsBonusStart;
    // Held while an end is pending: the end call acts only while it lives.
    std::shared_ptr<int> _endPending;
    plat::EventDispatcher _events;
};
