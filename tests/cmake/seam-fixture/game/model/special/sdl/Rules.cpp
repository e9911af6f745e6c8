/*
 * Returns the number of render drivers that SDL reports.
 */
#include "special/sdl/Rules.h"

#include <SDL2/SDL_render.h>

int rules() { return SDL_GetNumRenderDrivers(); }
