#pragma once
#include <cstdint>
#include <vector>

#include "data/commands/CommandResult.h"

class Rndm;

// One sheep of the herding game on the download screen, in the pen's coordinates (origin at the
// pen's top-left corner). It walks in through the gate at the top, then wanders.
struct Sheep {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double heading = 0;      // radians; pi/2 faces down
    double angleWander = 0;  // where the wander point lies around the point ahead
    bool fNegative = true;   // the wander angle falls while set
    double speed = 0;        // distance a frame
    int ccoin = 1;
    std::uint32_t tint = 0xFFFFFF;
    double secondsEntering = 0;  // through the gate; walking once it reaches 1
    bool fWalking() const { return secondsEntering >= 1; }
};

// The rules of the herding game: the pen with its three gaps, the sheep walking and bouncing, the
// player's touches scaring them off, when sheep come and what they are worth. Seeded draws come
// from the shared stream, so a run plays the same for the same touches.
class SheepPen {
public:
    static constexpr int cSheepPenFull = 50;
    static constexpr int cSheepRunMax = 1000;

    struct Color {
        int ccoin;
        std::uint32_t tint;  // 0xFFFFFF: white, untinted
    };
    // The worth and colour of a sheep for a draw r in [0, 1) at the difficulty level: rarer
    // colours pay more, and grow likelier with the level.
    static Color colorOf(double r, int level);
    // Milliseconds to the next sheep at the level: 5000 at level 0, 0 at level 10.
    static double msSpawnDelay(int level);

    // A square pen of 1200 / scale; sheep sizes and distances scale alike.
    SheepPen(double scale, Rndm& rndm);

    double side() const { return _side; }
    double goalHalfWidth() const { return 100 / _scale; }
    double fenceThickness() const;

    // A newborn sheep of the picture's size, under the gate; the caller keeps it.
    Sheep makeSheep(double width, double height, int level);
    // Every sheep closer than 400 / scale to the point turns straight away from it.
    void touch(std::vector<Sheep*>& rgsheep, double x, double y) const;

    enum class Step { Walking, Herded };
    // One frame: through the gate, or wander, walk, and leave through a gap or bounce off a fence.
    Step advance(Sheep& sheep, double seconds);
    // Where the next sheep comes: false while waiting, true once a sheep is due (the timer then
    // waits again for the level's delay).
    bool tickSpawn(double seconds, int level);
    // Sheep come until the pen holds more than 50 or the run has made 1000.
    bool fSpawning() const { return _fSpawning; }
    // Counts a sheep added to the pen holding `cSheep`, and stops the sheep when it is full.
    void countAdded(int cSheepInPen);

private:
    void steer(Sheep& sheep) const;
    bool fHerded(const Sheep& sheep) const;
    void bounce(Sheep& sheep, double& dx, double& dy) const;

    double _scale;
    double _side;
    Rndm* _rndm;
    double _msToSpawn = 5000;
    bool _fSpawning = true;
};

// What herding pays, kept for the whole run of the application: at most 500 coins however many
// download screens come and go. The difficulty level and the sheep count last the run too.
namespace SheepHerding {

constexpr double ccoinRunMax = 500;

struct Herded {
    double ccoinGranted = 0;  // what this sheep added, less once the cap is reached
    double ccoinRun = 0;      // the run's total
};
// A herded sheep's coins reach the player's coin, capped at the run's 500, and are saved with it
// in the same step. Before a save is loaded there is nothing to save them in: they wait and are
// paid and saved as soon as the game is loaded. Refused, paying nothing, once the run has its 500.
CommandResult<Herded> herd(int ccoin);
// Pays what waited for the load (the start-up calls it once the save is in).
void payWaiting();

double ccoinRun();
int level();
// The download screen sets the level after every file: the percent done / 10.
void setLevel(int level);
int cSheepRun();
void countSheep();

void resetForTests();

}  // namespace SheepHerding
