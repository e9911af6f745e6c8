#include "data/achievements/Condition.h"

void Condition::beginListeners() {
    if (fListening()) return;
    _rglistener = makeListeners();
}

void Condition::heard(bool fMet) {
    if (!fMet) return;
    // A one-shot kind ends before it tells, so an achievement that completes it and makes
    // another current cannot hear it twice.
    if (!fLasting()) stopListeners();
    dispatchComplete();
}
