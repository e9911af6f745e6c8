#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/EventDispatcher.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/DemonPong.h"

// The Demon's mini game: a ball-and-paddle game over the Demon on its fight screen. The flask of
// holy water above its head cracks with every frame the ball touches it; when it breaks, 1.5 s
// later the game gives way to a bonus during which every tap, auto taps too, is multiplied; when
// the bonus ends a new game can begin. The game itself deals no damage. The break wait and the
// bonus end run on delayed calls, so they complete also after the screen was left. Its upgrades
// lower the hits the flask takes and raise the bonus's multiplier and length. Nothing of the game
// or the bonus is saved.
class ClickModifierDemon : public ClickModifier {
public:
    static constexpr double secondsBonusStart = 4;
    static constexpr double multiplierBonusStart = 3;
    static constexpr int hitsNeededStart = 7;
    static constexpr double secondsBreakWait = 1.5;
    static constexpr double secondsHitRepeat = 1.5;
    static constexpr const char* ksoundBonusStart = "Fireup_Bonus";
    static constexpr const char* ksoundBonusEnd = "EmptyClip";
    // Raised on events(): the flask in play broke; the bonus started (the game is gone); it ended.
    static constexpr const char* eventBroke = "flask_broke";
    static constexpr const char* eventBonusStart = "bonus_start";
    static constexpr const char* eventBonusEnd = "bonus_end";

    ClickModifierDemon() : ClickModifier(ClickModKind::Demon) {}

    double secondsBonus() const { return _secondsBonus; }
    double multiplierBonus() const { return _multiplierBonus; }
    int hitsNeeded() const { return _hitsNeeded; }
    bool fBonus() const { return _fBonus; }
    // Between the break and the bonus.
    bool fBreaking() const { return _cBreakPending > 0; }
    // How much of the bonus is left, from 1 at its start to 0 at its end; 0 without a bonus.
    double fractionBonusLeft() const;

    // A new game laid out for the fight screen showing the modifier, in place of any other.
    DemonPong& startGame(const DemonPongLayout& layout, MonsterRandom& random);
    // Which start the game now in play is; a later set-up, by another screen, is another.
    int idGame() const { return _idGame; }
    // Taken away with the fight screen's mini game, unless a later set-up has made it since.
    void dropGame(int idGame);
    DemonPong* game() { return _game ? &*_game : nullptr; }
    const DemonPong* game() const { return _game ? &*_game : nullptr; }
    // One frame of the game in play; a break starts the wait for the bonus.
    DemonPongStep advanceGame(double seconds);
    void steerPaddle(double dx);
    // The hit a fight screen showing the bonus repeats while it runs.
    void playHitBonus() const {
        if (_fBonus) playHit();
    }

    plat::EventDispatcher& events() { return _events; }

    double getMultiplier() override { return _fBonus ? _multiplierBonus : 1; }
    // The starting values; a pending break or bonus goes with the run it belonged to.
    void reset() override;

protected:
    // "Breakable Flask", "Holy Water Purity" and "Fuel Canister", in that order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;

private:
    void onBroke();
    void startBonus();
    void endBonus();
    void later(double seconds, void (ClickModifierDemon::*call)());

    double _secondsBonus = secondsBonusStart;
    double _multiplierBonus = multiplierBonusStart;
    int _hitsNeeded = hitsNeededStart;
    bool _fBonus = false;
    int _cBreakPending = 0;
    bool _fEndPending = false;
    double _secondsBonusStarted = 0;
    std::optional<DemonPong> _game;
    int _idGame = 0;
    // The delayed calls of the modifier's present run; a reset ends it.
    std::shared_ptr<int> _run = std::make_shared<int>(0);
    plat::EventDispatcher _events;
};
