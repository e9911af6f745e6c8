#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/building/Building.h"
#include "data/commands/CommandResult.h"
#include "data/ship/ExploreData.h"
#include "helpers/Event.h"

class BuildPhaseShip;
class City;
class Kresource;
class Kship;
class Ktreasure;
class MapTreasure;
class Mine;

// One resource loaded into a ship's hold.
struct Cargo {
    Kresource* kresource;
    double value;
};

// A placed ship. Built like a building, then sailed: resting at home, on a cargo trip to a city
// or exploring, and, once arrived, waiting to be collected. A trip moves once a second by the
// ship's speed, burning fuel, and by each sailor paid that second; taps add to it.
class Ship : public Building {
public:
    static constexpr const char* CARGO_CHANGE = "cargo_change";
    static constexpr const char* SHIP_SAIL = "ship_sail";
    static constexpr const char* TRIP_COMPLETE = "trip_complete";
    // The new ships the Battleship plunders that bring the Swindler's Lockpick.
    static constexpr int kShipsForLockpick = 7;
    static constexpr const char* CHANGE = "change";

    // With fSaveToPlayer the ship joins the player's ships; a loader adds it itself.
    explicit Ship(Kship& kshipIn, int ibuildPhase = 0, bool fSaveToPlayer = true);
    ~Ship() override;

    // Why a record cannot be read, or "" when it can; cityIds are the ids of the cities read, sorted.
    // iNewGamePlus: the save's round, whose ship levels need not be made yet.
    static std::string checkObject(const SaveObject& record, const std::vector<double>& cityIds, int iNewGamePlus);
    // A ship from a checked record, joined to no list; its destination among the player's cities.
    static std::unique_ptr<Ship> createFromObject(const SaveObject& record);
    SaveObject getObjectSave() const;

    Kship& kship() const { return *_kship; }
    BuildPhaseShip& getBuildPhaseShipCurrent() const;

    // Cargo. Loading cuts the amount to the stock (unless from a save) and to the room left.
    void addCargo(Kresource& kresource, double amount, bool fFromSave = false);
    const std::vector<Cargo>& getRgCargo() const { return _rgresvalCargo; }
    std::vector<Kresource*> rgkresourceCargo() const;
    double getCargoTotal() const;
    double getMaxCargo() const;
    double ensureCargoRoom(double amount) const;
    // Empties the hold and forgets the destination; the cargo dialog does when it closes.
    void resetShipGoodsData();
    // What the cargo fetches at the city, the destination when none is given.
    double getCoinPayout(const City* city = nullptr) const;

    // Trips.
    // Sends the cargo to the city. Refused, also told as a notice, when the city does not buy
    // every kind of the cargo or none of it is held.
    CommandResult<> setSail(City& city);
    void cancelTrip();
    // The player's cancel from the ship's panel: refused once the trip has arrived (its outcome
    // waits to be collected) or for a resting ship; else the trip is cancelled, cargo and map back.
    CommandResult<> cancelVoyage();
    void finishTrip(bool fDlg = true);
    // A cargo trip collected: its payout goes to the player and into the sales total, and the sale
    // is reported on the hub with the city's prices before any drop. Returns the kinds sold.
    std::vector<Kresource*> sellCargo();
    // Sends a resting ship exploring for the kind. A map sets the length (a tenth of it on a
    // Battleship) and leaves the player's maps; otherwise the ship goes as far as it travels in
    // dtick at its speed now.
    void setExplore(double dtick, const std::string& stExplore, const MapTreasure* map = nullptr);
    // Whether the exploration chooser lets this ship explore for the target now: Plunder on the
    // Battleship alone, while a ship kind is left to find; Mine and City on every other ship, City
    // once unlocked; Treasure on all once maps are unlocked.
    bool fCanExploreFor(const std::string& stExplore) const;
    // A plunder handed out: the next ship kind may be built once more, and the next ship to
    // plunder lies a hundred times as far.
    static void takePlunder();
    // An arrived treasure trip's find becomes the player's and the trip ends, in one step: a
    // secret map grants the reward it names, a plain map a new closed chest of the kind drawn
    // for it. Nothing for any other ship.
    void collectTreasureFound(Ktreasure& kchest);
    // An arrived exploring trip's city or mine, shown to the player: the find is counted and
    // reported on the hub and the trip ends, in one step. Null when the trip found no such thing.
    City* collectCityFound();
    Mine* collectMineFound();
    // What a plunder brought: the ship kind that may be built once more and its limit before.
    struct PlunderFound {
        Kship* kship = nullptr;
        int maxCanBuildBefore = 0;
    };
    // An arrived plunder trip's find becomes the player's and the trip ends, in one step (the
    // plunder of takePlunder). None for a ship that was not plundering, whose exploration is
    // cleared, or once every kind has been found.
    std::optional<PlunderFound> collectPlunderFound();
    // The last plunder's parting gift, handed over as its report closes: the Swindler's Lockpick,
    // saved with its grant. Refused, changing nothing, before every kind is found and once owned.
    static CommandResult<> collectPartingGift();
    // Ends a trip whose outcome was handed out: half the way covered becomes experience.
    void resetExploreData(bool fRemoveNotify = true);
    void upgrade() override;
    void reset(bool fCompleteErase) override;
    void divideValues(double num) override;
    bool useSailingStone();
    // Moves the ship; returns the metres applied. A tap burns no fuel and leaves arrival to the
    // next tick.
    double addProgress(double meters, bool fClick = false);
    double getMeterPerClick() const;
    // The debug panel's end of a trip: the whole way travelled, so the next tick arrives.
    void debugMetersCurrent() { _metersCurrent = getMetersTotalTravel(); }

