/*
 * Schedules a call on the shared juggler, or runs it before returning.
 */
#include "assets/AssetHost.h"

#include "platform/display/Juggler.h"

void AssetHost::delayCall(double seconds, std::function<void()> call) {
    if (_juggler == nullptr) {
        call();
        return;
    }
    _juggler->delayCall(seconds, std::move(call));
}
