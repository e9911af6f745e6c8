#pragma once
#include <optional>
#include <string>

// Which store and platform this build is for. The store is fixed when the build is made: billing,
// links and accounts are those of the Google Play build. Whether the game plays by a phone's rules,
// a desktop's (taps counted a second, what leaving the game does, how a scratch card is
// uncovered...) or a browser's (a desktop's, with the autosave's slower pace and no staged
// download) is chosen at start from the settings; the Linux build is a desktop game, the page a
// browser game.
class PlatHelper {
public:
    static constexpr bool fAndroid = true;
    static constexpr bool fIOS = false;
    static constexpr bool fAmazon = false;
    static constexpr bool fSteam = false;
    static constexpr bool fMS = false;
    static constexpr bool fKongregate = false;
    static constexpr bool fArmor = false;
    static constexpr bool fFacebook = false;
    static constexpr bool fSkipAds = false;
    static constexpr bool fSkipFBLogs = true;
    static constexpr bool fRemoveStamina = true;

    // Set once by the entry object when the stage is wider than high.
    static inline bool fWidescreen = false;

    static bool fUnderground();
    // The phone's rules rather than the desktop's.
    static bool fMobile() { return _fMobile; }
    static void setMobile(bool fMobile) { _fMobile = fMobile; }
    // The browser's rules.
    static bool fWeb() { return _fWeb; }
    static void setWeb(bool fWeb) { _fWeb = fWeb; }
    static bool fGoogle() { return fAndroid && !fUnderground(); }
    // Saves are bound to e-mail accounts on every device of this store.
    static constexpr bool fEmailAccount() { return fAndroid || fIOS || fMS; }
    static constexpr bool fNoOtherGames() { return fMS || fIOS; }
    static constexpr bool fDispose() { return !fIOS; }
    static double dtickExploreMaxStarting();
    static constexpr int cstoneBlueprint() { return 5; }
    // The player's id on a store or portal that has one; none on this build.
    static std::optional<std::string> getPlatformId() { return std::nullopt; }

private:
    static inline bool _fMobile = false;
    static inline bool _fWeb = false;
};
