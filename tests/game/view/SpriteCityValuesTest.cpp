/*
 * Checks how a price turns into ratio text, and how a city's price entries are laid out and answer
 * a tap. The ratio cases call textOf directly with a number; the layout test needs the city and
 * stage its fixture supplies, and sends a hand-built touch to one entry.
 */
#include "view/SpriteCityValues.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CityWorld.h"

namespace {

struct RatioCase {
    double price;
    const char* text;
};
void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.price; }

class SpriteCityValuesRatioTest : public ::testing::TestWithParam<RatioCase> {};

}  // namespace

// The left number is units and the right is coin, both whole: a price of 1.25 gives 4 : 5, since 4
// units cost 5 coin, and 0.1 gives 10 : 1.
TEST_P(SpriteCityValuesRatioTest, APriceReadsAsWholeUnitsForWholeCoin) {
    EXPECT_EQ(SpriteCityValues::textOf(GetParam().price), GetParam().text);
}

// Every step a falling price takes, from the highest a city pays.
INSTANTIATE_TEST_SUITE_P(FallingPrices, SpriteCityValuesRatioTest,
                         ::testing::Values(RatioCase{28, "1 : 28"}, RatioCase{9, "1 : 9"}, RatioCase{2, "1 : 2"},
                                           RatioCase{1.5, "2 : 3"}, RatioCase{1.25, "4 : 5"}, RatioCase{1, "1 : 1"},
                                           RatioCase{0.75, "4 : 3"}, RatioCase{0.5, "2 : 1"},
                                           RatioCase{0.25, "4 : 1"}, RatioCase{0.1, "10 : 1"}));

using SpriteCityValuesTest = CityTest;

TEST_F(SpriteCityValuesTest, EntriesRunDownAColumnThenStartTheNextToTheRightAndExplainThemselves) {
    const City& city = cityAt(5000, {{"Stone", 9}, {"Coal", 4}, {"Clay", 2}}, Kcity::Stone);
    // 40 is the distance between rows and 2 the entries in a column, so the third of three entries
    // opens a second column, level with the first entry.
    auto values = std::make_shared<SpriteCityValues>(city, 40, 2, false);
    stage().addChild(values);
    ASSERT_EQ(values->entries().size(), 3u);
    const auto& e = values->entries();
    EXPECT_DOUBLE_EQ(e[0]->x(), e[1]->x());
    EXPECT_DOUBLE_EQ(e[1]->y(), e[0]->y() + 40);
    EXPECT_GT(e[2]->x(), e[0]->x());
    EXPECT_DOUBLE_EQ(e[2]->y(), e[0]->y());

    const std::size_t cOpen = CalloutH::cOpen();
    const plat::Point at{e[1]->getBounds(nullptr).x + 1, e[1]->getBounds(nullptr).y + 1};
    plat::Touch touch{.id = 1, .phase = plat::TouchPhase::Ended, .global = at, .previousGlobal = at, .timestamp = 0,
                      .target = e[1].get()};
    plat::TouchEvent tap(touch);
    e[1]->dispatchEvent(tap);
    EXPECT_EQ(CalloutH::cOpen(), cOpen + 1);
    values->removeFromParent(true);
}
