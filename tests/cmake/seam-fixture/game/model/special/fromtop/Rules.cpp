/*
 * Returns panelWidth(), with the panel header named by a path starting at game.
 */
#include "special/fromtop/Rules.h"

#include "game/view/Panel.h"

int rules() { return panelWidth(); }
