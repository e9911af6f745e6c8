/*
 * Counts the time since the last ad break and decides from a State whether forced ads are allowed
 * and whether one is due. init() feeds the counter from the one-second timer, current() gathers
 * the live facts, and the rule functions judge only what they are handed. playAd() restarts the
 * counter without asking the rules, so its caller must ask fShouldPlayAd() first.
 */
#include "helpers/ads/AdMan.h"

#include "data/Kgame.h"
#include "data/Player.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/KartifactPower.h"
#include "helpers/PlatHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "helpers/Tutorial.h"
#include "helpers/VersionH.h"

void AdMan::init() {
    // The check on _tick keeps a second call from adding a second listener, which would count two
    // seconds per tick.
    if (PlatHelper::fSkipAds || !PlatHelper::fMobile() || _tick.isActive()) return;
    _tick = TimerGlobalSeconds::addEventListener([] { _dtickSinceAd += 1000; });
}

bool AdMan::fAdSupported(const State& state) {
    return !state.fSkipsAds && state.fMobile && !state.fAdFreeArtifact && !state.fPaid && !state.fDisableAds;
}

bool AdMan::fShouldPlayAd(const State& state) {
    // Both time limits are strict. With a 5-minute interval the limit is 300,000: counting from
    // 120,000 at launch, tick 181 is the first to pass it, and after a break tick 301.
    return fAdSupported(state) && state.dtickSinceAd > state.cminuteBetweenAd * 60'000.0 && !state.fPowerStone &&
           state.dtickTotal > dtickPlayedBeforeAds && !state.fTutorial && state.levelAutoClick < 2;
}

void AdMan::playAd() {
    _dtickSinceAd = 0;
    ++_cadBreak;
    if (!fOfferNoAds(_cadBreak, &Kgame::kgameBuild() == &Kgame::Vornhall, _fNoAdsOffered)) return;
    // Raised before the hook runs, so a break taken while the offer opens cannot open it again.
    _fNoAdsOffered = true;
    if (_hooks.openNoAdsOffer) _hooks.openNoAdsOffer();
}

bool AdMan::fOfferNoAds(int cadBreak, bool fBaseEdition, bool fOffered) { return fBaseEdition && !fOffered && cadBreak > 4; }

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
    _tick.reset();
    _dtickSinceAd = dtickSinceAdAtLaunch;
    _cadBreak = 0;
    _fNoAdsOffered = false;
    fDisableAds = false;
}
