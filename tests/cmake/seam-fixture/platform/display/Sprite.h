/*
 * Defines Sprite with a width of 0 by default and declares spriteCount().
 */
#pragma once

struct Sprite {
    int width = 0;
};

int spriteCount();
