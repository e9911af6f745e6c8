// The candies of the Gravenwick edition are shown from the event's own candy pictures: the bottom
// bar stands once the Jawbreaker's picture has come from the server, and the candy menu, opened
// by a tap, fetches the pictures of the candies it lists from the event's candy set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HalloweenPlay.h"
#include "support/Waiting.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
namespace halloween = drivertest::halloween;

namespace {

// The event's candy pictures the game has fetched onto the device, at any scale.
int cCandyPicturesFetched(const GameSetup& setup, int picture) {
    int count = 0;
    const std::filesystem::path downloads = setup.dir.path() / "data" / "downloads";
    std::error_code error;
    for (const auto& folder : std::filesystem::directory_iterator(downloads, error))
        if (std::filesystem::exists(folder.path() / "special_event" / "halloween" / "stones" /
                                    (std::to_string(picture) + ".png")))
            ++count;
    return count;
}

TEST(HalloweenCandyPicturesEndToEnd, TheBarFollowsTheJawbreakersPictureAndTheCandyMenuShowsTheEventsCandies) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(halloween::gravenwickArgs(setup));
    halloween::startGravenwick(game, true);
    EXPECT_GE(cCandyPicturesFetched(setup, 0), 1) << "the Jawbreaker's, before the bar";

    drivertest::ask(game, "tap-node ButtonBottom Stones");
    ASSERT_TRUE(drivertest::waitForNode(game, "ListStonesSimple"));
    ASSERT_TRUE(drivertest::waitForText(game, "Pixie Sticks"));
    // Pixie Sticks, Candy Corn and Free Cupcake head the list.
    for (const int picture : {3, 6, 4}) {
        SCOPED_TRACE(picture);
        EXPECT_TRUE(testsupport::waitUntil([&] { return cCandyPicturesFetched(setup, picture) >= 1 || !game.ask("wait 0.2"); }));
    }
}

}  // namespace
