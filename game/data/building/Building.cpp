/*
 * Tracks what a building still owes of each resource, keyed by the resource's address. Payments
 * lower that balance and the rate of use reads it, so a resource that is paid up stops being
 * drawn.
 */
#include "data/building/Building.h"

#include <algorithm>

#include "data/Kresource.h"
#include "data/worker/Kworker.h"

Building::Building() : Workable(&Kworker::Builder) {}

double Building::getValueLeftForResource(const Kresource& kresource) const {
    auto it = _mpkresource_left.find(&kresource);
    return it == _mpkresource_left.end() ? 0 : it->second;
}

double Building::addBuildProgress(double value, bool, Kresource* kresource, bool fSubtractValue) {
    if (!kresource) return 0;
    double paid = std::min(value, getValueLeftForResource(*kresource));
    if (fSubtractValue) paid = -kresource->subtractValue(paid);
    // Without the check, a payment of 0 would enter a resource the level never asked for into the
    // map.
    if (paid > 0) _mpkresource_left[kresource] -= paid;
    return paid;
}

double Building::getValueKresourceUsedPerSecond(const Kresource& kresource) const {
    return getValueLeftForResource(kresource) > 0 ? -getWorkPerSecond() : 0;
}
