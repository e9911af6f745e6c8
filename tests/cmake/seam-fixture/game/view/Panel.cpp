/*
 * Adds a default Sprite's width and otherSeconds(): 0 + 1 = 1.
 */
#include "view/Panel.h"

int panelWidth() { return Sprite{}.width + otherSeconds(); }
