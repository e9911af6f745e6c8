/*
 * Decides whether an ad may play now. current() gathers the game's conditions into a State, and
 * the two checks judge that value alone, so they need no running game. The time since the last ad
 * grows by 1000 ms per shared timer tick, and only once init() has subscribed.
 */
#include "helpers/ads/AdMan.h"

#include "data/Player.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/KartifactPower.h"
#include "helpers/PlatHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/Tutorial.h"
#include "helpers/VersionH.h"

void AdMan::init() {
    // A second call while subscribed changes nothing; two listeners would count every second
    // twice.
    if (PlatHelper::fSkipAds || !PlatHelper::fMobile() || _tick.isActive()) return;
    _tick = TimerGlobalSeconds::addEventListener([] { _dtickSinceAd += 1000; });
}

bool AdMan::fAdSupported(const State& state) {
    return !state.fSkipsAds && state.fMobile && !state.fAdFreeArtifact && !state.fPaid && !state.fDisableAds;
}

bool AdMan::fShouldPlayAd(const State& state) {
    // The wait must be exceeded: with 3 minutes between ads, 180,000 ms is still too early.
    return fAdSupported(state) && state.dtickSinceAd > state.cminuteBetweenAd * 60'000.0 && !state.fPowerStone &&
           state.dtickTotal > dtickPlayedBeforeAds && !state.fTutorial && state.levelAutoClick < 2;
}

AdMan::State AdMan::current() {
    const Player& player = Player::inst();
    const ArtifactAutoClicker& autoClick = ArtifactAutoClicker::AutoClick;
    return {.fSkipsAds = PlatHelper::fSkipAds,
            .fMobile = PlatHelper::fMobile(),
            .dtickSinceAd = _dtickSinceAd,
            .cminuteBetweenAd = VersionH::cminuteBetweenAd(),
            .fPowerStone = player.fHasPowerStone(),
            .dtickTotal = player.dtickTotal(),
            .fTutorial = Tutorial::fEnabled,
            .levelAutoClick = autoClick.fCollected() ? autoClick.level() : 0,
            .fAdFreeArtifact = KartifactPower::Crown.fCollected() || KartifactPower::SupportCoin.fCollected() ||
                               KartifactPower::ShipBottle.fCollected(),
            .fPaid = !player.stSpent.empty(),
            .fDisableAds = fDisableAds};
}

void AdMan::resetForTests() {
    // Ending the subscription lets a later init() subscribe again.
    _tick.reset();
    _dtickSinceAd = dtickSinceAdAtLaunch;
    fDisableAds = false;
}
