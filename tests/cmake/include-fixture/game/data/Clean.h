#pragma once
#include <vector>

#include "data/Other.h"
#include "Other.h"
#include "platform/core/Clock.h"
