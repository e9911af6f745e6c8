/*
 * Exercises the tap rules and the level rules of ClickHelper and ClickHelperWork on a real Player.
 * A tap goes through onDoAction, which applies the cap per second and the counters; experience
 * arrives through addXP or is set directly, and a call of getLevel then notices the gain and hands
 * out bonuses, events and a toast. The first getLevel only remembers where the player stands, so
 * tests that expect a grant call it once before raising the experience. Level-check locks, the
 * event pointer and the automatic-tap flag are static and have to be put back.
 */
#include "data/PlayerFixture.h"

#include <cmath>
#include <limits>
#include <memory>

#include "data/daily/LevelBonus.h"
#include "data/treasure/Loot.h"
#include "app/LangH.h"
#include "helpers/ClickResult.h"
#include "helpers/PlatHelper.h"

namespace {

// Counts its own collections in an int of the test, which must therefore outlive it. This shows
// that ClickResult collects the loot itself, with no call from the test.
class LootForTest : public Loot {
public:
    explicit LootForTest(int& cCollected) : _cCollected(cCollected) {}
    std::string getName() const override { return "a Chest"; }
    void collect() override { ++_cCollected; }
    LootPoint getPointTweenEnd() const override { return lootpoint::kBottomCentre; }
    void getDob(const PictureCallback& callback) const override { callback(LootPicture::ofTexture("chest")); }

private:
    int& _cCollected;
};

// Lists the bonus levels in the order they were granted, so a comparison checks duplicates and
// order as well as the levels themselves.
std::vector<double> levelsOfBonuses() {
    std::vector<double> levels;
    for (const auto& bonus : Player::inst().rglevelbonus) levels.push_back(bonus->level);
    return levels;
}

}  // namespace

// A phone's rules, unless a case says it is the desktop's.
class ClickHelperTest : public PlayerTest {
protected:
    // The mobile flag is set after the base fixture has made its player and taken back before that
    // fixture is torn down, so the base runs both under desktop rules.
    void SetUp() override {
        PlayerTest::SetUp();
        PlatHelper::setMobile(true);
    }
    void TearDown() override {
        PlatHelper::setMobile(false);
        PlayerTest::TearDown();
    }
};

TEST_F(ClickHelperTest, TapCapPerInstanceWithinOneTickAndAcrossTicks) {
    struct Case {
        const char* name;
        bool fDesktop;
        int cCap;
    };
    // The second instance takes one tap in each second after the first is full, which would fail
    // if both shared a count. The second round of the inner loop shows that tick() empties the
    // count.
    for (const Case& c : {Case{"mobile", false, 20}, Case{"desktop", true, 10}}) {
        SCOPED_TRACE(c.name);
        PlatHelper::setMobile(!c.fDesktop);
        auto rules = std::make_unique<ClickHelper>(Kresource::Experience);
        ClickHelper other(Kresource::Experience);
        for (int second = 0; second < 2; ++second) {
            for (int i = 0; i < c.cCap; ++i) EXPECT_TRUE(rules->onDoAction().fSuccess()) << "tap " << i + 1;
            EXPECT_FALSE(rules->onDoAction().fSuccess()) << "one past the cap";
            EXPECT_TRUE(other.onDoAction().fSuccess()) << "each instance counts its own taps";
            tick();
        }
    }
    EXPECT_EQ(ClickHelper::cClickSecondMax(true), 20);
    EXPECT_EQ(ClickHelper::cClickSecondMax(false), 10);
}

TEST_F(ClickHelperTest, CountedTapsAddToTheLifetimeTotalRefusedOnesDoNot) {
    ClickHelper rules(Kresource::Experience);
    // Of 25 taps in one second the phone's cap lets 20 through; the other 5 must not reach the
    // lifetime total.
    for (int i = 0; i < 25; ++i) (void)rules.onDoAction();
    EXPECT_EQ(Player::inst().cclickTotal(), 20);
}

