#pragma once
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "special/halloween/ClickModifier.h"

// A boss's mini game whose win starts a bonus of a set length: meanwhile every tap, auto taps too,
// is multiplied by the bonus multiplier, and a fight screen showing it repeats the boss's hit. The
// end runs on a delayed call, so it comes on time also after the screen was left; a start while an
// end is pending keeps that end and its start time. Nothing of the bonus is saved.
class ClickModifierTimedBonus : public ClickModifier {
public:
    static constexpr double secondsHitRepeat = 1.5;
    static constexpr const char* ksoundBonusEnd = "EmptyClip";
    // Raised on events(): the bonus started; it ended.
    static constexpr const char* eventBonusStart = "bonus_start";
    static constexpr const char* eventBonusEnd = "bonus_end";

    double multiplierBonus() const { return _multiplierBonus; }
    double secondsBonus() const { return _secondsBonus; }
    bool fBonus() const { return _fBonus; }
    // How much of the bonus is left, from 1 at its start to 0 at its end; 0 without a bonus.
    double fractionBonusLeft() const;
    // The hit a fight screen showing the bonus repeats while it runs.
    void playHitBonus() const {
        if (_fBonus) playHit();
    }

    plat::EventDispatcher& events() { return _events; }

    // The bonus off, its pending end gone with the run it belonged to; the member restores its
    // bonus's starting multiplier and length.
    void reset() override;

protected:
    using ClickModifier::ClickModifier;

    // Plays the start's sound and runs the bonus, its end scheduled unless one is pending; the
    // member's own start (onBonusStart) comes before the view hears of it.
    void startBonus(const char* ksoundStart);
    virtual void onBonusStart() {}
    // Calls back after the seconds unless a reset has ended the run meanwhile.
    void later(double seconds, std::function<void()> call);

    double _multiplierBonus = 1;
    double _secondsBonus = 0;

private:
    void endBonus();

    bool _fBonus = false;
    bool _fEndPending = false;
    double _secondsBonusStarted = 0;
    // The delayed calls of the modifier's present run; a reset ends it.
    std::shared_ptr<int> _run = std::make_shared<int>(0);
    plat::EventDispatcher _events;
};
