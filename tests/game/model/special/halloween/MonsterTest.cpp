/*
 * Checks the monster model: armor, hit points, rare finds, locks, the collecting of beaten
 * Cthulhus, and the order in which resources follow one another. A test acts on a monster and then
 * reads what MonsterTestEvent and MonsterEvents noted down, such as notices, unlocks, bonuses and
 * events heard. Some tests use the table's own monsters through static accessors; others build one
 * and bind it with setKresource before it is used. Dispatcher hooks, the exit handler and save
 * locks outlive a test, so the tests that set them put them back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/NativeAppStartup.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/CostIncreaserLadder.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterRandom.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "MonsterTestEvent.h"

namespace {

using monster_table::rgrow;

class MonsterTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test has its own event.
    MonsterTestEvent event;
};

// A monster of the row made apart from the ladder, bound to the event with Tentacles.
std::unique_ptr<Kmonster> apart(MonsterTestEvent& event, monster_table::Row row) {
    // The row is an index into rgrow. The result is a separate object owned by the caller, so
    // damage to it leaves the monster behind an accessor like Kmonster::Cthulhu() alone. The event
    // is bound by reference and outlives the monster in the tests here.
    auto kmonster = std::make_unique<Kmonster>(rgrow[row]);
    kmonster->setKresource(event, event.resources->kresourceTentacles);
    return kmonster;
}

// A special boss as far as the monster model goes: it regenerates nine times.
class RegeneratingMonster : public Kmonster {
public:
    explicit RegeneratingMonster(double cRegenCurrent) : Kmonster(MonsterRow{"demon", "Demon", "demon", 1, {}, {}, 0, 280, 1'000}) {
        // Set straight in the base class. A current count of 0 against nine times leaves lives, so
        // a fall makes the boss wait to regenerate.
        _cRegenTimes = 9;
        _cRegenCurrent = cRegenCurrent;
    }
    // Counting as a boss keeps it out of the walk through the neighbouring resources.
    bool fSolo() const override { return true; }
};

TEST_F(MonsterTest, TheLadderThenTheBossesComeInTheirOrderWithOnlyTheSkeletonUnlockedAndOnlyCthulhusAndBossesHoldingHitPoints) {
    struct Row {
        const char* id;
        const char* name;
        double armor;
        double hp;
        int iNewGameShow;
    };
    // The first twelve rows pair a new game's monsters with its Cthulhu, then comes the Ghost,
    // then three bosses. The bosses' largest int as new game is never passed by a real one, so the
    // chooser does not show them.
    const std::vector<Row> rows = {
        {"skel", "Skeletons", 1, 0, 0},          {"mumm", "Mummies", 100, 0, 0},
        {"zomb", "Zombies", 5'000, 0, 0},        {"cthul", "Cthulhu", 2e8, 5e10, 0},
        {"were", "Werewolves", 300'000, 0, 1},   {"cthul2", "Cthulhu Prime", 5e14, 5e16, 1},
        {"vamp", "Vampires", 2.5e8, 0, 2},       {"cthul3", "Shadow Cthulhu", 1e18, 1e20, 2},
        {"alien", "Aliens", 2e10, 0, 3},         {"cthul4", "Ghost Cthulhu", 2e22, 1e24, 3},
        {"orvd", "Orvids", 2e13, 0, 4},          {"cthul5", "Cthulhu Forever", 1e27, 5.0000000000000005e28, 4},
        {"gost", "Ghost", 1, 0, 0},
        {"demon", "Demon", 1, 1'000, std::numeric_limits<int>::max()},
        {"kramp", "Krampus", 1, 1'000, std::numeric_limits<int>::max()},
        {"trex", "T-Rex", 1, 2'000, std::numeric_limits<int>::max()},
    };
    const std::size_t cLadder = 13;
    // ASSERT, because the loop indexes rg() by the rows' count and would read past the end of a
    // shorter table.
    ASSERT_EQ(Kmonster::rg().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Kmonster& kmonster = *Kmonster::rg()[i];
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(kmonster.id(), rows[i].id);
        EXPECT_EQ(kmonster.name(), rows[i].name);
        EXPECT_EQ(kmonster.valueArmorTrue(), rows[i].armor);
        EXPECT_EQ(kmonster.getHpTotal(), rows[i].hp);
        EXPECT_EQ(kmonster.iNewGameShow(), rows[i].iNewGameShow);
        EXPECT_EQ(kmonster.fSolo(), i >= cLadder);
        // Hit points alone do not make a Cthulhu: the three bosses have them too, so the place in
        // the ladder is part of the rule.
        EXPECT_EQ(kmonster.fCthulhu(), rows[i].hp > 0 && i < cLadder);
        EXPECT_EQ(kmonster.fLocked(), i != 0);
        EXPECT_EQ(kmonster.oneinRareRes(), Kmonster::BASE_RARE_RES);
        EXPECT_EQ(Kmonster::fromId(rows[i].id), &kmonster);
    }
    EXPECT_EQ(Kmonster::fromId("nobody"), nullptr);
    EXPECT_NE(5.0000000000000005e28, 5e28) << "the Cthulhu Forever's total is the double above 5e28";
}

TEST_F(MonsterTest, ArmorATapMustBeatIsTheRawArmorCutByTheArmorFactorAndFloored) {
    // factor belongs to the event and works on all its monsters; percentMultiply belongs to the
    // single monster. The shown armor takes in both.
    struct Case {
        const char* name;
        double armor;
        double factor;
        double percentMultiply;  // 1 for none
        double valueArmor;
    };
    // Two Tech Gurus give 5,000 * 0.8 * 0.8 = 3,200. The Jawbreaker on 2 gives 1.8, which floors
    // to 1.
    const std::vector<Case> cases = {
        {"the Zombie as built", 5'000, 1, 1, 5'000},
        {"one Tech Guru", 5'000, 0.8, 1, 4'000},
        {"two Tech Gurus", 5'000, 0.8 * 0.8, 1, 3'200},
        {"a Jawbreaker on an armor of 2 shows and applies 1", 2, 1, 0.9, 1},
        {"a Jawbreaker on the Mummy", 100, 1, 0.9, 90},
        {"the first Cthulhu under three Tech Gurus", 2e8, 0.8 * 0.8 * 0.8, 1, 102'400'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kmonster kmonster(MonsterRow{"test", "Test", "test", c.armor});
        kmonster.setKresource(event, event.resources->kresourceBones);
        // Set after the binding and still in effect below, so the factor is read when the armor is
        // asked for. Setting it in every case also clears the one before.
        event.armorFactor = c.factor;
        if (c.percentMultiply != 1) kmonster.multiplyArmor(c.percentMultiply);
        EXPECT_EQ(kmonster.valueArmor(), c.valueArmor);
    }
}

TEST_F(MonsterTest, AShieldBreakHalvesTheRawArmorToAWholeNumberButNeverBelowOne) {
    struct Case {
        double armor;
        double halved;
    };
    // 3 halves to 1.5 and floors to 1. 1 would floor to 0 and is held at 1, yet an armor of 0
    // stays 0 and is not raised to 1.
    const std::vector<Case> cases = {{1, 1}, {3, 1}, {0, 0}, {100, 50}, {5, 2}, {5'000, 2'500}, {2e8, 1e8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armor);
        Kmonster kmonster(MonsterRow{"test", "Test", "test", c.armor});
        kmonster.setKresource(event, event.resources->kresourceBones);
        MonsterEvents events(kmonster, {"update_view"});
        kmonster.reduceArmor(0.5);
        EXPECT_EQ(kmonster.valueArmorTrue(), c.halved);
        // One event per call, even where the armor does not change, as with 1 and 0.
        EXPECT_EQ(events.count("update_view"), 1);
    }
}

TEST_F(MonsterTest, EachShieldBreakLevelHalvesTheArmorAgainDownToOne) {
    struct Case {
        monster_table::Row row;
        // Index 0 is the armor as built, and index n the armor after n breaks.
        std::vector<double> armorByLevel;
    };
    // The Mummy goes 25, 12, 6, 3, 1 and then stays at 1; each break halves the whole number left
    // by the one before.
    const std::vector<Case> cases = {
        {monster_table::Mummy, {100, 50, 25, 12, 6, 3, 1, 1}},
        {monster_table::Zombie, {5'000, 2'500, 1'250, 625, 312, 156, 78, 39, 19, 9, 4, 2, 1, 1}},
        {monster_table::Werewolf, {300'000, 150'000, 75'000, 37'500, 18'750, 9'375, 4'687, 2'343}},
        {monster_table::Cthulhu, {2e8, 1e8, 5e7, 2.5e7, 1.25e7, 6'250'000, 3'125'000, 1'562'500, 781'250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rgrow[c.row].name);
        auto kmonster = apart(event, c.row);
        for (std::size_t level = 0; level < c.armorByLevel.size(); ++level) {
            // Compared before the next break, so that the first entry checks the untouched armor.
            EXPECT_EQ(kmonster->valueArmor(), c.armorByLevel[level]) << "level " << level;
            kmonster->reduceArmor(0.5);
        }
    }
}

TEST_F(MonsterTest, AHitTakesAtMostTheHitPointsLeftAndTheFallIsToldOnce) {
    auto cthulhu = apart(event, monster_table::Cthulhu);
    MonsterEvents events(*cthulhu, {"level_change", "complete", "regen"});

    // The return value is what was really taken, here the whole hit of 1e10.
    EXPECT_EQ(cthulhu->removeHp(1e10), 1e10);
    EXPECT_EQ(cthulhu->getHpCurrent(), 4e10);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"level_change"}));
    EXPECT_TRUE(event.notices->bottoms.empty());

    EXPECT_EQ(cthulhu->removeHp(1e12), 4e10) << "a hit beyond the hit points left takes exactly what is left";
    EXPECT_TRUE(cthulhu->fDead());
    // On the falling hit "complete" comes before "level_change". No "regen" is heard, since this
    // Cthulhu has no lives left to wait for.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"level_change", "complete", "level_change"}));
    EXPECT_EQ(event.notices->bottomTexts(), (std::vector<std::string>{"You've defeated Cthulhu!"}));

    // Cleared so that the check below hears just the hit on the dead monster.
    events.heard.clear();
    EXPECT_EQ(cthulhu->removeHp(5), 0) << "a monster at 0 hit points takes nothing";
    EXPECT_TRUE(events.heard.empty());
    EXPECT_EQ(event.notices->bottoms.size(), 1u);
}

TEST_F(MonsterTest, AHitThatIsNotPositiveNeverHealsNorPoisonsTheHitPoints) {
    auto cthulhu = apart(event, monster_table::Cthulhu);
    // NaN is false in every comparison, so a guard that asks only for value <= 0 would let it
    // through and turn the hit points into NaN for good.
    for (const double value : {-1e10, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(cthulhu->removeHp(value), 0);
        EXPECT_EQ(cthulhu->getHpCurrent(), 5e10);
    }
    cthulhu->setHpCurrent(1e30);
    EXPECT_EQ(cthulhu->getHpCurrent(), 5e10) << "hit points are capped at the total";
}

TEST_F(MonsterTest, AMonsterWithoutHitPointsNeverDiesAndEveryHitPaysInFull) {
    Kmonster& zombie = Kmonster::Zombie();
    EXPECT_FALSE(zombie.fHasHP());
    EXPECT_FALSE(zombie.fDead());
    // A dead monster returns 0 as well, so a caller has to ask fHasHP or fDead before it reads 0
    // as full pay.
    EXPECT_EQ(zombie.removeHp(1e6), 0) << "nothing to take: the caller pays the full damage";
    EXPECT_FALSE(zombie.fCanCollect());
}

TEST_F(MonsterTest, ABossThatFallsWithLivesLeftWaitsToRegenerateSilently) {
    RegeneratingMonster boss(0);
    boss.setKresource(event, event.resources->kresourceSouls);
    MonsterEvents events(boss, {"regen", "complete"});
    boss.removeHp(1'000);
    EXPECT_TRUE(boss.fNeedsRegen());
    // "regen" is raised before "complete", and both come from the same hit.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"regen", "complete"}));
    EXPECT_TRUE(event.notices->bottoms.empty()) << "no toast for a fall with lives left";
    EXPECT_TRUE(boss.fCanCollect());
    // The boss made here is on the list of monsters to collect, and nothing else is, since no
    // other monster has fallen.
    EXPECT_EQ(Kmonster::getRgKmonsterfCanCollect(), std::vector<Kmonster*>{&boss});
}

TEST_F(MonsterTest, TheRareRollFindsWhenUTimesNRoundsTo217) {
    struct Case {
        double uTimesN;
        double n;
        bool fFound;
    };
    // Odds of 2^18 keep u x N exact at the window's edges.
    constexpr double n2 = 262'144;
    // Halves round up: 216.5 becomes 217 and finds, 217.5 becomes 218 and does not. The window is
    // therefore exactly one wide, which makes the chance 1 in n. The last case has u = 1 and
    // reaches only 216.
    const std::vector<Case> cases = {
        {216.5, n2, true},       {217, n2, true},        {217.25, n2, true},       {217.5, n2, false},
        {216.25, n2, false},     {0, n2, false},         {217, 250'000, true},     {218, 250'000, false},
        {216.5, 16'384, true},   {216, 216, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uTimesN);
        // The case holds the product, so it is divided by n to get the draw that fRareRoll
        // multiplies again.
        EXPECT_EQ(Kmonster::fRareRoll(c.uTimesN / c.n, c.n), c.fFound);
    }
    // At odds of 216.5 or below no draw below 1 reaches the window.
    EXPECT_FALSE(Kmonster::fRareRoll(std::nextafter(1.0, 0.0), 216.4));
}

TEST_F(MonsterTest, TheRareRollFromOneSeedFindsOnTheSameDrawsEveryTimeAtAboutOneInN) {
    Kmonster& skeleton = Kmonster::Skeleton();
    // At 1 in 1,000 the 200,000 rolls bring about 200 finds; at the base odds of 1 in 250,000 they
    // would bring less than one.
    skeleton.setOneinRareRes(1'000);
    // Returns the indexes of the finding rolls rather than their count, so two runs match only if
    // they find at the same moments. A new generator per call starts the sequence over.
    auto finds = [&](std::uint64_t seed) {
        MonsterRandom random(seed);
        std::vector<int> at;
        for (int i = 0; i < 200'000; ++i)
            if (skeleton.fFoundResourceSpecial(random)) at.push_back(i);
        return at;
    };
    const std::vector<int> first = finds(MonsterTestEvent::kSeed);
    EXPECT_EQ(finds(MonsterTestEvent::kSeed), first);
    EXPECT_NE(finds(MonsterTestEvent::kSeed + 1), first);
    // 200 expected; far outside this band the window is not one wide.
    EXPECT_GT(first.size(), 140u);
    // The count spreads by about the root of 200, or 14, so the band of 60 either way is some four
    // spreads wide.
    EXPECT_LT(first.size(), 260u);
    // Put back, because this monster comes from the shared table and not from the test.
    skeleton.setOneinRareRes(Kmonster::BASE_RARE_RES);
}

TEST_F(MonsterTest, BetterOddsRoundTheDenominatorUpAndReadAsOneInN) {
    Kmonster& skeleton = Kmonster::Skeleton();
    EXPECT_EQ(skeleton.getStOddsSpecial(), "1 in 250,000");
    // Better odds mean a smaller n. Each step multiplies the already rounded value: 250,000 * 0.9
    // = 225,000, then * 0.97 = 218,250, and so on. Rounding up keeps the odds from becoming better
    // than the factor allows.
    skeleton.descreaseOddsSpecial(0.9);
    EXPECT_EQ(skeleton.oneinRareRes(), 225'000);
    skeleton.descreaseOddsSpecial(0.97);
    EXPECT_EQ(skeleton.oneinRareRes(), 218'250);
    skeleton.descreaseOddsSpecial(0.9);
    EXPECT_EQ(skeleton.oneinRareRes(), 196'425);
    skeleton.descreaseOddsSpecial(0.97);
    EXPECT_EQ(skeleton.oneinRareRes(), 190'533) << "190,532.25 rounds up";
    EXPECT_EQ(skeleton.getStOddsSpecial(), "1 in 190,533");
    skeleton.setOneinRareRes(Kmonster::BASE_RARE_RES);
}

TEST_F(MonsterTest, UnlockingTellsTheEventAndTheHubAndEitherWayRaisesChange) {
    Kmonster& werewolf = Kmonster::Werewolf();
    MonsterEvents events(werewolf, {"change"});
    int cHubUnlock = 0;
    const plat::ScopedListener hub = Dispatcher::listen(hub::monsterUnlock, [&] { ++cHubUnlock; });

    werewolf.setLocked(false);
    EXPECT_FALSE(werewolf.fLocked());
    // The event is handed the monster itself, while the hub listener merely learns that some
    // unlock took place.
    EXPECT_EQ(event.unlocked, std::vector<Kmonster*>{&werewolf});
    EXPECT_EQ(cHubUnlock, 1);
    EXPECT_EQ(events.count("change"), 1);

    // Locking raises "change" a second time but leaves the counts of the event and the hub at one.
    werewolf.setLocked(true);
    EXPECT_EQ(event.unlocked.size(), 1u) << "locking tells no one but the monster's listeners";
    EXPECT_EQ(cHubUnlock, 1);
    EXPECT_EQ(events.count("change"), 2);
}

TEST_F(MonsterTest, TheTintIsBlackWhileLockedElseTheColoursChannelsAndAlpha) {
    struct Case {
        Kmonster* kmonster;
        bool fLocked;
        MonsterTint tint;
    };
    // Cthulhu Prime stands here twice, red when unlocked and black when locked. Shadow Cthulhu is
    // black even when unlocked, so a black tint alone does not mean a lock. Ghost Cthulhu's alpha
    // is 96 / 255, about 0.376.
    const std::vector<Case> cases = {
        {&Kmonster::Skeleton(), false, {0xFFFFFF, 1}},
        {&Kmonster::CthulhuPrime(), false, {0xFF0000, 1}},
        {&Kmonster::CthulhuPrime(), true, {0x000000, 1}},
        {&Kmonster::ShadowCthulhu(), false, {0x000000, 1}},
        {&Kmonster::GhostCthulhu(), false, {0xFFFFFF, 0x60 / 255.0}},
        {&Kmonster::CthulhuForever(), false, {0x00FF00, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kmonster->id() + (c.fLocked ? " locked" : ""));
        // Set in every case, since all but the Skeleton start locked and would be black.
        c.kmonster->setLocked(c.fLocked);
        EXPECT_EQ(c.kmonster->tint().rgb, c.tint.rgb);
        EXPECT_NEAR(c.kmonster->tint().alpha, c.tint.alpha, 1e-12);
    }
    EXPECT_EQ(MonsterFigure::tintFromColor("no colour"), MonsterTint{}) << "a text that is no colour leaves no tint";
}

TEST_F(MonsterTest, TheFigureComesFromTheMonstersFolderAndTheDemonWearsItsOwnSkin) {
    EXPECT_EQ(Kmonster::Alien().figure().folder, "special_event/halloween/monster/alien");
    // The Orvid shares the Alien's folder, so a change to those files alters both monsters.
    EXPECT_EQ(Kmonster::Orvid().figure().folder, "special_event/halloween/monster/alien");
    EXPECT_EQ(Kmonster::Alien().figure().skin, "default");
    RegeneratingMonster demon(0);
    EXPECT_EQ(demon.figure().skin, "diablo");
    // Letting go of the figure goes through the event, which notes the monster it was asked for.
    Kmonster::Ghost().destroyFullSprite();
    EXPECT_EQ(event.figuresReleased, std::vector<const Kmonster*>{&Kmonster::Ghost()});
}

TEST_F(MonsterTest, TheChooserShowsEachMonsterFromItsNewGameAndNeverTheGhost) {
    struct Case {
        int newGame;
        std::vector<std::string> ids;
    };
    // The lists only grow: a monster stays on show after its new game has passed. The Ghost is
    // missing even in new game 0, though its table row says 0, so it is left out by a rule of its
    // own.
    const std::vector<Case> cases = {
        {0, {"skel", "mumm", "zomb", "cthul"}},
        {1, {"skel", "mumm", "zomb", "cthul", "were", "cthul2"}},
        {2, {"skel", "mumm", "zomb", "cthul", "were", "cthul2", "vamp", "cthul3"}},
        {3, {"skel", "mumm", "zomb", "cthul", "were", "cthul2", "vamp", "cthul3", "alien", "cthul4"}},
        {4, {"skel", "mumm", "zomb", "cthul", "were", "cthul2", "vamp", "cthul3", "alien", "cthul4", "orvd", "cthul5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newGame);
        // fShow reads the event's new game at each call, so the same monsters answer differently
        // from case to case.
        event.newGame = c.newGame;
        std::vector<std::string> shown;
        for (const Kmonster* kmonster : Kmonster::rg())
            if (kmonster->fShow()) shown.push_back(kmonster->id());
        EXPECT_EQ(shown, c.ids);
    }
}

TEST_F(MonsterTest, ACthulhuOfItsOwnNewGameGivesThreeBonusesAndOfAnEarlierOneOne) {
    event.newGame = 2;
    // The single bonus needs a new game later than the Cthulhu's own. Ghost Cthulhu belongs to new
    // game 3, which is still ahead of 2, and so counts in full like Shadow Cthulhu.
    EXPECT_EQ(Kmonster::Cthulhu().getCLevelup(), 1);
    EXPECT_EQ(Kmonster::CthulhuPrime().getCLevelup(), 1);
    EXPECT_EQ(Kmonster::ShadowCthulhu().getCLevelup(), 3);
    EXPECT_EQ(Kmonster::GhostCthulhu().getCLevelup(), 3);
}

TEST(MonsterCollectTest, CollectingABeatenCthulhuPaysAndLeadsOnAsItsNewGameSays) {
    struct Case {
        const char* name;
        monster_table::Row row;
        int newGame;
        int cBonus;
        int cNewGame;
        int cNewWorld;
        double cHeads;
        bool fCollected;
    };
    // A Cthulhu of the current new game gives three bonuses and starts the next new game, or a new
    // world for the last one in new game 4. One from an earlier new game gives one bonus and one
    // Head, starts nothing and is marked as collected.
    const std::vector<Case> cases = {
        {"the first Cthulhu in new game 0", monster_table::Cthulhu, 0, 3, 1, 0, 0, false},
        {"Cthulhu Prime in new game 1", monster_table::CthulhuPrime, 1, 3, 1, 0, 0, false},
        {"Cthulhu Forever in new game 4 starts a world", monster_table::CthulhuForever, 4, 3, 0, 1, 0, false},
        {"the first Cthulhu again in new game 2", monster_table::Cthulhu, 2, 1, 0, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the monster bound to it, so it is destroyed after it. A new event per
        // case also starts the counts below from nothing.
        MonsterTestEvent caseEvent;
        caseEvent.newGame = c.newGame;
        auto cthulhu = apart(caseEvent, c.row);
        // Exactly the total is removed, because collecting is refused while the Cthulhu lives.
        cthulhu->removeHp(cthulhu->getHpTotal());
        EXPECT_TRUE(cthulhu->fCanCollect());

        EXPECT_TRUE(cthulhu->collectCthulhu().fDone);
        EXPECT_EQ(caseEvent.cLevelBonusSpecial, c.cBonus);
        EXPECT_EQ(caseEvent.cNewGame, c.cNewGame);
        EXPECT_EQ(caseEvent.cNewWorld, c.cNewWorld);
        EXPECT_EQ(caseEvent.resources->kresourceCthulhuHead.getValue(), c.cHeads);
        EXPECT_EQ(cthulhu->fCollected(), c.fCollected);
        EXPECT_EQ(caseEvent.stories.size(), c.fCollected ? 0u : 1u) << "only a first kill tells the story";
        EXPECT_EQ(caseEvent.cCloseMenus, 1);
    }
}

TEST_F(MonsterTest, ARepeatKillPaysOnceAndAnythingButABeatenCthulhuIsRefused) {
    // In new game 3 the first Cthulhu, of new game 0, is a repeat kill, so it stays in place and
    // can be asked a second time.
    event.newGame = 3;
    auto cthulhu = apart(event, monster_table::Cthulhu);
    EXPECT_FALSE(cthulhu->collectCthulhu().fDone) << "a living Cthulhu";
    cthulhu->removeHp(cthulhu->getHpTotal());
    EXPECT_TRUE(cthulhu->collectCthulhu().fDone);
    EXPECT_FALSE(cthulhu->fCanCollect()) << "cannot be opened again until the next reset";

    // A second call must change nothing: the Heads and bonuses below are still those of the first.
    const CommandResult<> again = cthulhu->collectCthulhu();
    EXPECT_FALSE(again.fDone);
    EXPECT_EQ(again.refusal, "Cthulhu has been collected already.");
    EXPECT_EQ(event.resources->kresourceCthulhuHead.getValue(), 1);
    EXPECT_EQ(event.cLevelBonusSpecial, 1);

    // A Zombie has no hit points and so can never be beaten; the refusal must also leave the bonus
    // count alone.
    EXPECT_FALSE(Kmonster::Zombie().collectCthulhu().fDone) << "not a Cthulhu";
    EXPECT_EQ(event.cLevelBonusSpecial, 1);
}

TEST_F(MonsterTest, ACollectionThatFailsLocksSavingForTheRunAndEndsTheGameAfterTheMessage) {
    int cExit = 0;
    // Set before the failure is caused, so that a request to end the game is counted here.
    NativeAppStartup::setExitHandler([&] { ++cExit; });
    event.failNextGame = "the new game broke";
    auto cthulhu = apart(event, monster_table::Cthulhu);
    // Beaten first, so that the collection gets past its refusals and as far as the new game that
    // fails.
    cthulhu->removeHp(cthulhu->getHpTotal());

    const CommandResult<> result = cthulhu->collectCthulhu();
    EXPECT_FALSE(result.fDone);
    // A collection that broke off halfway may have changed part of the state, so saving is locked
    // to keep that out of the player's save.
    EXPECT_TRUE(SaveHelper::fSaveLocked());
    const auto& locks = SaveHelper::rgSaveLock();
    EXPECT_NE(std::find(locks.begin(), locks.end(), "cthulhuerror"), locks.end());
    // ASSERT, because the next check reads the first message.
    ASSERT_EQ(event.notices->messages.size(), 1u);
    EXPECT_EQ(event.notices->messages[0], "A critical error occurred. I'm trying to fix this, email " +
                                              AppConfig::current().supportAddress + ". Try restarting the game.")
        << "the error's own words stay out of the player's message";
    EXPECT_EQ(cExit, 0) << "the game ends when the player closes the message";
    // Plays the part of the player closing the message; until then no exit may be asked for.
    event.notices->closers[0]();
    EXPECT_EQ(cExit, 1);

    // The lock and the handler are not part of the fixture, and the handler refers to a local
    // counter, so both have to go before the test returns.
    SaveHelper::removeSaveLock("cthulhuerror");
    NativeAppStartup::setExitHandler({});
}

TEST_F(MonsterTest, NeighbourResourcesWalkTheLadderSkippingCthulhusAndBosses) {
    HalloweenResources& r = *event.resources;
    // Gives the walk a boss with a resource of its own, so that Souls can be shown to have no
    // neighbour.
    RegeneratingMonster boss(0);
    boss.setKresource(event, r.kresourceSouls);
    struct Case {
        const Kresource* kresource;
        int iPass;
        const Kresource* next;
        const Kresource* prev;
    };
    // iPass is the number of steps, and 0 counts as 1. From Bones three steps lead over Bandage
    // and Hand to Claw. Bones has seven resources after it, so eight steps give null and do not
    // stop at the last one. Resources outside the ladder give null both ways.
    const std::vector<Case> cases = {
        {&r.kresourceBones, 1, &r.kresourceBandage, nullptr},
        {&r.kresourceBones, 0, &r.kresourceBandage, nullptr},
        {&r.kresourceBones, 3, &r.kresourceClaw, nullptr},
        {&r.kresourceClaw, 1, &r.kresourceBlood, &r.kresourceHand},
        {&r.kresourceClaw, 3, &r.kresourceClicks, &r.kresourceBones},
        {&r.kresourceClicks, 1, &r.kresourcePlasma, &r.kresourceGun},
        {&r.kresourcePlasma, 1, nullptr, &r.kresourceClicks},
        {&r.kresourceBones, 8, nullptr, nullptr},
        {&r.kresourceCoal, 1, nullptr, nullptr},
        {&r.kresourceSouls, 1, nullptr, nullptr},
        {&r.kresourceJaw, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kresource->getName() + " pass " + std::to_string(c.iPass));
        EXPECT_EQ(Kmonster::getKresourceNext(*c.kresource, c.iPass), c.next);
        EXPECT_EQ(Kmonster::getKresourcePrev(*c.kresource, c.iPass), c.prev);
    }
}

TEST_F(MonsterTest, TheCostRulesWalkTheSameLadder) {
    HalloweenResources& r = *event.resources;
    // Prices follow this object while the monsters use the static calls; both must give the same
    // neighbours, or an upgrade would cost a resource from the wrong place in the ladder.
    const CostIncreaserLadder& ladder = Kmonster::costLadder();
    EXPECT_EQ(ladder.getKresourceNext(r.kresourceBones, 3), &r.kresourceClaw);
    EXPECT_EQ(ladder.getKresourcePrev(r.kresourceClaw, 1), &r.kresourceHand);
    EXPECT_EQ(ladder.getKresourcePrev(r.kresourceBones, 1), nullptr);
}

TEST_F(MonsterTest, EachCthulhuFightsWithTheVeryMiniGamesOfTheMonstersBeforeIt) {
    struct Case {
        Kmonster* cthulhu;
        std::vector<Kmonster*> owners;
    };
    // The order counts, because whole lists are compared: Ghost Cthulhu has the Zombie before the
    // Mummy. A Cthulhu need not have every earlier mini game; Shadow Cthulhu leaves out the
    // Zombie's.
    const std::vector<Case> cases = {
        {&Kmonster::Cthulhu(), {&Kmonster::Skeleton(), &Kmonster::Mummy(), &Kmonster::Zombie()}},
        {&Kmonster::CthulhuPrime(), {&Kmonster::Skeleton(), &Kmonster::Mummy(), &Kmonster::Zombie(), &Kmonster::Werewolf()}},
        {&Kmonster::ShadowCthulhu(), {&Kmonster::Skeleton(), &Kmonster::Mummy(), &Kmonster::Werewolf(), &Kmonster::Vampire()}},
        {&Kmonster::GhostCthulhu(),
         {&Kmonster::Skeleton(), &Kmonster::Zombie(), &Kmonster::Mummy(), &Kmonster::Werewolf(), &Kmonster::Alien()}},
        {&Kmonster::CthulhuForever(),
         {&Kmonster::Skeleton(), &Kmonster::Vampire(), &Kmonster::Werewolf(), &Kmonster::Alien(), &Kmonster::Orvid()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cthulhu->name());
        // Holds pointers, so the check is for the same objects and not for equal copies. An
        // upgrade bought for a monster's mini game therefore counts in the Cthulhu's fight too.
        std::vector<ClickModifier*> expected;
        for (const Kmonster* owner : c.owners) {
            ASSERT_EQ(owner->getRgClickMod().size(), 1u) << owner->name();
            expected.push_back(owner->getRgClickMod()[0]);
        }
        EXPECT_EQ(c.cthulhu->getRgClickMod(), expected);
    }
    EXPECT_EQ(Kmonster::Skeleton().getRgClickMod()[0]->kind(), ClickModKind::Critical);
    EXPECT_EQ(Kmonster::Ghost().getRgClickMod()[0]->kind(), ClickModKind::Ghost);
}

TEST_F(MonsterTest, AMonstersOwnUpgradeIsPaidInItsResourceAndListedBeforeItsMiniGames) {
    Kmonster& mummy = Kmonster::Mummy();
    Kmonster apartMummy(rgrow[monster_table::Mummy]);
    // Left unbound on purpose: adding an upgrade before setKresource must throw rather than go on
    // without a resource.
    EXPECT_THROW(apartMummy.addUpgradeItem(nullptr), std::logic_error) << "an unbound monster has no resource to pay in";

    // Priced in Bones here, yet the check at the end finds the Mummy's own resource: adding the
    // upgrade changes the resource and keeps the amount of 400,000.
    UpgradeCosts costs{std::make_shared<AttrCRes>(event.resources->kresourceBones, 400'000)};
    auto shieldBreak = std::make_unique<UpgradeItemMonster>("Shield Break", UpgradeItem::Effects{}, nullptr, nullptr,
                                                            std::move(costs), std::make_unique<CostIncreaserMult>(2));
    // Kept before the move, since the unique_ptr is empty afterwards; the monster then owns the
    // upgrade.
    UpgradeItemMonster* added = shieldBreak.get();
    Kmonster copy(rgrow[monster_table::Mummy]);
    copy.setKresource(event, *mummy.kresource(), mummy.kresourceSpecial());
    copy.addUpgradeItem(std::move(shieldBreak));
    // Then the burst's four.
    const std::vector<UpgradeItemMonster*> rgupgradeitem = copy.rgupgradeitem();
    // One own upgrade plus those of the mini game. ASSERT, because the lines below read the first
    // two entries.
    ASSERT_EQ(rgupgradeitem.size(), 1 + copy.getRgClickMod().at(0)->getRgUpgradeItem().size());
    ASSERT_EQ(rgupgradeitem.front(), added);
    EXPECT_EQ(rgupgradeitem.at(1), copy.getRgClickMod().at(0)->getRgUpgradeItem().front().get());
    ASSERT_EQ(added->rgattrcRes().size(), 1u);
    EXPECT_EQ(&added->rgattrcRes()[0]->kresource, &event.resources->kresourceBandage) << "paid in Gauze";
    EXPECT_EQ(added->rgattrcRes()[0]->value(), 400'000);
}

TEST_F(MonsterTest, TheRareResourcesOnOfferAreThoseOfTheUnlockedMonstersInTableOrder) {
    HalloweenResources& r = *event.resources;
    EXPECT_EQ(Kmonster::getRgKresourceSpecial(), std::vector<Kresource*>{&r.kresourceSkull});
    // Unlocked out of table order on purpose, so the list must be sorted by the table and not by
    // the time of unlocking. The unlocked Cthulhu adds no resource.
    Kmonster::Zombie().setLocked(false);
    Kmonster::Cthulhu().setLocked(false);
    Kmonster::Mummy().setLocked(false);
    const std::vector<Kresource*> offered = Kmonster::getRgKresourceSpecial();
    EXPECT_EQ(offered, (std::vector<Kresource*>{&r.kresourceSkull, &r.kresourceAnkh, &r.kresourceBrains}));

    // The generator is shared, so it is seeded and reset before each draw; otherwise the second
    // draw would go on from where the first one stopped.
    auto draw = [] {
        Rndm::shared().setSeed(77);
        Rndm::shared().reset();
        return Kmonster::getKresourceSpecialRandom();
    };
    Kresource* drawn = draw();
    EXPECT_NE(std::find(offered.begin(), offered.end(), drawn), offered.end());
    EXPECT_EQ(draw(), drawn) << "the same seed draws the same resource";

    // Being a rare resource does not depend on being on offer: this one is not in the list above
    // and still counts.
    EXPECT_TRUE(Kmonster::fKresourceSpecial(r.kresourceUfo));
    EXPECT_FALSE(Kmonster::fKresourceSpecial(r.kresourceBones));
    EXPECT_FALSE(Kmonster::fKresourceSpecial(r.kresourceTentacles));
}

TEST_F(MonsterTest, SoundsPlayTheStartSoundAndASeededHitSound) {
    std::vector<std::string> played;
    // The hooks are copied and just playSound is replaced, so the others go on working during the
    // test.
    const DispatcherHooks saved = Dispatcher::hooks();
    DispatcherHooks hooks = saved;
    hooks.playSound = [&](const std::string& name) { played.push_back(name); };
    Dispatcher::setHooks(hooks);
    Kmonster& zombie = Kmonster::Zombie();
    zombie.setupKsound("Zombie1", {"Zombie1", "Zombie2"});
    zombie.playSoundStart();
    Rndm::shared().setSeed(5);
    Rndm::shared().reset();
    // With two sounds to choose from, twenty hits that all sound the same are very unlikely, and
    // the fixed seed makes the outcome repeat.
    for (int i = 0; i < 20; ++i) zombie.playSoundHit();
    // Put back before the first ASSERT, which may leave the test early. The hook refers to the
    // local list and must not stay in place after it is gone.
    Dispatcher::setHooks(saved);

    ASSERT_EQ(played.size(), 21u);
    EXPECT_EQ(played[0], "Zombie1");
    // The search starts at the second entry, because the start sound is Zombie1 too and would
    // otherwise pass for a hit sound.
    EXPECT_NE(std::find(played.begin() + 1, played.end(), "Zombie2"), played.end()) << "both hit sounds come up";
    EXPECT_NE(std::find(played.begin() + 1, played.end(), "Zombie1"), played.end());
}

}  // namespace