TEST_F(ClickHelperTest, AutoClickerTapsAreNeverCountedButRefusedAtTheCap) {
    ClickHelper rules(Kresource::Experience);
    // Raising the flag by hand imitates a tap delivered by the AutoClicker. 26 such taps pass a
    // cap of 20 because they are not counted.
    AutoClicker::fClickFrame = true;
    for (int i = 0; i < 26; ++i) EXPECT_TRUE(rules.onDoAction().fSuccess());
    AutoClicker::fClickFrame = false;
    EXPECT_EQ(rules.cclickSecond(), 0);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(rules.onDoAction().fSuccess()) << "hand tap " << i + 1;
    AutoClicker::fClickFrame = true;
    // Automatic taps don't fill the cap but do obey it: with 20 hand taps counted, the next
    // automatic one is refused.
    EXPECT_FALSE(rules.onDoAction().fSuccess());
    AutoClicker::fClickFrame = false;
}

TEST_F(ClickHelperTest, DuringAnEventEveryTapPassesWithoutEffects) {
    ClickHelper rules(Kresource::Experience);
    // While an event is current, taps succeed past the cap of 20, and neither the counters nor
    // addXP change anything.
    Kspecialevent::current = &Kspecialevent::Easter;
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(rules.onDoAction().fSuccess());
    rules.addXP(500);
    // The pointer is global, so it is cleared before the checks and can't reach the next test.
    Kspecialevent::current = nullptr;
    EXPECT_EQ(rules.cclickSecond(), 0);
    EXPECT_EQ(Player::inst().cclickTotal(), 0);
    EXPECT_EQ(Kresource::Experience.getValue(), 0);
}

TEST_F(ClickHelperTest, OldSystemTapAddsTheFixedExperience) {
    Player& player = Player::inst();
    player.fNewLevelSystem = false;
    // The first tap earns 1 * 3. The second passes false and earns nothing, so the total stays 3.
    player.setMultiplierXP(3);
    ClickHelper rules(Kresource::Experience);
    (void)rules.onDoAction();
    (void)rules.onDoAction(1, false);
    EXPECT_EQ(Kresource::Experience.getValue(), 3);
    // An amount far up the new curve, to show that level 0 comes from the system in use and not
    // from a lack of experience.
    Kresource::Experience.setValue(1e9);
    EXPECT_EQ(rules.getLevel(), 0) << "the old system has no click level";
    player.fNewLevelSystem = true;
    (void)rules.onDoAction();
    EXPECT_EQ(Kresource::Experience.getValue(), 1e9) << "the new system earns only through addXP";
}

TEST_F(ClickHelperTest, AddXpTakesTheFactorAndIgnoresNothingOrLess) {
    ClickHelper& rules = *ClickHelper::Game;
    Player::inst().setMultiplierXPNew(1.5);
    rules.addXP(0);
    rules.addXP(-10);
    EXPECT_EQ(Kresource::Experience.getValue(), 0);
    // 10 * 1.5 gives 15; the next call passes false, skips the factor and adds a plain 10, which
    // makes 25.
    rules.addXP(10);
    rules.addXP(10, false);
    EXPECT_EQ(Kresource::Experience.getValue(), 25);
    // While the lock is up, experience is dropped and not saved for later: the value is still 25
    // once it is down.
    rules.fXPLock = true;
    rules.addXP(10);
    rules.fXPLock = false;
    EXPECT_EQ(Kresource::Experience.getValue(), 25);
}

