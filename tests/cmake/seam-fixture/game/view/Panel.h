/*
 * Declares panelWidth() and passes on the two headers its definition needs.
 */
#pragma once
#include "data/Other.h"
#include "platform/display/Sprite.h"

int panelWidth();
