#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/daily/LevelBonus.h"
#include "platform/core/EventDispatcher.h"
#include "special/SpecialPlayer.h"
#include "special/halloween/FighterRoster.h"

class SpecialDataHalloween;

// The Halloween event's player state beside what every event keeps: the fighters and their
// damage, the new-game and new-world counts, the ghost trap's clock, the counters behind the
// event's achievements, the pending Cthulhu rewards, the shop items owned and the feature locks.
// It writes and reads the event's record; a record is checked whole before any of it is taken.
class SpecialPlayerHalloween : public SpecialPlayer {
public:
    // What one fighter deals a second, before boosts, at the start and after every reset.
    static constexpr double DAMAGE_BASE = 2;
    static constexpr double multiplierBuildingBase = 2;
    static constexpr const char* SPECIAL_RES_FOUND = "special_resource_found";
    static constexpr const char* UPGRADE_COMPLETE = "upgrade_complete_halloween";
    static constexpr const char* CANDY_USE = "candy_use_halloween";
    static constexpr const char* FIGHTER_RESOURCE = "fighter_resource";
    // Past these a record is forged or broken, and play never gets there: a world step multiplies
    // the monsters' numbers by ten million, so in world 40 the last Cthulhu's hit points leave the
    // range of a double and it cannot be beaten. The pending rewards stop there too.
    static constexpr int iNewWorldMax = 40;
    // The worlds that open the special bosses.
    static constexpr int iNewWorldDemon = 1;
    static constexpr int iNewWorldTrex = 2;
    static constexpr int iNewWorldKrampus = 3;
    static constexpr int iNewGameMax = 1000;
    static constexpr std::size_t cLevelBonusSpecialMax = 10'000;
    // A fresh start has the ghost due four minutes in.
    static constexpr double dtickGhostFirst = 240'000;
    // The save lock held while a record of the base edition's event waits for its forced reset.
    static constexpr const char* stSaveLockForceReset = "halloween";

    explicit SpecialPlayerHalloween(SpecialDataHalloween& specialdata);
    ~SpecialPlayerHalloween() override;

    double cHunterDamage = DAMAGE_BASE;
    int iNewGame = 0;
    int iNewWorld = 0;
    bool fItemBought = false;
    bool fItemCookieBought = false;
    double dtickCookie = 0;
    bool fUpsellMoonSeen = false;
    bool fUpsellWardSeen = false;
    bool fLeaderEnabled = false;
    int cCandyTrade = 0;
    int cUpsellBought = 0;
    bool fAchievementsLocked = false;
    bool fSpecialMonLocked = false;
    bool fGhostLocked = false;
    double cUpgradeComplete = 0;
    double cCandyUse = 0;
    double cResourceFighter = 0;
    double cSpecialFound = 0;
    double dtickGhostLastCollect = 0;
    // Pending Cthulhu rewards: level bonuses of no level.
    std::vector<std::unique_ptr<LevelBonus>> rglevelbonusSpecial;

    bool fNextUpgradeFree() const { return _fNextUpgradeFree; }
    // Announces "update".
    void setNextUpgradeFree(bool f);
    double percentArmorDecreasePerm() const { return _percentArmorDecreasePerm; }
    // Announces "update_view".
    void setPercentArmorDecreasePerm(double percent);

    const std::vector<std::unique_ptr<WorkerTypeHalloween>>& getRgWorkertype() const { return _roster->rg(); }
    // The fighters' damage times the factor, rounded up, for every fighter.
    void upgradeHunters(double factor);
    // The rewards offer no more fighters.
    bool fMaxFighter() const;
    // One more fighter at the current damage, up to the most play gives; announces
    // "event_worker_change".
    void addPermanentWorker();

    // A pending Cthulhu reward, up to what a record holds.
    void addLevelBonusSpecial();
    // Nothing for a bonus not pending; the count behind the Updates badge is told either way.
    void removeLevelBonusSpecial(const LevelBonus& levelbonus);
    bool fHasLevelBonusSpecial(const LevelBonus& levelbonus) const;

    void addResourceFighter(double value);
    void addSpecialFound(double value);

    // How long the ghost takes to come back after its trap was opened: its trap's bait shortens it.
    double dtickGhostReturn() const;
    // Seconds until the ghost comes, with fraction; zero or less once it is due.
    double getSecondsUntilGhost() const;
    bool fShowGhost() const { return getSecondsUntilGhost() <= 0; }
    // The trap was opened: the ghost's clock starts again; announces "ghost_clicked".
    void resetGhost();

    // A record the base edition's event took past its first new game, run for the first time here.
    bool fShowForceReset() const;
    // The player's side of a new game and of a new world.
    void addNewGame();
    void addNewWorld();
    // The unlocks, the look and the scaling of the world reached, on monsters and upgrades just
    // built or just reset.
    void initValuesWorld();
    // More time away than this shows the welcome-back dialog, when the fighters gathered anything.
    static constexpr double secondsWelcomeBack = 120;
    // What the mascot says on entering the world.
    static std::vector<std::string> linesNewWorld(int iNewWorld);

    void resetAds() override { cAdsCanWatch = 1; }
    // Another account is always a full reset as well.
    void resetProgress(bool fFullReset = true, bool fDifferentAccount = false) override;

    SaveObject getObjectSave() const override;
    // Why the event's own keys of the record cannot be used, "" when they can.
    static std::string checkObject(const SaveObject& record);
    void loadFromObject(const SaveObject& record) override;
    void triggerFirstTime() override { listenGhost(); }

protected:
    void updateSinceSave(double seconds) override;
    // A full reset makes six new achievements, at their starting thresholds.
    void resetCheevo(bool fFullReset, bool fDifferentAccount) override;

private:
    SpecialDataHalloween& data() const;
    void resetFighters(bool fFullReset);
    void loadMonsters(const SaveObject& record);
    void loadUpgrades(const SaveObject& record);
    // Once a second while the ghost is not due; registering again changes nothing.
    void listenGhost();
    void lockForForcedReset() const;
    static double now();

    bool _fNextUpgradeFree = false;
    double _percentArmorDecreasePerm = 1;
    std::unique_ptr<FighterRoster> _roster;
    plat::ScopedListener _subGhost;
    bool _fListeningGhost = false;
    plat::ScopedListener _subUpgrade;
    plat::ScopedListener _subCandyUse;
};
