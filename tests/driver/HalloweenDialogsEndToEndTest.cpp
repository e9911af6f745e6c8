// The Halloween mascot's dialogs in the running game: a fighter sent to the Mummies in the Gravenwick
// edition gathers Gauze while the game is closed, and the next start welcomes the player back with
// what it gathered, which the save holds more than before and no more; the city's game that played
// Halloween in its window is met, at the first start after the window, by the event's end: the
// mascot's thanks and the level reached; closing it goes home to the city and points to the event's
// own edition; the finish is not offered a second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "DriverScreen.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::noonUtc;

namespace {

std::optional<nlohmann::json> enterEvent(ChildDriver& game) {
    std::optional<nlohmann::json> entered;
    for (int i = 0; i < 300; ++i) {
        entered = game.ask("goto-event");
        if (!entered || !entered->value("refused", "").starts_with("Loading some files")) break;
        drivertest::ask(game, "wait 1");
    }
    return entered;
}

// What the layout check finds wrong on the screen as it stands, one finding a line.
std::string layoutFindings(ChildDriver& game, const std::string& screen) {
    const auto answer = game.ask("layout " + screen);
    if (!answer || !answer->contains("findings")) return "no answer";
    std::string findings;
    for (const auto& finding : answer->at("findings")) findings += finding.dump() + "\n";
    return findings;
}

// The Gauze the event's record holds in the save on disk.
double gauzeSaved(ChildDriver& game) {
    drivertest::ask(game, "flush");
    const auto save = game.ask("save");
    if (!save) return -1;
    const nlohmann::json& record = save->at("save").at("Special_Event").at("halloween_event");
    return record.at("resource").at("Gauze").value("value", -1.0);
}

void collectTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (const std::string text = node.value("text", ""); !text.empty()) texts.push_back(text);
    if (const auto children = node.find("children"); children != node.end())
        for (const auto& child : *children) collectTexts(child, texts);
}

// The first amount of the dialog's list of finds, "7,190" read as 7190; -1 for none.
double amountShown(ChildDriver& game) {
    const nlohmann::json tree = drivertest::treeOf(game);
    const auto* block =
        drivertest::shownNode(tree, [](const nlohmann::json& node) { return node.value("name", "") == "lootGathered"; });
    if (!block) return -1;
    std::vector<std::string> texts;
    collectTexts(*block, texts);
    for (const std::string& text : texts) {
        std::string digits;
        for (char c : text)
            if (c != ',') digits += c;
        if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            return std::stod(digits);
    }
    return -1;
}

TEST(HalloweenDialogsEndToEnd, AFighterSentToTheMummiesWelcomesThePlayerBackWithTheGauzeItGathered) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const long long noon = noonUtc(2026, 12, 5);
    ASSERT_TRUE(setup.server.setClock(noon));
    auto args = setup.args();
    args.insert(args.end(), {"--edition", "gravenwick"});
    double gauzeBefore = -1;
    {
        ChildDriver game(args);
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(drivertest::waitForEventHome(game));
        drivertest::waitForDownloads(game);
        drivertest::dismissEventTutorial(game);
        // "Cursed World" discovers the Mummies and opens their fight, whose panel has a box a fighter.
        drivertest::ask(game, "give Bones 100000");
        drivertest::ask(game, "tap-node ButtonBottom Upgrades");
        drivertest::ask(game, "wait 1");
        drivertest::ask(game, "tap-node ToggleButton tab_1");
        drivertest::ask(game, "wait 1");
        const std::optional<std::string> buy = drivertest::atShownNodes(game, "tap @Button/upgradeButton[Cursed World]");
        ASSERT_TRUE(buy) << nlohmann::json(drivertest::textsOf(game)).dump();
        drivertest::ask(game, *buy);
        ASSERT_TRUE(drivertest::waitForNode(game, "SpriteJobInfoMonster")) << "the Mummies' fight";
        // The mascot meets the Mummies first, and may have a word on the purchase; each is read
        // to the end.
        drivertest::ask(game, "wait 2");
        for (int i = 0; i < 6 && drivertest::shownOfType(drivertest::treeOf(game), "DlgSpecialEvent"); ++i) {
            drivertest::ask(game, "wait 6");
            drivertest::ask(game, "key Escape");
            drivertest::ask(game, "wait 1");
        }
        const auto box = drivertest::waitForNode(game, "CheckBox");
        ASSERT_TRUE(box) << "the Mummies' panel with its fighters";
        drivertest::ask(game, *box);
        drivertest::ask(game, "wait 3");
        gauzeBefore = gauzeSaved(game);
        ASSERT_GT(gauzeBefore, 0) << "the fighter works while the game runs: " << nlohmann::json(drivertest::textsOf(game)).dump();
        drivertest::ask(game, "quit");
        ASSERT_EQ(game.waitExit(), 0);
    }

    // An hour on: the catch-up pays the fighter's Gauze and the mascot tells it.
    ASSERT_TRUE(setup.server.setClock(noon + 3600));
    ChildDriver game(args);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgWorkerReturn")) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_TRUE(drivertest::waitForText(game,
                                        "Welcome back! Here's some loot we've collected while you've been lounging around."));
    drivertest::ask(game, "wait 2");
    EXPECT_EQ(layoutFindings(game, "halloween-welcome-back"), "");
    const double shown = amountShown(game);
    EXPECT_GT(shown, 3000) << "two a second for most of an hour";
    // The fighter goes on working while the game runs: its two a second since the start are no
    // more than a few seconds' worth beside the hour's.
    constexpr double kLiveWork = 2 * 10;
    EXPECT_NEAR(drivertest::amountOf(game, "Gauze") - gauzeBefore, shown, kLiveWork) << "the loot was added, once";
    ASSERT_TRUE(drivertest::tapTextIn(game, "DlgWorkerReturn", "Collect"));
    drivertest::ask(game, "wait 1");
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "DlgWorkerReturn")) << "Collect closes it";
    EXPECT_NEAR(gauzeSaved(game) - gauzeBefore, shown, kLiveWork) << "and the save holds what the mascot told";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

