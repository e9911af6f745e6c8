/*
 * Declares rules(), answered in this folder by the panel's width.
 */
#pragma once

int rules();
