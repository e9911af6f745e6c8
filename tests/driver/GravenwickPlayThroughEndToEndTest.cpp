// The first chapters of a new Gravenwick game played by taps alone: the tutorial, the Skeleton
// and its critical hits, the trainings, the unlocks with the mini games met on the ladder, and
// Cthulhu's kill with the story of the game won. Each checks at its end that it reached what the
// next one starts from (tests/driver/fixtures/gravenwick/, written anew by
// scripts/playthrough-fixtures.sh gravenwick).
#include <gtest/gtest.h>

#include <string>

#include "GravenwickPlayThrough.h"
#include "HalloweenPlay.h"
#include "HalloweenTutorialPlay.h"

namespace drivertest::gravenwick {

namespace {

// The mascot's first and last words of the tutorial.
constexpr const char* kWelcome = "Thank God you've arrived, our Town has been overrun with these damn Beasts.";
constexpr const char* kTutorialEnd = "That's all you need to know for now, I'm sure you can figure out the rest!";

}  // namespace

// The first screen to the tutorial's end, where its arrow points and the mascot speaks: the
// Skeleton fought, a fighter put on it, an upgrade bought, the first level's reward chosen and
// the Pixie Sticks it gives used.
TEST_F(GravenwickPlayThrough, Chapter1_TheTutorial) {
    ASSERT_NO_FATAL_FAILURE(startANewGame());
    const auto journey = halloween::tutorial::followTheEventArrow(*game, {});
    ASSERT_TRUE(journey.fEnded);
    EXPECT_TRUE(journey.rglines.contains(kWelcome));
    EXPECT_TRUE(journey.rglines.contains(kTutorialEnd));
    const nlohmann::json reached = reachedBy(stored());
    EXPECT_EQ(reached.at("fighters"), nlohmann::json::array({"fighter0 on skel"})) << "the fighter the tutorial put on";
    EXPECT_EQ(reached.at("upgrades"), nlohmann::json::array({"skel Dead Eye 1"})) << "the upgrade it bought";
    EXPECT_EQ(reached.at("amounts").value("Pixie Sticks", -1.0), 0) << "the first level's Pixie Sticks, used";
    EXPECT_EQ(reached.at("amounts").value("level rewards waiting", -1), 0) << "the first level's reward, chosen";
    endChapter("1-tutorial");
}

}  // namespace drivertest::gravenwick
