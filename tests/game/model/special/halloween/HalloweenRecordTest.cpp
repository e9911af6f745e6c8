/*
 * Saves a played event, loads the record back and checks that it returns unchanged, fills in
 * absent keys, holds at its limits, or is refused with a reason. playedRecord supplies the good
 * record; tests store it as it is or with keys changed, then start the event and read the player.
 * A refused record must leave the store untouched and no event running. One test changes the
 * edition and adds a save lock, and it undoes both by hand at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "special/halloween/KmonsterSolo.h"

namespace {

class HalloweenRecordTest : public HalloweenWorld {
protected:
    // A record of a played event, as the event saves it.
    SaveObject playedRecord() {
        startEvent();
        SpecialPlayerHalloween& p = hplayer();
        data().resources.kresourceBones.harvestValue(1'234);
        // 5,000 experience is enough for level 3, which completes an achievement on loading.
        data().resources.kresourceExperience.harvestValue(5'000);
        p.addPermanentWorker();
        p.addPermanentWorker();
        // With the second upgrade further down, the damage comes to 5e9 = 4 * 1.25e9. The first
        // step therefore has to leave 4, although 2 * 1.6 is 3.2.
        p.upgradeHunters(1.6);
        p.iNewGame = 3;
        p.iNewWorld = 2;
        // Needs iNewWorld set first, because it puts that world's values on the monsters.
        p.initValuesWorld();
        KmonsterSolo::Trex().setLocked(false);
        p.setPercentArmorDecreasePerm(0.49);
        p.setNextUpgradeFree(true);
        p.fItemBought = true;
        // A cookie time without fItemCookieBought: loading concludes from it that the item is
        // owned.
        p.dtickCookie = kNow - 5'000;
        p.fUpsellMoonSeen = true;
        p.cCandyTrade = 1;
        p.cUpsellBought = 2;
        p.fGhostLocked = true;
        p.cUpgradeComplete = 17;
        p.cCandyUse = 4;
        p.cResourceFighter = 3e40;
        p.cSpecialFound = 6;
        p.upgradeHunters(1.25e9);
        p.dtickGhostLastCollect = kNow - 1'000;
        p.addLevelBonusSpecial();
        p.addStone(data().kstoneClick, 3);
        p.rgfCodeRedeem[2] = true;
        return p.getObjectSave();
    }
};

// Checks single values first, for clear failures, then saves again and compares the whole record,
// which also catches keys not named above.
TEST_F(HalloweenRecordTest, ARecordLoadsBackToTheSameRecord) {
    const SaveObject saved = playedRecord();
    storeRecord(saved);
    startEvent();
    const SpecialPlayerHalloween& p = hplayer();
    EXPECT_EQ(data().resources.kresourceBones.getValue(), 1'234);
    EXPECT_EQ(p.getRgWorkertype().size(), 3u);
    EXPECT_EQ(p.getRgWorkertype()[2]->name(), "fighter2");
    EXPECT_EQ(p.getRgWorkertype()[2]->dworkSecRaw(), 5e9) << "fighters come back at the loaded damage";
    EXPECT_EQ(p.cHunterDamage, 5e9) << "above 2^31 unchanged";
    EXPECT_EQ(p.iNewGame, 3);
    EXPECT_EQ(p.iNewWorld, 2);
    EXPECT_EQ(p.percentArmorDecreasePerm(), 0.49);
    EXPECT_TRUE(p.fNextUpgradeFree());
    EXPECT_TRUE(p.fItemCookieBought) << "a Moon Generator that granted cookies is owned";
    EXPECT_TRUE(p.fGhostLocked);
    EXPECT_FALSE(p.fAchievementsLocked);
    EXPECT_EQ(p.cResourceFighter, 3e40);
    EXPECT_EQ(p.rglevelbonusSpecial.size(), 1u);
    EXPECT_EQ(p.getStoneValue(data().kstoneClick), 3);
    EXPECT_TRUE(p.rgfCodeRedeem[2]);

    SaveObject again = p.getObjectSave();
    SaveObject expected = saved;
    // The next two changes are what loading adds by itself; any other difference is a failure.
    expected["fItemCookieBought"] = true;
    // The loaded experience is level 3, which "Brawler" asks for.
    expected["cheevo"][0]["fCom"] = true;
    // The save time is the catch-up's.
    again.erase("dtickSave");
    expected.erase("dtickSave");
    EXPECT_EQ(again, expected);
}

TEST_F(HalloweenRecordTest, ARecordWithoutTheLockKeysLoadsLockedUntilAFullReset) {
    SaveObject record = playedRecord();
    // playedRecord sets just fGhostLocked, so the other two locks can come out true here only
    // through the default for an absent key.
    for (const char* key : {"fAchievementsLocked", "fSpecialMonLocked", "fGhostLocked"}) record.erase(key);
    storeRecord(record);
    startEvent();
    EXPECT_TRUE(hplayer().fAchievementsLocked && hplayer().fSpecialMonLocked && hplayer().fGhostLocked);
    hplayer().resetProgress(true);
    EXPECT_FALSE(hplayer().fAchievementsLocked || hplayer().fSpecialMonLocked || hplayer().fGhostLocked);
}

// Play must stop at limits the loader still accepts. If play could go one step past them, the game
// would write a record it then refuses.
TEST_F(HalloweenRecordTest, WhatPlayMakesLoadsBackAtTheLimitsOfARecord) {
    storeGame(SaveObject::object());
    startEvent();
    SpecialPlayerHalloween& p = hplayer();
    // Each loop asks for more than its limit allows, and the surplus calls must change nothing.
    for (int i = 0; i < 70; ++i) p.addPermanentWorker();
    for (int i = 0; i < 45; ++i) p.addNewWorld();
    for (int i = 0; i < 10'010; ++i) p.addLevelBonusSpecial();
    // 1.6 to the power of 2,000 is about 1e408, past the largest double of about 1.8e308. The
    // damage has to stop there instead of becoming infinity.
    for (int i = 0; i < 2'000; ++i) p.upgradeHunters(1.6);
    p.addResourceFighter(1e308);
    // The second addition would make 2e308, also beyond a double, so the sum is held at the
    // maximum.
    p.addResourceFighter(1e308);
    EXPECT_EQ(p.getRgWorkertype().size(), FighterRoster::cFighterMaxWard);
    EXPECT_EQ(p.iNewWorld, SpecialPlayerHalloween::iNewWorldMax);
    EXPECT_EQ(p.rglevelbonusSpecial.size(), SpecialPlayerHalloween::cLevelBonusSpecialMax);
    storeRecord(p.getObjectSave());
    startEvent();
    EXPECT_EQ(hplayer().iNewWorld, SpecialPlayerHalloween::iNewWorldMax);
    EXPECT_EQ(hplayer().getRgWorkertype().size(), FighterRoster::cFighterMaxWard);
    EXPECT_EQ(hplayer().cHunterDamage, std::numeric_limits<double>::max()) << "the damage stops at the largest number";
    EXPECT_EQ(hplayer().cResourceFighter, std::numeric_limits<double>::max());
}

// The value replaces what a good record holds under the key, and why is the reason the player's
// message must carry.
struct RefusedCase {
    const char* name;
    const char* key;
    SaveObject value;
    const char* why;
};

TEST_F(HalloweenRecordTest, ABrokenRecordIsRefusedAndTheSaveIsKept) {
    std::vector<RefusedCase> cases = {
        {"world past the numbers", "iNewWorld", 41, "iNewWorld is out of range"},
        {"negative world", "iNewWorld", -1, "iNewWorld is out of range"},
        {"half a new game", "iNewGame", 2.5, "iNewGame is out of range"},
        {"damage as text", "cHunterDamage", "lots", "cHunterDamage is not a number"},
        {"negative damage", "cHunterDamage", -4, "cHunterDamage is out of range"},
        {"null damage", "cHunterDamage", nullptr, "cHunterDamage is not a number"},
        {"negative tally", "cCandyUse", -1, "cCandyUse is out of range"},
        {"armor factor of none", "percentArmorDecreasePerm", -0.5, "percentArmorDecreasePerm is out of range"},
        {"lock as a number", "fGhostLocked", 1, "fGhostLocked is not true or false"},
        {"fighters as a list", "workers", SaveObject::array(), "workers: the fighters are not a map"},
        {"a fighter with no name", "workers", {{"fighter0 ", {{"dworkSec", 2}}}}, "workers: fighter fighter0 : name is missing"},
        {"rewards as a map", "levelbonusSpecial", SaveObject::object(), "levelbonusSpecial is not a list"},
        {"a resource amount as text", "resource", {{"Bones", {{"value", "many"}}}}, "resource of Bones: value is not a number"},
    };
    SaveObject crowd = SaveObject::object();
    // Counts from 0 through 8, which makes nine fighters, one over the limit.
    for (int i = 0; i <= 8; ++i) crowd["fighter" + std::to_string(i) + " "] = {{"name", "fighter" + std::to_string(i)}};
    cases.push_back({"more fighters than play gives", "workers", crowd,
                     "workers: the record holds 9 fighters, more than the 8 play can give"});

    const SaveObject good = playedRecord();
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own copy of the good record, so a refusal can come from one
        // broken key alone.
        SaveObject record = good;
        record[c.key] = c.value;
        storeRecord(record);
        // Taken after the broken record is stored, so the comparison below shows whether the
        // refused start wrote anything.
        const SaveObject before = storedSave();
        notices->messages.clear();

        const EventStart started = row().start();
        EXPECT_EQ(started.outcome, EventStart::Outcome::RecordRefused);
        EXPECT_EQ(started.message, Kspecialevent::refusedRecordMessage(c.why));
        EXPECT_EQ(notices->messages, std::vector<std::string>{started.message}) << "told once";
        EXPECT_FALSE(row().fMade());
        EXPECT_EQ(Kspecialevent::current, nullptr);
        EXPECT_EQ(storedSave(), before) << "the record and the city stay as they were";
        // The city's gold stands for the rest of the save, which a refused event must not cost the
        // player.
        EXPECT_EQ(storedSave().at("Player").at("gold"), 42);
    }
}

TEST_F(HalloweenRecordTest, ARecordOfTheBaseEditionsEventPastItsFirstNewGameLocksSavingUntilItsReset) {
    SaveObject record = playedRecord();
    // These two flags mark the record as one run in the base edition's event and not in the
    // standalone one. playedRecord has already put it at new game 3.
    record["fHasRanEvent"] = true;
    record["fHasRanStandalone"] = false;
    // An hour away gives the start some time to catch up on, which is when the lock could be added
    // more than once.
    record["dtickSave"] = kNow - 3'600'000;
    Kgame& chosen = Kgame::kgameBuild();
    Kgame::chooseEdition(Kgame::Monster);
    storeRecord(record);
    Kgame::initStatic();
    startEvent();
    EXPECT_TRUE(hplayer().fShowForceReset());
    const auto& locks = SaveHelper::rgSaveLock();
    EXPECT_EQ(std::count(locks.begin(), locks.end(), SpecialPlayerHalloween::stSaveLockForceReset), 1)
        << "held once, however many catch-ups ran";
    // The lock list is static, so a lock left behind would still be held in later tests.
    SaveHelper::removeSaveLock(SpecialPlayerHalloween::stSaveLockForceReset);
    Kgame::chooseEdition(chosen);
    Kgame::initStatic();
}

}  // namespace
