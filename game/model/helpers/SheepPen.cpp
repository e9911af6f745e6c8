/*
 * Runs the herding game in two layers: a pen object that moves its sheep and times the next one,
 * and a state for the whole run that holds coins, level and sheep count. A walking sheep is
 * steered, moved, tested against the gaps and only then bounced. Coins go through a cap, then are
 * paid and saved at once or kept waiting until a game is in play. The sheep count outlives a pen,
 * so a new pen goes on from it.
 */
#include "helpers/SheepPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/LangH.h"
#include "data/KresourceRefined.h"
#include "helpers/MathH.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"

// The level stretches the draw past the fixed limits. A draw of 0.8 stays 0.8 at level 0 and gives
// white, worth 1; at level 10 it becomes 1.04 and gives black, worth 5.
SheepPen::Color SheepPen::colorOf(double r, int level) {
    const double roll = r * (1 + 0.03 * level);
    if (roll < 0.85) return {1, 0xFFFFFF};
    if (roll < 0.94) return {2, 0xFF0000};
    if (roll < 0.99) return {3, 0x0000FF};
    return {5, 0x000000};
}

double SheepPen::msSpawnDelay(int level) { return std::max(0, 5000 - level * 500); }

SheepPen::SheepPen(double scale, Rndm& rndm) : _scale(scale), _side(1200 / scale), _rndm(&rndm) {
    // Setting the seed it already has leaves the stream where it is: a second game of the run
    // goes on from the first.
    _rndm->setSeed(100);
}

double SheepPen::fenceThickness() const { return MathH::toInteger<int>(80 / _scale); }

Sheep SheepPen::makeSheep(double width, double height, int level) {
    Sheep sheep;
    sheep.width = width;
    sheep.height = height;
    // The colour is drawn before the wander angle; swapping the two draws would change every later
    // sheep of the seeded run.
    const Color color = colorOf(_rndm->random(), level);
    sheep.ccoin = color.ccoin;
    sheep.tint = color.tint;
    sheep.speed = 3 / _scale * (1 + 0.05 * level);
    sheep.angleWander = 2 * std::numbers::pi * _rndm->random();
    sheep.heading = std::numbers::pi / 2;
    sheep.x = _side / 2;
    sheep.y = -height / 2;
    return sheep;
}

// Only the heading changes, and the next steer turns on from there. A sheep exactly on the point
// gets atan2(0, 0), which is 0, and faces right.
void SheepPen::touch(std::vector<Sheep*>& rgsheep, double x, double y) const {
    const double reach = 400 / _scale;
    for (Sheep* sheep : rgsheep) {
        const double dx = sheep->x - x;
        const double dy = sheep->y - y;
        if (std::hypot(dx, dy) < reach) sheep->heading = std::atan2(dy, dx);
    }
}

// Aims at a point 2 / scale away from one 120 / scale ahead, so a call turns the sheep by less
// than one degree at any scale. The wander angle turns along and keeps its place relative to the
// heading.
void SheepPen::steer(Sheep& sheep) const {
    const double ahead = 120 / _scale;
    const double wander = 2 / _scale;
    const double px = sheep.x + std::cos(sheep.heading) * ahead + std::cos(sheep.angleWander) * wander;
    const double py = sheep.y + std::sin(sheep.heading) * ahead + std::sin(sheep.angleWander) * wander;
    const double heading = std::atan2(py - sheep.y, px - sheep.x);
    sheep.angleWander += heading - sheep.heading;
    sheep.heading = heading;
}

// The sheep's leading edge must cross the side while its centre lies within the gap: at scale 1,
// between 500 and 700 of 1200. The top is not tested, so the gate is no way out.
bool SheepPen::fHerded(const Sheep& sheep) const {
    const double g = goalHalfWidth();
    const double middle = _side / 2;
    const bool fSideGap = middle - g < sheep.y && sheep.y < middle + g;
    if (fSideGap && (sheep.x + sheep.width / 2 > _side || sheep.x - sheep.width / 2 < 0)) return true;
    return sheep.y + sheep.height / 2 > _side && middle - g < sheep.x && sheep.x < middle + g;
}

