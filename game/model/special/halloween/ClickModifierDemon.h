#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "special/halloween/ClickModifierTimedBonus.h"
#include "special/halloween/DemonPong.h"

// The Demon's mini game: a ball-and-paddle game over the Demon on its fight screen. The flask of
// holy water above its head cracks with every frame the ball touches it; when it breaks, 1.5 s
// later the game gives way to the bonus; when the bonus ends a new game can begin. The game itself
// deals no damage. The break wait runs on a delayed call, so it completes also after the screen
// was left. Its upgrades lower the hits the flask takes and raise the bonus's multiplier and
// length. Nothing of the game is saved.
class ClickModifierDemon : public ClickModifierTimedBonus {
public:
    static constexpr double secondsBonusStart = 4;
    static constexpr double multiplierBonusStart = 3;
    static constexpr int hitsNeededStart = 7;
    static constexpr double secondsBreakWait = 1.5;
    static constexpr const char* ksoundBonusStart = "Fireup_Bonus";
    // Raised on events(): the flask in play broke. When the bonus starts the game is gone.
    static constexpr const char* eventBroke = "flask_broke";

    ClickModifierDemon();

    int hitsNeeded() const { return _hitsNeeded; }
    // Between the break and the bonus.
    bool fBreaking() const { return _cBreakPending > 0; }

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
    void pointPaddleAt(double x);

    double getMultiplier() override { return fBonus() ? _multiplierBonus : 1; }
    // The starting values; a pending break goes with the run it belonged to.
    void reset() override;

protected:
    // "Breakable Flask", "Holy Water Purity" and "Fuel Canister", in that order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;

private:
    void onBroke();
    // The break's wait is over: the Demon is hit and the game gives way to the bonus.
    void afterBreak();

    int _hitsNeeded = hitsNeededStart;
    int _cBreakPending = 0;
    std::optional<DemonPong> _game;
    int _idGame = 0;
};
