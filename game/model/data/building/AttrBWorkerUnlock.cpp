/*
 * Raises the worker kind by one level; the text repeats that amount.
 */
#include "data/building/AttrBWorkerUnlock.h"

#include "data/worker/Kworker.h"

void AttrBWorkerUnlock::trigger() { kworker.levelup(1); }

std::string AttrBWorkerUnlock::getStDescriptor() const { return "1 " + kworker.nameDisplay() + " Levelups"; }
