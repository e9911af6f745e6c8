#pragma once
#include "platform/leaky/Canvas.h"
