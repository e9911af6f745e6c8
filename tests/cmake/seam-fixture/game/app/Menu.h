/*
 * Declares menuWidth(), which rules() in special/viewapp returns unchanged.
 */
#pragma once

int menuWidth();
