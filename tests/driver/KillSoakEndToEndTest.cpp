// The game killed at random moments of seeded play, each kill followed by a restart: what was
// written out is never lost, a grant never counts twice and a payment never goes without its effect.
// KILLS sets how many kills a run makes and SOAK_SEED its seed; scripts/soak.sh runs the long soak.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;
using drivertest::findKey;

namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The kills of one run: few in the suite, many in the long soak.
int killCount() { return fromEnvironment("KILLS", 8); }
unsigned seed() { return static_cast<unsigned>(fromEnvironment("SOAK_SEED", 1)); }

// One command a line, with how it changes what the soak counts.
struct Action {
    std::vector<std::string> lines;
    int cGrantLevelup = 0;
    int cGrantChest = 0;
};

// Plays of a guest's game; none of them takes worker level-ups or chests away.
const std::vector<Action>& plays() {
    static const std::vector<Action> all{
        {{"worker-levels 1"}, 1, 0},
        {{"give-chest Common"}, 0, 1},
        {{"job Lumber", "tap-repeat 270 480 8"}},
        {{"build Farm", "tap-repeat 270 480 6"}},
        {{"give Coin 50"}},
        {{"menu stones"}},
        {{"menu workers"}},
        // The autosave comes every fifth second and its store is written out after it.
        {{"wait 6"}},
        {{"wait 0.3"}},
        // On the desktop a deactivation saves and writes the store out.
        {{"deactivate", "wait 0.2", "activate"}},
    };
    return all;
}

// What a run started from the same folder must show again.
struct Held {
    int cLevelupPending = -1;
    int cChest = -1;
};

std::optional<Held> heldBy(ChildDriver& game) {
    const auto levels = game.ask("worker-levels");
    const auto chests = game.ask("chests");
    if (!levels || !chests || !levels->contains("pending") || !chests->contains("chests")) return std::nullopt;
    return Held{levels->at("pending").get<int>(), static_cast<int>(chests->at("chests").size())};
}

// The game is started and its home panel shows: start-up is over.
bool fStarted(ChildDriver& game) {
    const auto answer = game.ask("until REGISTER 3600");
    return answer && answer->value("found", false);
}

class KillSoak : public ::testing::Test {
protected:
    GameSetup setup{std::string("false")};
    std::mt19937 random{seed()};
    std::ostringstream trail;  // what the current kill did, for a report that can be replayed

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    void SetUp() override { ASSERT_EQ(setup.server.error(), ""); }

    std::string where(int kill) const {
        return "seed " + std::to_string(seed()) + ", kill " + std::to_string(kill) + "; replay with SOAK_SEED=" +
               std::to_string(seed()) + " KILLS=" + std::to_string(kill + 1) + "\n" + trail.str();
    }

    // Kills a start-up of the game after a seeded real pause, as a player who quits at once.
    void killDuringStartUp() {
        const int pauseMs = uniform(0, 1500);
        trail << "killed " << pauseMs << " ms into start-up\n";
        ChildDriver game(setup.args());
        game.send("until REGISTER 3600");
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        game.kill();
    }

    // Sends a seeded run of plays without waiting, reads a seeded number of their answers and
    // kills the game a seeded moment later. Returns the grants that may have been made.
    Held playAndKill(ChildDriver& game, const std::vector<Action>& pool) {
        Held granted{0, 0};
        int cLine = 0;
        const int cPlay = uniform(1, 8);
        for (int i = 0; i < cPlay; ++i) {
            const Action& action = pool[static_cast<std::size_t>(uniform(0, static_cast<int>(pool.size()) - 1))];
            for (const auto& line : action.lines) {
                game.send(line);
                trail << "  " << line << "\n";
                ++cLine;
            }
            granted.cLevelupPending += action.cGrantLevelup;
            granted.cChest += action.cGrantChest;
        }
        const int cAnswer = uniform(0, cLine);
        for (int i = 0; i < cAnswer; ++i)
            if (!game.read()) break;
        const int pauseMs = uniform(0, 40);
        trail << "killed after " << cAnswer << " of " << cLine << " answers and " << pauseMs << " ms\n";
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        game.kill();
        return granted;
    }
};

TEST_F(KillSoak, KillsDuringPlayLoseNothingWrittenOutAndDoubleNoGrant) {
    // What the last flush wrote out, and what may have been granted since.
    Held flushed{0, 0};
    Held grantedSince{0, 0};
    for (int kill = 0; kill < killCount(); ++kill) {
        if (uniform(0, 3) == 0) killDuringStartUp();
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(fStarted(game)) << where(kill);
        const auto held = heldBy(game);
        ASSERT_TRUE(held) << where(kill);
        EXPECT_GE(held->cLevelupPending, flushed.cLevelupPending) << "worker level-ups lost; " << where(kill);
        EXPECT_LE(held->cLevelupPending, flushed.cLevelupPending + grantedSince.cLevelupPending)
            << "worker level-ups granted twice; " << where(kill);
        EXPECT_GE(held->cChest, flushed.cChest) << "chests lost; " << where(kill);
        EXPECT_LE(held->cChest, flushed.cChest + grantedSince.cChest) << "chests granted twice; " << where(kill);
        if (::testing::Test::HasFailure()) return;

        trail.str("");
        const auto written = game.ask("flush");
        ASSERT_TRUE(written && written->value("flushed", false)) << where(kill);
        flushed = heldBy(game).value();
        grantedSince = playAndKill(game, plays());
    }
}

