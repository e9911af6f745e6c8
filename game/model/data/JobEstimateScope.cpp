/*
 * Scopes nest through one global pointer: each remembers the scope open before it and restores
 * that one when destroyed.
 */
#include "data/JobEstimateScope.h"

namespace {
JobEstimateScope* g_current = nullptr;
}  // namespace

JobEstimateScope::JobEstimateScope(double secondsMax) : _secondsMax(secondsMax), _outer(g_current) { g_current = this; }

JobEstimateScope::~JobEstimateScope() { g_current = _outer; }

JobEstimateScope* JobEstimateScope::open(double secondsMax) {
    return g_current && g_current->_secondsMax == secondsMax ? g_current : nullptr;
}
