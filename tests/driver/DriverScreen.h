#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "DriverHarness.h"
#include "DriverTree.h"
#include "ShownNodes.h"

namespace drivertest {

// Sends a command that must succeed: answered, no error, and found or done where it says.
inline void ask(ChildDriver& game, const std::string& line) {
    auto answer = game.ask(line);
    ASSERT_TRUE(answer) << line;
    EXPECT_FALSE(answer->contains("error")) << line << ": " << answer->dump();
    if (answer->contains("found")) {
        EXPECT_TRUE(answer->value("found", false)) << line;
    }
    if (answer->contains("ok")) {
        EXPECT_TRUE(answer->value("ok", false)) << line;
    }
    if (answer->contains("done")) {
        EXPECT_TRUE(answer->value("done", false)) << line << ": " << answer->value("refused", std::string());
    }
}

// What play may bring up over the scene at any moment and which takes the taps meant for it until
// closed: a found artifact's dialog, the explanation a first find brings (the first Gem stone's
// among them, which the gem bar's timer may give), on a phone the offer to end the ads, and the
// flash sale the first hour of a sale day brings. Each with the button that closes it.
struct Interruption {
    const char* type;
    const char* name;
    const char* close;
};

// The interruption the stage, as `tree` gives it, holds; none when it holds none.
inline const Interruption* interruptionIn(const nlohmann::json& stage) {
    static const Interruption kInterruptions[] = {
        {"DlgUnlockArtifact", "", "OKAY"},         {"DlgOkay", "DlgStoneTutorial", "OKAY"},
        {"DlgOkay", "DlgStoneTutSimple", "OKAY"},  {"DlgOkay", "DlgTreasureTutorial", "OKAY"},
        {"DlgOkay", "DlgResourceTutorial", "OKAY"}, {"Dlg", "DlgPopTutorial", "OK"},
        {"DlgNoAdsUpsell", "", "NO THANKS"},      {"DlgFlashSale", "", "NO THANKS"}};
    for (const Interruption& interruption : kInterruptions)
        if (fHasNode(stage, interruption.type, interruption.name)) return &interruption;
    return nullptr;
}

// Closes the interruption on the stage as the caller just read it. True when one was closed.
inline bool closeInterruptions(ChildDriver& game, const nlohmann::json& stage) {
    const auto open = [&game]() -> const Interruption* {
        auto tree = game.ask("tree");
        return tree ? interruptionIn(tree->at("tree")) : nullptr;
    };
    // One that stays up under another dialog (the ads offer waits under a reward's) is left for
    // the caller to close what covers it.
    const Interruption* shown = interruptionIn(stage);
    for (int i = 0; i < 3 && shown; ++i) {
        game.ask("wait 1");
        game.ask(std::string("tap-text \"") + shown->close + "\"");
        if (open() != shown) return true;
    }
    return false;
}

inline bool closeInterruptions(ChildDriver& game) {
    auto tree = game.ask("tree");
    return tree && closeInterruptions(game, tree->at("tree"));
}

// Steps the game a second at a time until the text shows. What waits on the local server (a
// download, pictures) comes in real time however fast the virtual clock runs, so the limit is
// counted in steps, each taking real time, not in game seconds.
inline bool waitForText(ChildDriver& game, const std::string& text) {
    for (int i = 0; i < 600; ++i) {
        auto answer = game.ask("until " + text + " 1");
        if (!answer) return false;
        if (answer->value("found", false)) return true;
    }
    return false;
}

// The home panel shows once the first download stage is over. The wait ends on the frame the
// panel appears, so whatever a player sees with it (the bottom bar's buttons) is checked as it is then.
inline void waitForHomePanel(ChildDriver& game) {
    if (!waitForText(game, "REGISTER")) ADD_FAILURE() << "the home panel never showed";
}

// The first start's pictures download behind their own cover, which goes once they are in; they
// come in real time, so the game's clock is stepped until then.
inline void waitForDownloads(ChildDriver& game) {
    for (int i = 0; i < 600 && fShows(game, "Downloading..."); ++i) ask(game, "wait 1");
}

// Start-up has ended once the home panel shows and the first pictures are in; a toast still up
// is let go, since a menu opened under it would be photographed with it.
inline void waitReady(ChildDriver& game) {
    waitForHomePanel(game);
    waitForDownloads(game);
    for (int i = 0; i < 60; ++i) {
        auto notices = game.ask("notices");
        if (!notices || notices->at("notices").empty()) break;
        ask(game, "wait 1");
    }
}

// The command line at the screen size of asset scale 2, where the screenshots for people are taken.
inline std::vector<std::string> argsAtScale2(const GameSetup& setup) {
    auto args = setup.args();
    args.back() = "800x1280";
    return args;
}

// A picture of the screen, FILE in the folder of the test's own setup: tests running side by side
// write no file of another's, and the build tree stays as it was built. The pictures for people
// to look at come from scripts/screenshots.sh.
inline void photograph(ChildDriver& game, const GameSetup& setup, const std::string& file) {
    const std::filesystem::path folder = setup.dir.path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / file;
    ask(game, "shot " + path.string());
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

}  // namespace drivertest
