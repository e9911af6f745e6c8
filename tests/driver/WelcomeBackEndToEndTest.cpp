// Coming back to the game after time away: the welcome-back summary names each job that went on
// meanwhile with what it did and the coin the workers were paid, after more than five minutes
// away; a short absence shows nothing. Both for a game that was closed (on the desktop and in a
// browser, where the summary waits for the HUD's pictures of a start without the staged download)
// and, by a phone's rules, one that waited in the background.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

namespace {

using namespace drivertest;

// Every text under the node, depth first.
void collectTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (node.contains("text") && node.at("text").is_string() && !node.at("text").get<std::string>().empty() &&
        node.value("visible", true))
        texts.push_back(node.at("text").get<std::string>());
    if (node.contains("children"))
        for (const auto& child : node.at("children")) collectTexts(child, texts);
}

bool fHasPrefix(const std::vector<std::string>& texts, const std::string& prefix) {
    for (const auto& text : texts)
        if (text.rfind(prefix, 0) == 0) return true;
    return false;
}

bool fHasPart(const std::vector<std::string>& texts, const std::string& part) {
    for (const auto& text : texts)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// Lumber workers, a Knarr far out at sea and miners on a Stone mine, then a save to measure the
// time away from.
void startJobs(ChildDriver& game) {
    ask(game, "give Coin 1000000");
    ask(game, "give Population 20");
    ask(game, "hire Lumber 2");
    ask(game, "ship Knarr 1000000");
    ask(game, "reward-mine Stone 1000000");
    ask(game, "hire mine 1 2");
    ask(game, "wait 2");
    ask(game, "flush");
}

// The summary's texts once the catch-up has settled; empty when none shows.
std::vector<std::string> summaryTexts(ChildDriver& game) {
    std::vector<std::string> texts;
    for (int i = 0; i < 10 && texts.empty(); ++i) {
        const nlohmann::json tree = treeOf(game);
        if (const auto* dlg = shownOfType(tree, "DlgReturnUpdates")) collectTexts(*dlg, texts);
        if (texts.empty()) ask(game, "wait 1");
    }
    return texts;
}

void expectSummaryOfTheHour(const std::vector<std::string>& texts) {
    ASSERT_FALSE(texts.empty()) << "the summary shows";
    EXPECT_TRUE(fHasPrefix(texts, "Welcome back! You've been gone for "));
    SCOPED_TRACE(testing::PrintToString(texts));
    EXPECT_TRUE(fHasPrefix(texts, "You paid ")) << "the coin paid to the workers";
    EXPECT_TRUE(fHasPart(texts, "Lumber")) << "the Lumber job's row";
    EXPECT_TRUE(fHasPart(texts, "Knarr")) << "the ship at sea's row";
    EXPECT_TRUE(fHasPart(texts, "Stone Mine")) << "the mine's row";
    EXPECT_TRUE(fHasPart(texts, "meters")) << "how far the ship has sailed";
}

long long now() { return static_cast<long long>(std::time(nullptr)); }

// The game's command line on the platform under test.
class WelcomeBackClosed : public testing::TestWithParam<const char*> {
protected:
    std::vector<std::string> args() const {
        auto args = setup.args();
        args.push_back("--platform");
        args.push_back(GetParam());
        return args;
    }

    GameSetup setup{"false"};
};

}  // namespace

TEST_P(WelcomeBackClosed, AnHourWithTheGameClosedShowsTheSummaryAndTwoHundredSecondsShowNone) {
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game{args()};
        ASSERT_TRUE(game.started());
        waitReady(game);
        startJobs(game);
        ASSERT_TRUE(game.ask("quit"));
    }
    ASSERT_TRUE(setup.server.setClock(now() + 3600));
    {
        ChildDriver game{args()};
        waitReady(game);
        ASSERT_TRUE(waitSettled(game));
        expectSummaryOfTheHour(summaryTexts(game));
        const auto* okay = shownOfType(treeOf(game), "DlgReturnUpdates");
        ASSERT_TRUE(okay);
        ask(game, "tap-text OK");
        ask(game, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(game), "DlgReturnUpdates")) << "Okay closes it";
        ASSERT_TRUE(game.ask("quit"));
    }
    ASSERT_TRUE(setup.server.setClock(now() + 3600 + 200));
    {
        ChildDriver game{args()};
        waitReady(game);
        ASSERT_TRUE(waitSettled(game));
        EXPECT_TRUE(summaryTexts(game).empty()) << "200 s away";
        ASSERT_TRUE(game.ask("quit"));
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, WelcomeBackClosed, testing::Values("desktop", "web"),
                         [](const testing::TestParamInfo<const char*>& each) { return std::string(each.param); });

TEST(WelcomeBackEndToEnd, OnAPhoneAnHourInTheBackgroundShowsTheSummaryOnReturnAndTwoHundredSecondsShowNone) {
    GameSetup setup{"false"};
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game{onPhone(setup.args())};
    ASSERT_TRUE(game.started());
    waitReady(game);
    startJobs(game);
    ask(game, "deactivate");
    ASSERT_TRUE(setup.server.setClock(now() + 3600));
    ask(game, "activate");
    ASSERT_TRUE(waitSettled(game));
    expectSummaryOfTheHour(summaryTexts(game));
    ask(game, "tap-text OK");
    ask(game, "wait 6");
    ask(game, "deactivate");
    ASSERT_TRUE(setup.server.setClock(now() + 3600 + 200));
    ask(game, "activate");
    ASSERT_TRUE(waitSettled(game));
    EXPECT_TRUE(summaryTexts(game).empty()) << "200 s away";
    ASSERT_TRUE(game.ask("quit"));
}
