/*
 * Checks the chance of a rare find and the drawing of many rolls at once against the single roll
 * Kmonster::fRareRoll and the binomial formulas. The chance is first matched to an even grid of
 * single rolls, then serves as one of the odds drawn with. The drawing tests seed their own
 * MonsterRandom with a fixed number, so a run repeats exactly and the tolerances cannot fail now
 * and then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterOfflineRolls.h"
#include "special/halloween/MonsterRandom.h"

namespace {

using monster_offline::chanceRare;
using monster_offline::drawBinomial;

// The share of an even grid of draws in [0, 1) that one roll counts as a find.
double shareOfGridFound(double oneinRareRes, int cStep) {
    int cFound = 0;
    for (int i = 0; i < cStep; ++i)
        if (Kmonster::fRareRoll(static_cast<double>(i) / cStep, oneinRareRes)) ++cFound;
    return static_cast<double>(cFound) / cStep;
}

TEST(MonsterOfflineRolls, TheChanceOfAFindIsTheShareOfDrawsOneRollCountsAsAFind) {
    constexpr int cStep = 4'000'000;
    // Odds below the hit number never find; just above it the last draws below 1 find.
    for (const double n : {1.0, 100.0, 216.5, 217.0, 217.25, 217.5, 300.0, 1'000.0, 250'000.0}) {
        SCOPED_TRACE(n);
        // The finding draws form one interval, and a grid can miscount an interval by about one
        // point at its ends, hence the small tolerance. At 217 half the window lies below 1: 0.5 /
        // 217, about 0.0023.
        EXPECT_NEAR(chanceRare(n), shareOfGridFound(n, cStep), 2.0 / cStep);
    }
    EXPECT_EQ(chanceRare(0), 0);
    EXPECT_EQ(chanceRare(std::nan("")), 0);
    EXPECT_DOUBLE_EQ(chanceRare(250'000), 1.0 / 250'000);
}

struct BinomialCase {
    const char* name;
    double cTrial;
    double p;
};

TEST(MonsterOfflineRolls, ADrawHasTheMeanAndSpreadOfThatManySingleRolls) {
    const std::vector<BinomialCase> cases = {
        {"a day at the base odds", 86'400, 1.0 / 250'000},
        {"a day at the best odds", 86'400, chanceRare(217.5)},
        {"a few rolls", 10, 0.001},
        {"nearly every roll finds", 50, 0.9},
        {"many batches", 100'000, 0.3},
    };
    constexpr int cDraw = 2'000;
    for (const BinomialCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded anew per case, so adding or moving a case leaves the others' draws unchanged.
        MonsterRandom random(20271101);
        double sum = 0;
        double sumSquares = 0;
        for (int i = 0; i < cDraw; ++i) {
            const double k = drawBinomial(random, c.cTrial, c.p);
            ASSERT_GE(k, 0);
            ASSERT_LE(k, c.cTrial);
            ASSERT_EQ(k, std::floor(k));
            sum += k;
            sumSquares += k * k;
        }
        const double mean = c.cTrial * c.p;
        const double variance = mean * (1 - c.p);
        const double meanDrawn = sum / cDraw;
        const double varianceDrawn = sumSquares / cDraw - meanDrawn * meanDrawn;
        // Six standard errors of the mean. For a day at the base odds the mean is 0.3456, so the
        // tolerance is about 0.079.
        EXPECT_NEAR(meanDrawn, mean, 6 * std::sqrt(variance / cDraw));
        // A sample variance spreads by sqrt((m4 - variance^2) / cDraw), m4 the fourth central moment.
        const double m4 = variance * (1 + 3 * (c.cTrial - 2) * c.p * (1 - c.p));
        EXPECT_NEAR(varianceDrawn, variance, 6 * std::sqrt((m4 - variance * variance) / cDraw) + mean * mean / cDraw);
    }
}

TEST(MonsterOfflineRolls, EachCountComesAsOftenAsItsChance) {
    constexpr double cTrial = 20;
    constexpr double p = 0.3;
    constexpr int cDraw = 200'000;
    std::vector<int> seen(static_cast<std::size_t>(cTrial) + 1, 0);
    MonsterRandom random(7);
    for (int i = 0; i < cDraw; ++i) ++seen[static_cast<std::size_t>(drawBinomial(random, cTrial, p))];
    // Starts at the chance of no find, 0.7^20 or about 0.0008, which is some 160 of the 200,000
    // draws.
    double chance = std::pow(1 - p, cTrial);
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE(k);
        const double expected = chance * cDraw;
        // The + 1 lets a single draw land on a count that is hardly expected, such as 20 finds in
        // 20.
        EXPECT_NEAR(seen[k], expected, 6 * std::sqrt(expected) + 1);
        // Steps from the chance of k to that of k + 1; the first step multiplies by 20 * 0.3 /
        // 0.7, about 8.57.
        chance *= (cTrial - static_cast<double>(k)) / static_cast<double>(k + 1) * p / (1 - p);
    }
}

TEST(MonsterOfflineRolls, NoTrialsOrNoChanceFindNothingAndACertainChanceFindsEveryTime) {
    MonsterRandom random(1);
    EXPECT_EQ(drawBinomial(random, 0, 0.5), 0);
    EXPECT_EQ(drawBinomial(random, -5, 0.5), 0);
    EXPECT_EQ(drawBinomial(random, std::nan(""), 0.5), 0);
    EXPECT_EQ(drawBinomial(random, 1'000, 0), 0);
    EXPECT_EQ(drawBinomial(random, 1'000, 1), 1'000);
    EXPECT_EQ(drawBinomial(random, 2.7, 1), 2) << "whole trials only";
}

TEST(MonsterOfflineRolls, TheSameSeedDrawsTheSameCounts) {
    MonsterRandom first(99);
    MonsterRandom second(99);
    // Fifty draws in step also show that both generators stand at the same point after every draw.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(drawBinomial(first, 86'400, 0.004), drawBinomial(second, 86'400, 0.004));
}

}  // namespace
