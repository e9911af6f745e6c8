#pragma once
#include "data/Other.h"
#include "view/Panel.h"
