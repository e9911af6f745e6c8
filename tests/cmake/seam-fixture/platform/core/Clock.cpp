/*
 * Returns a constant 1, so sums built on it are predictable.
 */
#include "platform/core/Clock.h"

int seconds() { return 1; }
