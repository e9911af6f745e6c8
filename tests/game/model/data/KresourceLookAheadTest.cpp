/*
 * Checks the forecasts of how much of a resource will come in: the length and yield of a mine's
 * job, the sum over the player's mines, and the amount held plus what is still to come. Mines
 * enter the player's list when constructed and leave it when destroyed, while the tests put
 * buildings into rgbuilding by hand. A mine worker brings 2 a second here, so a mine's yield is
 * that rate times the shorter of the span and the job's length.
 */
#include "EconomyFixture.h"

#include <cmath>
#include <limits>
#include <memory>

#include "data/building/Building.h"
#include "building/TestKinds.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"

namespace {

class KresourceLookAheadTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        fund(1e6, 50);
    }
    void TearDown() override {
        // The list may still hold addresses of buildings from the test body when an assertion ends
        // that body early, so it is emptied before the base class tears down.
        Player::inst().rgbuilding.clear();
        EconomyTest::TearDown();
    }
};

Kresource& stone() { return Kresource::Stone; }

// A job that makes Stone at a fixed rate, as a refinery or a reward building would.
class StoneMaker : public Building {
public:
    StoneMaker(Kbuildable& kind, double rate) : Building(kind, 0, false), _rate(rate) {}
    // A positive value means Stone coming in. Resources are told apart by address, so a copy of
    // Stone would not match.
    double getValueKresourceUsedPerSecond(const Kresource& kresource) const override {
        return &kresource == &Kresource::Stone ? _rate : 0;
    }

private:
    double _rate;
};

void addWorkers(Workable& workable, int c) {
    // A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    for (int i = 0; i < c; ++i) ASSERT_TRUE(workable.addWorker());
}

TEST_F(KresourceLookAheadTest, MineJobLengthAndYield) {
    struct Case {
        const char* name;
        double cresources;
        int cWorker;
        double secondsMax;
        double expectedSeconds;
        double expectedStonePerSecond;
    };
    // 100 in the mine at 2 workers times 2 a second lasts 25 s, so a limit of 60 is not reached
    // and a limit of 10 cuts it. With no worker the answer is the limit itself.
    const std::vector<Case> cases{
        {"idle mine never runs out", 100, 0, 60, 60, 0},
        {"runs out before the limit", 100, 2, 60, 25, 4},
        {"the limit comes first", 100, 2, 10, 10, 4},
        {"empty mine", 0, 1, 60, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mine mine(Kmine::Normal, c.cresources);
        // An empty mine refuses new workers; one read from a save is put there all the same.
        if (c.cresources > 0) {
            addWorkers(mine, c.cWorker);
        } else {
            EXPECT_FALSE(mine.addWorker());
            for (int i = 0; i < c.cWorker; ++i) ASSERT_TRUE(mine.addWorker(true));
        }
        EXPECT_EQ(mine.getSecondsJobLasts(c.secondsMax), c.expectedSeconds);
        EXPECT_EQ(mine.getValueKresourceUsedPerSecond(stone()), c.expectedStonePerSecond);
        EXPECT_EQ(mine.getValueKresourceUsedPerSecond(Kresource::Coal), 0);
        EXPECT_EQ(mine.getResourcesCurrent(), c.cresources);
        EXPECT_EQ(mine.getResourcesTotal(), c.cresources);
        // The cases share one game, so each gives its workers back before the next one hires.
        mine.removeWorkers(true);
    }
}

TEST_F(KresourceLookAheadTest, AMineJoinsThePlayersMinesAndLeavesWhenGone) {
    {
        // Lives in its own block so that its destructor has run before the list is checked.
        Mine mine(Kmine::CoalMine, 10);
        EXPECT_TRUE(Player::inst().fIsMine(mine));
        EXPECT_EQ(&mine.getKresource(), &Kresource::Coal);
        EXPECT_EQ(Player::inst().meterNearestMine, 200) << "the next find lies further away";
    }
    EXPECT_TRUE(Player::inst().rgmine.empty());
    EXPECT_EQ(Player::inst().cMineDeplete(), 0) << "going away is not depletion";
}

TEST_F(KresourceLookAheadTest, ValueAddedMinesCountsEachMineAsLongAsItLasts) {
    // 4 a second for 25 s; 2 a second for 500 s; an idle Stone mine; a Coal mine.
    Mine small(Kmine::Normal, 100);
    addWorkers(small, 2);
    Mine large(Kmine::Normal, 1000);
    addWorkers(large, 1);
    Mine idle(Kmine::Normal, 1000);
    Mine coal(Kmine::CoalMine, 500);
    addWorkers(coal, 1);
    struct Case {
        Kresource* kresource;
        double seconds;
        double expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Over 50 s the small mine stops at its 100 after 25 s and the large one gives 2 * 50. A span
    // of 0, below 0 or NaN gives 0.
    const std::vector<Case> cases{
        {&stone(), 10, 40 + 20},    {&stone(), 50, 100 + 100},        {&stone(), 1000, 100 + 1000},
        {&stone(), 0, 0},           {&stone(), -5, 0},                {&stone(), nan, 0},
        {&Kresource::Coal, 10, 20}, {&Kresource::Iron, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kresource->getName() + " " + std::to_string(c.seconds));
        EXPECT_EQ(c.kresource->getValueAddedMines(c.seconds), c.expected);
    }
    for (Mine* mine : {&small, &large, &coal}) mine->removeWorkers(true);
}

TEST_F(KresourceLookAheadTest, ValueFuturePositiveCountsOnlyWhatComesIn) {
    struct Case {
        const char* name;
        double rateMade;
        int cWorkerUsing;
        double cresourcesMine;
        int cWorkerMine;
        double seconds;
        double expected;
    };
    // The Stone held is 50; a building that uses Stone takes 2 a second per worker.
    const std::vector<Case> cases{
        {"nothing comes in", 0, 0, 0, 0, 100, 50},
        {"what is used is not subtracted", 0, 1, 0, 0, 100, 50},
        {"made for the whole span", 3, 0, 0, 0, 10, 80},
        {"made while the net use leaves Stone", 1, 2, 0, 0, 100, 50 + 50.0 / 3},
        {"net use that outlasts the span", 1, 2, 0, 0, 10, 60},
        {"a mine, apart from the rates, as long as it lasts", 0, 0, 100, 2, 100, 150},
        {"an idle mine adds nothing", 0, 0, 100, 0, 100, 50},
        {"no span", 3, 0, 100, 2, 0, 50},
        {"a negative span", 3, 0, 100, 2, -10, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stone().setValue(50);
        // Declared before the buildings that are made from it, so it is destroyed after them.
        auto kind = makeTestKind({{&stone(), 1e9}});
        StoneMaker maker(*kind, c.rateMade);
        Building user(*kind, 0, false);
        addWorkers(user, c.cWorkerUsing);
        Player::inst().rgbuilding = {&maker, &user};
        Mine mine(Kmine::Normal, c.cresourcesMine);
        addWorkers(mine, c.cWorkerMine);
        EXPECT_NEAR(stone().getValueFuturePositive(c.seconds), c.expected, 1e-9);
        Player::inst().rgbuilding.clear();
        user.removeWorkers(true);
        mine.removeWorkers(true);
    }
}

}  // namespace