// Puts the sheep back against the fence before mirroring the step; left outside, it would be
// turned round again on the next frame. In a corner both axes flip.
void SheepPen::bounce(Sheep& sheep, double& dx, double& dy) const {
    const double halfW = sheep.width / 2;
    const double halfH = sheep.height / 2;
    bool fBounced = false;
    if (sheep.x + halfW > _side) {
        sheep.x = _side - halfW;
        dx = -dx;
        fBounced = true;
    } else if (sheep.x - halfW < 0) {
        sheep.x = halfW;
        dx = -dx;
        fBounced = true;
    }
    if (sheep.y + halfH > _side) {
        sheep.y = _side - halfH;
        dy = -dy;
        fBounced = true;
    } else if (sheep.y - halfH < 0) {
        sheep.y = halfH;
        dy = -dy;
        fBounced = true;
    }
    if (fBounced) sheep.heading = std::atan2(dy, dx);
}

SheepPen::Step SheepPen::advance(Sheep& sheep, double seconds) {
    if (!sheep.fWalking()) {
        // Entering takes one second, during which y slides from -height / 2 to height / 2. The cap
        // at 1 leaves the sheep just inside the top side, however long the last frame was.
        sheep.secondsEntering = std::min(1.0, sheep.secondsEntering + seconds);
        sheep.y = -sheep.height / 2 + sheep.secondsEntering * sheep.height;
        if (sheep.fWalking()) steer(sheep);
        return Step::Walking;
    }
    if (_rndm->random() < 0.02) sheep.fNegative = !sheep.fNegative;
    sheep.angleWander += (sheep.fNegative ? -1 : 1) * std::numbers::pi / 3 * seconds;
    steer(sheep);
    // A step a frame: the walk follows the frame rate.
    double dx = std::cos(sheep.heading) * sheep.speed;
    double dy = std::sin(sheep.heading) * sheep.speed;
    sheep.x += dx;
    sheep.y += dy;
    // A side crossed inside a gap herds the sheep; anywhere else it bounces back.
    if (fHerded(sheep)) return Step::Herded;
    bounce(sheep, dx, dy);
    return Step::Walking;
}

bool SheepPen::tickSpawn(double seconds, int level) {
    if (!_fSpawning) return false;
    // Time beyond the due moment is dropped and a call yields at most one sheep, so at level 10
    // one comes on each call. A new pen's first wait is 5000 at any level.
    _msToSpawn -= seconds * 1000;
    if (_msToSpawn > 0) return false;
    // The delay is read again at every sheep, so a level reached meanwhile counts at once.
    _msToSpawn = msSpawnDelay(level);
    return true;
}

void SheepPen::countAdded(int cSheepInPen) {
    SheepHerding::countSheep();
    // Nothing turns spawning on again for this pen, even when sheep leave it later.
    if (cSheepInPen > cSheepPenFull || SheepHerding::cSheepRun() >= cSheepRunMax) _fSpawning = false;
}

namespace SheepHerding {

namespace {

struct RunState {
    double ccoinRun = 0;
    double ccoinWaiting = 0;
    int level = 0;
    int cSheep = 0;
};

RunState& run() {
    static RunState state;
    return state;
}

void pay(double ccoin) {
    KresourceRefined::Coin.addValueDirect(ccoin, false);
    // The coin and the save that holds it in one step: a game killed after the sheep left has them.
    SaveHelper::save();
    SaveHelper::flush();
}

}  // namespace

CommandResult<Herded> herd(int ccoin) {
    RunState& s = run();
    if (s.ccoinRun >= ccoinRunMax) return CommandResult<Herded>::refused(LS("sheep.refused.run_full"));
    const double before = s.ccoinRun;
    // The total rises before payment, so waiting coins count towards the cap too. At 498, a sheep
    // worth 5 grants 2; a negative worth grants 0.
    s.ccoinRun = std::min(ccoinRunMax, s.ccoinRun + std::max(0, ccoin));
    const double granted = s.ccoinRun - before;
    if (granted > 0) {
        // Coin added before the save is loaded would be overwritten by the loaded coin.
        if (SaveHelper::fGameInPlay()) {
            pay(granted);
        } else {
            s.ccoinWaiting += granted;
        }
    }
    return CommandResult<Herded>::done({granted, s.ccoinRun});
}

void payWaiting() {
    RunState& s = run();
    if (s.ccoinWaiting <= 0 || !SaveHelper::fGameInPlay()) return;
    const double waiting = s.ccoinWaiting;
    // Cleared before paying, so a further call finds nothing left to pay.
    s.ccoinWaiting = 0;
    pay(waiting);
}

double ccoinRun() { return run().ccoinRun; }
int level() { return run().level; }
// The clamp keeps the spawn delay and colour odds within their range for any input.
void setLevel(int level) { run().level = std::clamp(level, 0, 10); }
int cSheepRun() { return run().cSheep; }
void countSheep() { ++run().cSheep; }
void resetForTests() { run() = {}; }

}  // namespace SheepHerding
