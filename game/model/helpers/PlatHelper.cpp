/*
 * The underground flag, read from DebugMode, picks four hours over two days, both in milliseconds.
 */
#include "helpers/PlatHelper.h"

#include "helpers/DebugMode.h"

bool PlatHelper::fUnderground() { return DebugMode::fUnderground(); }

double PlatHelper::dtickExploreMaxStarting() {
    constexpr double fourHours = 4.0 * 3600 * 1000;
    constexpr double twoDays = 2.0 * 24 * 3600 * 1000;
    return fUnderground() ? fourHours : twoDays;
}
