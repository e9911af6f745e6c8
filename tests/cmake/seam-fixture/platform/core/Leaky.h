/*
 * Returns a default Sprite by value, so includers receive its full definition.
 */
#pragma once
#include "platform/display/Sprite.h"

inline Sprite canvas() { return {}; }
