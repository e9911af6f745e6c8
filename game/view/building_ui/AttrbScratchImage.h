#pragma once
#include "assets/AssetScale.h"

// How a scratch-off picture behaves: the eraser's radius (written for the largest pictures), how
// long each leg of the sweep that clears it lasts, and the erased share past which it clears itself.
class AttrbScratchImage {
public:
    explicit AttrbScratchImage(int radiusLarge = 40, double multiplierSpeedAutoScratchIn = 1,
                               double percentCompleteToAutoIn = 0.7)
        : radius(radiusLarge / AssetScale::scale()),
          multiplierSpeedAutoScratch(multiplierSpeedAutoScratchIn),
          percentCompleteToAuto(percentCompleteToAutoIn) {}

    int radius;
    double multiplierSpeedAutoScratch;
    double percentCompleteToAuto;
};
