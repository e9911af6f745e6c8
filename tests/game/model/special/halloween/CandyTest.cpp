/*
 * Exercises the candies a player holds: using them, being refused, trading two for an egg, and
 * when hidden kinds appear. A test puts candies in the player's stock, names the monster on screen
 * where one matters, and goes through CandyCommands, then reads the effect from the monster, the
 * player or the save. Delayed calls and sounds are diverted into lists, so a timed effect ends
 * only when the test runs its call. The fixture puts the dispatcher's hooks back afterwards, since
 * they are shared by the whole program.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "data/Kresource.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimeHelper.h"
#include "special/halloween/CandyCommands.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/UpgradeItemMonster.h"

namespace {

// A monster of the test's own on the running event, with the armor given and the Skeleton's
// mini game; it goes with the test.
class Target : public Kmonster {
public:
    // The folder is the one trait besides armor that a test varies: with "cthulhu" the Power Apple
    // is refused.
    Target(double armor, std::string_view folder = "skeleton")
        : Kmonster(MonsterRow{folder, "Targets", "target", armor, ClickModKind::Critical}) {
        // Borrows the Skeleton's event and resource, so the event must be running before a Target
        // is made. The resource is the Skeleton's own, not a copy.
        setKresource(Kmonster::Skeleton().event(), *Kmonster::Skeleton().kresource());
    }
};

// Fixture that runs the event from an empty save and lets a test choose the monster the candies
// act on.
class CandyTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        storeGame(SaveObject::object());
        startEvent();
        hooksBefore = Dispatcher::hooks();
        // Starts from a copy of the current hooks, so that only the delayed call and the sound are
        // replaced and the others keep working.
        DispatcherHooks hooks = hooksBefore;
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            delayed.push_back({seconds, std::move(call)});
        };
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
    }
    void TearDown() override {
        // The candies' functions hold pointers to Targets that were locals of the test body and
        // are gone by now. They are cleared while the event's data still exists, hence before the
        // base class tears down.
        for (KstoneSpecial* candy : data().rgcandy()) candy->setFunctionKmonsterCurrent({});
        Dispatcher::setHooks(hooksBefore);
        HalloweenWorld::TearDown();
    }

    // Every candy gets the function, so whichever is used sees the same monster. Null stands for
    // the home screen. The pointer is not owned: the monster must live as long as candies are used
    // on it.
    void showMonster(Kmonster* kmonster) {
        for (KstoneSpecial* candy : data().rgcandy()) candy->setFunctionKmonsterCurrent([kmonster] { return kmonster; });
    }
    double held(const Kstone& kstone) const { return hplayer().getStoneValue(kstone); }

    // A call the game asked to have made later, kept with its delay in seconds.
    struct Delayed {
        double seconds;
        std::function<void()> call;
    };
    DispatcherHooks hooksBefore;
    std::vector<Delayed> delayed;
    std::vector<std::string> sounds;
};

TEST_F(CandyTest, EachCandyChangesItsMonsterOrThePlayerAndCountsOneUse) {
    Target target(100);
    showMonster(&target);
    struct Case {
        const char* name;
        KstoneSpecial* candy;
        std::function<double()> measure;
        double before, afterOne, afterTwo;
    };
    // The second use builds on the first: 1 times 1.25 is 1.25, then 1.5625; armor 100 loses 10 to
    // give 90, then 9 to give 81. All cases share one target, which works because each measures a
    // different value.
    const std::vector<Case> cases = {
        {"Pixie Sticks multiply the monster's own click factor", &data().kstoneClick,
         [&] { return target.multiplierClickTrue(); }, 1, 1.25, 1.5625},
        {"Candy Corn multiplies its fighters' factor", &data().kstoneFighter,
         [&] { return target.multiplierWorker(); }, 1, 1.25, 1.5625},
        {"a Jawbreaker cuts a tenth of the raw armor, unrounded", &data().kstoneArmorBreak,
         [&] { return target.valueArmorTrue(); }, 100, 90, 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hplayer().addStone(*c.candy, 2);
        // Uses add up over the cases, so each case compares with the count it began with.
        const double usesBefore = hplayer().cCandyUse;
        EXPECT_DOUBLE_EQ(c.measure(), c.before);
        ASSERT_TRUE(CandyCommands::use(*c.candy).fDone);
        EXPECT_NEAR(c.measure(), c.afterOne, 1e-9);
        ASSERT_TRUE(CandyCommands::use(*c.candy).fDone);
        EXPECT_NEAR(c.measure(), c.afterTwo, 1e-9);
        EXPECT_EQ(held(*c.candy), 0);
        EXPECT_EQ(hplayer().cCandyUse, usesBefore + 2);
    }
    // Three candies used twice each make six crunches.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), KstoneSpecial::ksoundCrunch), 6);
}

TEST_F(CandyTest, ACandyIsRefusedWhereItWouldTakeNoEffectAndTheStockStays) {
    Target armored(100);
    Target bare(1);
    Target cthulhu(100, "cthulhu");
    struct Case {
        const char* name;
        KstoneSpecial* candy;
        Kmonster* shown;
    };
    const std::vector<Case> cases = {
        {"Pixie Sticks on the home screen", &data().kstoneClick, nullptr},
        {"Candy Corn on the home screen", &data().kstoneFighter, nullptr},
        {"a Power Apple on the home screen", &data().kstoneModUpgrade, nullptr},
        {"a Power Apple on a Cthulhu", &data().kstoneModUpgrade, &cthulhu},
        {"a Jawbreaker on the home screen", &data().kstoneArmorBreak, nullptr},
        {"a Jawbreaker on armor 1", &data().kstoneArmorBreak, &bare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showMonster(c.shown);
        // One candy is held, so the refusal can't come from an empty stock.
        hplayer().addStone(*c.candy, 1);
        EXPECT_FALSE(c.candy->fCanTrigger());
        const auto refused = CandyCommands::use(*c.candy);
        EXPECT_FALSE(refused.fDone);
        EXPECT_EQ(refused.refusal, CandyCommands::stCannotUse);
        EXPECT_EQ(held(*c.candy), 1);
        // Takes the refused candy back out. The check after the loop needs no kstoneClick in
        // stock.
        hplayer().removeStone(*c.candy);
    }
    // On this monster the candy would take effect, which leaves the empty stock as the only ground
    // for refusal.
    showMonster(&armored);
    const auto none = CandyCommands::use(data().kstoneClick);
    EXPECT_EQ(none.refusal, CandyCommands::stNoneHeld) << "none held";
    EXPECT_DOUBLE_EQ(armored.multiplierClickTrue(), 1);
    // None of the seven refusals, six in the table and this last one, may count as a use.
    EXPECT_EQ(hplayer().cCandyUse, 0);
}

TEST_F(CandyTest, AFreeCupcakeWaitsForItsUpgradeBeforeAnotherCanBeUsed) {
    hplayer().addStone(data().kstoneFreeUpgrade, 2);
    ASSERT_TRUE(CandyCommands::use(data().kstoneFreeUpgrade).fDone) << "usable on the home screen too";
    EXPECT_TRUE(hplayer().fNextUpgradeFree());
    // One cupcake is still held here; it is the pending free upgrade that blocks it.
    EXPECT_EQ(CandyCommands::use(data().kstoneFreeUpgrade).refusal, CandyCommands::stCannotUse);
    // Clears the flag directly in place of buying an upgrade, after which the second cupcake can
    // be used.
    hplayer().setNextUpgradeFree(false);
    EXPECT_TRUE(CandyCommands::use(data().kstoneFreeUpgrade).fDone);
    EXPECT_EQ(held(data().kstoneFreeUpgrade), 0);
}

TEST_F(CandyTest, APowerAppleGivesEveryModifierUpgradeOneFreeLevel) {
    Target target(100);
    showMonster(&target);
    // Levels are stored flat in the order of the nested loops. The check below walks the same
    // loops in the same order, with i as the running index.
    std::vector<int> levelsBefore;
    for (ClickModifier* clickmod : target.getRgClickMod())
        for (const auto& upgradeitem : clickmod->getRgUpgradeItem()) levelsBefore.push_back(upgradeitem->level());
    // With no upgrades at all, the loop below would check nothing and pass.
    ASSERT_FALSE(levelsBefore.empty());
    const double bones = target.kresource()->getValue();
    hplayer().addStone(data().kstoneModUpgrade);
    ASSERT_TRUE(CandyCommands::use(data().kstoneModUpgrade).fDone);
    std::size_t i = 0;
    for (ClickModifier* clickmod : target.getRgClickMod())
        for (const auto& upgradeitem : clickmod->getRgUpgradeItem()) {
            // An upgrade may stay level only if it is at its maximum. One that rose to its maximum
            // through the apple has a changed level, so it is still expected at one more than
            // before.
            const int expected = upgradeitem->fMax() && levelsBefore[i] == upgradeitem->level() ? levelsBefore[i]
                                                                                               : levelsBefore[i] + 1;
            EXPECT_EQ(upgradeitem->level(), expected) << upgradeitem->name();
            ++i;
        }
    EXPECT_EQ(target.kresource()->getValue(), bones) << "nothing is paid";
}

TEST_F(CandyTest, TheEarnedStockIsUsedBeforeTheBoughtOne) {
    Target target(100);
    showMonster(&target);
    // The third argument marks the candy as bought; the next line adds an earned one of the same
    // kind.
    hplayer().addStone(data().kstoneClick, 1, true);
    hplayer().addStone(data().kstoneClick, 1, false);
    ASSERT_TRUE(CandyCommands::use(data().kstoneClick).fDone);
    // A full reset removes earned candies and keeps bought ones, which tells the two stocks apart:
    // had the bought one been used, nothing would be left.
    hplayer().resetProgress(true);
    EXPECT_EQ(held(data().kstoneClick), 1) << "the bought one stayed and outlives a full reset";
}

TEST_F(CandyTest, AMoonCookieRunsForTheFullMoonsLengthAndBlocksAnotherUntilItEnds) {
    // 10:30 on a day: no natural full moon.
    TimeHelper::setDateServer(1'709'980'200'000.0);
    // A missing date falls back to 0, the start of an hour and so a natural full moon, which makes
    // this assertion fail instead of letting the test go on without a clock.
    ASSERT_FALSE(KstoneHalloweenFullMoon::fFullMoonNatural(TimeHelper::getDateNow().value_or(0)));
    KstoneHalloweenFullMoon& cookie = data().kstoneFullMoon;
    hplayer().addStone(cookie, 2);
    ASSERT_TRUE(CandyCommands::use(cookie).fDone);
    EXPECT_TRUE(cookie.fActive());
    // The time left is in milliseconds, with a second's tolerance for time passing since the use;
    // the delayed call below has its delay in seconds.
    EXPECT_NEAR(cookie.getDtickLeft(), 60'000, 1'000);
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_DOUBLE_EQ(delayed[0].seconds, 60);
    EXPECT_EQ(CandyCommands::use(cookie).refusal, CandyCommands::stCannotUse) << "one runs";
    EXPECT_EQ(hplayer().cCandyUse, 1);
    // Runs the held call by hand. This, not the passing of a minute, ends the cookie here.
    delayed[0].call();
    EXPECT_FALSE(cookie.fActive());
    EXPECT_EQ(cookie.getDtickLeft(), 0);
    EXPECT_EQ(sounds.back(), KstoneHalloweenFullMoon::ksoundPowerDown);
    // The second cookie, refused while the first ran, was not lost and can be used now.
    EXPECT_TRUE(CandyCommands::use(cookie).fDone);
}

TEST_F(CandyTest, TheHoursOwnFullMoonIsItsFirstMinute) {
    const struct {
        // The cases sit on both sides of the edge: 59,999 ms is the last moment inside the minute,
        // 60,000 the first outside, and 3,599,999 the last of the hour.
        double dtickInHour;
        bool fFullMoon;
    } cases[] = {{0, true}, {59'999, true}, {60'000, false}, {3'599'999, false}};
    // A whole number of hours, 474,995 times 3,600,000 ms, so the offsets count from the start of
    // an hour.
    const double hour = 1'709'982'000'000.0;
    for (const auto& c : cases)
        EXPECT_EQ(KstoneHalloweenFullMoon::fFullMoonNatural(hour + c.dtickInHour), c.fFullMoon) << c.dtickInHour;
}

TEST_F(CandyTest, TwoCandiesOfAnyKindTradeForASurpriseEggAlsoAcrossARestart) {
    hplayer().addStone(data().kstoneClick, 1);
    hplayer().addStone(data().kstoneArmorBreak, 1, true);
    const auto first = CandyCommands::trade(data().kstoneClick);
    ASSERT_TRUE(first.fDone);
    EXPECT_EQ(first.changed.cCandyTrade, 1);
    EXPECT_FALSE(first.changed.fEgg);
    EXPECT_EQ(storedSave().at("Special_Event").at(row().stidSave()).at("cCandyTrade"), 1) << "saved at once";

    // The restart falls between the two trades, so the second one completes the pair only if the
    // first was loaded from the save.
    endRun();
    startEvent();
    const auto second = CandyCommands::trade(data().kstoneArmorBreak);
    ASSERT_TRUE(second.fDone);
    EXPECT_TRUE(second.changed.fEgg);
    // The count starts over once the egg is given, so the next egg takes two more candies.
    EXPECT_EQ(hplayer().cCandyTrade, 0);
    EXPECT_EQ(held(data().kstoneSurpriseEgg), 1);
    EXPECT_EQ(held(data().kstoneArmorBreak), 0) << "a bought candy trades as well";
    EXPECT_EQ(hplayer().cCandyUse, 2) << "each candy given counts, the first one as saved";

    hplayer().addStone(data().kstoneFighter, 2);
    ASSERT_TRUE(CandyCommands::trade(data().kstoneFighter).fDone);
    EXPECT_TRUE(CandyCommands::trade(data().kstoneFighter).changed.fEgg) << "two of one kind";
    EXPECT_EQ(held(data().kstoneSurpriseEgg), 2);
}

TEST_F(CandyTest, TheTradeRefusesTheEggItselfAndCandiesNotHeld) {
    // Three eggs are held, so the first refusal is about the kind and not the stock.
    hplayer().addStone(data().kstoneSurpriseEgg, 3);
    EXPECT_EQ(CandyCommands::trade(data().kstoneSurpriseEgg).refusal, CandyCommands::stEggNotTraded);
    EXPECT_EQ(CandyCommands::trade(data().kstoneClick).refusal, CandyCommands::stNoneHeld);
    EXPECT_EQ(hplayer().cCandyTrade, 0);
    EXPECT_EQ(held(data().kstoneSurpriseEgg), 3);
    EXPECT_EQ(hplayer().cCandyUse, 0);
}

TEST_F(CandyTest, ASurpriseEggHatchesTheRareResourceOfAnUnlockedMonster) {
    ASSERT_FALSE(Kmonster::Skeleton().fLocked());
    hplayer().addStone(data().kstoneSurpriseEgg, 5);
    Kresource& skull = data().resources.kresourceSkull;
    const double before = skull.getValue();
    // Five eggs in a row, as one alone could hatch the right resource by chance if others were
    // eligible.
    for (int i = 0; i < 5; ++i) {
        const auto used = CandyCommands::use(data().kstoneSurpriseEgg);
        ASSERT_TRUE(used.fDone);
        EXPECT_EQ(used.changed.kresourceHatched, &skull) << "the only unlocked monster with one";
    }
    // Each egg gives exactly one of the resource.
    EXPECT_EQ(skull.getValue(), before + 5);
    EXPECT_EQ(held(data().kstoneSurpriseEgg), 0);
}

TEST_F(CandyTest, TheHiddenCandiesShowAsTheLoadedGameOrANewGameReachesThem) {
    const struct {
        int iNewGame;
        bool fEggHidden, fCookieHidden;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iNewGame);
        // The record is taken from the live player before its run ends, changed in one field, and
        // stored before the next start so that the event loads it.
        SaveObject record = hplayer().getObjectSave();
        record["iNewGame"] = c.iNewGame;
        endRun();
        storeRecord(record);
        startEvent();
        EXPECT_EQ(data().kstoneSurpriseEgg.fHidden(), c.fEggHidden);
        EXPECT_EQ(data().kstoneFullMoon.fHidden(), c.fCookieHidden);
    }
    endRun();
    // The last case left a save with two new games, in which both candies show. An empty one hides
    // them again.
    storeGame(SaveObject::object());
    startEvent();
    ASSERT_TRUE(data().kstoneSurpriseEgg.fHidden());
    // Here the new game happens in the running event, with no reload, so the candy must be
    // revealed at that moment and not only on loading.
    data().addNewGame();
    EXPECT_FALSE(data().kstoneSurpriseEgg.fHidden()) << "the first new game shows it";
}

}  // namespace
