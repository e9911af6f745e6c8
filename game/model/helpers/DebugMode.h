#pragma once
#include <cstdint>

// Developer switches. A switch takes effect only while the master switch fEnabled is on (with the
// few exceptions below), so a release build is safe as long as fEnabled stays off, which it does
// in every build we ship.
#define DEBUG_MODE_SWITCHES(X)                                                                   \
    X(fDeactivateLogic) X(fSkipUpdateOnActivate) X(fSkipJS) X(fUnderground)                     \
    X(fLocalDate) X(fNearMidnight) X(fDateOverride) X(fTimeOverride) X(fTimeOverrideNext)        \
    X(fSkipTimeLoad) X(fNewDayOnReload) X(fTimeLapseOnStartup)                                   \
    X(fSkipSave) X(fTraceSave) X(fClearSave) X(fLoadTestGame) X(fSkipRefresh) X(fLocalInfoFile)  \
    X(fNewGamePlusOverride) X(fCreateRandomUser) X(fLocalSound)                                  \
    X(fCheatStartResource) X(fSetMult) X(fAddPlayerDebugStuff) X(fInfiniteCurrency)              \
    X(fShipImmediately) X(fFinishTripOnStartup) X(fFastArtifact) X(fAllArtifactUnlocked)         \
    X(fRedButtonEnable) X(fFastTreasure) X(fFastResearch) X(fFastClick) X(fResetAltar)           \
    X(fIgnoreWorkerOnly) X(fTradeAlwaysGem) X(fNoNeedResetStone) X(fDisableAbilityLock)          \
    X(fDisableAddedAttrC) X(fDisableEventFinish) X(fForceFlashSale) X(fAllAvatarCanCollect)      \
    X(fAdAllTheTime) X(fAlwaysAllowAd) X(fFastAd) X(fAlwaysReview) X(fSupportUpsell)             \
    X(fHideDlgAttrb) X(fHideResources) X(fHideJobInfo) X(fHideBackground) X(fHideTutorial)       \
    X(fHideTutorialSpecial) X(fDisablePopups) X(fHidePopup) X(fShowAchievementInBottom)          \
    X(fShowTouchQuad) X(fShowClearButton) X(fShowCheat) X(fShowDebugListTexture)                 \
    X(fShowHiddenBuildings) X(fShowHiddenStones) X(fDisableBuildingLock) X(fShowUnlockAlways)    \
    X(fTestLanguage)

class DebugMode {
public:
    static inline bool fEnabled = false;

    // What a developer sets; read through the functions of the same name, which apply the master switch.
    struct Set {
#define DEBUG_MODE_VALUE(name) static inline bool name = false;
        DEBUG_MODE_SWITCHES(DEBUG_MODE_VALUE)
#undef DEBUG_MODE_VALUE
        static inline bool fCatchUncaught = false;
        static inline bool fDisableServerSave = false;
        static inline bool fSkipLeaderInfoOnTestGame = false;
    };

#define DEBUG_MODE_GETTER(name) static bool name() { return fEnabled && Set::name; }
    DEBUG_MODE_SWITCHES(DEBUG_MODE_GETTER)
#undef DEBUG_MODE_GETTER

    // Catching uncaught errors is useful in testers' builds too, so it ignores the master switch.
    static bool fCatchUncaught() { return Set::fCatchUncaught; }
    // A debug build never writes to the live server.
    static bool fDisableServerSave() { return fEnabled; }
    static bool fSkipLeaderInfoOnTestGame() { return fLoadTestGame() && Set::fSkipLeaderInfoOnTestGame; }

    // Test values, in effect only through the switches above.
    static constexpr double cResourceStart = 0;
    static constexpr double cResourceMaxSupply = 300;
    static constexpr double cKgenstatStart = 0;
    static constexpr double multipler = 100;
    static constexpr int iNGPOverride = 5;
    static constexpr double dtickTimeLapse = 25'000'000'000.0;
    static constexpr double dateOverride = 1'567'666'800'000.0;  // 5 September 2019, 07:00 UTC
};
