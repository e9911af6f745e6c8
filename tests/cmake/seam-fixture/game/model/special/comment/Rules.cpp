/*
 * Returns panelWidth(), declared by an include with a comment inside it.
 */
#include "special/comment/Rules.h"

#include /* the panel */ "view/Panel.h"

int rules() { return panelWidth(); }