TEST_F(ClickHelperTest, LevelThresholdsJustBelowAndAboveEachBoundary) {
    struct Case {
        bool fPercent145;
        double experienceAt;
        double level;
    };
    // The curve starts from 800 and grows by 45 or 33 percent a level: 800 * 1.45 = 1160 for level
    // 1, 1160 * 1.45 = 1682 for level 2, and 800 * 1.33 = 1064 on the slower curve.
    const Case cases[] = {
        {true, 1160, 1},
        {true, 1682, 2},
        {true, 800 * std::pow(1.45, 5), 5},
        {true, 800 * std::pow(1.45, 10), 10},
        {true, 800 * std::pow(1.45, 20), 20},
        {false, 1064, 1},
        {false, 800 * std::pow(1.33, 10), 10},
    };
    ClickHelper& rules = *ClickHelper::Game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experienceAt);
        Player::inst().fUseNewLevelPercent = c.fPercent145;
        EXPECT_DOUBLE_EQ(rules.getExpForLevel(static_cast<int>(c.level)), c.experienceAt);
        // nextafter gives the largest double below the boundary, so a rounding error of a single
        // step in the level computation would show here.
        EXPECT_EQ(rules.getLevel(std::nextafter(c.experienceAt, 0)), c.level - 1);
        EXPECT_EQ(rules.getLevel(c.experienceAt), c.level) << "the level begins at its own experience";
        EXPECT_EQ(rules.getLevel(c.experienceAt * 1.0001), c.level);
    }
    // The last rows leave the slower curve switched on.
    Player::inst().fUseNewLevelPercent = true;
    // Nothing and negative amounts both give level 0, with no NaN or negative level.
    EXPECT_EQ(rules.getLevel(0), 0);
    EXPECT_EQ(rules.getLevel(-5), 0);
    EXPECT_EQ(rules.getExpForLevel(0), 0);
    EXPECT_TRUE(levelsOfBonuses().empty()) << "queries for other amounts grant nothing";
}

TEST_F(ClickHelperTest, OldSystemCurvesForClickAndWorkLevels) {
    Player::inst().fNewLevelSystem = false;
    ClickHelper& rules = *ClickHelper::Game;
    EXPECT_EQ(rules.getExpForLevel(1), 900);
    EXPECT_EQ(rules.getExpForLevel(2), 1900);
    // Passing true asks for the new curve while the old system is on, where the plain getLevel()
    // answers 0.
    EXPECT_EQ(rules.getLevel(1160, true), 1) << "the override uses the new curve";

    struct Case {
        double experienceAt;
        double level;
    };
    // Each work level costs 60 more than the one before: 300, then 360 for a total of 660, then
    // 420 for 1080. The checks 0.001 to either side show that a level starts exactly at its total.
    for (const Case& c : {Case{300, 1}, Case{660, 2}, Case{1080, 3}, Case{1560, 4}, Case{2100, 5}}) {
        SCOPED_TRACE(c.experienceAt);
        EXPECT_EQ(ClickHelperWork::getExpForLevel(static_cast<int>(c.level)), c.experienceAt);
        EXPECT_EQ(ClickHelperWork::getLevel(c.experienceAt - 0.001), c.level - 1);
        EXPECT_EQ(ClickHelperWork::getLevel(c.experienceAt), c.level);
        EXPECT_EQ(ClickHelperWork::getLevel(c.experienceAt + 0.001), c.level);
    }
}

TEST_F(ClickHelperTest, WorkLevelsGiveWorkerLevelupsOnceStartUpIsDone) {
    Player& player = Player::inst();
    player.fNewLevelSystem = false;
    // Worker level-ups are given only after start-up, so the flag has to be set before the levels
    // are computed.
    StartupState::fInit = true;
    HubRecorder hub({"level_change"});
    EXPECT_EQ(ClickHelperWork::getLevel(), 0) << "the first computation only remembers";
    // 1080 is exactly the start of work level 3, so one harvest jumps three levels. The player
    // gets all three level-ups, but the hub hears a single event with the final level.
    Kresource::ExperienceWork.harvestValue(1080);
    EXPECT_EQ(ClickHelperWork::getLevel(), 3);
    EXPECT_EQ(player.cLevelupWork(), 3);
    ASSERT_EQ(hub.heard.size(), 1U);
    EXPECT_TRUE(hub.heard[0].data.fWork);
    EXPECT_EQ(hub.heard[0].data.level, 3);
    player.fNewLevelSystem = true;
    EXPECT_EQ(ClickHelperWork::getLevel(), 0);
}

