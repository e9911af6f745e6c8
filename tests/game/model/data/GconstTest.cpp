#include "data/Gconst.h"

#include <gtest/gtest.h>

#include <cmath>

// The one computed entry must agree with the exponential level base it is derived from: a reset
// grants this many worker levels per prestige level so that work grows a thousandfold.
TEST(Gconst, ResetWorkBonusUndoesOneThousandfoldDivision) {
    EXPECT_NEAR(Gconst::cResetWorkBonus, 18.591, 0.001);
    EXPECT_NEAR(std::pow(Gconst::dpercentLevelNewNew, Gconst::cResetWorkBonus), 1000, 1e-9);
}

TEST(Gconst, LevelCurvesMatchTheirWorkedValues) {
    auto levelOld = [](double l) { return Gconst::level * l + Gconst::dlevel * l * (l + 1) / 2; };
    auto levelWork = [](double l) { return Gconst::levelWork * l + Gconst::dlevelWork * l * (l + 1) / 2; };
    EXPECT_EQ(levelOld(1), 900);
    EXPECT_EQ(levelOld(2), 1900);
    EXPECT_EQ(levelWork(1), 300);
    EXPECT_EQ(levelWork(2), 660);
    EXPECT_NEAR(Gconst::level * std::pow(Gconst::dpercentLevelNewNew, 2), 1682, 1e-9);
    EXPECT_EQ(std::pow(Gconst::multiplierNGPResource, 2), 6760000);
    EXPECT_EQ(Gconst::stLoading, "Loading");
}
