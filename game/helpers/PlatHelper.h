#pragma once
#include <optional>
#include <string>

// Which store and platform this build is for. Everything but fWidescreen is fixed when the build
// is made; this is the Android build for Google Play.
class PlatHelper {
public:
    static constexpr bool fAndroid = true;
    static constexpr bool fIOS = false;
    static constexpr bool fAmazon = false;
    static constexpr bool fSteam = false;
    static constexpr bool fMS = false;
    static constexpr bool fWeb = false;
    static constexpr bool fKongregate = false;
    static constexpr bool fArmor = false;
    static constexpr bool fFacebook = false;
    static constexpr bool fSkipAds = false;
    static constexpr bool fSkipFBLogs = true;
    static constexpr bool fRemoveStamina = true;

    // Set once by the entry object when the stage is wider than high.
    static inline bool fWidescreen = false;

    static bool fUnderground();
    static constexpr bool fMobile() { return fAndroid || fIOS; }
    static bool fGoogle() { return fAndroid && !fUnderground(); }
    static constexpr bool fEmailAccount() { return fMobile() || fMS; }
    static constexpr bool fNoOtherGames() { return fMS || fIOS; }
    static constexpr bool fDispose() { return !fIOS; }
    static double dtickExploreMaxStarting();
    static constexpr int cstoneBlueprint() { return 5; }
    // The player's id on a store or portal that has one; none on this build.
    static std::optional<std::string> getPlatformId() { return std::nullopt; }
};
