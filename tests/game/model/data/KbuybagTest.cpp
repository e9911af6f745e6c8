/*
 * Checks what a bought bag gives and how its group size is chosen. The loot test draws many bags
 * from a seeded generator and collects the stone counts it sees, while the group test compares
 * single bags with a table.
 */
#include "data/Kbuybag.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>

#include "data/LootBlueprint.h"
#include "data/stones/Kstone.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"

TEST(KbuybagTest, BlueprintsComeFirstThenStonesRaisedByAThirdAndCut) {
    TimeHelper::resetForTests();  // no game time, so no flash sale doubles the bag
    Kbuybag bag("Handful of Gems", KstoneOther::Gem, 12, 15, 2);
    // The fixed seed makes the 200 draws the same on every run, so the set of counts seen is
    // repeatable.
    Rndm& rndm = Rndm::shared();
    rndm.setSeed(1234);
    rndm.reset();
    std::set<std::size_t> cstoneSeen;
    for (int i = 0; i < 200; ++i) {
        const auto rgloot = bag.generateLoot();
        ASSERT_GE(rgloot.size(), 2u);
        EXPECT_TRUE(dynamic_cast<const LootBlueprint*>(rgloot[0].get()));
        EXPECT_TRUE(dynamic_cast<const LootBlueprint*>(rgloot[1].get()));
        // Compared by address: each stone in the loot is the shared Gem object itself, repeated
        // once per stone.
        for (std::size_t j = 2; j < rgloot.size(); ++j) ASSERT_EQ(rgloot[j].get(), &KstoneOther::Gem);
        cstoneSeen.insert(rgloot.size() - 2);
    }
    // 12 to 15 drawn: 15.6, 16.9, 18.2 and 19.5 cut to whole stones.
    EXPECT_EQ(cstoneSeen, (std::set<std::size_t>{15, 16, 18, 19}));
}

namespace {

struct GroupCase {
    const char* name;
    int cstoneMin;
    int valueGroup;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class KbuybagGroupTest : public ::testing::TestWithParam<GroupCase> {};

}  // namespace

// The limits belong to the larger group: 29 gives 1 but 30 gives 5, and 999 gives 5 but 1,000
// gives 50.
TEST_P(KbuybagGroupTest, TheGroupSizeFollowsTheSmallestStoneCount) {
    const GroupCase& c = GetParam();
    Kbuybag bag("Bag", KstoneOther::Gem, c.cstoneMin, c.cstoneMin + 10);
    EXPECT_EQ(bag.getValueGroup(), c.valueGroup);
}

INSTANTIATE_TEST_SUITE_P(Bags, KbuybagGroupTest,
                         ::testing::Values(GroupCase{"Small", 29, 1}, GroupCase{"Thirty", 30, 5},
                                           GroupCase{"JustBelowAThousand", 999, 5}, GroupCase{"AThousand", 1000, 50}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
