/*
 * Adds the panel's width to the menu width from rules().
 */
#include "special/viewapp/Rules.h"
#include "view/Panel.h"

int screenWidth() { return panelWidth() + rules(); }
