/*
 * Returns the width of a default Sprite, which is 0.
 */
#include "special/display/Rules.h"

#include "platform/display/Sprite.h"

int rules() { return Sprite{}.width; }
