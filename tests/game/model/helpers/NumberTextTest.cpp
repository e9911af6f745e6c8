/*
 * Checks the text toStNumber gives for doubles, from zero and plain fractions to NaN and the
 * infinities.
 */
#include "helpers/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberText, ShortestRoundTripWithExponentOutsideTheUsualRange) {
    struct Case {
        double value;
        const char* expected;
    };
    // The pairs sit on both sides of each switch to an exponent: 1e20 is written out and 1e21 is
    // not, 0.000001 is written out and 0.0000001 is not. Negative zero loses its sign.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {3, "3"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {1.1 - 1, "0.10000000000000009"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {0.000001, "0.000001"},
        {0.0000001, "1e-7"},
        {4e-16, "4e-16"},
        {123456.789, "123456.789"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(toStNumber(c.value), c.expected) << c.expected;
}
