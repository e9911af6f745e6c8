/*
 * Adds the panel's width to the SDL driver count from rules().
 */
#include "special/sdl/Rules.h"
#include "view/Panel.h"

int screenWidth() { return panelWidth() + rules(); }
