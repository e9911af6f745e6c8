#pragma once
#include <vector>

class Building;
class KstonePower;
class Kworker;
class Workable;
class WorkerType;

// The player's game state, as far as the economy reads it: prestige division, the power stone,
// the owned workables and the pending worker level-ups.
class Player {
public:
    static Player& inst();

    int cDivisor = 0;
    int iNGPSold = 0;
    int cHighestNGP = 0;
    int cResetTimes = 0;
    bool fNewLevelSystem = true;
    double multiplierXPNew = 1;

    const KstonePower* kstonePower = nullptr;
    bool fPowerStoneTimerPaused = false;
    bool fHasPowerStone() const { return kstonePower != nullptr; }
    bool fPowerStonePaused() const { return kstonePower != nullptr && fPowerStoneTimerPaused; }

    std::vector<Building*> rgbuilding;
    std::vector<Building*> rgship;
    std::vector<Workable*> rgmine;

    int cLevelupWork = 0;
    void addLevelupWork(int c = 1) { cLevelupWork += c; }

    // 1000 to the power of the division applied to every stored value.
    double getDivisorNGP() const;
    // The experience kept over a reset that is not complete.
    double getXPReset() const;

    // Buildings, then ships.
    std::vector<Building*> rgbuildable() const;
    // What workers can work on now: current buildings and ships, mines with workers, and always
    // Lumber and Wool last.
    std::vector<Workable*> rgworkable() const;
    // Buildings and ships, every resource, then the mines.
    std::vector<Workable*> rgworkableAll() const;
    bool fIsMine(const Workable& workable) const;

    // Over the current jobs: every one whose next worker is of the type, or of the kind, sends
    // all its workers home.
    void removeWorkersOfType(const WorkerType& workertype);
    void removeKworkers(const Kworker& kworker);
};
