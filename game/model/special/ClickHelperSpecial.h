#pragma once
#include "helpers/ClickHelper.h"

class SpecialPlayer;

// An event's click rules: every tap counts and finds no loot, experience grows by the event
// player's permanent factor, and each level gained is a pending level bonus of the event's.
// The level curve is the event's own.
class ClickHelperSpecial : public ClickHelper {
public:
    ClickHelperSpecial(Kresource& kresourceXP, SpecialPlayer& specialplayer);

    ClickResult& onDoAction(double multiplierLoot = 1, bool fAddXP = true) override;
    void addXP(double value, bool fIncludeMultiplier = true) override;
    // The level of the experience (-1: the current experience); a rise from the current
    // experience grants a bonus per level gained, announces the level and tells the player.
    double getLevel(double experience = -1, bool fNewLevelSystemOverride = false) override;
    // The experience between the current level's begin and the next's, on the event's curve.
    double getDExpLevelNext() override;

protected:
    virtual double getLevelInternal(double experience) const = 0;

private:
    SpecialPlayer* _specialplayer;
    ClickResult _clickresult{true};
    double _levelPrev = -1;
};