// Where the new-game-plus run stands, and the stones its resets pay with and pay out.
struct RunState {
    int level = -1;
    int highest = -1;
    int price = -1;
    int resets = -1;
    int resetStones = -1;
    int gemStones = -1;

    std::string text() const {
        return "level " + std::to_string(level) + ", highest " + std::to_string(highest) + ", price " +
               std::to_string(price) + ", resets " + std::to_string(resets) + ", reset stones " +
               std::to_string(resetStones) + ", gem stones " + std::to_string(gemStones);
    }
    bool operator==(const RunState&) const = default;
};

std::optional<RunState> runOf(ChildDriver& game, const std::string& line = "ngp-state") {
    const auto state = game.ask(line);
    if (!state || !state->contains("gemStones")) return std::nullopt;
    return RunState{state->value("level", -1),  state->value("highest", -1),     state->value("price", -1),
               state->value("resets", -1), state->value("resetStones", -1), state->value("gemStones", -1)};
}

enum class Reset { None, Progress, Full };

// Whether a run found after a restart is the one written out before a reset began, or the one that
// reset makes in full; anything between is a payment without its effect or a lost save.
std::string verdict(const RunState& before, Reset reset, const RunState& found) {
    if (found == before) return {};
    if (reset == Reset::Progress && found.resets == before.resets + 1 && found.resetStones == before.resetStones - before.price &&
        found.price == before.price + 1 && found.level < before.level && found.highest == before.highest &&
        found.gemStones == before.gemStones)
        return {};
    // A full reset keeps the Reset Stones, turns other stones into gem stones (at most 3,000) and adds
    // one for each new-game-plus level left.
    if (reset == Reset::Full && found.level == 0 && found.highest == 0 && found.resets == 0 && found.price == 1 &&
        found.resetStones == before.resetStones && found.gemStones >= std::min(before.gemStones, 3000) + before.level)
        return {};
    return "found " + found.text() + " after " + (reset == Reset::Full ? "a full" : reset == Reset::Progress ? "a progress" : "no") +
           " reset from " + before.text();
}

const std::vector<std::string>& resetLines(Reset reset) {
    static const std::vector<std::string> progress{
        "reset-chooser", "until \"PROGRESS RESET\" 2", "tap-text \"PROGRESS RESET\"", "until \"Starting New Game Plus\" 2",
        "tap-text RESET", "wait 0.5", "wait 6", "wait 6"};
    static const std::vector<std::string> full{"reset-chooser", "until \"FULL RESET\" 2", "tap-text \"FULL RESET\"",
                                               "until YES 2",   "tap-text YES",            "wait 0.5",
                                               "wait 6",        "wait 6"};
    return reset == Reset::Full ? full : progress;
}

class KillSoakResets : public KillSoak {
protected:
    // Kills during resets of the kinds allowed, each after a flush of the run it starts from.
    void soak(bool fFullResets) {
        std::optional<RunState> before;
        Reset reset = Reset::None;
        for (int kill = 0; kill < killCount(); ++kill) {
            if (uniform(0, 3) == 0) killDuringStartUp();
            ChildDriver game(setup.args());
            ASSERT_TRUE(game.started());
            ASSERT_TRUE(fStarted(game)) << where(kill);
            const auto found = runOf(game);
            ASSERT_TRUE(found) << where(kill);
            if (before) {
                const auto fault = verdict(*before, reset, *found);
                ASSERT_EQ(fault, "") << where(kill);
            }

            trail.str("");
            // The run climbs, but stays below the level that ends the series of rounds.
            const int level = std::min(found->highest + uniform(1, 3), 45);
            if (level > found->level) {
                ASSERT_TRUE(runOf(game, "ngp-state " + std::to_string(level)));
            }
            if (const auto now = runOf(game); now && now->resetStones < now->price) {
                ASSERT_TRUE(game.ask("stone " + std::to_string(now->price - now->resetStones) + " Reset Stone"));
            }
            ASSERT_TRUE(game.ask("stone " + std::to_string(uniform(1, 20)) + " Gem"));
            const auto written = game.ask("flush");
            ASSERT_TRUE(written && written->value("flushed", false)) << where(kill);
            before = runOf(game);
            ASSERT_TRUE(before) << where(kill);
            const bool fProgress = uniform(0, 2) > 0;
            reset = fProgress ? Reset::Progress : fFullResets ? Reset::Full : Reset::None;
            trail << "from " << before->text() << "\n";
            // Without a reset the kill comes while the run only waits for its autosave.
            const std::vector<std::string> waits{"wait 6", "wait 6"};
            const auto& lines = reset == Reset::None ? waits : resetLines(reset);
            for (const auto& line : lines) {
                game.send(line);
                trail << "  " << line << "\n";
            }
            const int cAnswer = uniform(0, static_cast<int>(lines.size()));
            for (int i = 0; i < cAnswer; ++i)
                if (!game.read()) break;
            const int pauseMs = uniform(0, 40);
            trail << "killed after " << cAnswer << " of " << lines.size() << " answers and " << pauseMs << " ms\n";
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            game.kill();
        }
    }
};

