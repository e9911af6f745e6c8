#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "helpers/Event.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/core/EventDispatcher.h"

class ClickHelper;
class KgenStat;
class Kresource;
class Kworker;
class WorkerType;

// Everything the player can put workers on. Each worker costs coin every second and holds its
// population while assigned; its cost, population and work are read from its WorkerType when
// used, so levelling a type changes every worker of it at once.
class Workable {
public:
    explicit Workable(Kworker* kworker);
    virtual ~Workable();
    Workable(const Workable&) = delete;
    Workable& operator=(const Workable&) = delete;

    // Every workable of the run, in order of creation.
    static const std::vector<Workable*>& registry();

    // Net amount of the resource this workable adds (positive) or uses (negative) per second.
    virtual double getValueKresourceUsedPerSecond(const Kresource& kresource) const;
    virtual std::string getStringTitle() const;
    // The notice shown when workers leave; none for no notice.
    virtual std::optional<std::string> getStringAllWorkersRemoved() const;
    // Offline catch-up: seconds the workers could work, and seconds the player was away.
    virtual void updateSinceSave(double seconds, double secondsLastSave);
    // How long the current work can go on, at most secondsMax.
    virtual double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const;
    // The add rule; a refusal leaves its reason in the pending error.
    virtual bool fWorkerAddAllowed(const WorkerType& workertype);
    virtual bool fShowTimeLeft() const { return !_rgworker.empty(); }
    virtual void reset(bool fCompleteErase);
    virtual Kworker* getKworker() const { return _kworker; }
    virtual bool fWorkableCurrent() const { return true; }
    virtual bool addWorker(bool fOverrideCheck = false, WorkerType* workertypeOverride = nullptr);
    virtual void onTimerWork();
    virtual WorkerType* getWorkerTypeUnlocked() const;
    virtual void removeWorkers(bool fSkipDlg = false);
    // Takes the last worker off; there must be one.
    virtual void removeWorker(bool fShowLabel);

    ClickHelper* getClickHelper() const { return _clickhelper; }
    Workable& setClickHelper(ClickHelper* clickhelper);
    KgenStat* kgenstat() const { return _kgenstat; }

    std::size_t getCWorker() const { return _rgworker.size(); }
    WorkerType* getWorkerFirst() const { return _rgworker.empty() ? nullptr : _rgworker.front(); }
    std::size_t getCountOfWorkerType(const WorkerType& workertype) const;
    const std::vector<WorkerType*>& rgworker() const { return _rgworker; }
    double getPopulationCurrent() const;
    double getCoinPerSecondFromWork() const;
    double getWorkPerSecond() const;
    int cWorkerPrev() const { return _cWorkerPrev; }
    const std::string& stError() const { return _stError; }
    bool fTimerWorkSubscribed() const { return _subTimerWork.isActive(); }

    // Coin per second of every worker of every workable.
    static double getCoinUsedTotal();
    // Whether any of the player's current jobs has a worker.
    static bool fWorkerUsed();
    // Workers on all of the player's buildings, ships, mines and resources.
    static std::size_t getCWorkerTotal();

    // The workable's own events: "event_worker_change", "update_time_left", "worker_change".
    plat::EventDispatcher& events() { return _events; }

protected:
    // One second of work of worker i: pay, work and record the gain, or let the worker go.
    virtual void doWork(std::size_t i);
    // The restore of a save record's worker counts. The counts must have been checked.
    void addWorkersFromObject(const SaveObject& record);
    // Worker counts of a save record, by save name; "" when they are sound, else why not.
    std::string checkWorkersInObject(const SaveObject& record) const;
    void writeWorkersToObject(SaveObject& record) const;
    void removeTimerWork() { _subTimerWork.reset(); }
    void dispatch(std::string_view name, const EventData& data = {});
    // Cuts worker i out of the list without a notice (the plain resource's unpaid worker).
    void cutWorker(std::size_t i);
    void addGain(const Kresource& kresource, double value) { _mpkresource_value[&kresource] += value; }
    void setError(std::string st) { _stError = std::move(st); }
    // The type of the worker who left last, which the next worker gets back.
    WorkerType* workertypeRemembered() const { return _workertypeNext; }

    std::vector<WorkerType*> _rgworker;
    int _cRemoved = 0;

private:
    bool fElves() const;

    Kworker* _kworker;
    ClickHelper* _clickhelper;
    KgenStat* _kgenstat;
    WorkerType* _workertypeNext = nullptr;
    int _cWorkerPrev = 0;
    std::string _stError;
    MpKresourceValue _mpkresource_value;
    // Event worker types made from a save record; one entry stands for a crowd of workers.
    std::vector<std::unique_ptr<WorkerType>> _rgworkertypeOwned;
    plat::ScopedListener _subTimerWork;
    plat::EventDispatcher _events;
};
