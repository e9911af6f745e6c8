#pragma once

// A running event's player state, as far as the base game's workers read it.
class SpecialPlayer {
public:
    // The event's factor on its workers' output.
    double percentWorkBoost = 1;
    // Rewarded ads still allowed today in the event.
    double cAdsCanWatch = 2;
};
