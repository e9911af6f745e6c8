/*
 * Follows a row whose left number runs down while its right number runs up, from rest to the
 * complete event. Each case lists the texts for three moments, and the test moves the engine to
 * those moments after calling animate. The layout test builds a row without a stage and reads
 * positions directly.
 */
#include "view/effects/SpriteValueChange.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "view/WidgetWorld.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {

// With valueStartLeft at -1 the left number starts at valueAdd and runs to 0. Otherwise it starts
// at valueStartLeft and loses ratio for each unit gained on the right: 500 - 20 * 10 = 300 while 7
// grows to 17.
struct CountCase {
    const char* name;
    double valueStart, valueAdd;
    std::string stPost;
    double valueStartLeft;
    int ratio;
    bool fPostRightOnly;
    // Left and right numbers at rest, half-way and at the end.
    std::string rest[2], half[2], end[2];
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class SpriteValueChangeCountTest : public WidgetTest, public testing::WithParamInterface<CountCase> {};

TEST_P(SpriteValueChangeCountTest, CountsOnTheFrameLoopAndCompletesOneSecondAfterTheEnd) {
    const CountCase& c = GetParam();
    auto row = std::make_shared<SpriteValueChange>(c.valueStart, c.valueAdd, std::make_shared<plat::Quad>(50, 50),
                                                   nullptr, 400, c.stPost, 1000, c.valueStartLeft, c.ratio, true,
                                                   c.fPostRightOnly);
    stage().addChild(row);
    int cComplete = 0;
    row->addEventListener(plat::events::kComplete, [&](plat::Event&) { ++cComplete; });
    // Taking the array by reference keeps its length in the type, so a list without exactly two
    // texts does not compile.
    auto shows = [&](const std::string(&expected)[2], const char* when) {
        EXPECT_EQ(row->textfieldLeft()->text(), expected[0]) << when;
        EXPECT_EQ(row->textfieldRight()->text(), expected[1]) << when;
    };
    shows(c.rest, "at rest");
    // Time passes on the stage before animate is called, which shows that being on the stage does
    // not start the count.
    hud.world.advance(0.5);
    shows(c.rest, "not counting before animate");
    row->animate();
    hud.world.advance(0.5);
    shows(c.half, "half-way");
    hud.world.advance(0.5);
    shows(c.end, "at the end");
    EXPECT_EQ(cComplete, 0);
    // Checks at 0.9 and 1.1 seconds after the end bracket the one-second delay without depending
    // on an exact frame.
    hud.world.advance(0.9);
    EXPECT_EQ(cComplete, 0) << "complete comes a second after the count";
    hud.world.advance(0.2);
    EXPECT_EQ(cComplete, 1);
    hud.world.advance(2);
    EXPECT_EQ(cComplete, 1);
    shows(c.end, "it does not restart");
}

// Half-way in the second case both numbers stand at 1.5; the left shows 1 and the right 2, so
// together they still make 3. In the exchange, half of the 10 gives 7 + 5 = 12 and 500 - 100 =
// 400.
INSTANTIATE_TEST_SUITE_P(
    Modes, SpriteValueChangeCountTest,
    testing::Values(CountCase{"Add", 100, 50, "", -1, 1, false, {"50", "100"}, {"25", "125"}, {"0", "150"}},
                    CountCase{"AddRoundsTheTotalUp", 0, 3, "", -1, 1, false, {"3", "0"}, {"1", "2"}, {"0", "3"}},
                    CountCase{"Exchange", 7, 10, "", 500, 20, false, {"500", "7"}, {"400", "12"}, {"300", "17"}},
                    CountCase{"Suffix", 1, 4, "x", -1, 1, false, {"4x", "1x"}, {"2x", "3x"}, {"0x", "5x"}},
                    CountCase{"SuffixRightOnly", 10, 90, " Left In Mine", -1, 1, true,
                              {"90", "10 Left In Mine"}, {"45", "55 Left In Mine"}, {"0", "100 Left In Mine"}}),
    [](const testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

class SpriteValueChangeTest : public WidgetTest {};

TEST_F(SpriteValueChangeTest, LaysOutIconNumbersAndEndObjectLeftToRight) {
    auto icon = std::make_shared<plat::Quad>(60, 40);
    auto end = std::make_shared<plat::Quad>(10, 10);
    SpriteValueChange row(1, 2, icon, end, 300);
    EXPECT_DOUBLE_EQ(row.textfieldLeft()->x(), 60);
    EXPECT_DOUBLE_EQ(row.textfieldLeft()->boxWidth(), 150);
    EXPECT_DOUBLE_EQ(row.textfieldLeft()->boxHeight(), 40) << "as tall as the icon";
    // The left box ends at 60 + 150 = 210. The right one may start later, so a gap is allowed but
    // no overlap.
    EXPECT_GE(row.textfieldRight()->x(), 60 + 150);
    EXPECT_DOUBLE_EQ(end->x(), row.textfieldRight()->x() + 150);
}

}  // namespace
