#pragma once
#include <functional>
#include <string>
#include <vector>

#include "helpers/HookSlots.h"
#include "platform/core/EventDispatcher.h"

// What the ad policy asks of the screens.
struct AdManHooks {
    std::function<void()> openNoAdsOffer;
    std::vector<std::string> unset() const { return unsetSlots("AdManHooks", {HOOK_SLOT(openNoAdsOffer)}); }
};
static_assert(sizeof(AdManHooks) == 1 * kHookSlotSize, "every slot is listed in unset()");

// The ad policy over the two ad networks. Ads are for phones only: on the desktop nothing plays,
// and this machine has no ad network at all, so even a game on a phone's rules plays none; the
// policy still runs there, so a phone build shows ads exactly where the rules allow them.
class AdMan {
public:
    // What the policy looks at, so its rules can be asked of any state.
    struct State {
        bool fSkipsAds = false;           // the build or platform never shows ads
        bool fMobile = false;
        double dtickSinceAd = 0;          // since the last interstitial
        int cminuteBetweenAd = 5;         // the remote configuration's interval
        bool fPowerStone = false;         // a power stone is running
        double dtickTotal = 0;            // played plus waited
        bool fTutorial = false;
        int levelAutoClick = 0;
        bool fAdFreeArtifact = false;     // the Crown, the Support Coin or the Ship in a Bottle
        bool fPaid = false;               // any store purchase ever
        bool fDisableAds = false;
    };
    static constexpr double dtickSinceAdAtLaunch = 120'000;
    static constexpr double dtickPlayedBeforeAds = 8 * 60'000;

    // On a phone's rules, every tick of the one-second timer adds a second to the interval.
    static void init();
    // No network here to cache an ad with.
    static void checkCache() {}

    // Forced ads may be shown to this player at all.
    static bool fAdSupported(const State& state);
    // An interstitial is due now.
    static bool fShouldPlayAd(const State& state);
    static State current();
    static bool fAdSupported() { return fAdSupported(current()); }
    static bool fShouldPlayAd() { return fShouldPlayAd(current()); }
    // An ad break, taken when an interstitial is due. A phone asks its ad networks for one here
    // and does not wait; this machine has none, so nothing shows and the watched tally stays as
    // it is. The break restarts the interval and counts toward the no-ads offer all the same.
    static void playAd();
    // After more than four ad breaks since launch, the base edition offers once to buy the ads away.
    static bool fOfferNoAds(int cadBreak, bool fBaseEdition, bool fOffered);
    static int cadBreak() { return _cadBreak; }

    static void setHooks(AdManHooks hooks) { _hooks = std::move(hooks); }
    static const AdManHooks& hooks() { return _hooks; }

    // No forced ads while set; cleared when the calendar periods are read again.
    static inline bool fDisableAds = false;
    static double dtickSinceAd() { return _dtickSinceAd; }
    static void resetForTests();

private:
    static inline double _dtickSinceAd = dtickSinceAdAtLaunch;
    static inline int _cadBreak = 0;
    static inline bool _fNoAdsOffered = false;
    static inline AdManHooks _hooks;
    static inline plat::ScopedListener _tick;
};
