/*
 * Exercises the rules an event brings along: experience and level bonuses, its list of
 * achievements, and its notification counter. The first tests build the parts by hand from small
 * helpers, and one test puts achievements into a started event to follow them through its saved
 * record. The achievement tests share one pattern: change the state, take the record, check it
 * with checkObject, then load it into a reset or newly made object. checkObject returns an empty
 * string for a good record and otherwise the reason for refusing it.
 */
#include "EventSaveWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/Kresource.h"
#include "data/achievements/Condition.h"
#include "helpers/ClickResult.h"
#include "special/CheevoManSpecial.h"
#include "special/ClickHelperSpecial.h"
#include "special/NotManSpecial.h"

namespace {

// The event's experience, made as an event makes its kinds: apart from the city's tables.
std::unique_ptr<Kresource> eventExperience() {
    // The flag is static and read while the resource is constructed, so it is up only around this
    // one constructor. Left on, it would also apply to resources made later for the city.
    Kspecialevent::fOverrideInit = true;
    auto kresource = std::make_unique<Kresource>("TestEventXP", "resource.test_xp", 0xFFFFFF);
    Kspecialevent::fOverrideInit = false;
    return kresource;
}

// A level every hundred experience.
class HundredsPerLevel : public ClickHelperSpecial {
public:
    using ClickHelperSpecial::ClickHelperSpecial;

protected:
    // Rounds down, so 99 experience is level 0, 150 is level 1 and 450 is level 4.
    double getLevelInternal(double experience) const override { return std::floor(experience / 100); }
};

// Supplies only the text. The tests set completed and collected by hand, so no game state has to
// be arranged.
class NeverMet : public Condition {
public:
    std::string getStringCondition() const override { return "never"; }
};

std::unique_ptr<CheevoSpecial> cheevo(const std::string& id) {
    return std::make_unique<CheevoSpecial>("Cheevo " + id, std::make_shared<NeverMet>(), Cheevo::RgAttrB{}, id);
}

// Keeps the order of the ids, which decides what rgCurrent returns.
std::vector<std::unique_ptr<CheevoSpecial>> cheevos(const std::vector<std::string>& ids) {
    std::vector<std::unique_ptr<CheevoSpecial>> rg;
    for (const std::string& id : ids) rg.push_back(cheevo(id));
    return rg;
}

std::vector<std::string> idsOf(const std::vector<CheevoSpecial*>& rg) {
    std::vector<std::string> ids;
    for (const CheevoSpecial* c : rg) ids.push_back(c->id());
    return ids;
}

using EventRulesTest = EventSaveWorld;

TEST_F(EventRulesTest, EveryTapCountsAndExperienceGrowsByThePermanentFactorIntoLevelBonuses) {
    const auto xp = eventExperience();
    SpecialData data;
    // Player and data refer to each other: the player takes the data's address here and is
    // registered with it on the next line, before the rules are built on the player.
    SpecialPlayer eventPlayer(&data);
    data.setSpecialPlayer(eventPlayer);
    HundredsPerLevel rules(*xp, eventPlayer);
    for (int tap = 0; tap < 50; ++tap) {
        const ClickResult& result = rules.onDoAction();
        ASSERT_TRUE(result.fSuccess()) << "tap " << tap;
        EXPECT_FALSE(result.fHasLoot());
    }
    EXPECT_EQ(rules.getLevel(), 0);
    eventPlayer.percentXPBoostPermanent = 1.5;
    struct Case {
        const char* name;
        double added;
        double experienceAfter;
        std::vector<double> levelsPending;
    };
    // The cases build on each other. The fifty taps brought no experience, and a negative amount
    // is ignored. Then 100 times 1.5 gives 150 and level 1, and 200 times 1.5 adds 300 for 450, so
    // levels 2, 3 and 4 join the bonus for level 1 that is still pending.
    for (const Case& c : {Case{"nothing for nothing", 0, 0, {}}, Case{"nothing for less", -40, 0, {}},
                          Case{"one level", 100, 150, {1}}, Case{"two at once", 200, 450, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.name);
        rules.addXP(c.added);
        EXPECT_DOUBLE_EQ(xp->getValue(), c.experienceAfter);
        // Called for its effect, with the result dropped: the level is brought up to date before
        // the pending bonuses are read.
        rules.getLevel();
        std::vector<double> levels;
        for (const auto& bonus : eventPlayer.rglevelbonus) levels.push_back(bonus->level);
        EXPECT_EQ(levels, c.levelsPending);
    }
    EXPECT_EQ(notices->bottomTexts().back(), "You're now Level 4!");
    // Unlocked, this would add 1500; the lock drops the whole amount.
    rules.fXPLock = true;
    rules.addXP(1000);
    EXPECT_DOUBLE_EQ(xp->getValue(), 450);
}

TEST_F(EventRulesTest, TheEarliestUncollectedAchievementsAreCurrentAndIdsAreUnique) {
    EXPECT_THROW(CheevoManSpecial(cheevos({"a", "b", "a"})), std::invalid_argument);
    try {
        CheevoManSpecial repeated(cheevos({"x", "x"}));
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Two same ids x");
    }
    CheevoManSpecial man(cheevos({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(idsOf(man.rgCurrent()), (std::vector<std::string>{"a", "b", "c"}));
    man.fromId("a")->setFCompleted(true);
    man.fromId("a")->setFCollected(true);
    man.fromId("c")->setFCompleted(true);
    const SaveObject records = man.getObjectSave();
    ASSERT_EQ(CheevoManSpecial::checkObject(records), "");

    // The same ids in reverse order show that records are matched by id, not by position. The
    // current three follow the new list's own order, and c stays among them because it is
    // completed but not yet collected.
    CheevoManSpecial again(cheevos({"e", "d", "c", "b", "a"}));
    again.loadFromSave(records);
    EXPECT_TRUE(again.fromId("a")->fCollected());
    EXPECT_TRUE(again.fromId("c")->fCompleted());
    EXPECT_FALSE(again.fromId("c")->fCollected());
    EXPECT_EQ(idsOf(again.rgCurrent()), (std::vector<std::string>{"e", "d", "c"}));
    again.reset(true);
    EXPECT_FALSE(again.fromId("a")->fCollected());

    // The three are text in place of a list, a list whose record has no id, and a completed flag
    // given as a number instead of a boolean.
    for (const SaveObject& broken : {SaveObject("none"), SaveObject{{{"fCol", true}}}, SaveObject{{{"id", "a"}, {"fCom", 1}}}})
        EXPECT_NE(CheevoManSpecial::checkObject(broken), "") << broken;
}

TEST_F(EventRulesTest, TheEventsAchievementsGoWithItsRecordAndABrokenOneRefusesIt) {
    storeGame(SaveObject::object());
    ASSERT_TRUE(event->row.start().fStarted());
    SpecialData& data = *event->row.specialdata();
    data.cheevoman = std::make_unique<CheevoManSpecial>(cheevos({"first", "second"}));
    data.cheevoman->fromId("second")->setFCompleted(true);
    const SaveObject record = event->player()->getObjectSave();
    ASSERT_EQ(SpecialPlayer::checkObject(record), "");
    // Cleared first, so the completed flag checked below can only come from the record.
    data.cheevoman->reset(true);
    event->player()->loadFromObject(record);
    EXPECT_TRUE(data.cheevoman->fromId("second")->fCompleted());

    SaveObject broken = record;
    // The outer braces make a list holding one record, which has a name but no id. One bad
    // achievement is enough to refuse the player's whole record.
    broken["cheevo"] = {{{"name", "Cheevo first"}}};
    EXPECT_EQ(SpecialPlayer::checkObject(broken), "cheevo holds a record without its id");
}

TEST_F(EventRulesTest, TheEventsCounterCountsWhatTheEventSays) {
    int cWaiting = 2;
    // The counter holds a function, not a number. The variable is captured by reference, so a
    // change shows at the next call without telling the counter.
    NotManSpecial notman([&cWaiting] { return cWaiting; });
    EXPECT_EQ(notman.getCNotify(), 2);
    cWaiting = 5;
    EXPECT_EQ(notman.getCNotify(), 5);
}

}  // namespace
