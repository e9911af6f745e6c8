// The herding game on the first start's download screen, played by taps: the player scares a
// sheep out through the bottom gap of the pen, the screen counts its coins, and once the game has
// started they are the player's and stay so across a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

namespace {

using namespace drivertest;

constexpr const char* kLabelStart = "Enjoy this game while you wait...\nCoins Earned From Herding:\n";

struct Box {
    double x, y, width, height;
    double cx() const { return x + width / 2; }
    double cy() const { return y + height / 2; }
};

Box boxOf(const nlohmann::json& node) {
    const auto& b = node.at("bounds");
    return {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

// The coins the screen says herding earned; none while no game shows.
std::optional<int> coinsShown(const nlohmann::json& game) {
    const auto* label = shownNode(game, [](const nlohmann::json& node) { return node.value("name", "") == "herding"; });
    if (!label) return std::nullopt;
    const std::string text = label->value("text", "");
    if (text.rfind(kLabelStart, 0) != 0) return std::nullopt;
    return std::stoi(text.substr(std::string(kLabelStart).size()));
}

}  // namespace

TEST(HerdingEndToEnd, ASheepDrivenOutThroughAGapByTapsPaysItsCoinsWhichTheGameKeeps) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    // A slow network keeps the download screen up for as long as the test herds.
    ASSERT_TRUE(setup.server.setAssetDelay(2));
    int ccoin = 0;
    {
        ChildDriver game{setup.args()};
        ASSERT_TRUE(game.started());
        std::optional<nlohmann::json> pen;
        for (int i = 0; i < 600 && !pen; ++i) {
            const nlohmann::json tree = treeOf(game);
            if (const auto* node = shownOfType(tree, "SheepGame")) pen = *node;
            if (!pen) ask(game, "wait 0.2");
        }
        ASSERT_TRUE(pen) << "the download screen offers the herding game";
        ASSERT_EQ(coinsShown(*pen), 0) << "nothing herded yet";
        // The field is the pen's first piece; the bottom gap lies around the middle of its bottom.
        const Box field = boxOf(pen->at("children").at(0));
        const double goalX = field.cx();
        const double goalY = field.y + field.height * 1.1;

        // Each tap lands just behind the first sheep, seen from the gap, so it turns to face the gap.
        for (int step = 0; step < 2000 && ccoin == 0; ++step) {
            const nlohmann::json tree = treeOf(game);
            const auto* shown = shownOfType(tree, "SheepGame");
            ASSERT_TRUE(shown) << "the download screen stays while the network is slow";
            if (const auto coins = coinsShown(*shown); coins && *coins > 0) {
                ccoin = *coins;
                break;
            }
            const auto* sheep = shownNode(*shown, [](const nlohmann::json& node) { return node.value("name", "") == "sheep"; });
            if (sheep) {
                const Box at = boxOf(*sheep);
                const double dx = goalX - at.cx();
                const double dy = goalY - at.cy();
                const double distance = std::hypot(dx, dy);
                const double behind = field.width / 20;
                ask(game, "tap " + std::to_string(at.cx() - dx / distance * behind) + " " +
                              std::to_string(at.cy() - dy / distance * behind));
            }
            ask(game, "wait 0.1");
        }
        ASSERT_GT(ccoin, 0) << "a sheep was herded";
        EXPECT_TRUE(ccoin == 1 || ccoin == 2 || ccoin == 3 || ccoin == 5) << "one sheep's worth: " << ccoin;

        ASSERT_TRUE(setup.server.setAssetDelay(0));
        waitReady(game);
        ASSERT_TRUE(waitSettled(game));
        EXPECT_FALSE(shownOfType(treeOf(game), "SheepGame")) << "the game ends with the download screen";
        // A new game has no coin of its own; sheep still wandering may have left by themselves since.
        const double coinNow = amountOf(game, "Coin");
        EXPECT_GE(coinNow, ccoin) << "the herded coins are the player's";
        ccoin = static_cast<int>(coinNow);
        ASSERT_TRUE(game.ask("quit"));
        EXPECT_EQ(game.waitExit(), 0);
    }
    ChildDriver again{setup.args()};
    ASSERT_TRUE(again.started());
    waitReady(again);
    ASSERT_TRUE(waitSettled(again));
    EXPECT_DOUBLE_EQ(amountOf(again, "Coin"), ccoin) << "the coins were saved";
    ASSERT_TRUE(again.ask("quit"));
}
