/*
 * Returns a constant 0 and touches no Sprite.
 */
#include "platform/display/Sprite.h"

int spriteCount() { return 0; }
