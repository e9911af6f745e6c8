/*
 * Declares rules(), which here depends directly on the display's Sprite type.
 */
#pragma once

int rules();
