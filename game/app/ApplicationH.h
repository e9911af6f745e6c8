#pragma once

// The top screen cut-out of the device (a notch or camera hole) that the HUD keeps clear of.
class ApplicationH {
public:
    // Device pixels; 0 when nothing cuts into the view.
    static double getPixelCutoutTop();
};
