#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "data/leaderboard/LeaderInfo.h"
#include "platform/core/EventDispatcher.h"
#include "helpers/TimerGlobalSeconds.h"

class Building;
class Kbuildable;
class Kbuildcat;
class City;
class DailyReward;
class Kresource;
class Kstone;
class KstonePower;
class Kworker;
class LevelBonus;
class MapTreasure;
class Mine;
class Treasure;
class TimeLeft;
class Workable;
class WorkerType;

// The base game's state: what the player owns, the stone stock, the click and experience
// multipliers, the new-game-plus bookkeeping, the counters and the daily allowances. There is one
// for the whole run; a new game, a reset and every load start from clear, in place.
class Player {
    struct Token {
        explicit Token() = default;
    };
    friend class PlayerSection;

public:
    static Player& inst();
    explicit Player(Token);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // Back to a new game. The save loader passes a complete reset and the reset bonuses it will
    // restore; the clear is always complete.
    void clear(bool fComplete = true, int cResetBonusIn = 0);
    // The start values of a new game that clear does not set.
    void init();
    // The erase of the save: every building, ship and mine resets itself, then clear and init.
    // A complete one also turns the division off.
    void reset(bool fComplete = false);
    // Log-out: what belongs to the person goes (the artifacts, the stone stock and its use, the
    // leaderboard name, the login).
    void clearOut();
    // The reset bought with Reset Stones: the city starts again at the first new-game-plus level
    // worth keeping, with the collection, the finds and the stones kept.
    void resetProgress();
    // The free ships of a reset that skips levels.
    void addResetBonus();
    // Takes one pending reset bonus and seeds its choice; false with none.
    bool removeResetBonus();
    // Every stone but gems into as many gems, with no cap; for the next new-new round.
    void convertNonGemStones();

    // The "Player" section of the save (PlayerSection). The keys of records whose owners do not
    // write them yet are carried on as they were loaded, so nothing of an older save is lost.
    SaveObject getObjectSave() const;
    static std::string checkObject(const SaveObject& section);
    void loadFromObject(const SaveObject& section);

    // Events raised on the player itself: "stone_change", "power_stone_added", "blueprint_used",
    // "level_change_work", "mine_deplete", "treasure_open", "ship_click", "ad_watched".
    plat::EventDispatcher& events() { return _events; }

    // Owned objects. Buildings and ships append themselves.
    std::vector<Building*> rgbuilding;
    std::vector<Building*> rgship;
    std::vector<Workable*> rgmine;
    std::vector<std::unique_ptr<City>> rgcity;
    std::vector<std::unique_ptr<MapTreasure>> rgmap;
    std::vector<std::unique_ptr<Treasure>> rgtreasure;
    // More than 5 chests or more than 5 maps held: offers then hold neither.
    bool fTreasureMax() const { return rgtreasure.size() > 5 || rgmap.size() > 5; }
    std::vector<std::unique_ptr<LevelBonus>> rglevelbonus;
    std::vector<std::unique_ptr<DailyReward>> rgdailyreward;
    std::map<const Kstone*, double> mpkstone_value;
    const std::map<const Kstone*, double>& mpkstone_valueUsed() const { return _mpkstone_valueUsed; }

    // Ship speed and exploration.
    double cmpsShipFaster = 0;
    double percentShipFaster = 1;
    double meterNearestMine = 0;
    double meterNearestCity = 3000;
    double meterNearestShip = 500000;
    int cShipFound = 0;
    std::unique_ptr<TimeLeft> timeExploreMax;
    void addDtickExploreMax(double dtick);

    // New game plus and resets. Stored values are 1000^cDivisor smaller than shown; the number
    // formatter follows the division through the setters.
    bool fDivideNGP() const { return _fDivideNGP; }
    void setFDivideNGP(bool f);
    int iNGPSold() const { return _iNGPSold; }
    void setINGPSold(int i);
    int cDivisor() const { return _cDivisor; }
    void setCDivisor(int c);
    int cHighestNGP = 0;
    bool fNewGameStuck = false;
    int cResetStoneNeeded = 1;
    int cResetBonus = 0;
    double seedResetBonus = 0;
    int cResetTimes() const { return _cResetTimes; }
    bool fNewLevelSystem = true;
    bool fUseNewLevelPercent = true;
    // Levels skipped by a progress reset.
    int iNGPSkip() const { return cHighestNGP > 4 ? cHighestNGP - 4 : 0; }
    int iNewGamePlus() const;

