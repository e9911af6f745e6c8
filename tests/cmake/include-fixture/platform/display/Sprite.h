/*
 * Defines Sprite, an empty type that needs no other header.
 */
#pragma once

struct Sprite {};
