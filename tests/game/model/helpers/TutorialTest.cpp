/*
 * Tests the tutorial, a chain of steps in which each row names its own index and that of the next.
 * Registering a step as shown moves the current step at once and queues its text and completion
 * through the delayedCall hook, while dispatchEventStepDone raises them directly and leaves the
 * current step alone. The fixture keeps the queued calls in a list, so a test decides when a delay
 * is over by calling runDelayed. Tutorial is static state shared by all tests, which is why it is
 * reset on both sides of each one.
 */
#include "helpers/Tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"

namespace {

// The tutorial with its delays queued, to be run when the test says, and its texts written down.
class TutorialTest : public testing::Test {
protected:
    // A text as handed to the showText hook; the flag is true for tutorial texts and false for the
    // normal pop-up at the end.
    struct Text {
        std::string text;
        bool fTutorial;
        bool operator==(const Text&) const = default;
    };

    void SetUp() override {
        Tutorial::resetForTests();
        Tutorial::Hooks hooks;
        // Only stores the call with its delay, so nothing runs until a test calls runDelayed.
        hooks.delayedCall = [this](double seconds, std::function<void()> call) { delayed.push_back({seconds, std::move(call)}); };
        hooks.showText = [this](const std::string& text, bool fTutorial) { texts.push_back({text, fTutorial}); };
        hooks.lift = [this] { ++cLift; };
        Tutorial::setHooks(std::move(hooks));
    }
    void TearDown() override {
        // The hooks capture this fixture and must be gone before it is destroyed.
        Tutorial::setHooks({});
        Tutorial::resetForTests();
    }
    // Runs the calls waiting for at most `seconds`, and what they queue for as long.
    void runDelayed(double seconds = 0.5) {
        // Goes by index and reads the size again each turn because a call may queue more calls.
        // That can move the vector's storage, which would break iterators, and the new entries are
        // to run in the same pass.
        for (std::size_t i = 0; i < delayed.size(); ++i) {
            if (delayed[i].first > seconds || !delayed[i].second) continue;
            // The call is moved out before it runs, so growth of the vector cannot move it while
            // it is running, and the empty entry left behind marks it as done for later passes.
            auto call = std::exchange(delayed[i].second, nullptr);
            call();
        }
    }
    // Adds a recording listener for each given step and returns the completions heard so far. The
    // returned list is a copy, so tests read `completes` for what comes later.
    std::vector<TutStep> heardComplete(std::initializer_list<TutStep> rgtutstep) {
        for (TutStep tutstep : rgtutstep)
            Tutorial::addEventListenerStepComplete(tutstep, [this, tutstep] { completes.push_back(tutstep); });
        return completes;
    }

    std::vector<std::pair<double, std::function<void()>>> delayed;
    std::vector<Text> texts;
    std::vector<TutStep> completes;
    int cLift = 0;
};

TEST_F(TutorialTest, TheFirstGamesChainRunsFromTheAxeToTheEndThroughEveryStep) {
    const TutChain& chain = TutChain::game();
    std::vector<TutStep> walked;
    std::optional<TutStep> at = TutStep::FirstHarvestResourceClick;
    // The bound on the length ends the walk even if the table loops back on itself.
    while (at && walked.size() <= chain.rows().size()) {
        walked.push_back(*at);
        at = chain.next(*at);
    }
    ASSERT_EQ(walked.size(), chain.rows().size()) << "every row once, ending at a next index naming no step";
    EXPECT_EQ(walked.back(), TutStep::TutFinished);
    for (std::size_t i = 0; i < walked.size(); ++i) {
        // The chain has to follow the order of the enum values, starting from 0, so a step added
        // to one must be added at the same place in the other.
        EXPECT_EQ(walked[i], static_cast<TutStep>(i)) << Tutorial::name(walked[i]) << " in order";
        EXPECT_EQ(Tutorial::fromName(Tutorial::name(walked[i])), walked[i]);
    }
    EXPECT_EQ(chain.next(TutStep::SailButton), TutStep::FindStamina);
    EXPECT_EQ(chain.next(TutStep::MineClick), TutStep::FindPower);
    EXPECT_EQ(Tutorial::fromName("NoSuchStep"), std::nullopt);
}

TEST_F(TutorialTest, ATableWithTwoEqualIndexesOrNextIndexesIsRefused) {
    const struct {
        const char* label;
        std::vector<TutStepRow> rows;
        const char* error;
    } cases[] = {
        {"equal indexes", {{TutStep::FarmClick, 4, 5, ""}, {TutStep::FarmBuildClick, 4, 6, ""}}, "Two steps with same index"},
        {"equal next indexes", {{TutStep::FarmClick, 4, 6, ""}, {TutStep::FarmBuildClick, 5, 6, ""}},
         "Two steps with same next index"},
    };
    for (const auto& c : cases) {
        try {
            TutChain chain(c.rows);
            // Reached only if the constructor accepted the table without throwing.
            ADD_FAILURE() << c.label << ": built";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error) << c.label;
        }
    }
    // The two rows point at each other, -7 to 3 and back. Only uniqueness is checked, so a loop
    // like this is accepted.
    EXPECT_NO_THROW(TutChain({{TutStep::FarmClick, -7, 3, ""}, {TutStep::FarmBuildClick, 3, -7, ""}}))
        << "indexes need not be positive or in order";
}

