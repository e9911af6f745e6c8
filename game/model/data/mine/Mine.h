#pragma once
#include <memory>
#include <string>

#include "data/Savable.h"
#include "data/Workable.h"
#include "data/commands/CommandResult.h"

class Kmine;
class Kresource;
class Kstone;

// A finite deposit of one kind's resource, emptied by taps and by miners, who work it once a
// second and through the offline catch-up. Emptied, it leaves the player and yields nothing more.
// Events: "change", "digit_change", "complete", "kmine_change" and the workable's.
class Mine : public Workable, public Savable {
public:
    // The resources of a mine made without a figure, and the distance assumed when none is given.
    static constexpr double cresourcesTotal = 200;

    // Resources of -1 mean cresourcesTotal. Unless made from a save, the mine joins the player.
    explicit Mine(Kmine& kmine, double cresources = -1, bool fFromSave = false);
    // Leaves the player's mines without counting as depleted.
    ~Mine() override;

    // A mine of a random kind sized by its distance and exploring time; it joins the player only
    // when fFromSave is false.
    static std::unique_ptr<Mine> getRandom(double meters = -1, double dtickExplore = -1, bool fFromSave = true);
    // distance x 0.8 x q^2 x (0.7 + exploring ms / 252,000,000), q = 0.8 + 0.2 r, rounded; r is
    // rFixed when that is above -1, else drawn from the shared seeded stream.
    static double getCResourcesFromMeters(double meters, double dtickExplore, double rFixed = -1);
    static double getCResourcesMin(double meters, double dtickExplore) { return getCResourcesFromMeters(meters, dtickExplore, 0); }
    static double getCResourcesMax(double meters, double dtickExplore) { return getCResourcesFromMeters(meters, dtickExplore, 1); }

    // The mine a save record describes, not joined to the player (the player's list adds it);
    // none for a record that is not one, which leaves everything as it was.
    static std::unique_ptr<Mine> createFromObject(const SaveObject& record);
    // Why a record cannot be loaded; empty for a sound one.
    static std::string checkObject(const SaveObject& record);
    SaveObject getObjectSave() const override;

    // Takes at most what is left and what the resource accepts; answers what was taken. The last
    // of it empties the mine.
    double harvest(double amount);

    Kmine& kmine() const { return *_kmine; }
    Kresource& getKresource() const;
    double getResourcesTotal() const { return _cresourcesTotal; }
    // Resources left, first lowered to the total when they exceed it.
    double getResourcesCurrent();
    void setCurrentResources(double value) { _cresourcesCurrent = value; }
    bool fDepleted() const { return _fDepleted; }
    // A Mine stone: the kind changes, the resources stay.
    void switchKmine(Kmine& kmine);
    // One stone of the kind used on the mine: it is taken and the mine becomes the kind given,
    // else a random other kind, in one step, and saved; done with the new kind. Refused, taking
    // nothing, when the mine is empty, no such stone is held or the kind given is the mine's own.
    CommandResult<Kmine*> useStone(Kstone& kstone, Kmine* kmine = nullptr);
    // New-game-plus division of resources left and total.
    void divideValues(double n);
    std::string getStringValue(bool fWithTotal = false) const;

    std::string getStringTitle() const override;
    std::optional<std::string> getStringAllWorkersRemoved() const override;
    WorkerType* getWorkerTypeUnlocked() const override;
    // The miners' work per second for the mine's own resource.
    double getValueKresourceUsedPerSecond(const Kresource& kresource) const override;
    // The smaller of secondsMax and what is left over the miners' work per second.
    double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const override;
    // The common rule, and something left to mine.
    bool fWorkerAddAllowed(const WorkerType& workertype) override;
    void updateSinceSave(double seconds, double secondsLastSave) override;

protected:
    void doWork(std::size_t i) override;

private:
    void deplete();

    Kmine* _kmine;
    double _cresourcesCurrent;
    double _cresourcesTotal;
    bool _fDepleted = false;
};
