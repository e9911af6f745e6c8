#pragma once
#include <string>

// Analytics hooks; this build sends no analytics.
class FlurryH {
public:
    static void init() {}
    static void onActivate() {}
    static void onDeactivate() {}
    // A picture or layout that was not on the device.
    static void trackTextureMiss(const std::string& /*address*/) {}
    // The player switched a setting.
    static void trackSetting(const std::string& /*name*/, bool /*fOn*/) {}
};
