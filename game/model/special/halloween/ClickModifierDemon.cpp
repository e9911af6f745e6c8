/*
 * Owns at most one DemonPong and passes the screen's frames and steering on to it; without a game
 * those calls do nothing. A break can come from a frame or from an upgrade bought during play.
 * Both go through onBroke(), which schedules afterBreak(), where the game is dropped and the timed
 * bonus starts.
 */
#include "special/halloween/ClickModifierDemon.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/CostIncreaserMult.h"

namespace {

constexpr int hitsNeededMin = 1;
constexpr double multiplierBonusMax = 10'000;
constexpr double secondsBonusMax = 20;
constexpr double grow = 1.1;

}  // namespace

// The bonus fields belong to the base class, so they are assigned in the body; an initializer list
// can't name them.
ClickModifierDemon::ClickModifierDemon() : ClickModifierTimedBonus(ClickModKind::Demon) {
    _multiplierBonus = multiplierBonusStart;
    _secondsBonus = secondsBonusStart;
}

DemonPong& ClickModifierDemon::startGame(const DemonPongLayout& layout, MonsterRandom& random) {
    // The number grows with each start, so if a second screen has started game 2, the first
    // screen's dropGame(1) leaves it alone.
    ++_idGame;
    return _game.emplace(layout, _hitsNeeded, random);
}

void ClickModifierDemon::dropGame(int idGame) {
    if (idGame == _idGame) _game.reset();
}

DemonPongStep ClickModifierDemon::advanceGame(double seconds) {
    if (!_game) return {};
    const DemonPongStep step = _game->step(seconds);
    if (step.fBroke) onBroke();
    return step;
}

void ClickModifierDemon::steerPaddle(double dx) {
    if (_game) _game->steer(dx);
}

void ClickModifierDemon::pointPaddleAt(double x) {
    if (_game) _game->pointAt(x);
}

void ClickModifierDemon::onBroke() {
    // Counted before the event goes out, so listeners already find fBreaking() true.
    ++_cBreakPending;
    events().dispatchEventWith(eventBroke);
    later(secondsBreakWait, [this] { afterBreak(); });
}

void ClickModifierDemon::afterBreak() {
    _cBreakPending = std::max(0, _cBreakPending - 1);
    playHit();
    // Dropped before startBonus(), so whoever reacts to the bonus finds game() null.
    _game.reset();
    startBonus(ksoundBonusStart);
}

void ClickModifierDemon::reset() {
    ClickModifierTimedBonus::reset();
    _secondsBonus = secondsBonusStart;
    _multiplierBonus = multiplierBonusStart;
    _hitsNeeded = hitsNeededStart;
    _cBreakPending = 0;
    _game.reset();
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierDemon::makeRgUpgradeItem(const CostIncreaserLadder& /*ladder*/) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    rgupgradeitem.push_back(makeUpgradeItem(
        "Breakable Flask", "Decrease Hits Needed to Break by 1",
        [this] {
            _hitsNeeded = std::max(hitsNeededMin, _hitsNeeded - 1);
            // The lower limit also applies to the flask in play; if that breaks it, the break
            // takes the same path as one from a frame.
            if (_game && _game->setHitsMax(_hitsNeeded)) onBroke();
        },
        [this] { return std::to_string(_hitsNeeded); }, [this] { return _hitsNeeded <= hitsNeededMin; }, 1'000, std::make_unique<CostIncreaserMult>(20)));
    // Rounding up makes each purchase add at least 1: 3 becomes 3.3 and then 4, where rounding to
    // nearest would stay at 3.
    rgupgradeitem.push_back(makeUpgradeItem(
        "Holy Water Purity", "Increase Bonus Multiplier by 10%",
        [this] { _multiplierBonus = std::ceil(_multiplierBonus * grow); },
        [this] { return Kfont::formatInteger(_multiplierBonus) + "x"; },
        [this] { return _multiplierBonus >= multiplierBonusMax; }, 100, std::make_unique<CostIncreaserMult>(3)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Fuel Canister", "Increase Bonus time by 10%", [this] { _secondsBonus = std::ceil(_secondsBonus * grow); },
        [this] { return Kfont::formatInteger(_secondsBonus) + " seconds"; },
        [this] { return _secondsBonus >= secondsBonusMax; }, 500, std::make_unique<CostIncreaserMult>(7)));
    return rgupgradeitem;
}