TEST_F(KillSoakResets, KillsDuringProgressResetsNeverPayWithoutTheEffect) { soak(false); }

TEST_F(KillSoakResets, KillsDuringFullResetsNeverLoseWhatTheyKeep) { soak(true); }

// The chests held, the chests the save counts as opened and the gem stones their loot may hold.
struct Chests {
    int cHeld = -1;
    int cOpened = -1;
    int gemStones = -1;
    std::string list;

    std::string text() const {
        return std::to_string(cHeld) + " chests held (" + list + "), " + std::to_string(cOpened) + " opened, " +
               std::to_string(gemStones) + " gem stones";
    }
};


std::optional<Chests> chestsOf(ChildDriver& game) {
    const auto held = game.ask("chests");
    const auto saved = game.ask("save");
    const auto run = runOf(game);
    if (!held || !held->contains("chests") || !saved || !run) return std::nullopt;
    const auto* opened = findKey(saved->at("save"), "cTreasureOpened");
    return Chests{static_cast<int>(held->at("chests").size()),
                  opened && opened->is_number() ? static_cast<int>(opened->get<double>()) : 0, run->gemStones,
                  held->at("chests").dump()};
}

// A chest is held or counted opened, never neither, and what was written out stays. Every tap on a
// chest may find loot of its own (gem stones, chests), so only losses can be told from outside.
std::string chestVerdict(const Chests& before, const Chests& found) {
    if (found.cOpened < before.cOpened) return "an opened chest is no longer counted";
    if (found.cHeld + found.cOpened < before.cHeld + before.cOpened) return "a chest was lost";
    if (found.gemStones < before.gemStones) return "gem stones were lost";
    return {};
}

// The treasure menu's first chest on its parchment: where a tap breaks its locks, or none.
std::optional<std::string> showFirstChest(ChildDriver& game) {
    for (const auto& [type, name] : {std::pair<std::string, std::string>{"ButtonBottom", "Treasure"},
                                     {"ItemRendererListTreasure", ""}}) {
        const auto tap = drivertest::waitForNode(game, type, name);
        if (!tap || !game.ask(*tap) || !game.ask("wait 2")) return std::nullopt;
    }
    const auto tree = game.ask("tree");
    const auto* chest = tree ? drivertest::findNode(tree->at("tree"), "Sprite", "treasureChest") : nullptr;
    if (!chest) return std::nullopt;
    const auto& b = chest->at("bounds");
    return std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " +
           std::to_string(b[1].get<double>() + b[3].get<double>() / 2);
}

TEST_F(KillSoak, KillsWhileAChestOpensAndRevealsItsLootLoseNothing) {
    std::optional<Chests> before;
    for (int kill = 0; kill < killCount(); ++kill) {
        if (uniform(0, 3) == 0) killDuringStartUp();
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(fStarted(game)) << where(kill);
        waitForDownloads(game);
        const auto found = chestsOf(game);
        ASSERT_TRUE(found) << where(kill);
        if (before) {
            const auto fault = chestVerdict(*before, *found);
            ASSERT_EQ(fault, "") << "found " << found->text() << " after " << before->text() << "; " << where(kill);
        }

        trail.str("");
        // A chest given also unlocks the treasure menu, which a restart leaves to the game's own rules.
        ASSERT_TRUE(game.ask("give-chest Common"));
        const auto written = game.ask("flush");
        ASSERT_TRUE(written && written->value("flushed", false)) << where(kill);
        before = chestsOf(game);
        ASSERT_TRUE(before) << where(kill);
        trail << "from " << before->text() << "\n";
        const auto chest = showFirstChest(game);
        ASSERT_TRUE(chest) << "no chest to tap among " << game.ask("texts").value_or(nlohmann::json()).dump() << "; "
                           << where(kill);
        // Some 300 counted taps open a common chest; the taps after it collect the loot it throws out.
        std::vector<std::string> lines(45, "tap-repeat " + *chest + " 10");
        lines.insert(lines.end(), {"wait 6", "wait 6"});
        for (const auto& line : lines) game.send(line);
        trail << "  " << lines.size() - 2 << " x " << lines.front() << ", wait 6, wait 6\n";
        const int cAnswer = uniform(0, static_cast<int>(lines.size()));
        for (int i = 0; i < cAnswer; ++i)
            if (!game.read()) break;
        const int pauseMs = uniform(0, 40);
        trail << "killed after " << cAnswer << " of " << lines.size() << " answers and " << pauseMs << " ms\n";
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        game.kill();
    }
}

}  // namespace
