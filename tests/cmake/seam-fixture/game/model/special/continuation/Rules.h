/*
 * Declares rules(); sibling folders define the same name, so link only one.
 */
#pragma once

int rules();
