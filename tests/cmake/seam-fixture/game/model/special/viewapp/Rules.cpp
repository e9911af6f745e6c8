/*
 * Returns menuWidth(), taken from the app folder's menu header.
 */
#include "special/viewapp/Rules.h"

#include "app/Menu.h"

int rules() { return menuWidth(); }
