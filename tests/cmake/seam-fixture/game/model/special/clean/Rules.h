/*
 * Declares rules(), whose definition here uses only data and clock functions.
 */
#pragma once

int rules();
