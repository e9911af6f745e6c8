#include "app/ApplicationH.h"

#include "helpers/DebugMode.h"
#include "helpers/PlatHelper.h"

double ApplicationH::getPixelCutoutTop() {
    if (DebugMode::fEnabled || !PlatHelper::fMobile()) return 0;
    // A desktop window, standing in for the device, has no cut-out.
    return 0;
}
