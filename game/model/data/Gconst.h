#pragma once
#include <string>
#include <vector>

#include "helpers/MathH.h"

// The game-balance values in one place. The rules that use them live with their owners.
struct Gconst {
    // New game plus: a kind's copy for level n takes the base value times the factor to the power n.
    static constexpr double multiplierNGPResource = 2600;
    static constexpr double multiplierNGPResourceNew = 2500;
    static constexpr double multiplierNGPWorker = 256;
    static constexpr double multiplierNGPWorkerWork = 625;
    static constexpr double multiplierNGPSailWork = 410;
    static constexpr double multiplierNGPClick = 4;
    static constexpr double multiplierNGPSupply = 2500;
    // Extra cost of each further copy of a stackable building.
    static constexpr double multiplierMultipleBuildings = 0.25;

    // Experience levels: exponential system 800 x b^L, older system 800 L + 100 L (L + 1) / 2.
    static constexpr double level = 800;
    static constexpr double dlevel = 100;
    static constexpr double dpercentLevelNew = 1.33;
    static constexpr double dpercentLevelNewNew = 1.45;
    // Worker levels in the older system: 240 L + 60 L (L + 1) / 2.
    static constexpr double levelWork = 240;
    static constexpr double dlevelWork = 60;
    // Worker levels granted per highest new-game-plus level after a progress reset.
    static inline const double cResetWorkBonus = MathH::logx(1000, 1.45);

    // Pools, limits and tutorial targets.
    static constexpr double cstamina = 1500;
    static constexpr double cstaminaCasino = 300;
    static constexpr double cstaminaShip = 500;
    static constexpr int cWorkerMax = 100;
    static constexpr double valueLumberTutorial = 50;
    static constexpr double valueClothTutorial = 50;
    static constexpr int levelDailyMax = 7;

    // Refining.
    static constexpr double ratioGoldIntoCoin = 10;
    static constexpr double multiplierOilRefine = 2;

    // Ships and exploration.
    static constexpr double multiplierSailingStone = 10;
    static constexpr int maxSailingStoneCanUse = 3;
    static constexpr double minuteShipMin = 7;
    static constexpr double multiplierBattleshipMap = 10;
    static constexpr double percentWindWandSail = 0.1;
    static constexpr int cMineStoneUseBeforeSuper = 7;
    static constexpr double multiplierShipSpeed = 1.2;
    static inline double cdaysExploreMax = 7;

    // Artifacts, gems and ads.
    static constexpr double percentCloverFind = 0.05;
    static constexpr double percentHorseshoeFind = 0.05;
    static constexpr double percentCasinoDiceFind = 0.1;
    static constexpr int cgemWorkerReset = 15;
    static constexpr int cgemLevelup = 10;
    static constexpr int cgemTimeTravel = 10;
    static constexpr int cAdsDaySpecial = 4;
    static constexpr double dtickDisableAutoClickInactive = 420000;
    // The gem timer bar's full period; the Gem Lantern artifact shortens it to 20 minutes.
    static inline double dtickGemFull = 1500000;

    // Autosave, in ticks of the one-second timer: a save into the store every 5th tick (10th on the
    // web, where writing is slow), one of them also to the server every 300 ticks, and the store
    // flushed 3 seconds after each, once the save's own work is done.
    static constexpr int ctickAutosave = 5;
    static constexpr int ctickAutosaveWeb = 10;
    static constexpr int ctickAutosaveServer = 300;
    static constexpr double secondsFlushAfterSave = 3;

    // Progress reset.
    static constexpr double XPMultiplierGain = 1.25;
    static constexpr double shipSpeedGain = 1.2;
    static constexpr double percentShipSpeedReset = 2.2;
    static constexpr double coinResetMultiplier = 10000;
    static constexpr double cResourceResetClickMultiple = 500;
    static constexpr int iNewPlusAllow = 50;
    static constexpr double cResetMultBonus = 1000;
    static inline std::vector<int> rgiRankReset{2500, 1000, 500, 250, 100, 50, 25, 10, 1};

    // Special buildings skip levels of their picture sets.
    static constexpr int cDragonForgeSkip = 8;
    static constexpr int cMineralExtractorSkip = 6;
    static constexpr int cUniversitySkip = 5;
    static constexpr int cObservatorySkip = 8;
    static constexpr double percentNoGameScale = 1;

    // Switches and texts.
    // The start-up label; "Getting Time" while the server time is fetched.
    static inline std::string stLoading = "Loading";
    static constexpr bool fUseFloxGetTime = true;
    static constexpr bool fShowLeaderboard = true;
    static constexpr bool fArtifactEnabled = true;
    static constexpr bool fUseSoundAne = false;
    // Leaderboard scores stay divided by this while stored and are multiplied back when read.
    static constexpr double scoreLeaderboardSalt = 7919;
    static constexpr const char* idApple = "1000000001";
};
