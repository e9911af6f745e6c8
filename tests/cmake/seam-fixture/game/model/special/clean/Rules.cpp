/*
 * Adds 2, otherSeconds() and seconds(): 4 while seconds() returns 1.
 */
#include "special/clean/Rules.h"

#include <vector>

#include "data/Other.h"
#include "platform/core/Clock.h"

int rules() { return static_cast<int>(std::vector<int>(2).size()) + otherSeconds() + seconds(); }
