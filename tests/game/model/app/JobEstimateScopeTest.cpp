/*
 * Compares how long each job of a late-game city lasts when estimated alone with the same
 * estimates made inside an open JobEstimateScope, which shares the sites' queues between jobs.
 * Sharing may save work but must not change a result, and the catch-up's jobs hook has to give the
 * same numbers.
 */
#include "data/JobEstimateScope.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/PlayerFixture.h"
#include "app/CatchUpOwners.h"
#include "data/building/Kbuildable.h"
#include "support/LateGameCity.h"

namespace {

class JobEstimateScopeTest : public PlayerTest {
protected:
    void TearDown() override {
        late_game::tearDownCity();
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        PlayerTest::TearDown();
    }

    static std::vector<double> secondsEachJobLasts(double secondsMax) {
        std::vector<double> list;
        for (const Workable* workable : Player::inst().rgworkable()) list.push_back(workable->getSecondsJobLasts(secondsMax, true));
        return list;
    }
};

// The stock ahead and the sites' queues worked out once for every job give each job what it gets
// alone, for any span; a scope for another span shares nothing with it.
TEST_F(JobEstimateScopeTest, JobsSharingTheirQueuesLastWhatEachLastsAlone) {
    late_game::setUpCity(1e6);
    for (const double seconds : {60.0, 86'400.0, 2147483647.0}) {
        SCOPED_TRACE(seconds);
        // Worked out before the scope below opens, since an open scope for the same span would be
        // used by these estimates too.
        const std::vector<double> alone = secondsEachJobLasts(seconds);
        ASSERT_GT(alone.size(), 20u);
        const JobEstimateScope scope(seconds);
        // Compared without a tolerance: shared queues must give the very same doubles.
        EXPECT_EQ(secondsEachJobLasts(seconds), alone);
        EXPECT_EQ(JobEstimateScope::open(seconds * 2), nullptr);
        EXPECT_FALSE(scope.queues.empty()) << "the sites under construction share their queues";
    }
    EXPECT_EQ(JobEstimateScope::open(60), nullptr) << "closed with its scope";

    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    const std::vector<JobEstimate> estimates = hooks.jobs(86'400);
    const std::vector<double> alone = secondsEachJobLasts(86'400);
    ASSERT_EQ(estimates.size(), alone.size());
    // Matched by position, so the hook has to list its jobs in the order of rgworkable().
    for (std::size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(estimates[i].secondsLeft, alone[i]) << "job " << i;
}

}  // namespace
