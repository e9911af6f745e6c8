// Hours of virtual play with miners at work: what the running game holds stops growing once
// it has warmed up, and every autosave is whole and is what the next start loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverPlay.h"

namespace {

using namespace drivertest;

const std::vector<std::string> kCounted{"nodes", "secondListeners", "delayedSeconds", "juggler", "particles", "textures"};

// Virtual seconds in steps short enough for an answer to come in time under the sanitizers.
void play(ChildDriver& game, int seconds) {
    for (int done = 0; done < seconds; done += 300) ask(game, "wait 300");
}

int miners(ChildDriver& game) {
    auto mines = game.ask("mines");
    return mines && mines->at("mines").size() == 1 ? mines->at("mines")[0].value("miners", -1) : -1;
}

nlohmann::json storedSave(ChildDriver& game) {
    auto save = game.ask("save");
    return save ? save->at("save") : nlohmann::json();
}

// The same sections, each holding the same fields, as the first save: nothing was left out.
void expectWhole(const nlohmann::json& save, const nlohmann::json& first, int hour) {
    ASSERT_TRUE(save.is_object()) << "hour " << hour;
    for (const auto& [section, fields] : first.items()) {
        ASSERT_TRUE(save.contains(section)) << "hour " << hour << ": " << section;
        if (!fields.is_object()) continue;
        for (const auto& [field, value] : fields.items())
            EXPECT_TRUE(save.at(section).contains(field)) << "hour " << hour << ": " << section << "." << field;
    }
}

}  // namespace

TEST(LongPlayEndToEnd, HoursOfPlayWithMinersHoldNoMoreAndEveryAutosaveIsWholeAndLoadsBack) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    auto game = std::make_unique<ChildDriver>(setup.args());
    ASSERT_TRUE(game->started());
    ask(*game, "until REGISTER 3600");
    waitForDownloads(*game);
    ASSERT_TRUE(waitSettled(*game));

    // Two miners on a mine deep enough for days, placed with the mine scene's arrows, and coin
    // for all the hours.
    ask(*game, "give Coin 100000");
    ask(*game, "give Population 10");
    ask(*game, "reward-mine Stone 1000000");
    ask(*game, "mine 1");
    const auto tapAdd = waitForNode(*game, "ButtonTouchExtendable", "worker_add");
    ASSERT_TRUE(tapAdd) << "the mine's panel offers miners";
    for (int i = 0; i < 2; ++i) {
        ask(*game, *tapAdd);
        ask(*game, "wait 1.5");
    }
    ASSERT_EQ(miners(*game), 2);
    play(*game, 600);

    const int cHour = 3;
    std::vector<nlohmann::json> counts, saves;
    for (int hour = 0; hour <= cHour; ++hour) {
        if (hour > 0) play(*game, 3600);
        auto now = game->ask("counts");
        ASSERT_TRUE(now && now->contains("nodes")) << (now ? now->dump() : "no answer");
        counts.push_back(*now);
        saves.push_back(storedSave(*game));
        ASSERT_NO_FATAL_FAILURE(expectWhole(saves.back(), saves.front(), hour));
        if (hour > 0) {
            EXPECT_GT(saves.back().at("Player").value("dtickPlayed", 0.0), saves[hour - 1].at("Player").value("dtickPlayed", 0.0))
                << "hour " << hour << ": a fresh autosave";
            EXPECT_EQ(miners(*game), 2) << "hour " << hour << ": the miners stay on";
        }
    }
    EXPECT_LT(saves.back().at("Coin").value("value", 0.0), saves.front().at("Coin").value("value", 0.0)) << "the miners were paid";
    // Past the first hour nothing of what the game holds goes beyond what it held then, but for a
    // few objects: a digit more in the level shown, a float over the scene passing.
    for (const auto& key : kCounted) {
        const double ceiling = std::max(counts[0].value(key, 0.0), counts[1].value(key, 0.0)) + 5;
        for (int hour = 2; hour <= cHour; ++hour)
            EXPECT_LE(counts[hour].value(key, 0.0), ceiling) << key << " at hour " << hour << ": " << counts[hour].dump();
    }

    // The last autosave is what the next start loads.
    ask(*game, "quit");
    ASSERT_EQ(game->waitExit(), 0);
    const nlohmann::json last = saves.back();
    game = std::make_unique<ChildDriver>(setup.args());
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(waitSettled(*game));
    EXPECT_FALSE(fShows(*game, "Load Error"));
    const nlohmann::json loaded = storedSave(*game);
    ASSERT_NO_FATAL_FAILURE(expectWhole(loaded, last, cHour + 1));
    EXPECT_EQ(miners(*game), 2);
    EXPECT_NEAR(loaded.at("Player").at("mines").at("0").value("cresourcesCurrent", 0.0),
                last.at("Player").at("mines").at("0").value("cresourcesCurrent", 0.0), 100)
        << "the mine as the last autosave left it, mined on for the seconds of the restart";
    EXPECT_GE(loaded.at("Player").value("dtickPlayed", 0.0), last.at("Player").value("dtickPlayed", 0.0));
    ask(*game, "quit");
    EXPECT_EQ(game->waitExit(), 0);
}
