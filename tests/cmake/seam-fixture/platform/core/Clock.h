/*
 * Declares seconds(), the base value under otherSeconds() and panelWidth().
 */
#pragma once

int seconds();
