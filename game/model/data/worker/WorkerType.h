#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/Savable.h"
#include "data/SaveFields.h"

// A worker kind's levelled stats. Every assigned worker of the type reads them from here, so a
// level step makes all of them stronger and dearer at once. The raw stats are stored divided by
// 1000^cDivisor like every game value; the getters snap them to that grid.
class WorkerType : public Savable {
public:
    // Each level multiplies work, coin and population by this.
    static constexpr double percentIncrease = 1.45;
    // Levels beyond this cannot come from play: their stats leave the range of a double.
    static constexpr int levelMax = 1900;

    WorkerType(std::string stname, std::string key, double dcoinPerSecond, double dpop, double dworkSec,
               double dWorkLevel = percentIncrease, double dCoinLevel = percentIncrease,
               double dPopLevel = percentIncrease);
    ~WorkerType() override;
    WorkerType(const WorkerType&) = delete;
    WorkerType& operator=(const WorkerType&) = delete;

    // The base game's types, in order of construction; event workers stay out.
    static const std::vector<WorkerType*>& rg();
    static WorkerType* fromName(std::string_view name);

    SaveObject getObjectSave() const override;
    // Rebuilds the stats from the saved level; the record must hold a sound level.
    virtual void loadFromObject(const SaveObject& record);
    // Why the record cannot be loaded, or "" when it can.
    static std::string checkObject(const SaveObject& record);

    // With the boosts of the moment (Beads, a running power stone), rounded up to the grid.
    virtual double dworkSec() const;
    void setDworkSec(double value) { _dworkSec = value; }
    virtual double dpop() const;
    virtual double dcoinPerSecond() const;
    double dworkSecRaw() const { return _dworkSec; }
    double dpopRaw() const { return _dpop; }
    double dcoinRaw() const { return _dcoinPerSecond; }

    // The save and lookup name: base name without "+", a blank and the plus level's numeral.
    // Built on first use and kept for the run.
    const std::string& stname() const;
    std::string nameDisplay() const;

    // One level step; every worker of the type goes home first.
    void levelup(bool fFirst = false, bool fSetLevel = true);
    double getWorkNext() const;
    double getDpopNext() const;
    double getDcoinNext() const;
    double getWorkNextLevel(int n) const;
    double getDpopNextLevel(int n) const;
    double getDcoinNextLevel(int n) const;

    void reset(bool fGiveBonus = false, bool fCompleteErase = true, bool fDivide = false);
    void divideValues(double num);
    void multiplyValues(double num);

    void lock();
    void unlock() { _fUnlocked = true; }
    bool fUnlocked() const { return _fUnlocked; }

    static double getPopulationLevelup();
    static double getCoinLevelup();
    static double getStartingPopulationReset();
    static double getWorkNextLevelStatic(double level);

    double level = 1;
    double dWorkLevel;
    double dCoinLevel;
    double dPopLevel;

protected:
    // Event worker types do not join the list of the base game's types.
    struct Unlisted {};
    WorkerType(Unlisted, std::string stname, std::string key, double dcoinPerSecond, double dpop, double dworkSec);

    double _dcoinPerSecond;
    double _dpop;
    double _dworkSec;

private:
    static const SaveFields<WorkerType>& fields();
    WorkerType(bool fListed, std::string stname, std::string key, double dcoinPerSecond, double dpop, double dworkSec,
               double dWorkLevel, double dCoinLevel, double dPopLevel);

    std::string _stnameBase;
    std::string _key;
    double _dcoinOrig;
    double _dpopOrig;
    double _dworkOrig;
    bool _fUnlocked = false;
    bool _fListed;
    mutable std::string _stnameDisplay;
};
