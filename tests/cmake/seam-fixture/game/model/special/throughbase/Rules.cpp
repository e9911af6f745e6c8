/*
 * Returns the width of canvas(), 0, through a type Leaky.h brings in.
 */
#include "special/throughbase/Rules.h"

#include "platform/core/Leaky.h"

int rules() { return canvas().width; }
