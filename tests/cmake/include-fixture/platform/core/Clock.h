#pragma once
#include <string>

#include "platform/core/Ids.h"
