#pragma once
#include "platform/display/Sprite.h"
