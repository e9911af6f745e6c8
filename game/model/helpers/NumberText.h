#pragma once
#include <string>

// Text form of a number outside the amount formatter: the shortest decimal that reads back as the
// same double, whole numbers without a point, exponent form from 1e21 up and below 1e-6.
// Messages and string-table arguments use it, so 1.1 - 1 shows as 0.10000000000000009.
std::string toStNumber(double value);
