/*
 * Declares rules(), which the viewapp screen adds to the panel's width.
 */
#pragma once

int rules();
