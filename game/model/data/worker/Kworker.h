#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/Savable.h"
#include "data/worker/WorkerType.h"

// The worker kinds of the base game. Each kind owns exactly one WorkerType, whose level the
// player raises; the kinds also key the "Workers" save section.
class Kworker {
public:
    static Kworker Sailor;
    static Kworker Miner;
    static Kworker Builder;
    static Kworker Refiner;
    // Every kind built while no event is current, in definition order.
    static const std::vector<Kworker*>& rg();

    static constexpr const char* EVENT_CHANGE = "worker_change";
    static constexpr int lengthWorkerTypeOriginal = 1;

    Kworker(std::string stname, std::string key, double dcoinPerSecond, double dpop, double dworkSec, int iBase);
    ~Kworker();
    Kworker(const Kworker&) = delete;
    Kworker& operator=(const Kworker&) = delete;

    static Kworker* fromName(std::string_view name);
    // One draw of the shared seeded stream.
    static Kworker* getRandom();

    WorkerType& workerType() const { return *_rgworkerType.front(); }
    std::vector<WorkerType*> rgworkerType() const;
    const std::string& name() const { return workerType().stname(); }
    std::string nameDisplay() const { return workerType().nameDisplay(); }
    int iBase() const { return _iBase; }

    // Every worker of this kind goes home, then its type takes c level steps.
    void levelup(int c);
    static void reset(bool fGiveLevels = false, bool fCompleteErase = true, bool fDivide = false);
    static void divideValues(double num);
    static void multiplyValues(double num);
    // A kind has its one type at every new-game-plus level.
    void makePlus(int) {}
    void removePlus(int) {}
    static void removeUnlockedWorkers() {}
    static int getIPlus(const WorkerType*) { return 0; }

    // The "Workers" section: one member per kind, keyed by its name.
    static SaveObject getObjectSave();
    // Why the section cannot be loaded, naming the kind and the key, or "" when it can.
    static std::string checkObject(const SaveObject& section);
    // Refuses the whole section, changing no type, when any record of it is unsound; the
    // refusal goes to the save's load-error report.
    static bool loadFromObject(const SaveObject& section);

private:
    std::vector<std::unique_ptr<WorkerType>> _rgworkerType;
    int _iBase;
    bool _fListed;
};
