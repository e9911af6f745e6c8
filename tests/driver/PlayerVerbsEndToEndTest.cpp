// Each player verb of the driver against the command it stands for: one row sets a new game up
// alike in this process and in the game-driver child, runs the command here and the verb there,
// and both must answer the same, done or refused with the same text. A refused verb leaves the
// stored save as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverPlay.h"
#include "DriverScreen.h"
#include "data/building/BenefitFixture.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/Kbuildable.h"
#include "data/commands/BuildCommands.h"
#include "data/mine/Mine.h"
#include "data/ship/Kship.h"
#include "data/worker/WorkerCommands.h"
#include "support/CaseName.h"

namespace {

using namespace drivertest;

struct Answer {
    bool fDone = false;
    std::string refusal;
};

template <class Changed>
Answer answerOf(const CommandResult<Changed>& result) {
    return {result.fDone, result.refusal};
}

// The first kind a new game shows locked in its build menu, with the lock's reason.
Kbuildable* kindLockedInANewGame() {
    for (Kbuildable* kind : Kbuildable::rg()) {
        const BuildPhase* phase = kind->getBuildPhaseAt(0);
        if (!kind->fHidden() && !dynamic_cast<Kship*>(kind) && phase && phase->fLocked()) return kind;
    }
    return nullptr;
}

struct VerbCase {
    const char* name;
    // The setting in the child, before the verb.
    std::function<std::vector<std::string>()> setup;
    std::function<std::string()> verb;
    // The same setting and the command in this process.
    std::function<Answer()> command;
};

const std::vector<VerbCase> cases{
    {"building a kind a new game has locked is refused with the lock's reason", [] { return std::vector<std::string>{}; },
     [] { return "build " + kindLockedInANewGame()->getName(); },
     [] { return answerOf(BuildCommands::build(*kindLockedInANewGame(), 0)); }},
    {"building a Farm places it", [] { return std::vector<std::string>{}; }, [] { return std::string("build Farm"); },
     [] { return answerOf(BuildCommands::build(*Kbuildable::fromName("Farm"), 0)); }},
    {"hiring on a mine without a second's coin is refused as on any job",
     [] { return std::vector<std::string>{"reward-mine Stone 1000", "give Population 50"}; },
     [] { return std::string("hire mine 1 1"); },
     [] {
         KgenStat::Population.addValueTotal(50);
         const auto mine = Mine::getRandom(10'000, 10'800'000);
         return answerOf(WorkerCommands::hire(*mine));
     }},
    {"hiring on Lumber with coin and room puts a worker on", [] { return std::vector<std::string>{"give Coin 1000", "give Population 50"}; },
     [] { return std::string("hire Lumber 1"); },
     [] {
         KresourceRefined::Coin.setValue(1000);
         KgenStat::Population.addValueTotal(50);
         return answerOf(WorkerCommands::hire(KresourceSupply::Lumber));
     }},
};

class PlayerVerbsEndToEnd : public CatalogueTest, public testing::WithParamInterface<VerbCase> {};

void PrintTo(const VerbCase& c, std::ostream* os) { *os << c.name; }

// Steps the game until start-up has ended: no download screen and no loading label.
bool waitStartUp(ChildDriver& game) {
    for (int i = 0; i < 120; ++i) {
        const auto texts = textsOf(game);
        const bool fStarting = std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
            return t == "Downloading..." || t.rfind("Loading", 0) == 0 || t.rfind("Getting Time", 0) == 0;
        });
        if (!texts.empty() && !fStarting) return true;
        if (!game.ask("wait 5")) return false;
    }
    return false;
}

nlohmann::json storedSave(ChildDriver& game) {
    const auto saved = game.ask("save");
    return saved ? saved->value("save", nlohmann::json()) : nlohmann::json();
}

}  // namespace

TEST_P(PlayerVerbsEndToEnd, AnswerAsTheCommandTheyStandFor) {
    const VerbCase& c = GetParam();
    ASSERT_NE(kindLockedInANewGame(), nullptr) << "a new game has a locked kind";
    KresourceRefined::Coin.setValue(0);
    const Answer expected = c.command();

    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(waitStartUp(game));
    // The coin a new game starts with goes, as it does here.
    const double coin = amountOf(game, "Coin");
    ASSERT_NO_FATAL_FAILURE(ask(game, "give Coin " + std::to_string(-coin)));
    for (const std::string& line : c.setup()) ASSERT_NO_FATAL_FAILURE(ask(game, line));
    ASSERT_TRUE(game.ask("flush"));
    const nlohmann::json before = storedSave(game);

    const auto reply = game.ask(c.verb());
    ASSERT_TRUE(reply);
    SCOPED_TRACE(reply->dump());
    EXPECT_EQ(reply->value("done", !expected.fDone), expected.fDone);
    EXPECT_EQ(reply->value("refused", std::string()), expected.refusal);
    if (!expected.fDone) {
        EXPECT_FALSE(expected.refusal.empty()) << "a refusal tells the player why";
        EXPECT_EQ(storedSave(game), before) << "a refused command saves nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPlayerVerb, PlayerVerbsEndToEnd, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<VerbCase>& param) { return caseName(param.param.name); });
