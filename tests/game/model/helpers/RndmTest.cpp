/*
 * Checks the random stream and the maths helpers by drawing from them and comparing results with
 * fixed values. A stream is set by its seed and a position, so the tests pair setSeed(), which
 * picks the values, with reset(), which goes back to the first of them. Tests on local streams
 * share nothing, while the shuffle test works on the one shared stream and must seed and rewind it
 * before it can predict a value.
 */
#include "helpers/Rndm.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "helpers/MathH.h"

namespace {

std::vector<double> draw(Rndm& r, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(r.random());
    return values;
}

}  // namespace

TEST(Rndm, SameSeedReplaysTheSameValues) {
    Rndm a;
    Rndm b;
    a.reset();
    // The two streams get here by different ways: one is fresh, the other has drawn 7 values under
    // seed 999. Equal draws afterwards show that reset() and setSeed() leave nothing of the
    // earlier use behind.
    a.setSeed(12345);
    b.setSeed(999);
    draw(b, 7);
    b.reset();
    b.setSeed(12345);
    EXPECT_EQ(draw(a, 10), draw(b, 10));

    Rndm other;
    other.setSeed(12346);
    // The comma expression rewinds the stream before drawing, because its first ten values were
    // used up above. Without the reset the comparison would be with values 11 to 20 and would
    // prove nothing about the seeds.
    EXPECT_NE(draw(other, 10), (a.reset(), draw(a, 10)));
}

TEST(Rndm, ReseedingTheCurrentSeedContinuesWhileResetRestarts) {
    Rndm r;
    r.setSeed(42);
    auto first = draw(r, 3);
    r.setSeed(42);
    auto next = draw(r, 3);
    EXPECT_NE(first, next);
    r.reset();
    EXPECT_EQ(draw(r, 3), first);
}

// The fraction goes first, so 7.9 gives 7. The rest is taken modulo 2^32: 4294967296 + 5 gives 5,
// and -1 wraps to 4294967295.
TEST(Rndm, SeedIsCutAndWrappedTo32Bits) {
    Rndm r;
    r.setSeed(7.9);
    EXPECT_EQ(r.seed(), 7u);
    r.setSeed(4294967296.0 + 5);
    EXPECT_EQ(r.seed(), 5u);
    r.setSeed(-1);
    EXPECT_EQ(r.seed(), 4294967295u);
}

TEST(Rndm, StreamRepeatsAfterTwoHundredThousandDraws) {
    Rndm r;
    r.setSeed(3);
    double first = r.random();
    // Counting starts at 1 because one value is already drawn, so the position has gone through
    // exactly cvalue draws and is back at 0.
    for (std::uint32_t i = 1; i < Rndm::cvalue; ++i) r.random();
    EXPECT_EQ(r.pointer(), 0u);
    EXPECT_EQ(r.random(), first);
}

TEST(Rndm, RangesAndChances) {
    Rndm r;
    r.setSeed(77);
    std::set<int> seen;
    int cplus = 0;
    std::array<int, 256> byteCounts{};
    for (int i = 0; i < 20000; ++i) {
        double v = r.random();
        ASSERT_GT(v, 0);
        ASSERT_LT(v, 1);
        // The upper bound is exclusive: integer(0, 10) yields 0 to 9, and all ten must turn up in
        // the set.
        int n = r.integer(0, 10);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 9);
        seen.insert(n);
        double f = r.floating(5);
        ASSERT_GE(f, 0);
        ASSERT_LT(f, 5);
        ASSERT_FALSE(r.boolean(0));
        ASSERT_TRUE(r.boolean(1));
        cplus += r.sign() == 1;
        byteCounts[static_cast<std::size_t>(r.integer(0, 256))]++;
    }
    EXPECT_EQ(seen.size(), 10u);
    // The seed is fixed, so these counts are the same on every run. The margins are wide for fair
    // draws: 400 is over five standard deviations for 20000 signs, and 40 over four for a byte
    // expected about 78 times.
    EXPECT_NEAR(cplus, 10000, 400);
    for (int c : byteCounts) EXPECT_NEAR(c, 20000 / 256.0, 40);
    EXPECT_EQ(r.number(3, 4), 3);
}

