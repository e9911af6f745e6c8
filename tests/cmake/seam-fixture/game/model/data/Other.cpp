/*
 * Forwards otherSeconds() to seconds(), so both give the same value.
 */
#include "data/Other.h"

int otherSeconds() { return seconds(); }
