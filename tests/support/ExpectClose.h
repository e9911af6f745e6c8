#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Reals that went through the run's divisions and copies differ from their written values in
// the last few places; they are compared within a part in a billion.
#define EXPECT_CLOSE(actual, expected) \
    EXPECT_NEAR((actual), (expected), 1e-9 * std::max(1.0, std::abs(static_cast<double>(expected))))
