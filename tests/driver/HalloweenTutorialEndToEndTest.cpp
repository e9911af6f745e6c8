// The Gravenwick first run's tutorial, followed as a first-time player follows it: closing the
// mascot's dialogs, tapping the monster on show while no arrow stands, and tapping what the one
// arrow points at when it shows, at a machine's pace and at a person's, from the first screen to
// the Pixie Sticks that end it.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "HalloweenTutorialPlay.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::halloween::tutorial::eventTutorialOf;
using drivertest::halloween::tutorial::followTheEventArrow;
using drivertest::halloween::tutorial::Journey;
using drivertest::halloween::tutorial::Pace;

namespace {

// Both launches of the restart test call this on the same setup, so the second game starts with
// the same arguments as the first.
std::vector<std::string> gravenwick(const GameSetup& setup) {
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    return args;
}

// The controls the arrow leads a player to, and lines the mascot says on the way.
const char* const kControlsOnTheWay[] = {"ButtonTouchExtendable/fight", "rowButton[Skeletons]", "CheckBox",
                                         "ButtonBottom/Upgrades",       "upgradeButton[UPGRADE]", "ButtonBottom/Updates",
                                         "rowButton[You've leveled up!", "[CHOOSE]", "ButtonBottom/Stones",
                                         "candyUse[USE]"};
// These must equal a line the journey read in full, as they are looked up in a set, while the
// controls above match any part of a tapped name: "rowButton[You've leveled up!" leaves its
// bracket open to accept whatever text follows.
const char* const kLinesOnTheWay[] = {
    "Thank God you've arrived, our Town has been overrun with these damn Beasts.",
    "Let him taste the steel of my blade!",
    "Good work, keep on upgrading to dispatch your foes!",
    "Trick or treat! Let's use our new Power to really slay these creatures!",
    "That's all you need to know for now, I'm sure you can figure out the rest!",
};

// Gives -1 both when the game does not answer and when the answer has no count, so neither can
// pass for a used-up 0.
double pixieSticks(ChildDriver& game) {
    const auto answer = game.ask("stone 0 Pixie Sticks");
    return answer ? answer->value("count", -1.0) : -1;
}

class HalloweenTutorialEndToEndTest : public testing::TestWithParam<Pace> {};

TEST_P(HalloweenTutorialEndToEndTest, AFirstTimePlayerFollowsTheArrowToTheEnd) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(gravenwick(setup));
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForNode(game, "ButtonBottom", "Special")) << "the event's HUD";
    drivertest::waitForDownloads(game);

    const Journey journey = followTheEventArrow(game, GetParam());
    // A tutorial not yet begun does not count as ended: the journey sets this only once it has
    // read a mascot's line and the event no longer runs. On every other way out it has already
    // added its own failure.
    ASSERT_TRUE(journey.fEnded);
    std::ostringstream tapped;
    for (const std::string& name : journey.rgtapped) tapped << name << "; ";
    // fTapped is found through its Journey argument, without a using line. The order of the taps
    // is not checked.
    for (const char* control : kControlsOnTheWay) EXPECT_TRUE(fTapped(journey, control)) << control << " among " << tapped.str();
    for (const char* line : kLinesOnTheWay) EXPECT_TRUE(journey.rglines.contains(line)) << line;
    const nlohmann::json end = eventTutorialOf(game);
    // The default is true so that an answer lacking the key fails here.
    EXPECT_FALSE(end.value("running", true));
    EXPECT_EQ(pixieSticks(game), 0) << "the Pixie Sticks used";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(HalloweenTutorialRestartEndToEnd, AGameRestartedAfterTheTutorialsEndStartsWithoutIt) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        // The inner scope destroys the first game before the second is started on the same setup.
        ChildDriver game(gravenwick(setup));
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(drivertest::waitForNode(game, "ButtonBottom", "Special"));
        drivertest::waitForDownloads(game);
        ASSERT_TRUE(followTheEventArrow(game, {}).fEnded);
        drivertest::ask(game, "flush");
        drivertest::ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }
    ChildDriver game(gravenwick(setup));
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForNode(game, "ButtonBottom", "Special"));
    drivertest::waitForDownloads(game);
    // Gives a tutorial that starts late time to show itself; the checks for its absence below
    // could otherwise pass too early.
    ASSERT_TRUE(game.ask("wait 3"));
    const nlohmann::json event = eventTutorialOf(game);
    EXPECT_FALSE(event.value("running", true)) << event.dump();
    EXPECT_TRUE(event.at("arrow").is_null()) << event.dump();
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "DlgSpecialEvent")) << "no mascot's welcome again";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

// The looking and reading times are waited in the game's seconds, the 1500 ms in real time. Names
// go by index: a third pace would also be called "AtAPersonsPace", and GoogleTest refuses
// duplicate names.
INSTANTIATE_TEST_SUITE_P(Gravenwick, HalloweenTutorialEndToEndTest,
                         testing::Values(Pace{}, Pace{.secondsLook = 4, .secondsRead = 6, .realPause = std::chrono::milliseconds(1500)}),
                         [](const testing::TestParamInfo<Pace>& run) { return run.index == 0 ? "AtAMachinesPace" : "AtAPersonsPace"; });

}  // namespace
