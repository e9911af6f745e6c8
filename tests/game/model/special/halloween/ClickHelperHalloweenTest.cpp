/*
 * Checks the event's experience curve and what happens when a level is reached. levelOf and
 * getExpForLevel are held against each other as inverses, while getLevel is the call that notices
 * a rise, grants the bonuses and announces the new level. Tests of a gain therefore set the
 * experience first and call getLevel afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "special/halloween/ClickHelperHalloween.h"

namespace {

class ClickHelperHalloweenTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        startEvent();
    }
    Kresource& experience() { return data().resources.kresourceExperience; }
    ClickHelperHalloween& rules() { return *data().clickhelper(); }
};

// From level 2 on, each step is twice the one before: 1,200 points to level 3, 2,400 to level 4,
// 4,800 to level 5. One point below a beginning is tried too, so 2,199 must still be level 2.
TEST_F(ClickHelperHalloweenTest, EachLevelBeginsWhereTheCurveSays) {
    const std::vector<std::pair<int, double>> cases = {{0, 0},        {1, 200},        {2, 1'000},     {3, 2'200},
                                                       {4, 4'600},    {5, 9'400},      {6, 19'000},    {7, 38'200},
                                                       {8, 76'600},   {9, 153'400},    {10, 307'000}};
    for (const auto& [level, xp] : cases) {
        SCOPED_TRACE("level " + std::to_string(level));
        EXPECT_EQ(rules().getExpForLevel(level), xp);
        EXPECT_EQ(ClickHelperHalloween::levelOf(xp), level) << "the level begins exactly there";
        if (level > 0) {
            EXPECT_EQ(ClickHelperHalloween::levelOf(xp - 1), level - 1) << "and not a point before";
        }
    }
    // Far up the curve the level and its beginning still agree.
    for (int level = 11; level <= 60; ++level)
        EXPECT_EQ(ClickHelperHalloween::levelOf(rules().getExpForLevel(level)), level) << level;
}

TEST_F(ClickHelperHalloweenTest, ExperienceAtTheEdgesOfTheFirstLevels) {
    const std::vector<std::pair<double, double>> cases = {{0, 0}, {199, 0}, {200, 1}, {999, 1}, {1'000, 2}, {4'600, 4}};
    for (const auto& [xp, level] : cases) EXPECT_EQ(ClickHelperHalloween::levelOf(xp), level) << xp;
}

TEST_F(ClickHelperHalloweenTest, OneGainOverTwoLevelsGrantsABonusForEachAndOneAnnouncement) {
    experience().setValue(900);
    ASSERT_EQ(rules().getLevel(), 1);
    // Drops the bonus and the notice of level 1, so that only the jump from 1 to 3 is counted.
    hplayer().rglevelbonus.clear();
    notices->bottoms.clear();

    experience().setValue(2'500);
    EXPECT_EQ(rules().getLevel(), 3);
    std::vector<double> levels;
    for (const auto& bonus : hplayer().rglevelbonus) levels.push_back(bonus->level);
    EXPECT_EQ(levels, (std::vector<double>{2, 3}));
    EXPECT_EQ(notices->bottomTexts(), (std::vector<std::string>{"You're now Level 3!"}));
}

TEST_F(ClickHelperHalloweenTest, TheLevelBarMeasuresTheStepToTheNextLevel) {
    // 600 of the 1,200 points between levels 2 and 3, hence one half.
    experience().setValue(1'600);
    rules().getLevel();
    EXPECT_EQ(rules().getDExpLevelNext(), 1'200) << "level 2 runs from 1,000 to 2,200";
    EXPECT_DOUBLE_EQ(rules().getPercentNextLevel(), 0.5);
}

TEST_F(ClickHelperHalloweenTest, ALoadedLevelGrantsNoBonus) {
    experience().setValue(160'000);
    SaveObject record = hplayer().getObjectSave();
    // The stored bonuses are emptied, so a bonus found after the restart could only come from
    // loading level 9.
    record["levelbonus"] = SaveObject::array();
    storeRecord(record);
    startEvent();
    EXPECT_EQ(data().resources.kresourceExperience.getValue(), 160'000);
    EXPECT_EQ(data().clickhelper()->getLevel(), 9);
    EXPECT_TRUE(hplayer().rglevelbonus.empty());
    EXPECT_TRUE(notices->bottomTexts().empty());
}

}  // namespace