TEST_F(TutorialTest, RegistrationMovesTheStepCompletesItOnceAndShowsItsTextOnce) {
    // A chain whose last step names no step after it.
    static const TutChain chain({{TutStep::FarmClick, 4, 5, "Farm text"},
                                 {TutStep::FarmBuildClick, 5, -4, ""},
                                 {TutStep::FarmShown, -4, 99, "Shown text"}});
    const struct {
        const char* label;
        std::vector<TutStep> rgdoneBefore;  // registered and completed first
        TutStep tutstep;
        Tutorial::Shown shown;
        std::optional<TutStep> current;
        std::vector<Text> texts;
        // The rows show which effects belong together: a repeated step still moves the current
        // step but gives neither text nor completion, and turning off the completion turns off the
        // text with it.
        std::vector<TutStep> completes;
    } cases[] = {
        {"a first registration", {}, TutStep::FarmClick, {}, TutStep::FarmBuildClick, {{"Farm text", true}}, {TutStep::FarmClick}},
        {"a step registered again after it completed", {TutStep::FarmClick}, TutStep::FarmClick, {},
         TutStep::FarmBuildClick, {}, {}},
        {"without completing", {}, TutStep::FarmClick, {.fDispatchComplete = false}, TutStep::FarmBuildClick, {}, {}},
        {"without moving the step", {}, TutStep::FarmClick, {.fNextStep = false}, std::nullopt, {{"Farm text", true}},
         {TutStep::FarmClick}},
        {"a next index naming no step", {}, TutStep::FarmShown, {}, std::nullopt, {{"Shown text", true}},
         {TutStep::FarmShown}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Tutorial::start(chain);
        for (TutStep done : c.rgdoneBefore) {
            Tutorial::registerStepShown(done);
            runDelayed();
        }
        // Forgets where the earlier registration left the tutorial, so that the case which does
        // not move the step can expect none at all.
        Tutorial::setTutStep(std::nullopt);
        texts.clear();
        completes.clear();
        // Listens only after the earlier steps have completed, so what is heard comes from the
        // registration under test.
        heardComplete({TutStep::FarmClick, TutStep::FarmShown});
        ASSERT_TRUE(Tutorial::registerStepShown(c.tutstep, c.shown));
        EXPECT_EQ(Tutorial::getTutStep(), c.current) << "the step moves at once";
        EXPECT_TRUE(completes.empty()) << "the completion waits a moment";
        runDelayed();
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(completes, c.completes);
        // A step counts as complete whether this registration completed it or an earlier one did.
        EXPECT_EQ(Tutorial::fComplete(c.tutstep), !c.completes.empty() || !c.rgdoneBefore.empty());
        delayed.clear();
    }
}

TEST_F(TutorialTest, WhileTheTutorialIsOffNothingRegistersOrListens) {
    // The tutorial has not been started here, so the step is not kept, and the listener added
    // below is never called, even by a direct dispatch.
    Tutorial::setTutStep(TutStep::FarmClick);
    EXPECT_EQ(Tutorial::getTutStep(), std::nullopt);
    heardComplete({TutStep::FarmClick});
    EXPECT_FALSE(Tutorial::registerStepShown(TutStep::FarmClick));
    runDelayed();
    Tutorial::dispatchEventStepDone(TutStep::FarmClick);
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(texts.empty());
}

TEST_F(TutorialTest, AStepDoneRaisesItsCompletionAndTextEachTimeWithoutMovingTheStep) {
    Tutorial::start();
    // Registering FarmShown makes FarmBuildComplete the current step, the one that is then
    // reported as done.
    Tutorial::registerStepShown(TutStep::FarmShown);
    runDelayed();
    ASSERT_EQ(Tutorial::getTutStep(), TutStep::FarmBuildComplete);
    texts.clear();
    heardComplete({TutStep::FarmBuildComplete});
    // Raised directly, with no delay to run. The listener is used up by this first dispatch,
    // whereas the text is shown again on the second.
    Tutorial::dispatchEventStepDone(TutStep::FarmBuildComplete);
    EXPECT_EQ(completes, std::vector<TutStep>{TutStep::FarmBuildComplete});
    EXPECT_EQ(Tutorial::getTutStep(), TutStep::FarmBuildComplete);
    Tutorial::dispatchEventStepDone(TutStep::FarmBuildComplete);
    const Text text{"A job well done.  The Wool should provide useful...", true};
    EXPECT_EQ(texts, (std::vector<Text>{text, text})) << "the text again, the listener only once";
    EXPECT_EQ(completes.size(), 1u);
}

TEST_F(TutorialTest, OnceTheMineIsOpenAVisitToAnEarlierScreenMovesNothingBack) {
    Tutorial::start();
    Tutorial::registerStepShown(TutStep::MineClick);
    runDelayed();
    ASSERT_EQ(Tutorial::getTutStep(), TutStep::FindPower);
    // Opening an earlier screen again would otherwise register its step and send the player back
    // through the chain.
    for (TutStep earlier : {TutStep::UseClothFactory, TutStep::MineChoose, TutStep::MineClick, TutStep::FarmClick}) {
        EXPECT_FALSE(Tutorial::registerStepShown(earlier)) << Tutorial::name(earlier);
        EXPECT_EQ(Tutorial::getTutStep(), TutStep::FindPower) << Tutorial::name(earlier);
    }
    // Steps further on are still accepted, even with the current FindPower not yet registered.
    EXPECT_TRUE(Tutorial::registerStepShown(TutStep::ClickStoneButton2));
    EXPECT_EQ(Tutorial::getTutStep(), TutStep::ClickPowerTab);
}

TEST_F(TutorialTest, TheLastStepLiftsTheLayerAtOnceAndCompletesThirtySecondsLater) {
    int cAlmostDone = 0, cComplete = 0, cHub = 0;
    auto hub = Dispatcher::listen(hub::tutorialComplete, [&cHub] { ++cHub; });
    Tutorial::start();
    heardComplete({TutStep::TutFinished});
    Tutorial::addListenerAlmostDone([&cAlmostDone] { ++cAlmostDone; });
    Tutorial::addListenerComplete([&cComplete] { ++cComplete; });
    Tutorial::registerStepShown(TutStep::ClickPowerTab);
    runDelayed();
    texts.clear();
    // Being done with UseCommonPower ends the tutorial: the layer is lifted and the almost-done
    // listener is called straight away, but the completion is queued.
    Tutorial::dispatchEventStepDone(TutStep::UseCommonPower);
    EXPECT_FALSE(Tutorial::fEnabled);
    EXPECT_EQ(cLift, 1);
    EXPECT_EQ(cAlmostDone, 1);
    EXPECT_EQ(texts, (std::vector<Text>{{"You feel much stronger for a short while...", true}}));
    // No clock moves here. runDelayed picks calls by their delay, so a limit of 29 leaves the
    // 30-second call in the queue for the next pass.
    runDelayed(29);
    EXPECT_EQ(cComplete, 0) << "not before the wait";
    runDelayed(Tutorial::secondsEndWait);
    EXPECT_EQ(cComplete, 1);
    EXPECT_EQ(cHub, 1);
    EXPECT_EQ(completes, std::vector<TutStep>{TutStep::TutFinished}) << "the bottom bar hears the end";
    EXPECT_EQ(texts.back(), (Text{"The world is your's now... build an Empire!", false})) << "a normal pop-up";
}

TEST_F(TutorialTest, ALoadedSaveCompletesTheTutorialAtOnce) {
    int cHub = 0, cComplete = 0;
    auto hub = Dispatcher::listen(hub::tutorialComplete, [&cHub] { ++cHub; });
    Tutorial::addListenerComplete([&cComplete] { ++cComplete; });
    Tutorial::start();
    Tutorial::dispatchCompleteOnStart();
    EXPECT_FALSE(Tutorial::fEnabled);
    EXPECT_EQ(cComplete, 1);
    EXPECT_EQ(cHub, 1);
    // Nothing was queued, so the completion did not go through a delay.
    EXPECT_TRUE(delayed.empty());
}

TEST_F(TutorialTest, AnAccountLoadEndsTheTutorialWithoutTheWait) {
    int cComplete = 0;
    Tutorial::addListenerComplete([&cComplete] { ++cComplete; });
    Tutorial::start();
    Tutorial::registerStepShown(TutStep::FirstHarvestResourceClick);
    // The completion of the step registered above is still queued and is never run here, so the
    // single completion below comes from endNow itself.
    Tutorial::endNow();
    EXPECT_FALSE(Tutorial::fEnabled);
    EXPECT_EQ(cComplete, 1);
    EXPECT_EQ(cLift, 2) << "at the end and at the completion";
}

}  // namespace