    // Speed, time and state.
    double getMps() const override;
    double getMultiplierSailingStone() const;
    bool fUsedSailingStone() const { return _fUsedSailingStone; }
    int cSailingStoneUsed() const { return _cSailingStoneUsed; }
    bool fMaxSailingStoneUsed() const { return _cSailingStoneUsed >= 3; }
    double getMetersCanTravel(double seconds) const;
    double getMetersCurrentTravel() const { return _metersCurrent; }
    double getMetersLeftTravel() const { return getMetersTotalTravel() - _metersCurrent; }
    double getMetersTotalTravel() const;
    double getSecondsArrive() const;
    double getDtickWithWorkers(double dtick) const;
    Kresource* kresourceFuel() const;
    double getFuelPerSecond() const;
    double getCworkerMax() const;
    std::string getStPop() const;
    bool fResting() const { return !_cityTravel && !_exploredata; }
    bool fShipping() const { return _cityTravel != nullptr; }
    bool fExploring() const { return _exploredata != nullptr; }
    bool fExploringCity() const { return _exploredata && _exploredata->fCity(); }
    bool fExploringPlunder() const { return _exploredata && _exploredata->fPlunder(); }
    bool fExploringTreasure() const { return _exploredata && _exploredata->fTreasure(); }
    bool fBattleship() const;
    // What the panels say while the ship explores; "" for any other ship.
    std::string getStSearching() const { return _exploredata ? _exploredata->getStSearching() : ""; }
    // The exploration's find, made on first request; none without an exploration.
    City* getCityExplored() { return _exploredata ? &_exploredata->getCityExplored() : nullptr; }
    Mine* getMineExplored() { return _exploredata ? &_exploredata->getMineExplored() : nullptr; }
    bool fTripFinished() const { return _fTripFinished; }
    City* getCityTravel() const { return _cityTravel; }
    const ExploreData* getExploredata() const { return _exploredata.get(); }

    // Workers: builders while under construction, sailors on a trip.
    bool addWorker(bool fOverrideCheck = false, WorkerType* workertypeOverride = nullptr) override;
    bool fWorkerAddAllowed(const WorkerType& workertype) override;
    WorkerType* getWorkerTypeUnlocked() const override;
    Kworker* getKworker() const override;
    bool fWorkableCurrent() const override;
    bool fShowTimeLeft() const override;
    bool fNeedsCollected() const override;
    double getValueKresourceUsedPerSecond(const Kresource& kresource) const override;
    double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const override;
    void updateSinceSave(double secondsWork, double secondsAway) override;

protected:
    void doWork(std::size_t i) override;

private:
    // One second of a trip.
    void addTripProgress();
    void startTripTick();
    void clearSailingStones();
    void returnCargo();
    // A loaded trip to a city that does not buy its whole cargo (renumbered, or saved so): the
    // first renumbered city that buys it all, else the trip ends and the cargo comes back.
    void checkDestination();

    Kship* _kship;
    City* _cityTravel = nullptr;
    double _metersCurrent = 0;
    bool _fTripFinished = false;
    std::unique_ptr<ExploreData> _exploredata;
    bool _fUsedSailingStone = false;
    int _cSailingStoneUsed = 0;
    bool _fDlgShown = false;
    std::vector<Cargo> _rgresvalCargo;
    // The fuel burnt since the ship last moved by its own speed.
    MpKresourceValue _mpkresourceFuel;
    plat::ScopedListener _subTrip;
};
