#pragma once

// A running event's player state, as far as the base game's workers and benefits use it.
class SpecialPlayer {
public:
    // The event's factor on its workers' output.
    double percentWorkBoost = 1;
    // Rewarded ads still allowed today in the event.
    double cAdsCanWatch = 2;

    // The event's building click multiplier, without stones; setting it announces nothing.
    double multiplierBuildingTrue() const { return _multiplierBuilding; }
    void setMultiplierBuilding(double value) { _multiplierBuilding = value; }

private:
    double _multiplierBuilding = 1;
};
