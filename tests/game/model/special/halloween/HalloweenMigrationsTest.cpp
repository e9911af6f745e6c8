/*
 * Checks how saves from earlier states of the Halloween event are brought up to date when they are
 * loaded. A record lacking a flag gets the change that belongs to it, and the next save carries
 * the flag, so the change does not run again. Most tests take a full record from todaysRecord,
 * erase flags or boss entries, store it and call startEvent, then look at the monsters, bosses,
 * player and notices. The edition and the dispatcher's hooks are shared by all tests, so a test
 * that swaps them puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "data/Kgame.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "special/halloween/BossCommands.h"
#include "special/halloween/HalloweenMigrations.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/UpgradeItemMonster.h"

namespace {

class HalloweenMigrationsTest : public HalloweenWorld {
protected:
    // The click and work boosts both stand at this value. Changes that take upgrade levels back
    // leave the boosts as they are, so one figure serves all the cases that look at it.
    static constexpr double kBoostPermanent = 8;

    // A record of today's game in the world given, the monsters at the odds given and the Cthulhu
    // Prime unlocked at the share of hit points given. Every boss is met, with one level of each
    // of its last three fixed upgrades bought (the permanent boosts of three bosses: 8 each);
    // Krampus has fallen twice.
    SaveObject todaysRecord(double oneinRareRes, double shareHpPrime, int iNewWorld = 3) {
        startFreshEvent();
        for (Kmonster* kmonster : Kmonster::rg()) kmonster->setOneinRareRes(oneinRareRes);
        Kmonster& prime = Kmonster::CthulhuPrime();
        prime.setLocked(false);
        // Kept as a share of the total, so the expected values can be given as fractions of
        // getHpTotal whatever that total is.
        prime.setHpCurrent(prime.getHpTotal() * shareHpPrime);
        hplayer().cHunterDamage = 1'000;
        hplayer().setPercentArmorDecreasePerm(0.5);
        hplayer().iNewWorld = iNewWorld;
        for (KmonsterSolo* boss : KmonsterSolo::rgSolo()) {
            boss->setLocked(false);
            boss->fSeen = true;
            // Position 0 is left out, which gives the levels 0, 1, 1, 1 seen later. EXPECT is used
            // because gtest's ASSERT needs a function that returns void.
            for (std::size_t i : {1, 2, 3}) EXPECT_TRUE(boss->rgupgradeitemStatic.at(i)->buyFree());
        }
        KmonsterSolo& krampus = KmonsterSolo::Krampus();
        // Each pass takes all the hit points and then regenerates through the command, so the
        // regeneration count ends at 2.
        for (int fall = 0; fall < 2; ++fall) {
            krampus.removeHp(krampus.getHpCurrent());
            EXPECT_TRUE(BossCommands::regen(krampus, data()).fDone);
        }
        // The record is only returned. A caller edits it first and has to store it before the
        // event starts again.
        return hplayer().getObjectSave();
    }

    static double firstCost(const UpgradeItem& upgradeitem) { return upgradeitem.rgattrcRes().at(0)->value(); }

    // The fixed upgrades' levels of a boss, in order.
    static std::vector<int> levelsFixed(const KmonsterSolo& boss) {
        std::vector<int> levels;
        for (const auto& upgradeitem : boss.rgupgradeitemStatic) levels.push_back(upgradeitem->level());
        return levels;
    }

    static void expectBoostsKept() {
        EXPECT_EQ(hplayer().percentClickBoostPermanent, kBoostPermanent);
        EXPECT_EQ(hplayer().percentWorkBoostPermanent, kBoostPermanent);
    }

    // Stand-ins for a catalogue's first upgrades, at the levels given.
    // Levels given free to the catalogue's upgrades, by position; what they did is set afresh after.
    static void buyLevels(const std::vector<std::unique_ptr<UpgradeItemMonster>>& rgupgradeitem,
                          const std::vector<int>& levels) {
        // Positions beyond the end of levels are left untouched, and a list longer than the
        // catalogue throws from at().
        for (std::size_t i = 0; i < levels.size(); ++i)
            for (int level = 0; level < levels[i]; ++level) ASSERT_TRUE(rgupgradeitem.at(i)->buyFree());
    }

    // Searching backwards from position 0 can match only at the very start, so a long notice is
    // recognised by its opening words.
    bool told(const std::string& start) const {
        return std::any_of(notices->messages.begin(), notices->messages.end(),
                           [&start](const std::string& text) { return text.rfind(start, 0) == 0; });
    }
};

// The flags to erase from the record, and the checks to run once that record has been loaded.
struct MigrationCase {
    const char* name;
    std::vector<const char*> flagsMissing;
    std::function<void()> check;
};

TEST_F(HalloweenMigrationsTest, EachMissingFlagRunsItsChangeOnceAtLoad) {
    const std::vector<MigrationCase> cases = {
        {"none missing", {}, [this] {
             // The control row: with all flags present the load changes nothing, so the odds stay
             // at 1,000, the Prime at a twentieth of its total and Krampus at two regenerations.
             EXPECT_EQ(Kmonster::Alien().oneinRareRes(), 1'000);
             EXPECT_DOUBLE_EQ(Kmonster::CthulhuPrime().getHpCurrent(), Kmonster::CthulhuPrime().getHpTotal() / 20);
             EXPECT_TRUE(notices->messages.empty());
             EXPECT_EQ(KmonsterSolo::Krampus().cRegenCurrent(), 2);
             for (KmonsterSolo* boss : KmonsterSolo::rgSolo())
                 EXPECT_EQ(levelsFixed(*boss), (std::vector<int>{0, 1, 1, 1})) << boss->name();
             expectBoostsKept();
         }},
        {"Krampus restarted", {"fKrampusReset"},
         [] {
             // Krampus goes back to its start, with count, hit points, armor and all four upgrade
             // levels reset. The Trex, checked below, shows that the other bosses are not touched.
             const KmonsterSolo& krampus = KmonsterSolo::Krampus();
             EXPECT_EQ(krampus.cRegenCurrent(), 0);
             EXPECT_DOUBLE_EQ(krampus.getHpCurrent(), 1'000);
             EXPECT_DOUBLE_EQ(krampus.valueArmor(), 1);
             EXPECT_FALSE(krampus.fLocked()) << "world 3 opens it again";
             EXPECT_FALSE(krampus.fSeen);
             EXPECT_EQ(levelsFixed(krampus), (std::vector<int>{0, 0, 0, 0}));
             EXPECT_EQ(levelsFixed(KmonsterSolo::Trex()), (std::vector<int>{0, 1, 1, 1})) << "the others as saved";
             expectBoostsKept();
         }},
        {"the bosses' permanent upgrades repriced", {"balanceFix7"},
         [] {
             for (KmonsterSolo* boss : KmonsterSolo::rgSolo()) {
                 SCOPED_TRACE(boss->name());
                 // The last two upgrades fall back to level 0 at the new price of 500,000, while
                 // the one at position 1 keeps both its level and its cost.
                 EXPECT_EQ(levelsFixed(*boss), (std::vector<int>{0, 1, 0, 0}));
                 EXPECT_DOUBLE_EQ(firstCost(*boss->rgupgradeitemStatic[1]), 300) << "its own upgrade as bought";
                 for (std::size_t i : {2, 3}) EXPECT_DOUBLE_EQ(firstCost(*boss->rgupgradeitemStatic[i]), 500'000);
             }
             EXPECT_EQ(KmonsterSolo::Krampus().cRegenCurrent(), 2);
             expectBoostsKept();
         }},
        {"the payment notice", {"paymentfix"},
         [this] { EXPECT_EQ(told("Payments were not working in this app until this version."), Kgame::fStandalone()); }},
        {"odds halved", {"balanceFix5"}, [] { EXPECT_EQ(Kmonster::Alien().oneinRareRes(), 500); }},
        {"odds widened", {"balanceFix6"}, [] { EXPECT_EQ(Kmonster::Skeleton().oneinRareRes(), 1'500); }},
        {"odds halved then widened", {"balanceFix5", "balanceFix6"},
         [] { EXPECT_EQ(Kmonster::Orvid().oneinRareRes(), 750); }},
        {"Cthulhu Prime tougher", {"balanceFix3"},
         [] {
             // Saved at 5% of its total, the Prime comes back at half of it.
             EXPECT_DOUBLE_EQ(Kmonster::CthulhuPrime().getHpCurrent(), Kmonster::CthulhuPrime().getHpTotal() / 2);
         }},
        {"the trainings rescaled", {"balanceFix"},
         [this] {
             // The rescaling goes by training levels, and this record has none, so the damage
             // stays at 1,000 though the notice is still shown.
             EXPECT_EQ(hplayer().cHunterDamage, 1'000) << "no training bought";
             EXPECT_TRUE(told("Balance Changes\nFighter Training and Self Training gives 60% instead of 70% Bonus"));
         }},
        {"the zombies revamped", {"balanceFix2"},
         [this] {
             EXPECT_TRUE(told("Balance Changes\nZombies have been revamped and should be less frustrating."));
         }},
        {"the armor factor without Tech Guru", {"balanceFix4"},
         [] { EXPECT_EQ(hplayer().percentArmorDecreasePerm(), 0.5); }},
    };
    for (const MigrationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Odds of 1,000 keep the rows easy to follow: halved they are 500, widened by half 1,500,
        // and with both changes 1,000 / 2 x 1.5 = 750.
        SaveObject record = todaysRecord(1'000, 0.05);
        for (const char* flag : c.flagsMissing) record.erase(flag);
        storeRecord(record);
        // Notices raised while the record was being built must not count as notices of the load.
        notices->messages.clear();
        startEvent();
        c.check();
        // Saves again after the load: a flag still missing here would make the same change run at
        // each start.
        SaveObject saved = hplayer().getObjectSave();
        for (const char* flag : c.flagsMissing) EXPECT_EQ(saved.at(flag), true) << "marked done for the next load";
    }
}

TEST_F(HalloweenMigrationsTest, TheWorldsOpenTheBossesWhateverTheirOwnEntriesSay) {
    struct WorldCase {
        int iNewWorld;
        bool fKrampusRestarted;
        bool fDemon, fTrex, fKrampus;
    };
    // World 1 opens the Demon, world 2 the Trex as well and world 3 Krampus too. The two rows for
    // world 2 show that restarting Krampus does not open it early.
    const WorldCase cases[] = {
        {1, false, true, false, false},
        {2, false, true, true, false},
        {2, true, true, true, false},
        {3, true, true, true, true},
    };
    for (const WorldCase& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.iNewWorld) + (c.fKrampusRestarted ? ", Krampus restarted" : ""));
        // The world is what differs between the records; the Prime is left at full hit points
        // because it plays no part here.
        SaveObject record = todaysRecord(1'000, 1, c.iNewWorld);
        // Saved before the bosses were there: none of them has an entry, and all start locked.
        for (const KmonsterSolo* boss : KmonsterSolo::rgSolo()) record["kmonster"].erase(boss->id());
        if (c.fKrampusRestarted) record.erase("fKrampusReset");
        storeRecord(record);
        startEvent();
        EXPECT_EQ(!KmonsterSolo::Demon().fLocked(), c.fDemon);
        EXPECT_EQ(!KmonsterSolo::Trex().fLocked(), c.fTrex);
        EXPECT_EQ(!KmonsterSolo::Krampus().fLocked(), c.fKrampus);
    }
}

TEST_F(HalloweenMigrationsTest, AnOldRecordLoadsInSilence) {
    SaveObject record = todaysRecord(1'000, 0.05);
    // With all nine flags gone, the changes run together in one load, which gives each of them the
    // chance to make a sound.
    for (const char* flag : {"fKrampusReset", "balanceFix", "balanceFix2", "balanceFix3", "balanceFix4", "balanceFix5",
                             "balanceFix6", "balanceFix7", "paymentfix"})
        record.erase(flag);
    storeRecord(record);
    // A copy is changed in its playSound alone, so the other hooks work as before. They are
    // replaced after the record is built, which keeps the sounds of buying and fighting out of the
    // list.
    const DispatcherHooks hooksBefore = Dispatcher::hooks();
    DispatcherHooks hooks = hooksBefore;
    std::vector<std::string> sounds;
    hooks.playSound = [&sounds](const std::string& name) { sounds.push_back(name); };
    Dispatcher::setHooks(std::move(hooks));
    startEvent();
    // The hook refers to the local list of sounds, so it has to be taken out before this test
    // returns.
    Dispatcher::setHooks(hooksBefore);
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(sounds.empty()) << sounds.front();
}

TEST_F(HalloweenMigrationsTest, TheBalanceChangesScaleByTheLevelsBought) {
    startEvent();
    SpecialPlayerHalloween& p = hplayer();
    // Two levels of the first upgrade scale the hunter damage by 0.857 twice, and three of the
    // second scale the building multiplier three times.
    buyLevels(data().rgupgradeitem, {2, 3});
    // Positions decide which value changes: two levels of the first act on the click boost, one of
    // the second on the XP boost and three of the fifth on the armor factor.
    buyLevels(data().rgupgradeitemSpecial, {2, 1, 0, 0, 3});
    // Set after the levels are given, because buying applies the upgrades' own effects and would
    // alter these starting values.
    p.cHunterDamage = 1'000;
    p.setMultiplierBuilding(500);
    p.percentClickBoostPermanent = 3;
    p.percentXPBoostPermanent = 2;
    p.setPercentArmorDecreasePerm(1);
    SaveObject record = SaveObject::object();
    // These flags mark their changes as done, which leaves the rescaling by levels to run on the
    // player prepared above.
    for (const char* flag : {"balanceFix2", "balanceFix3", "balanceFix5", "balanceFix6"}) record[flag] = true;
    halloween_migrations::runBalance(record, p, data());
    // 0.857 x 0.857 = 0.734449, so 734.449 is rounded down to 734; in the next check 314.71 is
    // rounded up to 315.
    EXPECT_EQ(p.cHunterDamage, 734) << "1,000 x 0.857^2, rounded";
    EXPECT_EQ(p.multiplierBuildingTrue(), 315) << "500 x 0.857^3, rounded";
    EXPECT_EQ(p.percentClickBoostPermanent, 7) << "3 x 1.5^2 = 6.75, rounded";
    EXPECT_EQ(p.percentXPBoostPermanent, 3) << "2 x 1.25 = 2.5, rounded half up";
    EXPECT_DOUBLE_EQ(p.percentArmorDecreasePerm(), 0.7 * 0.7 * 0.7) << "once per Tech Guru level";
}

TEST_F(HalloweenMigrationsTest, ThePaymentNoticeShowsOnTheStandalonePhoneEditionOnly) {
    const std::string notice = "Payments were not working in this app until this version.";
    // The edition in force is remembered here and chosen again after the loop.
    Kgame& chosen = Kgame::kgameBuild();
    for (Kgame* kgame : {&Kgame::Monster, &Kgame::Vornhall}) {
        SCOPED_TRACE(kgame->name());
        Kgame::chooseEdition(*kgame);
        // initStatic follows each change of edition, both here and when the first one is put back.
        Kgame::initStatic();
        SaveObject record = todaysRecord(1'000, 1);
        record.erase("paymentfix");
        storeRecord(record);
        // Both lists are emptied after the record is built, so what they hold below comes from
        // this load.
        notices->messages.clear();
        notices->secondsCloseLocked.clear();
        startEvent();
        EXPECT_EQ(told(notice), Kgame::fStandalone());
        // Its close button waits 4 seconds, counted down.
        if (Kgame::fStandalone()) {
            // One entry means that a single notice held its close button back; the second half of
            // the pair is the wait in seconds.
            ASSERT_EQ(notices->secondsCloseLocked.size(), 1u);
            EXPECT_EQ(notices->secondsCloseLocked[0].second, 4);
        }
    }
    Kgame::chooseEdition(chosen);
    Kgame::initStatic();
}

}  // namespace
