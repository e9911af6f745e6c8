/*
 * Checks how a world scales the monsters and how their state comes through a save and a load,
 * including which records are refused. The save tests take a record from
 * hplayer().getObjectSave(), mostly change an entry or two, put it back with storeRecord and start
 * the event again. The monsters are reached through static accessors such as Kmonster::Skeleton()
 * and are fetched again after a restart, so a check reads what the load built.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/CostIncreaser.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "special/halloween/UpgradeItemShieldBreak.h"

namespace {

class MonsterRecordTest : public HalloweenWorld {
protected:
    // The event played into world iworld, with the bosses its worlds opened.
    void startInWorld(int iworld) {
        // The order matters: initValuesWorld scales by iNewWorld, so the number must be in place
        // before it runs, on an event that has just been started.
        startFreshEvent();
        hplayer().iNewWorld = iworld;
        hplayer().initValuesWorld();
        if (iworld >= SpecialPlayerHalloween::iNewWorldTrex) KmonsterSolo::Trex().setLocked(false);
    }

    // Finds the upgrade by its dynamic type, not by its place or name. The result is null in world
    // 0, where the Skeleton has no Shield Break, so callers check it first. The pointer is only
    // borrowed from the monster.
    static UpgradeItemMonster* shieldBreakOf(const Kmonster& kmonster) {
        for (UpgradeItemMonster* upgradeitem : kmonster.rgupgradeitem())
            if (dynamic_cast<UpgradeItemShieldBreak*>(upgradeitem)) return upgradeitem;
        return nullptr;
    }

    // Reads the first price; at() throws if an upgrade has no price at all instead of reading past
    // the end.
    static double firstCost(const UpgradeItem& upgradeitem) { return upgradeitem.rgattrcRes().at(0)->value(); }

    // A record of a game played in world 2.
    SaveObject playedRecord() {
        startInWorld(2);
        Kmonster& skeleton = Kmonster::Skeleton();
        skeleton.setOneinRareRes(1'234);
        skeleton.multiplyClick(3);
        skeleton.multiplyWork(1.5);
        skeleton.fSeen = true;
        UpgradeItemMonster* shieldbreak = shieldBreakOf(skeleton);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT returns without a value and this
        // method must return a record. The && chain keeps a null Shield Break from being used. Two
        // levels are bought here, which the load test counts on.
        EXPECT_TRUE(shieldbreak && shieldbreak->buyFree() && shieldbreak->buyFree());
        EXPECT_TRUE(skeleton.getRgClickMod()[0]->getRgUpgradeItem()[0]->buyFree());
        Kmonster& cthulhu = Kmonster::Cthulhu();
        cthulhu.setLocked(false);
        cthulhu.setHpCurrent(cthulhu.getHpTotal() / 2);
        // Prime is halved while still locked, unlike the first Cthulhu, so the load test can show
        // that damage is kept just for the unlocked one.
        Kmonster& prime = Kmonster::CthulhuPrime();
        prime.setHpCurrent(prime.getHpTotal() / 2);
        return hplayer().getObjectSave();
    }
};

struct WorldCase {
    int iworld;
    const char* nameSkeleton;
    const char* colorSkeleton;
    const char* nameGhost;
    const char* nameCthulhu;
};

TEST_F(MonsterRecordTest, EachWorldRenamesTintsAndScalesTheLadder) {
    // World 10 carries the same names and colour as world 0, while the scale goes on growing with
    // the world number.
    const std::vector<WorldCase> cases = {
        {0, "Skeletons", "#FFFFFF", "Ghost", "Cthulhu"},
        {1, "Red Skeletons", "#FF0000", "Red Ghost", "Red Cthulhu"},
        {2, "Gold Skeletons", "#FFD700", "Gold Ghost", "Gold Cthulhu"},
        {9, "Muddy Skeletons", "#8B4513", "Muddy Ghost", "Muddy Cthulhu"},
        {10, "Skeletons", "#FFFFFF", "Ghost", "Cthulhu"},
    };
    for (const WorldCase& c : cases) {
        SCOPED_TRACE(c.iworld);
        startInWorld(c.iworld);
        const double scale = std::pow(Kmonster::MULTIPLY_WORLD, c.iworld);
        const Kmonster& skeleton = Kmonster::Skeleton();
        EXPECT_EQ(skeleton.name(), c.nameSkeleton);
        EXPECT_EQ(skeleton.color(), c.colorSkeleton);
        EXPECT_EQ(Kmonster::Ghost().name(), c.nameGhost);
        // The Skeleton starts at an armor of 1, so its scaled armor is the scale itself; the Mummy
        // starts at 100.
        EXPECT_DOUBLE_EQ(skeleton.valueArmorTrue(), scale);
        EXPECT_DOUBLE_EQ(Kmonster::Mummy().valueArmorTrue(), 100 * scale);
        EXPECT_EQ(Kmonster::Ghost().valueArmorTrue(), 1) << "the Ghost is as tough in every world";
        EXPECT_DOUBLE_EQ(Kmonster::Cthulhu().getHpTotal(), 5e10 * scale);
        // The current hit points must grow with the total, or a Cthulhu would begin a new world
        // almost dead.
        EXPECT_DOUBLE_EQ(Kmonster::Cthulhu().getHpCurrent(), 5e10 * scale);
        EXPECT_EQ(Kmonster::Cthulhu().name(), c.nameCthulhu);
        const UpgradeItemMonster* shieldbreak = shieldBreakOf(skeleton);
        if (c.iworld == 0) {
            EXPECT_EQ(shieldbreak, nullptr);
            // Leaves before the price checks, which need the Shield Break that world 0 lacks.
            continue;
        }
        ASSERT_NE(shieldbreak, nullptr);
        EXPECT_EQ(skeleton.rgupgradeitem().front(), shieldbreak) << "the Shield Break comes first";
        EXPECT_DOUBLE_EQ(firstCost(*shieldbreak), 1'000 * scale);
        EXPECT_EQ(&shieldbreak->rgattrcRes().at(0)->kresource, &data().resources.kresourceBones);
        const UpgradeItem& deadEye = *skeleton.getRgClickMod()[0]->getRgUpgradeItem()[0];
        EXPECT_DOUBLE_EQ(firstCost(deadEye), 100 * scale) << "the mini game's prices too";
    }
}

TEST_F(MonsterRecordTest, AWorldRaisesTheGeneralUpgradesPricesButAsksOneMoreRareFindAndTheSameHeads) {
    // One starting price and what it must be after the world loop has run twice. The cases' order
    // is also the order of the costs, so an index means the same in both lists.
    struct PriceCase {
        const char* name;
        Kresource* kresource;
        double start;
        double afterTwoWorlds;
    };
    startFreshEvent();
    HalloweenResources& r = data().resources;
    const std::vector<PriceCase> cases = {
        {"Bones", &r.kresourceBones, 50, 50 * 1e14},
        {"Tentacles", &r.kresourceTentacles, 3, 3 * 1e14},
        {"a rare resource", &r.kresourceAnkh, 2, 4},
        {"Cthulhu Heads", &r.kresourceCthulhuHead, 1, 1},
    };
    UpgradeCosts costs;
    for (const PriceCase& c : cases) costs.push_back(std::make_shared<AttrCRes>(*c.kresource, c.start));
    // Put in the event's own list so that updateValuesWorldLoop and resetProgress reach it.
    // Nothing is bought here, so the price changes come from the world loop alone.
    data().rgupgradeitem.push_back(std::make_unique<UpgradeItemMonster>(
        "stand-in", UpgradeItem::Effects{}, nullptr, nullptr, costs, std::make_unique<CostIncreaser>()));
    // Bones go from 50 to 5e8 to 5e15, a factor of 1e7 per call. The rare resource goes from 2 to
    // 3 to 4, and the Heads stay at 1.
    data().updateValuesWorldLoop();
    data().updateValuesWorldLoop();
    // Read once and used again after resetProgress: the reset shows up in the prices already held
    // here.
    const UpgradeCosts& grown = data().rgupgradeitem.back()->rgattrcRes();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_DOUBLE_EQ(grown[i]->value(), cases[i].afterTwoWorlds);
    }
    data().resetProgress(false);
    EXPECT_EQ(grown[0]->value(), 50) << "a new game brings the starting prices back";
}

TEST_F(MonsterRecordTest, ARecordLoadsTheMonstersBackOnTheirWorldsScaling) {
    const SaveObject saved = playedRecord();
    storeRecord(saved);
    startEvent();
    const Kmonster& skeleton = Kmonster::Skeleton();
    EXPECT_EQ(skeleton.oneinRareRes(), 1'234);
    EXPECT_EQ(skeleton.multiplierClickTrue(), 3);
    EXPECT_EQ(skeleton.multiplierWorker(), 1.5);
    EXPECT_TRUE(skeleton.fSeen);
    EXPECT_EQ(skeleton.name(), "Gold Skeletons");
    // Armor 1 is scaled to 1e14 and then halved twice to 2.5e13. Replayed before the scaling, the
    // two breaks would do nothing, since armor does not fall below 1, and the result would be
    // 1e14.
    EXPECT_DOUBLE_EQ(skeleton.valueArmorTrue(), 1e14 / 4) << "two Shield Breaks replayed on world 2's armor";
    const UpgradeItemMonster* shieldbreak = shieldBreakOf(skeleton);
    ASSERT_NE(shieldbreak, nullptr);
    EXPECT_EQ(shieldbreak->level(), 2);
    // The scaled start of 1e17 doubles with each of the two levels, to 4e17.
    EXPECT_DOUBLE_EQ(firstCost(*shieldbreak), 1'000 * 1e14 * 4) << "the prices grow from the scaled start";
    EXPECT_EQ(skeleton.getRgClickMod()[0]->getRgUpgradeItem()[0]->level(), 1);
    EXPECT_DOUBLE_EQ(Kmonster::Cthulhu().getHpCurrent(), 5e10 * 1e14 / 2) << "half of world 2's total";
    EXPECT_FALSE(Kmonster::Cthulhu().fLocked());
    EXPECT_DOUBLE_EQ(Kmonster::CthulhuPrime().getHpCurrent(), Kmonster::CthulhuPrime().getHpTotal())
        << "a locked Cthulhu comes back whole";

    // Saving again must give what was loaded. Prime is the one exception, since its load restored
    // it to full, so its two hit point entries are changed in the expected record.
    SaveObject again = hplayer().getObjectSave();
    SaveObject expected = saved;
    expected["kmonster"]["cthul2"]["hpCurrent"] = Kmonster::CthulhuPrime().getHpTotal();
    expected["kmonster"]["cthul2"]["percentHp"] = 1.0;
    EXPECT_EQ(again.at("kmonster"), expected.at("kmonster"));
}

TEST_F(MonsterRecordTest, HitPointsComeBackByTheirShareOrCappedAtTheTotal) {
    // percentHp has three forms: a number, a null that is present but no number, and none, where
    // the key is absent. hpCurrent is written in every case, and shareExpected is a part of the
    // Cthulhu's total of 5e10.
    struct HpCase {
        const char* name;
        // None: the key is missing.
        std::optional<SaveObject> percentHp;
        SaveObject hpCurrent;
        double shareExpected;
    };
    // In the first case the share of 0.25 wins over the hit points of 1, giving 1.25e10. Without a
    // share, 5e9 of 5e10 gives 0.1. Values that are no number mean full hit points, not a refusal.
    const std::vector<HpCase> cases = {
        {"a share", 0.25, 1.0, 0.25},
        {"a share that was no number", nullptr, 1.0, 1},
        {"no share, hit points left", std::nullopt, 5e9, 0.1},
        {"no share, more than the total", std::nullopt, 9e99, 1},
        {"no share, hit points of no number", std::nullopt, nullptr, 1},
    };
    for (const HpCase& c : cases) {
        SCOPED_TRACE(c.name);
        startFreshEvent();
        // Unlocked first, because a locked Cthulhu comes back whole and each case would then read
        // as full.
        Kmonster::Cthulhu().setLocked(false);
        SaveObject record = hplayer().getObjectSave();
        SaveObject& cthulhu = record["kmonster"]["cthul"];
        // Erased before the case's value is set, so that a case without a share really leaves the
        // key out.
        cthulhu.erase("percentHp");
        if (c.percentHp) cthulhu["percentHp"] = *c.percentHp;
        cthulhu["hpCurrent"] = c.hpCurrent;
        storeRecord(record);
        startEvent();
        EXPECT_DOUBLE_EQ(Kmonster::Cthulhu().getHpCurrent(), c.shareExpected * 5e10);
    }
}

// One bad value, written to record["kmonster"][id][key], and the exact reason expected for it. The
// reason names the monster, then the path with list indexes, then the fault.
struct RefusedMonsterCase {
    const char* name;
    const char* id;
    const char* key;
    SaveObject value;
    const char* why;
};

TEST_F(MonsterRecordTest, AnAbsurdMonsterRecordIsRefusedAndTheSaveKept) {
    // Null is refused for the odds, though a null share of hit points is accepted in the test
    // above. The last two upgrade cases sit at different depths, so their reasons show how the
    // path grows: rgupgrade 0, then rgclickmod 0: rgupgradeitem 0.
    const std::vector<RefusedMonsterCase> cases = {
        {"odds as text", "skel", "oneinRareRes", "often", "kmonster skel: oneinRareRes is not a number"},
        {"odds of none", "skel", "oneinRareRes", 0, "kmonster skel: oneinRareRes is out of range"},
        {"odds of null", "skel", "oneinRareRes", nullptr, "kmonster skel: oneinRareRes is not a number"},
        {"a lock as a number", "mumm", "fLocked", 0, "kmonster mumm: fLocked is not true or false"},
        {"a negative click factor", "zomb", "multiplierClick", -2, "kmonster zomb: multiplierClick is out of range"},
        {"more than all hit points", "cthul", "percentHp", 1.5, "kmonster cthul: percentHp is out of range"},
        {"less than none", "cthul", "percentHp", -0.5, "kmonster cthul: percentHp is out of range"},
        {"half a regeneration", "cthul", "cRegenCurrent", 0.5, "kmonster cthul: cRegenCurrent is out of range"},
        {"upgrades as a map", "skel", "rgupgrade", SaveObject::object(), "kmonster skel: rgupgrade is not a list"},
        {"an upgrade level past the most", "skel", "rgupgrade", SaveObject::array({{{"level", 1e9}}}),
         "kmonster skel: rgupgrade 0: level is out of range"},
        {"mini games as a map", "skel", "rgclickmod", SaveObject::object(), "kmonster skel: rgclickmod is not a list"},
        {"a mini game's upgrade of no level", "skel", "rgclickmod",
         SaveObject::array({{{"rgupgradeitem", SaveObject::array({{{"level", "high"}}})}}}),
         "kmonster skel: rgclickmod 0: rgupgradeitem 0: level is not a number"},
    };
    startEvent();
    const SaveObject good = hplayer().getObjectSave();
    auto expectRefused = [this](const SaveObject& record, const std::string& why) {
        storeRecord(record);
        // Taken after the bad record is stored, so the comparison below shows that a refused start
        // neither deletes nor rewrites it.
        const SaveObject before = storedSave();
        const EventStart started = row().start();
        EXPECT_EQ(started.outcome, EventStart::Outcome::RecordRefused);
        EXPECT_EQ(started.message, Kspecialevent::refusedRecordMessage(why));
        // A refused record must not leave an event behind that counts as made.
        EXPECT_FALSE(row().fMade());
        EXPECT_EQ(storedSave(), before) << "the record and the city stay as they were";
    };
    for (const RefusedMonsterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case, so that one bad value at a time is tested and the reason can only
        // come from that value.
        SaveObject record = good;
        record["kmonster"][c.id][c.key] = c.value;
        expectRefused(record, c.why);
    }
    SaveObject notAMap = good;
    notAMap["kmonster"] = SaveObject::array();
    expectRefused(notAMap, "kmonster is not a map");
    SaveObject upgrades = good;
    // This list lies at the top of the record, beside kmonster, so its reason carries no monster's
    // name.
    upgrades["rgupgradeitemSpecial"] = SaveObject::array({{{"level", -1}}});
    expectRefused(upgrades, "rgupgradeitemSpecial 0: level is out of range");
}

TEST_F(MonsterRecordTest, MissingPartsOfARecordLeaveTheMonstersAsBuilt) {
    startEvent();
    // Unlocked before its entry is erased, so finding it locked after the load shows that no state
    // is carried over from the earlier event.
    Kmonster::Mummy().setLocked(false);
    SaveObject record = hplayer().getObjectSave();
    record["kmonster"].erase("mumm");
    // With multiplierClick gone, the worker factor of 4 must be ignored and stay at 1.
    record["kmonster"]["skel"].erase("multiplierClick");
    record["kmonster"]["skel"]["multiplierWorker"] = 4;
    // An empty list is still a list, so it is accepted where a map is refused.
    record["kmonster"]["skel"]["rgclickmod"] = SaveObject::array();
    storeRecord(record);
    startEvent();
    EXPECT_TRUE(Kmonster::Mummy().fLocked()) << "a monster without its entry is as the table built it";
    EXPECT_EQ(Kmonster::Skeleton().multiplierWorker(), 1) << "the fighter factor comes only with the click factor";
    // Now the whole monster part is missing; the Skeleton must still be unlocked, as the table
    // builds it.
    record.erase("kmonster");
    storeRecord(record);
    startEvent();
    EXPECT_FALSE(Kmonster::Skeleton().fLocked());
}

}  // namespace
