// Coming back to the game after time away: the welcome-back summary names each job that went on
// meanwhile with what it did and the coin the workers were paid, after more than five minutes
// away; a short absence shows nothing. Both for a game that was closed (on the desktop and in a
// browser, where the summary waits for the HUD's pictures of a start without the staged download)
// and, by a phone's rules, one that waited in the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"
#include "helpers/SaveHelper.h"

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

const std::string* withPrefix(const std::vector<std::string>& texts, const std::string& prefix) {
    for (const auto& text : texts)
        if (text.rfind(prefix, 0) == 0) return &text;
    return nullptr;
}

bool fHasPart(const std::vector<std::string>& texts, const std::string& part) {
    for (const auto& text : texts)
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// The groups of the first text that the pattern matches whole, as numbers ("1,500" is 1500);
// none when no text matches.
std::vector<double> numbersOf(const std::vector<std::string>& texts, const std::string& pattern) {
    const std::regex whole(pattern);
    for (const auto& text : texts) {
        std::smatch match;
        if (!std::regex_match(text, match, whole)) continue;
        std::vector<double> numbers;
        for (std::size_t i = 1; i < match.size(); ++i) {
            std::string digits = match[i].str();
            digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
            numbers.push_back(std::stod(digits));
        }
        return numbers;
    }
    return {};
}

// The seconds a long time text names: "1 Hours 0 Minutes 5 Seconds " is 3605.
double secondsOf(const std::string& timeText) {
    static const std::regex part("(\\d+) (Days|Hours|Minutes|Seconds) ");
    const std::map<std::string, double> unit = {{"Days", 86400}, {"Hours", 3600}, {"Minutes", 60}, {"Seconds", 1}};
    double seconds = 0;
    for (std::sregex_iterator it(timeText.begin(), timeText.end(), part), end; it != end; ++it)
        seconds += std::stod((*it)[1].str()) * unit.at((*it)[2].str());
    return seconds;
}

// What a save holds of the figures the summary tells.
struct Figures {
    double date = 0;  // milliseconds since 1970
    double coin = -1;
    double lumber = -1;
    double lumberMaxSupply = -1;
};

Figures figuresSaved(ChildDriver& game) {
    Figures figures;
    const auto saved = game.ask("save");
    EXPECT_TRUE(saved && saved->at("save").is_object()) << "a stored save";
    if (!saved || !saved->at("save").is_object()) return figures;
    const nlohmann::json& save = saved->at("save");
    figures.date = SaveHelper::dateFromText(save.value("date", "")).value_or(0);
    figures.coin = save.at("Coin").value("value", -1.0);
    figures.lumber = save.at("Lumber").value("value", -1.0);
    figures.lumberMaxSupply = save.at("Lumber").value("valueMaxSupply", -1.0);
    return figures;
}

// Lumber workers, a Knarr far out at sea and miners on a Stone mine, then a save to measure the
// time away from; what it holds.
Figures startJobs(ChildDriver& game) {
    ask(game, "give Coin 1000000");
    ask(game, "give Population 20");
    ask(game, "hire Lumber 2");
    ask(game, "ship Knarr 1000000");
    ask(game, "reward-mine Stone 1000000");
    ask(game, "hire mine 1 2");
    ask(game, "wait 2");
    ask(game, "flush");
    return figuresSaved(game);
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

// The real seconds since the server's clock was moved on.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// The summary of an hour away, against the saves before leaving and after the return: the time
// away counts from the save before, the coin paid and the coin now add up to the coin saved
// before, and the rows tell the figures the game went on from. The workers go on working while
// the summary waits for its pictures, so the coin now may lie a few seconds' wages off the save.
void expectSummaryOfTheHour(const std::vector<std::string>& texts, const Figures& before, const Figures& after,
                            double secondsSinceClock) {
    ASSERT_FALSE(texts.empty()) << "the summary shows";
    SCOPED_TRACE(testing::PrintToString(texts));
    const std::string prefix = "Welcome back! You've been gone for ", suffix = ".  Here's what's changed.";
    const std::string* title = withPrefix(texts, prefix);
    ASSERT_TRUE(title);
    ASSERT_GE(title->size(), prefix.size() + suffix.size());
    EXPECT_EQ(title->substr(title->size() - suffix.size()), suffix);
    const double secondsAway = secondsOf(title->substr(prefix.size(), title->size() - prefix.size() - suffix.size()));
    // The clock is set in whole seconds, the save dated in thousandths.
    EXPECT_GE(secondsAway, 3600 - 1) << "an hour after the save";
    EXPECT_LE(secondsAway, 3600 + secondsSinceClock + 1) << "and the start since";

    const auto coin = numbersOf(texts, "You paid ([\\d,]+) Coin to your Workers\\.\nYou now have ([\\d,]+) Coins");
    ASSERT_EQ(coin.size(), 2u) << "the coin paid to the workers";
    EXPECT_GT(coin[0], 0);
    const double wagesPerSecond = coin[0] / secondsAway;
    // On a slow machine a second of live work may fall between the return and the summary's words.
    EXPECT_NEAR(coin[0] + coin[1], before.coin, 3 * wagesPerSecond + 1.0) << "paid and left make the coin saved before";
    EXPECT_NEAR(coin[1], after.coin, 60 * wagesPerSecond + 1.0) << "the coin left, as saved after give or take a minute's wages";

    const auto lumber = numbersOf(texts, "([\\d,]+)\nMax Supply:\n    ([\\d,]+)");
    ASSERT_EQ(lumber.size(), 2u) << "the Lumber row with its supply line";
    EXPECT_GT(lumber[0], before.lumber) << "the Lumber workers' work";
    EXPECT_LE(lumber[0], lumber[1] + 0.5) << "within the supply";
    EXPECT_NEAR(lumber[1], after.lumberMaxSupply, 0.5);

    EXPECT_TRUE(fHasPart(texts, "Lumber")) << "the Lumber job's row";
    EXPECT_TRUE(fHasPart(texts, "Knarr")) << "the ship at sea's row";
    EXPECT_TRUE(fHasPart(texts, "Stone Mine")) << "the mine's row";
    EXPECT_TRUE(fHasPart(texts, "meters")) << "how far the ship has sailed";
}

// The server's clock this many seconds after the save's date.
long long secondsAfter(const Figures& saved, long long seconds) { return static_cast<long long>(saved.date / 1000) + seconds; }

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
    Figures before;
    {
        ChildDriver game{args()};
        ASSERT_TRUE(game.started());
        waitReady(game);
        before = startJobs(game);
        ASSERT_TRUE(game.ask("quit"));
    }
    ASSERT_TRUE(setup.server.setClock(secondsAfter(before, 3600)));
    const Stopwatch sinceClock;
    {
        ChildDriver game{args()};
        waitReady(game);
        ASSERT_TRUE(waitSettled(game));
        const auto texts = summaryTexts(game);
        expectSummaryOfTheHour(texts, before, figuresSaved(game), sinceClock.seconds());
        const auto* okay = shownOfType(treeOf(game), "DlgReturnUpdates");
        ASSERT_TRUE(okay);
        ask(game, "tap-text OK");
        ask(game, "wait 1");
        EXPECT_FALSE(shownOfType(treeOf(game), "DlgReturnUpdates")) << "Okay closes it";
        ASSERT_TRUE(game.ask("quit"));
    }
    ASSERT_TRUE(setup.server.setClock(secondsAfter(before, 3600 + 200)));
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
    const Figures before = startJobs(game);
    ask(game, "deactivate");
    ASSERT_TRUE(setup.server.setClock(secondsAfter(before, 3600)));
    const Stopwatch sinceClock;
    ask(game, "activate");
    ASSERT_TRUE(waitSettled(game));
    const auto texts = summaryTexts(game);
    expectSummaryOfTheHour(texts, before, figuresSaved(game), sinceClock.seconds());
    ask(game, "tap-text OK");
    ask(game, "wait 6");
    ask(game, "flush");
    const Figures back = figuresSaved(game);
    ask(game, "deactivate");
    ASSERT_TRUE(setup.server.setClock(secondsAfter(back, 200)));
    ask(game, "activate");
    ASSERT_TRUE(waitSettled(game));
    EXPECT_TRUE(summaryTexts(game).empty()) << "200 s away";
    ASSERT_TRUE(game.ask("quit"));
}
