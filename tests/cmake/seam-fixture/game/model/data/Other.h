/*
 * Declares otherSeconds() and passes Clock.h on to its includers.
 */
#pragma once
#include "platform/core/Clock.h"

int otherSeconds();