TEST(Rndm, SharedStreamIsOne) { EXPECT_EQ(&Rndm::shared(), &Rndm::shared()); }

TEST(MathH, Helpers) {
    EXPECT_NEAR(MathH::logx(1000), 3, 1e-12);
    EXPECT_NEAR(MathH::logx(8, 2), 3, 1e-12);
    EXPECT_EQ(MathH::factorial(5), 120);
    EXPECT_EQ(MathH::factorial(5.9), 120);
    EXPECT_EQ(MathH::factorial(0), 1);
    EXPECT_EQ(MathH::factorial(-4), 1);
    EXPECT_EQ(MathH::binomialCoefficient(5, 2), 10);
    EXPECT_EQ(MathH::lineLineIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}), (PointD{1, 1}));
    constexpr double far = std::numeric_limits<double>::max();
    // Parallel lines have no crossing point, which is reported as the largest double in both
    // coordinates.
    EXPECT_EQ(MathH::lineLineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}), (PointD{far, far}));
}

// Reals from servers, saves and layout files reach integers through one conversion: it cuts toward
// zero and holds the result within the type, where a cast would be undefined.
TEST(MathH, RealsBecomeIntegersCutTowardZeroAndHeldWithinTheType) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double value;
        int asInt;
        std::uint32_t asUint32;
        long long asInt64;
    };
    constexpr int intMax = std::numeric_limits<int>::max(), intMin = std::numeric_limits<int>::min();
    constexpr long long llMax = std::numeric_limits<long long>::max(), llMin = std::numeric_limits<long long>::min();
    constexpr std::uint32_t uMax = std::numeric_limits<std::uint32_t>::max();
    // Unsigned targets hold negatives at 0 rather than wrapping them as a seed does. 2^63 is the
    // first real above the 64-bit maximum, so it must come back as that maximum.
    const Case cases[] = {
        {"fraction", 2.7, 2, 2, 2},
        {"negative fraction", -2.7, -2, 0, -2},
        {"largest int", 2147483647.0, intMax, 2147483647u, 2147483647},
        {"just above int", 2147483648.0, intMax, 2147483648u, 2147483648LL},
        {"lowest int", -2147483648.0, intMin, 0, -2147483648LL},
        {"just below int", -2147483649.0, intMin, 0, -2147483649LL},
        {"largest uint32", 4294967295.0, intMax, uMax, 4294967295LL},
        {"just above uint32", 4294967296.0, intMax, uMax, 4294967296LL},
        {"2^63", 9223372036854775808.0, intMax, uMax, llMax},
        {"-2^63", -9223372036854775808.0, intMin, 0, llMin},
        {"a server's time of 1e300", 1e300, intMax, uMax, llMax},
        {"-1e300", -1e300, intMin, 0, llMin},
        {"infinity", inf, intMax, uMax, llMax},
        {"minus infinity", -inf, intMin, 0, llMin},
        {"not a number", nan, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathH::toInteger<int>(c.value), c.asInt) << c.name;
        EXPECT_EQ(MathH::toInteger<std::uint32_t>(c.value), c.asUint32) << c.name;
        EXPECT_EQ(MathH::toInteger<long long>(c.value), c.asInt64) << c.name;
    }
    EXPECT_EQ(MathH::toInteger<int>(nan, 5), 5);
}

TEST(MathH, ShuffleKeepsEveryItemAndLeavesTheSeededStreamAlone) {
    Rndm::shared().reset();
    Rndm::shared().setSeed(5);
    // This is the first value of the seeded stream. After another rewind the shuffle runs, and the
    // next draw must still be that value; a single draw taken by the shuffle would move the stream
    // on to its second.
    double expected = (Rndm::shared().reset(), Rndm::shared().random());
    Rndm::shared().reset();
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    MathH::shuffleArray(items);
    EXPECT_EQ(std::multiset<int>(items.begin(), items.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Rndm::shared().random(), expected);
}
