#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "data/building/AttrB.h"
#include "special/halloween/UpgradeItemMonster.h"

// What one upgrade showed from level 0 as it was bought level by level.
struct LadderClimb {
    std::vector<double> rgvalue;
    std::vector<std::string> rgst;
};

// One upgrade's ladder as a table row: its name and effect, its value and current-value text from
// level 0 as far as the row lists them, and where it stops.
template <class Modifier>
struct LadderCase {
    std::size_t iUpgrade;
    std::string name;
    std::string stEffect;
    std::function<double(const Modifier&)> value;
    std::vector<double> rgvalueFirst;
    int cLevelToMax;
    double valueLast;
    std::vector<std::string> rgstCurrent;
    // The value one level before the last, for a row that checks it.
    std::optional<double> valueBeforeLast = std::nullopt;
};

// One click modifier with its upgrades on the fake cost ladder, paid in the resource named.
template <class Modifier>
class ModifierLadderWorld : public testing::Test {
protected:
    explicit ModifierLadderWorld(Kresource HalloweenResources::*resourcePay) : kresourcePay(r.*resourcePay) {}

    void SetUp() override { clickmod.generateRgUpgradeItem(ladder, kresourcePay); }
    UpgradeItemMonster& upgrade(std::size_t i) { return *clickmod.getRgUpgradeItem().at(i); }

    // From a reset modifier: checks the upgrade's name and effect, then buys it free until it stops
    // or reaches cLevelMost, noting the value and the current-value text at each level.
    LadderClimb climb(std::size_t iUpgrade, const std::string& name, const std::string& stEffect,
                      const std::function<double(const Modifier&)>& value, int cLevelMost = 100) {
        clickmod.reset();
        UpgradeItemMonster& upgradeitem = upgrade(iUpgrade);
        EXPECT_EQ(upgradeitem.name(), name);
        EXPECT_EQ(upgradeitem.rgattrb().size(), 1u);
        if (!upgradeitem.rgattrb().empty()) {
            EXPECT_EQ(upgradeitem.rgattrb().front()->getStDescriptor(), stEffect);
        }
        LadderClimb climbed{{value(clickmod)}, {upgradeitem.getStCurrent()}};
        while (upgradeitem.level() < cLevelMost && upgradeitem.buyFree()) {
            climbed.rgvalue.push_back(value(clickmod));
            climbed.rgst.push_back(upgradeitem.getStCurrent());
        }
        return climbed;
    }

    // The climb stopped at its maximum after cLevelToMax levels.
    static void expectStoppedAtMax(const UpgradeItemMonster& upgradeitem, int cLevelToMax) {
        EXPECT_EQ(upgradeitem.level(), cLevelToMax) << "a maximum elsewhere or none";
        EXPECT_TRUE(upgradeitem.fMax());
    }

    // The climb's first values and texts, level by level.
    static void expectClimbStarts(const LadderClimb& climbed, const std::vector<double>& rgvalueFirst,
                                  const std::vector<std::string>& rgstCurrent, double tolerance = 1e-9) {
        ASSERT_GE(climbed.rgvalue.size(), rgvalueFirst.size());
        ASSERT_GE(climbed.rgst.size(), rgstCurrent.size());
        for (std::size_t i = 0; i < rgvalueFirst.size(); ++i)
            EXPECT_NEAR(climbed.rgvalue[i], rgvalueFirst[i], tolerance) << "level " << i;
        for (std::size_t i = 0; i < rgstCurrent.size(); ++i) EXPECT_EQ(climbed.rgst[i], rgstCurrent[i]) << "level " << i;
    }

    // At its maximum an upgrade is refused however much the owner holds.
    void expectNoPurchaseAtMax(UpgradeItemMonster& upgradeitem) {
        kresourcePay.setValue(1e300);
        EXPECT_FALSE(upgradeitem.buy()) << "a purchase at the maximum does nothing";
    }

    // The row's upgrade climbed from a reset to its maximum, checked against the row within the
    // tolerance, then refused a purchase at the top that changes nothing; the climb.
    LadderClimb expectLadder(const LadderCase<Modifier>& row, double tolerance = 1e-9) {
        LadderClimb climbed = climb(row.iUpgrade, row.name, row.stEffect, row.value);
        UpgradeItemMonster& upgradeitem = upgrade(row.iUpgrade);
        expectStoppedAtMax(upgradeitem, row.cLevelToMax);
        const std::vector<double>& rgvalue = climbed.rgvalue;
        EXPECT_NEAR(rgvalue.back(), row.valueLast, tolerance);
        if (row.valueBeforeLast) {
            EXPECT_GE(rgvalue.size(), 2u);
            if (rgvalue.size() >= 2) {
                EXPECT_NEAR(rgvalue[rgvalue.size() - 2], *row.valueBeforeLast, tolerance);
            }
        }
        expectClimbStarts(climbed, row.rgvalueFirst, row.rgstCurrent, tolerance);
        expectNoPurchaseAtMax(upgradeitem);
        EXPECT_EQ(row.value(clickmod), rgvalue.back()) << "the refused purchase changes nothing";
        return climbed;
    }

    CostIncreaserLadderFake ladder;
    HalloweenResources& r = ladder.resources();
    Kresource& kresourcePay;
    Modifier clickmod;
};