    // Statistics.
    double cCityDiscovered = 0;
    int iLibraryCompleted = 0;
    double cAdsWatchedTotal = 0;
    double cMineDeplete() const { return _cMineDeplete; }
    double cTreasureOpened() const { return _cTreasureOpened; }
    void setCTreasureOpened(double c);
    int cGemsUsedTraded() const { return _cGemsUsedTraded; }
    void setCGemsUsedTraded(int c);
    double coinSellGoodsTotal() const { return _coinSellGoodsTotal; }
    void setCoinSellGoodsTotal(double coin) { _coinSellGoodsTotal = coin; }
    double cclickShip() const { return _cclickShip; }
    double cclickTotal() const { return _cclickTotal; }
    void addClickShip();
    void addClickTotal() { ++_cclickTotal; }

    // Time, daily allowances and offers.
    double dtickPlayed = 0;
    double dtickWaited = 0;
    double dtickGem = 0;
    double cAdsCanWatch = -1;
    std::optional<double> dateFreeGem;  // milliseconds of game time
    bool fSeenStarterPack = false;
    std::unique_ptr<TimeLeft> timeleftStarterPack;
    double dtickTotal() const { return dtickPlayed + dtickWaited; }
    bool fCanCollectFreeGem() const;
    bool fFreeGemReady() const { return _fCanCollect; }
    void collectFreeGem();
    void initStarterPackTimer();
    void resetAds();
    // Time away: the countdowns of the power stone, the starter pack and the calendar specials.
    void updateSinceSave(double seconds);

    // The power stone. Its countdown ends it; it is never saved.
    void setKstonePower(const KstonePower& kstonePower);
    void onPowerComplete();
    const KstonePower* kstonePower() const { return _kstonePower; }
    const TimeLeft* timeleftPower() const { return _timeleftPower.get(); }
    TimeLeft* timeleftPower() { return _timeleftPower.get(); }
    bool fHasPowerStone() const { return _kstonePower != nullptr; }
    bool fPowerStonePaused() const;
    void pausePowerStoneTimer();
    void unpausePowerStoneTimer();

    // The player's leaderboard identity; none until they first enter a leaderboard name.
    std::shared_ptr<LeaderInfo> leaderinfo;

    // Job choices: the fuel of classic refining (Coal or Oil) and what the Brickworks makes of clay.
    Kresource* kresourceRefine;
    Kresource* kresourceBrickworks;
    void switchKresourceRefine();
    // What the Brickworks may make of clay: the mined resources but Clay itself.
    static std::vector<Kresource*> rgkresourceBrickworks();

    // The events, by their period's id, whose early access was bought.
    std::vector<std::string> rgstEventEarlyAccess;
    bool fEarlyAccess(const std::string& stidEvent) const {
        return std::find(rgstEventEarlyAccess.begin(), rgstEventEarlyAccess.end(), stidEvent) != rgstEventEarlyAccess.end();
    }

    // One-time flags.
    bool fFirstGemStone() const { return _fFirstGemStone; }
    bool fSeenUpdate = false;
    bool fUpsellBattleSeen = false;
    bool fSeenApprenticeUpsell = false;
    bool fSeenDlgWatchAd = false;
    bool fAllowBattleship = true;
    bool fTradedStaminaForBonus = false;
    bool fWorkersConverted = false;
    bool fGaveBackWorkerLevels = false;
    bool fGaveBackWorkerLevels2 = false;
    bool fFBLiked = false;
    bool fAssetsLoadedFully = false;
    bool fSaveTransfer = false;
    bool fLoggedIn = false;
    // The first explanation of artifacts, once, when the player owns one.
    void checkArtifactTutorial();
    void checkTimeTutorial();

    // Account-side values.
    std::string stSpent;
    std::string stCode;
    // The store purchases granted, by the store's ids joined with ",": each grants once.
    std::string stPurchaseGranted;
    void addCodeUsed(const std::string& code);
    bool fHasCode(const std::string& code) const;

    // Multipliers. The plain getters include a running power stone, the True ones do not; taps
    // use the plain ones, everything that lasts (saves, costs, benefits) the True ones.
    double multiplierBuilding() const;
    double multiplierMining() const;
    double multiplierRefining() const;
    double multiplierKstone() const;
    double multiplierBuildingTrue() const { return _multiplierBuilding; }
    double multiplierMiningTrue() const { return _multiplierMining; }
    double multiplierRefiningTrue() const { return _multiplierRefining; }
    void setMultiplierBuilding(double value);
    void setMultiplierMining(double value);
    void setMultiplierRefining(double value);
    void addMultiplierBuilding(double value) { _multiplierBuilding += value; }
    void addMultiplierMine(double value) { _multiplierMining += value; }
    void addMultiplierRefine(double value) { _multiplierRefining += value; }
    double getMultiplierMin() const;
    double multiplierXP() const { return _multiplierXP; }
    void setMultiplierXP(double value) { _multiplierXP = value; }
    double multiplierXPNew() const { return _multiplierXPNew; }
    void setMultiplierXPNew(double value) { _multiplierXPNew = value; }
    double multiplierXPWork() const { return _multiplierXPWork; }
    double multiplierInMines() const { return _multiplierInMines; }
    void setMultiplierInMines(double value) { _multiplierInMines = value; }