TEST_F(ClickHelperTest, AJumpOfLevelsGrantsEachLevelOnceInOrder) {
    ClickHelper& rules = *ClickHelper::Game;
    HubRecorder hub({"level_change"});
    // One point above the threshold keeps the amount clear of the boundary, so rounding can't
    // decide the level.
    Kresource::Experience.setValue(rules.getExpForLevel(4) + 1);
    EXPECT_EQ(rules.getLevel(), 4) << "the first computation only remembers";
    EXPECT_TRUE(levelsOfBonuses().empty());

    Kresource::Experience.setValue(rules.getExpForLevel(7) + 1);
    EXPECT_EQ(rules.getLevel(), 7);
    // The jump from 4 to 7 grants 5, 6 and 7, without the level already held and without skipping
    // the ones in between.
    EXPECT_EQ(levelsOfBonuses(), (std::vector<double>{5, 6, 7}));
    // One entry for each level granted, but all carry the level reached, 7.
    EXPECT_EQ(FacebookH::rglevelLogged(), (std::vector<int>{7, 7, 7}));
    ASSERT_EQ(hub.heard.size(), 1U);
    EXPECT_EQ(hub.heard[0].data.level, 7);
    EXPECT_FALSE(hub.heard[0].data.fWork);

    ASSERT_EQ(told->bottoms.size(), 1U) << "one toast for the jump";
    EXPECT_EQ(told->bottoms[0].text, LS("level.now", 7));

    EXPECT_EQ(rules.getLevel(), 7);
    EXPECT_EQ(levelsOfBonuses().size(), 3U) << "asking again grants nothing";
    EXPECT_EQ(told->bottoms.size(), 1U) << "nor tells again";
}

TEST_F(ClickHelperTest, ALevelGainedUnderALockGivesNoBonusThenOrLater) {
    ClickHelper& rules = *ClickHelper::Game;
    Kresource::Experience.setValue(rules.getExpForLevel(2) + 1);
    (void)rules.getLevel();
    // The same reason added twice counts as two holds, and each removal takes away one. Removing a
    // reason that is not held changes nothing.
    ClickHelper::addLevelCheckLock("loadingsave");
    ClickHelper::addLevelCheckLock("loadingsave");
    Kresource::Experience.setValue(rules.getExpForLevel(6) + 1);
    // A lock holds back the rewards, not the answer: the level is still computed and remembered,
    // and so the gain is used up.
    EXPECT_EQ(rules.getLevel(), 6);
    ClickHelper::removeLevelCheckLock("loadingsave");
    ClickHelper::removeLevelCheckLock("not held");
    EXPECT_EQ(rules.getLevel(), 6);
    EXPECT_TRUE(levelsOfBonuses().empty()) << "one hold of the doubled reason is still there";
    ClickHelper::removeLevelCheckLock("loadingsave");
    EXPECT_EQ(rules.getLevel(), 6);
    EXPECT_TRUE(levelsOfBonuses().empty()) << "gains made under a lock are never granted afterwards";
    Kresource::Experience.setValue(rules.getExpForLevel(7) + 1);
    (void)rules.getLevel();
    // Level 7 alone is granted, since the comparison starts from the 6 remembered under the lock.
    EXPECT_EQ(levelsOfBonuses(), (std::vector<double>{7}));
}

TEST_F(ClickHelperTest, TwoRuleInstancesOnOneExperienceGrantALevelOnce) {
    // The resources keep the rules made with Experience; later workables take the ones start-up made.
    ClickHelper& first = *Kresource::Experience.getClickHelper();
    ClickHelper& second = *ClickHelper::Game;
    ASSERT_NE(&first, &second);
    // Both instances get their first computation at level 3, so whatever is granted later comes
    // from a gain and not from a first look.
    Kresource::Experience.setValue(second.getExpForLevel(3) + 1);
    (void)first.getLevel();
    (void)second.getLevel();
    Kresource::Experience.setValue(second.getExpForLevel(4) + 1);
    // The second instance grants level 4; when the first one asks, the level counts as known
    // already. The remembered level must therefore belong to the experience and not to the
    // instance.
    EXPECT_EQ(second.getLevel(), 4);
    EXPECT_EQ(first.getLevel(), 4);
    EXPECT_EQ(levelsOfBonuses(), (std::vector<double>{4}));
}