TEST(HalloweenDialogsEndToEnd, AfterItsWindowTheCitysHalloweenEndsWithTheMascotsThanksAndPointsToGravenwick) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 10, 20)));
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        drivertest::waitReady(game);
        drivertest::ask(game, "give Experience 100000");
        drivertest::ask(game, "wait 1");
        const auto entered = enterEvent(game);
        ASSERT_TRUE(entered);
        ASSERT_EQ(entered->value("done", false), true) << *entered;
        ASSERT_TRUE(drivertest::waitForEventHome(game));
        drivertest::ask(game, "flush");
        drivertest::ask(game, "quit");
        ASSERT_EQ(game.waitExit(), 0);
    }

    // A month on, the window has closed: the next start finishes the event.
    ASSERT_TRUE(setup.server.setClock(noonUtc(2026, 11, 20)));
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(drivertest::waitForText(game, "Ha, we really gave 'em hell!")) << nlohmann::json(drivertest::textsOf(game)).dump();
    ASSERT_TRUE(drivertest::waitForNode(game, "DlgHalloweenFinish"));
    for (const char* text : {"They won't be coming back around these parts for a long time!", "Thanks for helping me out!",
                             "Level: 1"})
        EXPECT_TRUE(drivertest::waitForText(game, text)) << text;
    drivertest::ask(game, "wait 2");
    EXPECT_EQ(layoutFindings(game, "halloween-finish"), "");
    // The reward artifact's dialog and what the city's levels brought come up with it: each is
    // read and closed, the top one first, the mascot's last.
    const std::string stApp =
        "If you'd like to keep playing this game, download the Gravenwick separate app! Make sure you login to "
        "your Vornhall account!";
    for (int i = 0; i < 12 && !drivertest::fShows(game, stApp); ++i) {
        drivertest::ask(game, "wait 2");
        drivertest::ask(game, "key Escape");
        // The next dialog fades in.
        drivertest::ask(game, "wait 1");
    }
    ASSERT_TRUE(drivertest::waitForText(game, stApp)) << nlohmann::json(drivertest::textsOf(game)).dump();
    EXPECT_FALSE(drivertest::fShows(game, "Ha, we really gave 'em hell!"));
    EXPECT_TRUE(drivertest::waitForText(game, "Play Now!")) << "the edition's logo and its store page";
    EXPECT_FALSE(drivertest::fShows(game, "Each bought Candy has been traded for ")) << "no candy was bought";
    ASSERT_TRUE(drivertest::waitForNode(game, "SpriteJobInfoLogo")) << "the city's home is back";
    EXPECT_FALSE(drivertest::shownOfType(drivertest::treeOf(game), "SpriteUIHalloween")) << "the event's HUD went";
    drivertest::ask(game, "key Escape");
    drivertest::ask(game, "wait 2");
    EXPECT_FALSE(drivertest::fShows(game, "Ha, we really gave 'em hell!")) << "the finish runs once";
    drivertest::ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}

}  // namespace