    // 1000 to the power of the division applied to every stored value.
    double getDivisorNGP() const;
    // Divides the player's own running values by num; new game plus multiplies back with 1/num.
    void divideValues(double num);
    // The experience kept over a reset that is not complete.
    double getXPReset() const;

    // Mines and cities; the next find lies further away.
    void addMine(Workable& mine);
    // A mine found in play: it joined the mines when it was made, and the player keeps it until
    // the next clear.
    void keepMine(std::unique_ptr<Mine> mine);
    void removeMine(Workable& mine);
    // Leaves the player's mines without counting as depleted, as a sold level's mine does.
    void dropMine(Workable& mine);
    bool fIsMine(const Workable& workable) const;
    void addCity(std::unique_ptr<City> city);
    void removeCity(const City& city);
    int getCountKcity(const std::string* stkcity = nullptr) const;
    // The largest speed of a finished ship, at least 1 m/s.
    double getMpsFastest() const;
    // A plain treasure map at that distance.
    void addMapMeters(double meters);
    void addMap(std::unique_ptr<MapTreasure> map);
    // A map handed back by its record, as a ship keeps it; a record that is none adds nothing.
    void addMapSecret(const SaveObject& record);
    void addTreasure(std::unique_ptr<Treasure> treasure);
    // Takes the chest out of the player's list; none when it is no longer there.
    std::unique_ptr<Treasure> removeTreasure(const Treasure& treasure);

    // Level bonuses and daily rewards.
    void addLevelBonus(double level);
    void removeLevelBonus(const LevelBonus& levelbonus);
    bool fHasLevelBonusSpecific(const LevelBonus& levelbonus) const;
    void addDailyRewardLevel(int level = 1, bool fPermanent = false, bool fNotify = true);
    void removeDailyReward(const DailyReward& dailyreward);
    bool fHasDailyRewardPermanent() const;
    bool fHasDailyRewardSpecific(const DailyReward& dailyreward) const;
    double cDailyRewardShow() const;
    std::string getStringDailyRewardLevels() const;

    // Blueprints and worker level-ups.
    void addBlueprint(bool fIgnored = false);
    bool removeBlueprint();
    int cBlueprintUnclaimed() const { return _cBlueprintUnclaimed; }
    int cBlueprintUsed() const { return _cBlueprintUsed; }
    void addLevelupWork(int c = 1);
    bool removeLevelupWork(int c);
    int cLevelupWork() const { return _cLevelupWork; }

    // Stones.
    void addStone(Kstone& kstone, double count = 1, bool fTutorialPossible = true, bool fTutorialNow = true);
    bool removeStone(Kstone& kstone, double count = 1, bool fCountAsUsed = true);
    void addStoneUsed(const Kstone& kstone, double count, bool fReport = true);
    int getStoneValue(const Kstone& kstone) const;
    int cGem() const;
    double getValueStoneUsed(const Kstone& kstone) const;