TEST_F(ClickHelperTest, ALevelDropGrantsNothing) {
    ClickHelper& rules = *ClickHelper::Game;
    Kresource::Experience.setValue(rules.getExpForLevel(6) + 1);
    (void)rules.getLevel();
    // From 6 down to 3: the lower level is reported, but a drop must not be taken for a change
    // that earns bonuses.
    Kresource::Experience.setValue(rules.getExpForLevel(3) + 1);
    EXPECT_EQ(rules.getLevel(), 3);
    EXPECT_TRUE(levelsOfBonuses().empty());
}

TEST_F(ClickHelperTest, DivisionKeepsTheLevel) {
    ClickHelper& rules = *ClickHelper::Game;
    // One percent above the threshold of level 12, a margin that can be found again after the
    // division.
    Kresource::Experience.setValue(rules.getExpForLevel(12) * 1.01);
    EXPECT_EQ(rules.getLevel(), 12);
    // Between the division of the amount and setCDivisor the experience and the curve don't match,
    // and a level check there would see a false drop. One divisor step stands for a factor of
    // 1000.
    ClickHelper::addLevelCheckLock("divide");
    Kresource::Experience.setValue(Kresource::Experience.getValue() / 1000);
    Player::inst().setCDivisor(1);
    EXPECT_EQ(rules.getLevel(), 12);
    ClickHelper::removeLevelCheckLock("divide");
    // Level 12 is 45 percent of its threshold wide and the amount lies 1 percent above it, so the
    // progress is 0.01 / 0.45, about 0.022.
    EXPECT_NEAR(rules.getPercentNextLevel(), 0.01 / 0.45, 1e-9);
}

TEST_F(ClickHelperTest, OverflowedExperienceGivesAnInfiniteLevelAndNoBonus) {
    ClickHelper& rules = *ClickHelper::Game;
    (void)rules.getLevel();
    // The level was remembered as finite just before, so this looks like a gain without end;
    // granting it level by level would never finish.
    Kresource::Experience.setValue(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isinf(rules.getLevel()));
    EXPECT_TRUE(levelsOfBonuses().empty());
    // The level is read as a 32-bit integer here; the sanitizer build flags an unclamped cast.
    (void)rules.getDExpLevelNext();
    (void)rules.getPercentNextLevel();
}

TEST_F(ClickHelperTest, LootIsCollectedAndAnnouncedTheMomentItIsSet) {
    const auto saved = LangH::mpkey_st;
    // The test puts in its own text so that the loot's name is sure to appear in the toast. The
    // whole table is copied first and put back at the end, since it is static.
    LangH::mpkey_st["loot.found"] = "You found {0}!";
    int cCollected = 0;
    // The constructor alone collects the loot and shows the toast; nothing else is called before
    // the checks.
    ClickResult result(true, std::make_shared<LootForTest>(cCollected));
    EXPECT_TRUE(result.fHasLoot());
    EXPECT_EQ(cCollected, 1);
    ASSERT_EQ(told->bottoms.size(), 1U);
    EXPECT_NE(told->bottoms[0].text.find("a Chest"), std::string::npos);
    result.setData(true, std::make_shared<LootForTest>(cCollected), true);
    EXPECT_EQ(cCollected, 2);
    EXPECT_EQ(told->bottoms.size(), 1U) << "told to skip the notice";
    // A result set without loot drops the earlier one, so a reused ClickResult can't report old
    // loot.
    result.setData(false);
    EXPECT_FALSE(result.fHasLoot());
    EXPECT_EQ(result.cRepeatFloatTween(), 8);
    LangH::mpkey_st = saved;
}

TEST_F(ClickHelperTest, StartUpHoldsItsLockUntilRemoved) {
    ClickHelper::init();
    // The list of locks is optional and has a value once init has run. Its one entry, "startup",
    // keeps levels computed while loading from being rewarded until it is removed.
    ASSERT_TRUE(ClickHelper::rgLevelCheck.has_value());
    EXPECT_EQ(*ClickHelper::rgLevelCheck, (std::vector<std::string>{"startup"}));
    EXPECT_EQ(&ClickHelper::Game->kresourceXP(), &Kresource::Experience);
    EXPECT_EQ(&ClickHelper::Empty->kresourceXP(), &Kresource::None);
    ClickHelper::removeLevelCheckLock("startup");
    EXPECT_FALSE(ClickHelper::fLevelCheckLocked());
}
