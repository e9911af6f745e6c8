#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Workable.h"

class AttrCMultiplier;
class AttrCRes;
class AttrCStones;
class BuildPhase;
class Kbuildable;
class Kresource;
class Kstone;

// One placed building: a kind at one level, paid for by taps, builders and stones, then
// finished, then collected for the level's benefits. Finished refineries take refiners, who
// turn a source into a refined good every second. A stackable kind folds its collected copies
// of a level into one original that counts them.
class Building : public Workable {
public:
    // With fSaveToPlayer the building joins the player's list; a loader adds it itself.
    explicit Building(Kbuildable& kbuildable, int ibuildPhase = 0, bool fSaveToPlayer = true);
    ~Building() override;

    // The building's record in the player's save section.
    SaveObject getObjectSave() const;
    // Why a record cannot be read, naming the key, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    // A building rebuilt from a checked record and joined to no list: of the given kind, else of
    // the kind the record names. None when there is no such kind or the kind has no such level.
    static std::unique_ptr<Building> createFromObject(const SaveObject& record, Kbuildable* kbuilding = nullptr);

    Kbuildable& getKbuildable() const { return *_kbuildable; }
    Kbuildable& getKbuildableOrig() const;
    virtual int level() const { return _ibuildPhase; }
    int ibuildPhaseDisplay() const;
    virtual int iPlus() const;
    BuildPhase* getBuildPhaseCurrent() const;
    // The level object at a level; a subclass may make levels beyond its kind's table.
    virtual BuildPhase* getBuildPhaseCurrent(int ibuildPhase) const;
    BuildPhase& getPhaseCurrent() const { return *_buildPhaseCurrent; }
    virtual BuildPhase* getBuildPhaseNext() const;
    virtual std::string getNameFull() const;
    std::string getStringTitle() const override { return getNameFull(); }

    bool fPhaseFinished() const { return _fPhaseFinished; }
    bool fAttrbCollected() const { return _fAttrbCollected; }
    // An altar whose gift was collected with the others of its kind: nothing more today, also
    // after a restart.
    void setAltarCollected();
    virtual bool fNeedsCollected() const { return _fPhaseFinished && !_fAttrbCollected; }
    double getCComplete() const { return _cKbuildableComplete; }
    const std::optional<double>& dateCollected() const { return _dateCollected; }
    bool fHasMultiplierCost() const { return getAttrCMultiplier() != nullptr; }
    bool fHasStoneCost() const { return getAttrCStone() != nullptr; }
    // Only the level's first stone cost is paid into.
    AttrCStones* getAttrCStone() const;
    int getValueBuiltForAttrCStone(const AttrCStones& attrc) const;
    AttrCMultiplier* getAttrCMultiplier() const;
    bool fBuildingStackable() const;
    bool fCanBuildAnother() const;
    bool fWorkerOnly() const;
    bool fRefinery() const;
    // Altars are collected once a day and wait in a list of their own.
    bool fAltar() const;
    // The current level pays out a casino scratch card instead of its benefits.
    bool fScratchCard() const;

    // Paid share of the level, 1 once finished.
    double getPercentComplete() const;
    // More than 99.99 % paid: the rest of the total is never asked for.
    bool fPercentCompleted() const { return getPercentComplete() > 0.9999; }
    double getValueResBuilt() const;
    double getValueResLeft() const;
    double getValueBuiltForAttrC(const AttrCRes& attrc) const;
    // What the level's first cost of the resource still needs; 0 when it has none.
    double getValueLeftForResource(const Kresource& kresource) const;
    // Whether a payment can be made now: some unfinished cost has its resource in stock.
    bool fCanAdd() const;

    // Pays up to value into one cost (that of kresource, else one drawn by what can be paid
    // into each) and returns what was paid; a level left with nothing to pay finishes.
    double addBuildProgress(double value, bool fDispatchChangeEvent = false, Kresource* kresource = nullptr,
                            bool fSubtractValue = true);
    // One stone of the kind dropped on the building, taken from the player.
    void addBuildStoneProgress(Kstone& kstone);
    virtual void finishBuild();
    void reportTutorialBuilt() const;
    // Grants the level's benefits, once.
    virtual void triggerBuildAttributes();
    // Folds this copy into the original of its kind and level; the original's new count.
    double addCComplete(int cCompleteOverride = -1);
    // Finishes the level without payment, for resets and the debug panel.
    void autoComplete(int cComplete = 1, bool fCollected = false, bool fTrigger = false);
    // Fills the level from nothing in 30 steps 0.05 s apart, taking nothing from the stock.
    void autoFinish();
    virtual bool fCanUpgrade() const;
    virtual void upgrade();
    void cancelUpgrade();
    // The debug panel's jump to the last level of the current cycle, finished and collected.
    void debugUpgrade();
    // Gives back what a record paid beyond costs that have since shrunk.
    void updateOverCost();
    virtual void divideValues(double num);
    void reset(bool fCompleteErase) override;

    // A finished refinery's product, its source and how much source one unit of product takes.
    Kresource* getKresourceRefined() const;
    Kresource* getKresourceRefinedFrom() const;
    double getRatioRefined() const;

    // A ship's speed in metres per second; buildings do not move.
    virtual double getMps() const { return 0; }

    // The resource of the cost most recently paid into, whose icon floats over the tap.
    Kresource* kresourceLastAdded = nullptr;

    bool fWorkableCurrent() const override;
    Kworker* getKworker() const override;
    WorkerType* getWorkerTypeUnlocked() const override;
    bool fWorkerAddAllowed(const WorkerType& workertype) override;
    std::optional<std::string> getStringAllWorkersRemoved() const override;
    double getValueKresourceUsedPerSecond(const Kresource& kresource) const override;
    double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const override;
    void updateSinceSave(double seconds, double secondsLastSave) override;
    // What the workers could pay now: what each cost still needs, cut to the stock unless
    // fIgnoreResources.
    double getResourcesCanAdd(bool fIgnoreResources = false) const;
    // What the workers could pay within secondsMax, each cost's resource shared with every other
    // unfinished building and ship that uses it.
    double getResourcesCanAddFuture(double secondsMax) const;
    // A daily building's level is collected once a calendar day.
    bool fDaily() const;
    // A new calendar day: a daily building can be collected again.
    void resetDaily() {
        if (fDaily()) _fAttrbCollected = false;
    }

protected:
    void doWork(std::size_t i) override;
    // The level's state from a checked record: paid amounts, stack count, collected flags.
    void readLevelState(const SaveObject& record);
    // The player is looking at this building, or at the stack it belongs to.
    bool fShownOnHud() const;

private:
    void setLevel(int ibuildPhase);
    void setAttrCCurrent(const SaveObject& record);
    void payOfflineWork(double work);
    double getReserve(const Kresource& kresource, double secondsMax) const;
    void resetPaid();
    AttrCRes* chooseCost() const;
    void doRefine(std::size_t i);
    // The refinery's units of product and of source for one unit of work.
    std::pair<double, double> outIn() const;
    void dispatchFinished(const std::optional<std::string>& notice);

    Kbuildable* _kbuildable;
    BuildPhase* _buildPhaseCurrent = nullptr;
    bool _fPhaseFinished = false;
    int _ibuildPhase = 0;
    double _cKbuildableComplete = 0;
    bool _fAttrbCollected = false;
    std::optional<double> _dateCollected;
    std::map<const AttrCRes*, double> _mp_attrC_valueBuilt;
    std::map<const AttrCStones*, int> _mpattrCStone_valueBuilt;
};