    // Buildings, then ships.
    std::vector<Building*> rgbuildable() const;
    // Finders over buildings and ships of a kind at a level. Completed copies of a stackable
    // kind count by the original's count; a ship counts at every level it has passed.
    int cKbuildableComplete(const Kbuildable& kbuildable, int level) const;
    bool fKbuildableComplete(const Kbuildable& kbuildable, int level) const;
    // The one to work on: unfinished before finished, uncollected before collected.
    Building* findBuilding(const Kbuildable& kbuildable, int level) const;
    // The one that carries a stackable kind's count: finished, and the largest count.
    Building* findBuildingOriginal(const Kbuildable& kbuildable, int level, bool fIncludePlus = false) const;
    int findCBuildingComplete(const Kbuildable& kbuildable, int level) const;
    bool fBuildingCompleted(const Kbuildable& kbuildable, int level) const;
    // Some finished building of the table kind at that level, in any new-game-plus copy.
    bool fBuildingCompletedAnyNGP(const Kbuildable& kbuildableOriginal, int level) const;
    Building* findBuildingWithCat(const Kbuildcat& kbuildcat, bool fFinishedOnly) const;
    // The highest finished level of the table kind's buildings; -1 with none.
    int findLevelHighest(const Kbuildable& kbuildableOriginal) const;
    std::vector<Building*> findShips(const Kbuildable& kship) const;
    int getKbuildableAmountBuilt(const Kbuildable& kbuildable) const;
    // Finished buildings at that level and copy level, of the category or of every building
    // category; with the ship category, ships that passed the level.
    int getCBuildCompleteAtLevel(int level, const Kbuildcat* kbuildcat, int iNGP = 0) const;
    // Fails when the building is not held.
    void removeBuilding(const Building& building);
    // Out of the player's buildings, and gone when the player owned it.
    void dropBuilding(const Building& building);
    // A building or ship made by the player's own resets; the player owns it until the next clear.
    void keepBuilding(std::unique_ptr<Building> building);
    // What workers can work on now: current buildings and ships, mines with workers, and always
    // Lumber and Wool last.
    std::vector<Workable*> rgworkable() const;
    // Buildings and ships, every resource, then the mines.
    std::vector<Workable*> rgworkableAll() const;
    std::vector<Building*> getRgBuildingNotCollected() const;
    std::vector<Building*> getRgAltarNotCollected() const;
    // How many of the three gift types (harvest, multiplier, stone) an uncollected altar holds.
    int getCNotifyAltarNotCollected() const;

    // Over the current jobs: every one whose next worker is of the type, or of the kind, sends
    // all its workers home.
    void removeAllWorkers();
    void removeWorkersOfType(const WorkerType& workertype);
    void removeKworkers(const Kworker& kworker);
    bool fWorkerTypeAssigned(const WorkerType& workertype) const;
    bool fKworkerAssigned(const Kworker& kworker) const;

private:
    // Takes every stone but gems and kstoneKept; how many were taken.
    double takeStones(const Kstone* kstoneKept, bool fCountAsUsed);
    double getStoneValueExact(const Kstone& kstone) const;
    void endNoticesAndPowerStone();
    // The steps of the resets.
    void resetWorkables(bool fComplete);
    void keepBuildingsOfSkippedLevels();
    // One new ship per build limit of every ship kind, at the first level of the skipped levels' copy.
    void addShips();
    void unhideLateKinds();
    void placeFreeWonders();
    void moveToNewLevelSystem();
    void endProgressReset();

    void onSecond();
    void subscribeSecond();
    void raise(std::string_view name, const Kstone* kstone = nullptr);
    void syncNumberStyle() const;

    plat::EventDispatcher _events;
    plat::ScopedListener _subSecond;
    plat::ScopedListener _subPowerComplete;
    plat::ScopedListener _subStarterPackComplete;

    std::map<const Kstone*, double> _mpkstone_valueUsed;

    double _multiplierBuilding = 2;
    double _multiplierMining = 2;
    double _multiplierRefining = 1;
    double _multiplierXP = 1;
    double _multiplierXPNew = 1;
    double _multiplierXPWork = 1;
    double _multiplierInMines = 1;

    bool _fDivideNGP = false;
    int _iNGPSold = 0;
    int _cDivisor = 0;
    int _cResetTimes = 0;
    int _cLevelupWork = 0;

    double _cMineDeplete = 0;
    int _cBlueprintUsed = 0;
    int _cBlueprintUnclaimed = 0;
    double _cTreasureOpened = 0;
    int _cGemsUsedTraded = 0;
    double _coinSellGoodsTotal = 0;
    double _cclickShip = 0;
    double _cclickTotal = 0;

    bool _fCanCollect = false;
    const KstonePower* _kstonePower = nullptr;
    std::unique_ptr<TimeLeft> _timeleftPower;
    // A countdown that has just run out is kept until the next stone: it is still delivering
    // its "complete" when the stone ends.
    std::unique_ptr<TimeLeft> _timeleftPowerEnded;
    std::unique_ptr<TimeLeft> _timeleftStarterPackEnded;

    bool _fFirstCityStone = true;
    bool _fFirstMineStone = true;
    bool _fFirstTreasureStone = true;
    bool _fFirstSheepStone = true;
    bool _fFirstGemStone = true;
    bool _fFirstSailStone = true;
    bool _fFirstNewGameStone = true;
    bool _fSeenTreasureTutorial = false;
    bool _fSeenArtifactTutorial = false;
    bool _fSeenTimeTutorial = false;
    std::vector<std::unique_ptr<Mine>> _rgmineKept;
    // Buildings rebuilt from the save; they stay until the next clear.
    std::vector<std::unique_ptr<Building>> _rgbuildingLoaded;
    // The loaded section's keys that no owner writes yet.
    SaveObject _sectionCarried = SaveObject::object();
};
