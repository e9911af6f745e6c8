/*
 * Returns panelWidth(), declared by a header whose name comes from a macro.
 */
#include "special/macro/Rules.h"

// The preprocessor expands this before looking for the file, so the include line itself never
// shows the path.
#define PANEL_HEADER "view/Panel.h"
#include PANEL_HEADER

int rules() { return panelWidth(); }
