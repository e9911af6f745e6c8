/*
 * Declares rules() without exposing the macro its definition uses.
 */
#pragma once

int rules();
