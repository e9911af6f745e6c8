/*
 * Checks which stone kinds a stone cost accepts and how many stones it asks for. The parameterized
 * cases build a cost with or without a list of kinds, some after unlocking time stones, and
 * compare its list, its accepts-all flag and its count. A separate test follows one cost through
 * stacking, finishing and copying. Kinds are compared by address throughout, so the expected lists
 * must point at the same shared objects the cost uses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerFixture.h"
#include "data/Kability.h"
#include "data/building/AttrCStones.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneTime.h"
#include "special/Kspecialevent.h"

namespace {

// A kind of an event's own stone table, not of the base game's.
Kstone& eventStone() {
    // The flag is up only while the stone's constructor runs, so stones made later are not
    // affected. The static local is constructed on the first call alone; later calls return the
    // same object.
    Kspecialevent::fOverrideInit = true;
    static Kstone kstone("Pumpkin", "kstone.pumpkin", "", 0);
    Kspecialevent::fOverrideInit = false;
    return kstone;
}
Kstone& g_kstoneEvent = eventStone();

// The base game's kinds a stone cost takes by default: neither hidden (Reset, New Game+, the
// stamina stones of this build) nor time stones, which join only once unlocked.
std::vector<Kstone*> visibleKinds() {
    return {&KstoneOther::Gem,          &KstoneOther::Treasure,    &KstoneOther::Sheep,
            &KstoneOther::Sailing,      &KstoneOther::SuperSailing, &KstoneOther::City,
            &KstoneOther::Mine,         &KstoneOther::SuperMine,   &KstonePower::CommonPower,
            &KstonePower::RarePower,    &KstonePower::MajesticPower};
}

// Takes its list by value, so the caller's vector stays as it was. Vectors compare in order: given
// Mine, the result is Mine followed by the time stones as rg() lists them.
std::vector<Kstone*> withTimeStones(std::vector<Kstone*> list) {
    list.insert(list.end(), KstoneTime::rg().begin(), KstoneTime::rg().end());
    return list;
}

struct StoneListCase {
    const char* name;
    // No value and an empty vector are different cases: the first uses the constructor without a
    // list, the second passes a list that accepts no kind.
    std::optional<std::vector<Kstone*>> rgkstone;  // none: any stone
    bool fTimeStonesUnlocked;
    std::vector<Kstone*> expected;
    bool fAllowAll;
};

void PrintTo(const StoneListCase& c, std::ostream* os) { *os << c.name; }

class AttrCStonesList : public PlayerTest, public ::testing::WithParamInterface<StoneListCase> {};

// Time stones join a list of the base table's kinds once they are unlocked, at the end and once.
TEST_P(AttrCStonesList, AcceptsTheKindsItWasGiven) {
    const StoneListCase& c = GetParam();
    if (c.fTimeStonesUnlocked) Kability::TimeStones.unlock();
    AttrCStones cost = c.rgkstone ? AttrCStones(4, *c.rgkstone) : AttrCStones(4);
    EXPECT_EQ(cost.rgkstoneAllow(), c.expected);
    EXPECT_EQ(cost.rgkstoneAllow(), c.expected) << "the extension happens once";
    EXPECT_EQ(cost.fAllowAll(), c.fAllowAll);
    EXPECT_EQ(cost.cStone(), 4);
}

// Three cases unlock time stones and still expect their list unchanged: one that already holds a
// time stone, one of event stones and the empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrCStonesList,
    ::testing::Values(StoneListCase{"AnyBeforeTimeStones", std::nullopt, false, visibleKinds(), true},
                      StoneListCase{"AnyAfterTimeStones", std::nullopt, true, withTimeStones(visibleKinds()), true},
                      StoneListCase{"GivenKinds", std::vector<Kstone*>{&KstoneOther::Mine, &KstoneOther::Gem}, false,
                                    {&KstoneOther::Mine, &KstoneOther::Gem}, false},
                      StoneListCase{"GivenKindsAfterTimeStones", std::vector<Kstone*>{&KstoneOther::Mine}, true,
                                    withTimeStones({&KstoneOther::Mine}), false},
                      StoneListCase{"HoldingTimeStonesAlready",
                                    std::vector<Kstone*>{&KstoneTime::Common, &KstoneOther::Gem}, true,
                                    {&KstoneTime::Common, &KstoneOther::Gem}, false},
                      StoneListCase{"AnEventsOwnKinds", std::vector<Kstone*>{&g_kstoneEvent}, true, {&g_kstoneEvent},
                                    false},
                      StoneListCase{"EmptyAcceptsNone", std::vector<Kstone*>{}, true, {}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayerTest, StoneCostCopiesNeedMoreStonesAndNameTheirKinds) {
    auto cost = std::make_shared<AttrCStones>(7);
    cost->addCost(3);
    EXPECT_EQ(cost->cStone(), 7) << "stacked copies never need more stones";
    cost->trigger();
    EXPECT_EQ(cost->cStone(), 7) << "stones are paid while building, not on finishing";

    // The copy of a cost of 7 asks for 7 + 2 = 9 stones. The assertion ends the test on a failed
    // cast, before the pointer is used.
    auto plus = std::dynamic_pointer_cast<AttrCStones>(cost->makePlus(2));
    ASSERT_TRUE(plus);
    EXPECT_NE(plus, cost) << "costs have identity";
    EXPECT_EQ(plus->cStone(), 9);
    EXPECT_EQ(plus->rgkstoneAllow(), cost->rgkstoneAllow());
    EXPECT_FALSE(plus->fAllowAll()) << "the copy carries an explicit list";
    plus->addCost(0);
    EXPECT_EQ(plus->cStone(), 9);

    // The current event is global state, so it goes back to null here. EXPECT lets that line run
    // even when the check fails.
    Kspecialevent::current = &Kspecialevent::Halloween;
    EXPECT_TRUE(plus->fAllowAll()) << "inside an event every stone shows as accepted";
    Kspecialevent::current = nullptr;
}

}  // namespace
