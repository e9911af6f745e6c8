/*
 * Declares rules() while keeping SDL's headers out of its includers.
 */
#pragma once

int rules();
