/*
 * Declares rules(), which reaches Sprite only by way of Leaky.h.
 */
#pragma once

int rules();
