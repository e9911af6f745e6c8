/*
 * Takes the three special bosses through falls and come-backs, fixed upgrades, opening by worlds,
 * a complete erase, and saving and loading. A fall is made by taking all hp with removeHp();
 * BossCommands::regen() then brings the boss back 20 times stronger, and the two together yield
 * candies and level bonuses. The bosses live in a table that outlasts the event, so TearDown()
 * resets them, while each test starts a fresh event for itself. Expected numbers follow from the
 * first life's values and the factors 20 for a life and 2 for an upgrade.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "helpers/Rndm.h"
#include "special/halloween/BossCommands.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/UpgradeCommands.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "special/halloween/WorkerTypeHalloween.h"
#include "special/halloween/WorkerTypeMonsterSolo.h"

namespace {

// The special bosses in a fresh Halloween event.
class KmonsterSoloTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        MonsterHooks hooks;
        hooks.showTaunt = [this](const Kmonster& kmonster, const std::string& st) {
            taunts.push_back(kmonster.id() + ": " + st);
        };
        Kmonster::setHooks(std::move(hooks));
        // A fixed seed makes random draws, such as the candies of a fall, the same in every run.
        Rndm::shared().setSeed(7);
    }
    void TearDown() override {
        // The hook from SetUp() captures this fixture, so it is removed before the fixture goes; a
        // taunt shown later would otherwise write to a destroyed vector.
        Kmonster::setHooks({});
        // The table lives for the run: the next test meets every boss as a new player does.
        for (KmonsterSolo* boss : KmonsterSolo::rgSolo()) boss->reset(true);
        // Runs last because it discards the event; the bosses above are reset while the event's
        // data and player still exist.
        HalloweenWorld::TearDown();
    }

    // The boss open and seen, as its fight screen leaves it.
    static void meet(KmonsterSolo& boss) {
        boss.setLocked(false);
        boss.fSeen = true;
    }

    // Every candy the player holds.
    double candiesHeld() const {
        // Summed over all kinds, so a test can tell how many candies were given without knowing
        // which ones were drawn.
        double c = 0;
        for (const KstoneSpecial* candy : data().rgcandy()) c += hplayer().getStoneValue(*candy);
        return c;
    }

    // One fall, by the damage of a tap, and the come-back its job panel starts.
    CommandResult<BossFall> fell(KmonsterSolo& boss) {
        // Takes exactly what is left, whatever the life. It has to come first, since regen()
        // refuses a boss that is still standing.
        boss.removeHp(boss.getHpCurrent());
        return BossCommands::regen(boss, data());
    }

    // The index picks the effect, the same for all three bosses: 0 its own fighter, 1 its own
    // click, 2 the click on all other monsters, 3 the main game's fighters. at() throws on an
    // index the boss does not have.
    static UpgradeItemMonster& fixed(KmonsterSolo& boss, std::size_t i) { return *boss.rgupgradeitemStatic.at(i); }
    static double firstCost(const UpgradeItem& upgradeitem) { return upgradeitem.rgattrcRes().at(0)->value(); }

    std::vector<std::string> taunts;
};

TEST_F(KmonsterSoloTest, ANewGameOrWorldLeavesABossFightAsItStandsAndOnlyACompleteEraseStartsItAgain) {
    startFreshEvent();
    const struct Case {
        KmonsterSolo& boss;
        double hp;
    } cases[] = {{KmonsterSolo::Demon(), 1'000}, {KmonsterSolo::Krampus(), 1'000}, {KmonsterSolo::Trex(), 2'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss.name());
        // A full reset hires the fighters anew: each case takes the first of its time.
        WorkerTypeHalloween& fighter = *hplayer().getRgWorkertype().front();
        EXPECT_TRUE(c.boss.fLocked()) << "locked until the worlds open it";
        EXPECT_EQ(c.boss.getHpTotal(), c.hp);
        c.boss.setLocked(false);
        // removeHp() returns the damage done. The 400 taken leaves 600 of 1'000, or 1'600 of 2'000
        // for the T-Rex, a wound that the new game and the new world must not heal.
        EXPECT_EQ(c.boss.removeHp(400), 400);
        ASSERT_TRUE(MonsterCommands::setFighter(fighter, c.boss, true).fDone);

        data().addNewGame();
        data().addNewWorld();
        EXPECT_FALSE(c.boss.fLocked());
        EXPECT_EQ(c.boss.getHpCurrent(), c.hp - 400);
        EXPECT_TRUE(c.boss.fHasWorker(fighter)) << "its fighter keeps working";
        EXPECT_EQ(c.boss.name().find("Red "), std::string::npos) << "no world step reaches a boss";

        // The complete erase replaces the player's fighters, so the reference taken at the top of
        // the loop is not used after this call; the boss's worker count is checked instead.
        data().resetProgress();
        EXPECT_TRUE(c.boss.fLocked());
        EXPECT_EQ(c.boss.getHpCurrent(), c.hp);
        EXPECT_EQ(c.boss.getCWorker(), 0u) << "the fighters of before are gone from it";
    }
}

TEST_F(KmonsterSoloTest, EachBossFallsTenTimesTwentyTimesStrongerEachLifeWithItsTauntAndItsSpoils) {
    startFreshEvent();
    const struct Case {
        KmonsterSolo& boss;
        double hp;
        const char* tauntFirst;
        const char* tauntFifth;
        const char* tauntLast;
    } cases[] = {
        {KmonsterSolo::Trex(), 2'000, "Raaaaaaaaaawr", "Good sir, would you kindly\n stop pelting me with meteors?",
         "And now, I bid you adieu. \nMay your kind last as long as ours."},
        {KmonsterSolo::Krampus(), 1'000, "You'll never defeat me! I will grow more powerful than ever!",
         "You fool, I'll make sure you regret fighting me!", "I've only only one life left! Please, have mercy!"},
        {KmonsterSolo::Demon(), 1'000, "Ha, you think true evil can be stopped?", "Step down and return to your own world...",
         "I will offer you your hearts desires if you leave now..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss.name());
        meet(c.boss);
        // Emptied for each boss, so that the index into taunts is the life minus one: 0, 4 and 9
        // are the taunts of the first, fifth and tenth fall.
        taunts.clear();
        for (int life = 1; life <= 10; ++life) {
            SCOPED_TRACE(life);
            // Both hp and armour grow by 20 with each life. The T-Rex's third life, for example,
            // has power 20 x 20 = 400, which gives 800'000 hp and an armour of 400.
            const double power = std::pow(20, life - 1);
            EXPECT_DOUBLE_EQ(c.boss.getHpTotal(), c.hp * power);
            EXPECT_DOUBLE_EQ(c.boss.valueArmor(), power);
            // Candies and bonuses pile up over the lives and bosses, so they are counted before
            // each fall and only the difference is checked.
            const double candies = candiesHeld();
            const std::size_t bonuses = hplayer().rglevelbonusSpecial.size();
            const CommandResult<BossFall> fall = fell(c.boss);
            ASSERT_TRUE(fall.fDone) << fall.refusal;
            // The first nine falls give two candies and one bonus each, the tenth five and three.
            // A whole fight is thus worth 9 x 2 + 5 = 23 candies and 9 + 3 = 12 bonuses.
            const bool fLast = life == 10;
            EXPECT_EQ(fall.changed.fFinished, fLast);
            EXPECT_EQ(fall.changed.rgkstone.size(), fLast ? 5u : 2u);
            EXPECT_DOUBLE_EQ(candiesHeld() - candies, fLast ? 5 : 2) << "one of each candy drawn";
            EXPECT_EQ(hplayer().rglevelbonusSpecial.size() - bonuses, fLast ? 3u : 1u);
            EXPECT_DOUBLE_EQ(c.boss.getHpCurrent(), c.boss.getHpTotal()) << "back whole";
        }
        ASSERT_EQ(taunts.size(), 10u);
        EXPECT_EQ(taunts[0], c.boss.id() + ": " + c.tauntFirst);
        EXPECT_EQ(taunts[4], c.boss.id() + ": " + c.tauntFifth);
        EXPECT_EQ(taunts[9], c.boss.id() + ": " + c.tauntLast);
        EXPECT_TRUE(c.boss.fRegenDead());
        // The tenth fall multiplies the hp too, although no life follows it, so the exponent is 10
        // here while the tenth life was fought with 9.
        EXPECT_DOUBLE_EQ(c.boss.getHpTotal(), c.hp * std::pow(20, 10)) << "refilled and out of play";
        EXPECT_FALSE(c.boss.workertype()->assignToMonster(c.boss).fDone) << "fighters are refused";
        EXPECT_FALSE(BossCommands::regen(c.boss, data()).fDone) << "no eleventh life";
    }
}

TEST_F(KmonsterSoloTest, AFallComesBackOnceAndARegenerationKeepsTheShieldBreaksHalvings) {
    startFreshEvent();
    KmonsterSolo& trex = KmonsterSolo::Trex();
    meet(trex);
    EXPECT_FALSE(BossCommands::regen(trex, data()).fDone) << "a boss standing has nothing to come back from";
    ASSERT_TRUE(fell(trex).fDone);
    EXPECT_DOUBLE_EQ(trex.getHpTotal(), 40'000);
    EXPECT_DOUBLE_EQ(trex.valueArmor(), 20);
    EXPECT_FALSE(BossCommands::regen(trex, data()).fDone) << "one fall, one come-back";
    EXPECT_EQ(trex.cRegenCurrent(), 1);

    // Halves the armour from 20 to 10. The next come-back multiplies the armour as it stands;
    // worked out afresh from the number of falls it would be 20 x 20 = 400 instead of 200.
    trex.reduceArmor(0.5);
    ASSERT_TRUE(fell(trex).fDone);
    EXPECT_DOUBLE_EQ(trex.valueArmor(), 200) << "10 x 20: the halving carries over";
}

TEST_F(KmonsterSoloTest, TheFixedUpgradesAreEachBossesOwnWithTheirTextsCostsAndEffects) {
    startFreshEvent();
    // Holds what differs between the bosses. The effects of the last two upgrades read the same
    // for all three and are therefore written once, inside the loop.
    struct Row {
        KmonsterSolo& boss;
        const char* names[4];
        const char* effectFighter;
        const char* effectClick;
        Kresource& kresource;
    };
    HalloweenResources& r = data().resources;
    const Row rows[] = {
        {KmonsterSolo::Trex(), {"Hunt and Gather", "Snow Ball Power", "Dino Sore", "Brute Power"},
         "Improves Caveman Fighter by 2x", "Improves T-Rex Click Power by 2x", r.kresourceJaw},
        {KmonsterSolo::Krampus(), {"Child Labor", "Snow Ball Power", "Krampus Whip", "Recruit Kids"},
         "Improves Kid Fighter by 2x", "Improves Krampus Click Power by 2x", r.kresourceCoal},
        {KmonsterSolo::Demon(), {"Penitence Training", "Holy Cleansing", "Krampus Whip", "Recruit Angels"},
         "Improves Angel Fighter by 2x", "Improves Demon Click Power by 2x", r.kresourceSouls},
    };
    const double costs[4] = {100, 100, 500'000, 500'000};
    // Within this loop the name row means the table entry and hides the fixture's row().
    for (const Row& row : rows) {
        SCOPED_TRACE(row.boss.name());
        ASSERT_EQ(row.boss.rgupgradeitemStatic.size(), 4u);
        const char* effects[4] = {row.effectFighter, row.effectClick,
                                  "Improves ALL other Monster Click Power by 2x Permanently",
                                  "Improves Main Game Fighters by 2x Permanently"};
        for (std::size_t i = 0; i < 4; ++i) {
            const UpgradeItemMonster& upgradeitem = fixed(row.boss, i);
            EXPECT_EQ(upgradeitem.name(), row.names[i]);
            ASSERT_EQ(upgradeitem.rgattrb().size(), 1u);
            EXPECT_EQ(upgradeitem.rgattrb()[0]->getStDescriptor(), effects[i]);
            ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
            EXPECT_EQ(&upgradeitem.rgattrcRes()[0]->kresource, &row.kresource) << "paid in the boss's main resource";
            EXPECT_EQ(firstCost(upgradeitem), costs[i]);
        }
    }
}

TEST_F(KmonsterSoloTest, BuyingAFixedUpgradeDoublesItsFactorAndGrowsItsCost) {
    startFreshEvent();
    KmonsterSolo& krampus = KmonsterSolo::Krampus();
    meet(krampus);
    // factor reads the value that the upgrade changes. Two of these values sit in the boss and two
    // in the player, so each function gets both and ignores the one it does not need.
    struct Case {
        std::size_t i;
        double (*factor)(const KmonsterSolo&, const SpecialPlayerHalloween&);
        double factorStart;
        std::vector<double> costs;
        std::vector<std::string> shown;
    };
    // The first two upgrades triple their price with each level, the last two multiply it by ten,
    // and all four double their factor. The click factor starts at 2, not 1, so its shown values
    // run 2, 4, 8, 16.
    const Case cases[] = {
        {0, [](const KmonsterSolo& b, const SpecialPlayerHalloween&) { return b.multiplierWorker(); }, 1,
         {100, 300, 900, 2'700}, {"1", "2", "4", "8"}},
        {1, [](const KmonsterSolo& b, const SpecialPlayerHalloween&) { return b.multiplierClick(); }, 2,
         {100, 300, 900, 2'700}, {"2", "4", "8", "16"}},
        {2, [](const KmonsterSolo&, const SpecialPlayerHalloween& p) { return p.percentClickBoostPermanent; }, 1,
         {500'000, 5e6, 5e7, 5e8}, {"1", "2", "4", "8"}},
        {3, [](const KmonsterSolo&, const SpecialPlayerHalloween& p) { return p.percentWorkBoostPermanent; }, 1,
         {500'000, 5e6, 5e7, 5e8}, {"1", "2", "4", "8"}},
    };
    Kresource& coal = data().resources.kresourceCoal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i);
        UpgradeItemMonster& upgradeitem = fixed(krampus, c.i);
        for (std::size_t level = 0; level < c.costs.size(); ++level) {
            EXPECT_DOUBLE_EQ(firstCost(upgradeitem), c.costs[level]);
            EXPECT_EQ(upgradeitem.getStCurrent(), c.shown[level]);
            EXPECT_DOUBLE_EQ(c.factor(krampus, hplayer()), c.factorStart * std::pow(2, level));
            // Four levels are read but only three bought: the last pass checks the price and
            // factor reached by the third purchase.
            if (level + 1 == c.costs.size()) break;
            // Stops one short of the price, then adds the missing one: at level 0 that is 99 Coal,
            // refused, then 100, accepted, leaving 0. A refused purchase must take nothing, or the
            // second attempt would fail as well.
            coal.harvestValue(c.costs[level] - 1);
            EXPECT_FALSE(UpgradeCommands::buy(upgradeitem, data()).fDone) << "one Coal short";
            coal.harvestValue(1);
            ASSERT_TRUE(UpgradeCommands::buy(upgradeitem, data()).fDone);
            EXPECT_DOUBLE_EQ(coal.getValue(), 0) << "the price taken";
        }
    }
}

TEST_F(KmonsterSoloTest, ThePlayersBoostsReachTheLadderButNeverTheBosses) {
    startFreshEvent();
    KmonsterSolo& trex = KmonsterSolo::Trex();
    meet(trex);
    Kmonster& skeleton = Kmonster::Skeleton();
    const double clickSkeleton = skeleton.multiplierClick();
    const double armorTrex = trex.valueArmor();
    // buyFree() applies an upgrade without taking its price, so the test needs no Jawbone first
    // and can check the exact amount earned further down.
    ASSERT_TRUE(fixed(trex, 2).buyFree()) << "Dino Sore";
    ASSERT_TRUE(fixed(trex, 3).buyFree()) << "Brute Power";
    hplayer().setPercentArmorDecreasePerm(0.5);
    EXPECT_DOUBLE_EQ(skeleton.multiplierClick(), 2 * clickSkeleton);
    // The T-Rex is in this loop too: even the boss whose upgrade raised the permanent click boost
    // gets nothing from it and stays at 2.
    for (KmonsterSolo* boss : KmonsterSolo::rgSolo()) {
        SCOPED_TRACE(boss->name());
        EXPECT_DOUBLE_EQ(boss->multiplierClick(), 2) << "the own click factor alone";
    }
    EXPECT_DOUBLE_EQ(trex.valueArmor(), armorTrex) << "the Tech Guru's cut spares the bosses";

    // Gives the boss a fighter of its own, already assigned to it. The checks below set it apart
    // from the player's fighters: only the boss's own upgrade raises its work, from 1 to 2.
    trex.addWorkerInit();
    WorkerTypeMonsterSolo* kid = trex.workertype();
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->kmonsterAssigned(), &trex);
    EXPECT_DOUBLE_EQ(kid->dworkSec(), 1) << "the player's fighter boost does not reach it";
    ASSERT_TRUE(fixed(trex, 0).buyFree()) << "Hunt and Gather";
    EXPECT_DOUBLE_EQ(kid->dworkSec(), 2);
    const double experience = data().resources.kresourceExperience.getValue();
    // One beat of the timer with a fighter of strength 2 takes 2 of the 2'000 hp and pays 2
    // Jawbone.
    trex.onTimerWork();
    EXPECT_DOUBLE_EQ(trex.getHpCurrent(), 2'000 - 2);
    EXPECT_DOUBLE_EQ(data().resources.kresourceJaw.getValue(), 2);
    EXPECT_DOUBLE_EQ(data().resources.kresourceExperience.getValue(), experience) << "no experience from a boss";
    const auto& roster = hplayer().getRgWorkertype();
    EXPECT_TRUE(std::none_of(roster.begin(), roster.end(), [kid](const auto& w) { return w.get() == kid; }))
        << "the player does not own it";
}

TEST_F(KmonsterSoloTest, TheWorldsOpenTheBossesOneByOneAndNoWorldScalesThem) {
    startFreshEvent();
    // Which bosses are open after each world step. The Demon opens at the first, the T-Rex at the
    // second and Krampus at the third; the fourth and fifth change nothing, and an opened boss
    // stays open.
    struct Step {
        bool fDemon, fTrex, fKrampus;
    };
    const Step steps[] = {{true, false, false}, {true, true, false}, {true, true, true}, {true, true, true}, {true, true, true}};
    // Read before any world step, to show that the price of a boss's upgrade does not move with
    // the worlds.
    const double costFirst = firstCost(fixed(KmonsterSolo::Demon(), 0));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        data().addNewWorld();
        EXPECT_EQ(!KmonsterSolo::Demon().fLocked(), steps[i].fDemon);
        EXPECT_EQ(!KmonsterSolo::Trex().fLocked(), steps[i].fTrex);
        EXPECT_EQ(!KmonsterSolo::Krampus().fLocked(), steps[i].fKrampus);
        EXPECT_DOUBLE_EQ(KmonsterSolo::Trex().getHpTotal(), 2'000);
        EXPECT_DOUBLE_EQ(KmonsterSolo::Trex().valueArmor(), 1);
        EXPECT_DOUBLE_EQ(firstCost(fixed(KmonsterSolo::Demon(), 0)), costFirst);
    }
    data().addNewGame();
    EXPECT_FALSE(KmonsterSolo::Krampus().fLocked()) << "a new game in world 5 leaves them open";
    data().resetProgress();
    for (KmonsterSolo* boss : KmonsterSolo::rgSolo()) EXPECT_TRUE(boss->fLocked()) << boss->name();
}

TEST_F(KmonsterSoloTest, ACompleteEraseOfAWaitingBossStartsItLockedWholeAndUncounted) {
    startFreshEvent();
    KmonsterSolo& demon = KmonsterSolo::Demon();
    meet(demon);
    ASSERT_TRUE(fell(demon).fDone);
    ASSERT_TRUE(fixed(demon, 1).buyFree());
    // No regen() follows, so the boss stays between its fall and its come-back, the state the
    // erase has to clear. The completed fall and the upgrade before it give the erase more to
    // undo: a fall count of 1, a click factor of 4 and a next price of 300.
    demon.removeHp(demon.getHpCurrent());
    ASSERT_TRUE(demon.fNeedsRegen());

    data().resetProgress();
    EXPECT_TRUE(demon.fLocked());
    EXPECT_FALSE(demon.fNeedsRegen());
    EXPECT_EQ(demon.cRegenCurrent(), 0);
    EXPECT_DOUBLE_EQ(demon.getHpCurrent(), 1'000);
    EXPECT_DOUBLE_EQ(demon.valueArmor(), 1);
    EXPECT_DOUBLE_EQ(demon.multiplierClick(), 2);
    EXPECT_EQ(fixed(demon, 1).level(), 0);
    EXPECT_DOUBLE_EQ(firstCost(fixed(demon, 1)), 100);
    EXPECT_FALSE(demon.fSeen);
}

TEST_F(KmonsterSoloTest, ARecordBringsTheFightBackAndAFallenBossWaitsWithoutItsFighter) {
    startFreshEvent();
    KmonsterSolo& trex = KmonsterSolo::Trex();
    KmonsterSolo& demon = KmonsterSolo::Demon();
    meet(trex);
    meet(demon);
    ASSERT_TRUE(fell(trex).fDone);
    ASSERT_TRUE(fell(trex).fDone);
    // Two falls made the total 2'000 x 20 x 20 = 800'000. Taking a quarter leaves 600'000, so that
    // current and total hp differ and the record must bring back both.
    trex.removeHp(trex.getHpTotal() / 4);
    // Bought twice, the upgrade stands at level 2, its price has gone 100, 300, 900 and the click
    // factor is 2 x 2 x 2 = 8. Applying both levels again on top of the saved factor would give
    // 32.
    ASSERT_TRUE(fixed(trex, 1).buyFree());
    ASSERT_TRUE(fixed(trex, 1).buyFree());
    trex.addWorkerInit();
    demon.addWorkerInit();
    // The Demon fell to its own fighter: it waits for its screen.
    demon.removeHp(demon.getHpCurrent());
    const double clickPermanent = hplayer().percentClickBoostPermanent;
    // The record is taken while the old event still stands. The references trex and demon remain
    // usable after the second start because the bosses live in the table, whereas the player is
    // asked for again through hplayer().
    storeRecord(hplayer().getObjectSave());
    startEvent();

    EXPECT_EQ(trex.cRegenCurrent(), 2);
    EXPECT_DOUBLE_EQ(trex.getHpTotal(), 800'000);
    EXPECT_DOUBLE_EQ(trex.getHpCurrent(), 600'000);
    EXPECT_DOUBLE_EQ(trex.valueArmor(), 400);
    EXPECT_EQ(fixed(trex, 1).level(), 2);
    EXPECT_DOUBLE_EQ(firstCost(fixed(trex, 1)), 900);
    EXPECT_DOUBLE_EQ(trex.multiplierClick(), 8) << "the saved factor, not replayed on top";
    EXPECT_DOUBLE_EQ(hplayer().percentClickBoostPermanent, clickPermanent);
    ASSERT_NE(trex.workertype(), nullptr);
    EXPECT_EQ(trex.workertype()->kmonsterAssigned(), &trex) << "its fighter back on";

    EXPECT_TRUE(demon.fNeedsRegen());
    EXPECT_EQ(demon.getCWorker(), 0u) << "a fallen boss pays nothing to a fighter";
    ASSERT_TRUE(BossCommands::regen(demon, data()).fDone) << "its screen brings it back";
    // The fall from before the save is completed only now, by regen(), which makes the total 1'000
    // x 20.
    EXPECT_DOUBLE_EQ(demon.getHpTotal(), 20'000);
}

TEST_F(KmonsterSoloTest, ARecordCountingMoreFallsThanABossHasEndsItsFightAndNoMore) {
    startFreshEvent();
    meet(KmonsterSolo::Demon());
    SaveObject record = hplayer().getObjectSave();
    // A boss has ten falls, and 20 to the power of 900 is beyond the range of a double. Loading
    // must therefore stop at ten, with 1'000 x 20^10 hp, and the armour must still be a finite
    // number.
    record["kmonster"]["demon"]["cRegenCurrent"] = 900;
    storeRecord(record);
    startEvent();
    const KmonsterSolo& demon = KmonsterSolo::Demon();
    EXPECT_TRUE(demon.fRegenDead());
    EXPECT_DOUBLE_EQ(demon.getHpTotal(), 1'000 * std::pow(20, 10));
    EXPECT_TRUE(std::isfinite(demon.valueArmor()));
}

}  // namespace
