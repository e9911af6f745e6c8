/*
 * Checks the daily quest, which is drawn from a seed made out of its date, so the same date has to
 * give the same quest after other random draws and after a reload. Tests draw a quest for a chosen
 * day, which also makes it the current one that CheevoDaily::cheevo() returns. They then drive its
 * progress through hub events, a save record or direct setters. The remaining checks cover the
 * range of targets, completion and collecting.
 */
#include <cstdlib>
#include <ctime>

#include "app/LangH.h"
#include "CheevoFixture.h"
#include "data/achievements/ConditionDaily.h"
#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"
#include "helpers/Rndm.h"
#include "support/ShippedLanguage.h"

namespace {

// Milliseconds of a UTC calendar day at noon.
double dateOf(int year, int month, int day) {
    // The fields count the year from 1900 and the month from 0, so 5 March 2024 is stored as 124,
    // 2 and 5. timegm reads them as UTC whatever the local zone, and noon keeps the result well
    // away from a change of day.
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    return static_cast<double>(timegm(&tm)) * 1000;
}

class CheevoDailyTest : public CheevoTest {
protected:
    void SetUp() override {
        CheevoTest::SetUp();
        // With the process in UTC, a conversion to local time lands on the same calendar day as
        // dateOf. tzset makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // What makes two quests the same to the player.
    static std::string describe(const CheevoDaily& quest) {
        // Needs a quest with at least one reward. Progress is left out on purpose of the
        // comparison: two quests are equal by what they ask and give, not by how far the player
        // has got.
        return quest.condition()->getStringCondition() + "|" + quest.rgattrB().front()->getStDescriptor() + "|" +
               typeid(*quest.condition()).name() + "|" + std::to_string(quest.conditionDaily().valueCondition());
    }
    static CheevoDaily& drawFor(double date) {
        // Drawing replaces the current quest, so finish with the returned reference before the
        // next draw.
        return *CheevoDaily::buildCheevoDaily(CheevoDaily::seedFromDate(date), 0, date);
    }
};

TEST_F(CheevoDailyTest, TheSeedJoinsDayMonthFromZeroAndYear) {
    // Day 5, month 2 and year 2024 are joined as digits without padding: 5, 2, 2024 becomes
    // 522024.
    EXPECT_EQ(CheevoDaily::seedFromDate(dateOf(2024, 3, 5)), 522024);
    EXPECT_EQ(CheevoDaily::seedFromDate(dateOf(2026, 12, 28)), 28112026);
    // Two dates whose parts join alike share a seed, and so a quest: intended.
    EXPECT_EQ(CheevoDaily::seedFromDate(dateOf(2025, 12, 1)), CheevoDaily::seedFromDate(dateOf(2025, 2, 11)));
}

TEST_F(CheevoDailyTest, OneDateGivesTheSameQuestOnEveryDrawAndReload) {
    const double date = dateOf(2026, 12, 28);
    // Kept as text because the quest it describes is replaced by the next draw.
    const std::string first = describe(drawFor(date));
    // Other draws from the shared stream in between change nothing.
    for (int i = 0; i < 37; ++i) Rndm::shared().random();
    EXPECT_EQ(describe(drawFor(date)), first);
    const SaveObject record = CheevoDaily::cheevo()->getObjectSave();
    // Clearing first makes sure that the quest compared below was rebuilt from the record.
    CheevoDaily::clear();
    CheevoDaily::loadFromObject(record);
    ASSERT_NE(CheevoDaily::cheevo(), nullptr);
    EXPECT_EQ(describe(*CheevoDaily::cheevo()), first);
    EXPECT_EQ(describe(drawFor(dateOf(2025, 12, 1))), describe(drawFor(dateOf(2025, 2, 11))));
}

TEST_F(CheevoDailyTest, QuestsOfManyDaysStayWithinTheirTables) {
    std::set<std::string> kinds;
    // Stopping at day 28 keeps every date valid in every month and still gives 28 × 12 = 336
    // quests.
    for (int day = 1; day <= 28; ++day) {
        for (int month = 1; month <= 12; ++month) {
            const CheevoDaily& quest = drawFor(dateOf(2026, month, day));
            const double target = quest.conditionDaily().valueCondition();
            kinds.insert(typeid(*quest.condition()).name());
            if (const auto* click = dynamic_cast<const ConditionDailyClick*>(quest.condition().get())) {
                const bool fAny = click->kobject == ConditionDailyClick::Kobject::Any;
                // Click targets are multiples of 3. They run from 450 to 597 when any object
                // counts and from 210 to 267 when one kind is asked for.
                EXPECT_GE(target, fAny ? 450 : 210);
                EXPECT_LE(target, fAny ? 597 : 267);
                EXPECT_EQ(std::fmod(target, 3), 0);
            } else if (dynamic_cast<const ConditionDailyBuild*>(quest.condition().get())) {
                EXPECT_TRUE(target == 4 || target == 5);
            } else {
                EXPECT_TRUE(target == 3 || target == 4);
            }
            EXPECT_EQ(quest.rgattrB().size(), 1u);
        }
    }
    // Proves that each of the three kinds turns up within the year and that there is no fourth, so
    // no branch above went untested.
    EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(CheevoDailyTest, AStoneQuestStopsCountingAtItsTarget) {
    // The first date whose quest is a stone-use quest.
    double date = dateOf(2026, 1, 1);
    while (!dynamic_cast<const ConditionDailyStoneUse*>(drawFor(date).condition().get())) date += 86'400'000;
    CheevoDaily& quest = *CheevoDaily::cheevo();
    const double target = quest.conditionDaily().valueCondition();
    int cComplete = 0;
    plat::ScopedListener heard(quest.events(), Cheevo::kComplete, [&](plat::Event&) { ++cComplete; });
    // Ten uses go well past a target of 3 or 4. Progress has to stop at the target, and the uses
    // after it must not raise completion again.
    for (int i = 0; i < 10; ++i)
        Dispatcher::dispatch(hub::stoneUsed, {.kstone = &static_cast<Kstone&>(KstoneOther::Gem), .value = 1.0 + i});
    EXPECT_EQ(quest.conditionDaily().valueProgress(), target);
    EXPECT_TRUE(quest.fCompleted());
    EXPECT_EQ(cComplete, 1);
}

TEST_F(CheevoDailyTest, ARestoredQuestAtItsTargetIsCompletedAndNamedByItsOwnDate) {
    ShippedLanguage language;
    // load answers with an error text, so an empty one means success. The language is needed
    // because the quest's name is checked below.
    ASSERT_EQ(language.load(), "");
    const double date = dateOf(2026, 12, 25);
    const double target = drawFor(date).conditionDaily().valueCondition();
    const double seed = CheevoDaily::cheevo()->seed();
    // The record has no completed flag; completion has to follow from the progress having reached
    // the target.
    CheevoDaily::loadFromObject({{"seed", seed}, {"date", date}, {"valueProgress", target}});
    const CheevoDaily& quest = *CheevoDaily::cheevo();
    EXPECT_TRUE(quest.fCompleted());
    EXPECT_NE(quest.name().find("Fri Dec 25 2026"), std::string::npos) << quest.name();
    // checkObject answers with the reason a record is refused, or an empty text if it is fine.
    // Here the seed is text where a number belongs.
    EXPECT_NE(CheevoDaily::checkObject({{"seed", "x"}, {"valueProgress", 1}}), "");
    EXPECT_EQ(CheevoDaily::checkObject({{"seed", seed}, {"date", date}, {"valueProgress", 1}}), "");
}

TEST_F(CheevoDailyTest, CollectingGrantsOnceAndDrawsTodaysWhenTheQuestWasFromAnEarlierDay) {
    TimeHelper::setDateServer(dateOf(2026, 12, 28));
    const double yesterday = dateOf(2026, 12, 27);
    CheevoDaily& old = drawFor(yesterday);
    // An uncompleted quest is refused and stays in place, so it can still be finished below.
    EXPECT_EQ(CheevoDaily::collect().refusal, LS("cheevo.refused.not_completed"));
    old.conditionDaily().setValueProgress(old.conditionDaily().valueCondition());
    old.setFCompleted(true);
    ASSERT_TRUE(old.fCanMakeNew());
    const CheevoCollect result = CheevoDaily::collect();
    EXPECT_TRUE(result.fDone);
    ASSERT_NE(CheevoDaily::cheevo(), nullptr);
    // Yesterday's quest had seed 27112026; after collecting, the current one has 28112026. The old
    // reference is not used past this point.
    EXPECT_EQ(CheevoDaily::cheevo()->seed(), CheevoDaily::seedFromDate(dateOf(2026, 12, 28)));
    EXPECT_FALSE(CheevoDaily::cheevo()->fCompleted());

    CheevoDaily& today = *CheevoDaily::cheevo();
    // The flag alone is enough to collect; the progress of today's quest is still short of its
    // target.
    today.setFCompleted(true);
    EXPECT_TRUE(CheevoDaily::collect().fDone);
    EXPECT_EQ(CheevoDaily::cheevo(), nullptr) << "today's quest collected leaves none until tomorrow";
    EXPECT_EQ(CheevoDaily::collect().refusal, LS("cheevo.refused.not_current"));
    TimeHelper::resetForTests();
}

}  // namespace
