/*
 * Returns panelWidth(), declared by an include that a backslash splits across lines.
 */
#include "special/continuation/Rules.h"

#include \
    "view/Panel.h"

int rules() { return panelWidth(); }
