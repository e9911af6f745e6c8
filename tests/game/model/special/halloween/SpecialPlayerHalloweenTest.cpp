/*
 * Runs the event's player through its ghost, fighters, resets, new games and rewards. The ghost is
 * driven by the game clock together with the one-second timer, the upgrade and candy counters by
 * events on the hub, and the rest by direct calls. Results are read from the player's fields or
 * from the events it raises, which the fixture counts from the moment a test asks for them. The
 * fixture starts the event before each test, since the player belongs to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "data/NotMan.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/ClickModifierGhost.h"

namespace {

using Names = std::vector<std::string>;

class SpecialPlayerHalloweenTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        startEvent();
    }
    static Names fighterNames() {
        Names names;
        for (const auto& fighter : hplayer().getRgWorkertype()) names.push_back(fighter->name());
        return names;
    }
    // The game clock stands at the moment given, and the one-second timer ticks once.
    static void tickAt(double date) {
        // The clock is moved first, so whatever the tick sets off already reads the new time.
        TimeHelper::setDateServer(date);
        TimerGlobalSeconds::advanceTime(1);
    }
    // Returns an index for count(), and events raised before this call are not in the number. The
    // counter is shared with the handler, so it keeps its place when the list grows and outlives
    // the list, which is destroyed before the listeners.
    int countOn(const char* type) {
        auto count = std::make_shared<int>(0);
        _subs.emplace_back(hplayer().events(), type, [count](plat::Event&) { ++*count; });
        _counts.push_back(count);
        return static_cast<int>(_counts.size()) - 1;
    }
    int count(int id) const { return *_counts[static_cast<std::size_t>(id)]; }

private:
    std::vector<plat::ScopedListener> _subs;
    std::vector<std::shared_ptr<int>> _counts;
};

TEST_F(SpecialPlayerHalloweenTest, TheGhostIsTriggeredOnceOnTheFirstTickAtItsReturn) {
    const int triggered = countOn("ghost_triggered");
    const int clicked = countOn("ghost_clicked");
    const double opened = kNow + 1'000'000;
    TimeHelper::setDateServer(opened);
    hplayer().resetGhost();
    EXPECT_EQ(count(clicked), 1);
    // 28'800 seconds are eight hours.
    EXPECT_NEAR(hplayer().getSecondsUntilGhost(), 28'800, 1e-6);

    // Five seconds early, the tick must leave the ghost alone: the wait is checked against the
    // clock and not by counting ticks.
    tickAt(opened + ClickModifierGhost::dtickGhostReturnStart - 5'000);
    EXPECT_EQ(count(triggered), 0);
    EXPECT_FALSE(hplayer().fShowGhost());
    tickAt(opened + ClickModifierGhost::dtickGhostReturnStart);
    EXPECT_EQ(count(triggered), 1);
    EXPECT_TRUE(hplayer().fShowGhost());
    tickAt(opened + ClickModifierGhost::dtickGhostReturnStart + 60'000);
    EXPECT_EQ(count(triggered), 1) << "once per due time";

    // Opened twice without a tick between. A listener added by both calls would bring the total to
    // 3 instead of 2.
    hplayer().resetGhost();
    hplayer().resetGhost();
    // The clock is read again, as the wait now runs from this later opening.
    tickAt(TimeHelper::getDateNow().value() + ClickModifierGhost::dtickGhostReturnStart);
    EXPECT_EQ(count(triggered), 2) << "a second opening listens once";
}

TEST_F(SpecialPlayerHalloweenTest, HunterTrainingRoundsTheDamageUpForEveryFighter) {
    hplayer().addPermanentWorker();
    // Training starts at damage 2 and rounds up at each step: 3.2 becomes 4, 6.4 becomes 7 and
    // 11.2 becomes 12. Rounding just once at the end would give 9, from 8.192.
    const std::vector<double> expected = {4, 7, 12};
    for (double damage : expected) {
        hplayer().upgradeHunters(1.6);
        EXPECT_EQ(hplayer().cHunterDamage, damage);
        for (const auto& fighter : hplayer().getRgWorkertype()) EXPECT_EQ(fighter->dworkSecRaw(), damage);
    }
    hplayer().addPermanentWorker();
    EXPECT_EQ(hplayer().getRgWorkertype().back()->dworkSecRaw(), 12) << "a new fighter starts at the current damage";
    EXPECT_EQ(fighterNames(), (Names{"fighter0", "fighter1", "fighter2"}));
}

TEST_F(SpecialPlayerHalloweenTest, TheRewardsStopAtSevenFightersOrEightWithTheWard) {
    struct Case {
        bool fWard;
        std::size_t cFighter;
        bool fMax;
    };
    // The loop below can add fighters but not remove them, so the rows must not go down in number.
    // Seven appears twice: it is the limit without the ward, and one short of it with the ward.
    for (const Case& c : std::vector<Case>{{false, 6, false}, {false, 7, true}, {true, 7, false}, {true, 8, true}}) {
        hplayer().fItemBought = c.fWard;
        while (hplayer().getRgWorkertype().size() < c.cFighter) hplayer().addPermanentWorker();
        EXPECT_EQ(hplayer().fMaxFighter(), c.fMax) << c.cFighter << (c.fWard ? " with" : " without") << " the ward";
    }
}

TEST_F(SpecialPlayerHalloweenTest, ResetsKeepWhatTheirKindKeeps) {
    struct Case {
        const char* name;
        bool fFull;
        bool fOtherAccount;
        Names fighters;
        double percentClickBoostPermanent;
        bool fItemBought;
        int iNewWorld;
    };
    // A partial reset keeps all three fighters, the boost and the world. A full one with the ward
    // keeps part, two of three fighters and a boost of 2 out of 3, and goes back to world 0.
    // Another account keeps none of it, not even the ward.
    const std::vector<Case> cases = {
        {"partial", false, false, {"fighter0", "fighter1", "fighter2"}, 3, true, 2},
        {"full with the ward", true, false, {"fighter0", "fighter1"}, 2, true, 0},
        {"another account", false, true, {"fighter0"}, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecialPlayerHalloween& p = hplayer();
        // Brings the player back to one fighter, so no row builds on what the row before kept.
        p.resetProgress(true, true);
        // Sends the ghost away, so that a ghost shown at the end of the row comes from the reset
        // under test.
        p.resetGhost();
        p.addPermanentWorker();
        p.addPermanentWorker();
        p.upgradeHunters(1.6);
        p.fItemBought = true;
        p.iNewWorld = 2;
        p.iNewGame = 3;
        p.percentClickBoostPermanent = 3;
        p.cCandyUse = 9;
        p.fGhostLocked = true;
        p.setPercentArmorDecreasePerm(0.5);
        p.addLevelBonusSpecial();
        p.setMultiplierBuilding(40);

        p.resetProgress(c.fFull, c.fOtherAccount);
        EXPECT_EQ(fighterNames(), c.fighters);
        // Training is lost in each kind of reset, even where the fighters stay.
        for (const auto& fighter : p.getRgWorkertype()) EXPECT_EQ(fighter->dworkSecRaw(), 2);
        EXPECT_EQ(p.cHunterDamage, 2);
        EXPECT_EQ(p.multiplierBuildingTrue(), 2);
        EXPECT_EQ(p.percentClickBoostPermanent, c.percentClickBoostPermanent);
        EXPECT_EQ(p.fItemBought, c.fItemBought);
        EXPECT_EQ(p.iNewWorld, c.iNewWorld);
        // Another account counts as full here, although its row passes false for the full flag.
        const bool fFull = c.fFull || c.fOtherAccount;
        EXPECT_EQ(p.cCandyUse, fFull ? 0 : 9);
        EXPECT_EQ(p.fGhostLocked, !fFull);
        EXPECT_EQ(p.percentArmorDecreasePerm(), fFull ? 1 : 0.5);
        EXPECT_EQ(p.rglevelbonusSpecial.size(), fFull ? 0u : 1u);
        EXPECT_EQ(p.fShowGhost(), fFull) << "a full reset has the ghost due at once";
    }
}

TEST_F(SpecialPlayerHalloweenTest, NewGamesCountUpAndANewWorldStartsTheCountAgain) {
    SpecialPlayerHalloween& p = hplayer();
    p.addPermanentWorker();
    // Raises the damage to 4, so the 2 checked below shows that a new game drops the training.
    p.upgradeHunters(1.6);
    p.addNewGame();
    p.addNewGame();
    EXPECT_EQ(p.iNewGame, 2);
    EXPECT_EQ(fighterNames(), (Names{"fighter0", "fighter1"})) << "a new game keeps the fighters";
    for (const auto& fighter : p.getRgWorkertype()) EXPECT_EQ(fighter->dworkSecRaw(), 2);
    EXPECT_EQ(SpecialDataHalloween::getLevelFinish(p.iNewGame, p.iNewWorld), 3);

    // Listening starts here, after the new games, so their changes are not counted. At least one
    // is asked for, as a new world may change more than one thing.
    const int changes = countOn(plat::events::kChange);
    p.addNewWorld();
    EXPECT_EQ(p.iNewGame, 0);
    EXPECT_EQ(p.iNewWorld, 1);
    EXPECT_GE(count(changes), 1);
    EXPECT_EQ(fighterNames().size(), 2u);
}

TEST_F(SpecialPlayerHalloweenTest, EachOfTheFirstThreeWorldsIsAnnouncedByTheMascot) {
    const Names wrecked = {"We've wrecked this group of Monsters, but there appears to be more....",
                           "Some wrecked building has appeared in the center of town?!",
                           "Perhaps if we repair it, we can find the source of these monstrosities..."};
    const Names children = {"Some of the townspeople's children are missing...",
                            "Rumor has it that a creature has been snatching them in the night...",
                            "Let's go kill him and save the children!"};
    std::vector<Names> told;
    MonsterHooks hooks;
    hooks.showMascot = [&told](const Names& lines) { told.push_back(lines); };
    Kmonster::setHooks(std::move(hooks));
    for (int world = 1; world <= 4; ++world) hplayer().addNewWorld();
    // The hooks are static and this one refers to a local list, so they are taken off before the
    // test ends.
    Kmonster::setHooks({});
    EXPECT_EQ(told, (std::vector<Names>{wrecked, wrecked, children})) << "the fourth world says nothing";
}

TEST_F(SpecialPlayerHalloweenTest, TheHubCountsUpgradesAndCandiesOnThePlayer) {
    const int upgrades = countOn(SpecialPlayerHalloween::UPGRADE_COMPLETE);
    const int candies = countOn(SpecialPlayerHalloween::CANDY_USE);
    // Two upgrades against one candy: with equal numbers, counters that were mixed up would go
    // unnoticed.
    Dispatcher::dispatch(HubEvent{"upgrade_halloween"});
    Dispatcher::dispatch(HubEvent{"upgrade_halloween"});
    Dispatcher::dispatch(HubEvent{"candy_halloween_use"});
    EXPECT_EQ(hplayer().cUpgradeComplete, 2);
    EXPECT_EQ(hplayer().cCandyUse, 1);
    EXPECT_EQ(count(upgrades), 2);
    EXPECT_EQ(count(candies), 1);
}

TEST_F(SpecialPlayerHalloweenTest, ACthulhuRewardCountsOnTheBadgeUntilTaken) {
    hplayer().addLevelBonusSpecial();
    hplayer().addLevelBonusSpecial();
    EXPECT_EQ(data().notman->getCNotify(), 2);
    // Refers to the bonus the list points to, so it is not used again once removed.
    const LevelBonus& first = *hplayer().rglevelbonusSpecial.front();
    EXPECT_TRUE(hplayer().fHasLevelBonusSpecial(first));
    hplayer().removeLevelBonusSpecial(first);
    EXPECT_EQ(data().notman->getCNotify(), 1);
    // Made here and never added to the player, so the one bonus still pending must stay.
    const LevelBonus stranger(-1);
    hplayer().removeLevelBonusSpecial(stranger);
    EXPECT_EQ(hplayer().rglevelbonusSpecial.size(), 1u) << "a bonus not pending removes nothing";
}

}  // namespace
