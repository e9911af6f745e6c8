/*
 * Runs command lines through HostOptions::parse and checks the cheat switch, the seed and the
 * edition, the last by letting AppHost::chooseEdition turn the parsed options into a Kgame. The
 * tables share the parse helper, which drops the refusal message, while the last test calls
 * options.parse itself because it compares that message. The edition test changes static state,
 * namely the chosen edition, the Easter plugin and the current AppConfig, so each pass through its
 * loop ends by resetting all three.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/AppConfig.h"
#include "data/Kgame.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/SpecialPlayer.h"
#include "support/TempDir.h"

namespace {

// Takes the words by value because argv needs writable char pointers. The pointers lead into
// program and words, so they hold only until this call returns. argv[0] is the program name, so
// {"--cheat"} gives an argc of 2.
HostOptions::Parsed parse(std::vector<std::string> words, HostOptions& options) {
    std::string program = "game";
    std::vector<char*> argv{program.data()};
    for (std::string& word : words) argv.push_back(word.data());
    std::string message;
    return options.parse(static_cast<int>(argv.size()), argv.data(), "test", message);
}

}  // namespace

TEST(HostOptions, TheCheatSwitchIsOffUnlessAsked) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        bool fCheat;
    };
    for (const Case& c : {Case{"nothing given", {}, false}, Case{"asked", {"--cheat"}, true},
                          Case{"beside other options", {"--size", "540x960", "--cheat"}, true}}) {
        SCOPED_TRACE(c.name);
        // Fresh options for each case, so that a switch set by one row cannot show up in the next.
        HostOptions options;
        ASSERT_EQ(parse(c.words, options), HostOptions::Parsed::Run);
        EXPECT_EQ(options.fCheat, c.fCheat);
    }
}

// Zero has to stay distinct from no seed at all, hence the optional: the "zero is a seed" row
// fails if parse leaves nullopt, and the first row fails if it fills in 0.
TEST(HostOptions, TheSeedIsAWholeNumberAndNoneUnlessGiven) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        HostOptions::Parsed parsed;
        std::optional<std::uint64_t> seed;
    };
    for (const Case& c : {Case{"nothing given", {}, HostOptions::Parsed::Run, std::nullopt},
                          Case{"zero is a seed", {"--seed", "0"}, HostOptions::Parsed::Run, 0},
                          Case{"beside other options", {"--size", "540x960", "--seed", "42"}, HostOptions::Parsed::Run, 42},
                          Case{"not a number", {"--seed", "many"}, HostOptions::Parsed::Refused, std::nullopt},
                          Case{"without its number", {"--seed"}, HostOptions::Parsed::Refused, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        HostOptions options;
        ASSERT_EQ(parse(c.words, options), c.parsed);
        // A refused command line promises nothing about the options, so the seed is compared only
        // after Run.
        if (c.parsed == HostOptions::Parsed::Run) {
            EXPECT_EQ(options.seed, c.seed);
        }
    }
}

// The edition comes from --edition, else the settings' "edition", else it is Vornhall; an event
// edition whose event is not built yet says so; Halloween's is linked in, so Gravenwick is played.
TEST(HostOptions, TheEditionIsChosenAtStartFromTheCommandLineOverTheSettings) {
    const testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* settings;  // the settings file's text; none for no file
        EditionChoice::Outcome outcome;
        Kgame* chosen;
        const char* message;
    };
    using O = EditionChoice::Outcome;
    const Case cases[] = {
        {"nothing given", {}, nullptr, O::Chosen, &Kgame::Vornhall, ""},
        {"by kind", {"--edition", "base"}, nullptr, O::Chosen, &Kgame::Vornhall, ""},
        {"by the settings", {}, R"({"edition":"Vornhall"})", O::Chosen, &Kgame::Vornhall, ""},
        {"the command line wins", {"--edition", "vornhall"}, R"({"edition":"Budlark"})", O::Chosen, &Kgame::Vornhall, ""},
        {"an event edition by name", {"--edition", "Gravenwick"}, nullptr, O::Chosen, &Kgame::Monster, ""},
        {"an event edition not built yet", {"--edition", "Budlark"}, nullptr, O::NotAvailable, nullptr,
         "Budlark is not available yet"},
        {"an event edition by the settings", {}, R"({"edition":"tinselby"})", O::NotAvailable, nullptr,
         "Tinselby is not available yet"},
        {"an event edition whose event registered", {"--edition", "easter"}, nullptr, O::Chosen, &Kgame::Easter, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> words = c.words;
        if (c.settings) {
            const std::string path = (dir.path() / "settings.json").string();
            // The stream is a temporary: it closes at the end of this statement, so the text is on
            // disk before chooseEdition needs it. Opening truncates, so each row with settings
            // replaces the text of the row before.
            std::ofstream(path) << c.settings;
            words.insert(words.end(), {"--settings", path});
        }
        // Only the row that expects Easter registers a plugin. Its factories return null pointers,
        // which is enough here because the edition is only chosen and no event is played.
        if (c.chosen == &Kgame::Easter)
            Kspecialevent::Easter.setPlugin({[] { return std::unique_ptr<SpecialData>(); },
                                             [](SpecialData&) { return std::unique_ptr<SpecialPlayer>(); }, {}});
        HostOptions options;
        ASSERT_EQ(parse(words, options), HostOptions::Parsed::Run);
        // Start from an edition other than Vornhall, so that a row expecting Vornhall passes only
        // if chooseEdition really switched to it.
        Kgame::chooseEdition(Kgame::Monster);
        const EditionChoice choice = AppHost::chooseEdition(options);
        EXPECT_EQ(choice.outcome, c.outcome);
        // An empty expected text is found at position 0 of whatever message there is, so only the
        // rows with a text test the wording.
        EXPECT_NE(choice.message.find(c.message), std::string::npos) << choice.message;
        if (c.chosen) {
            EXPECT_EQ(&Kgame::kgameBuild(), c.chosen);
        }
        // Reset inside the loop, since the next row must not find Easter registered or the
        // settings of this one current. The checks after the choice are EXPECTs, so a failing one
        // still gets here.
        Kspecialevent::Easter.setPlugin({});
        Kgame::chooseEdition(Kgame::Vornhall);
        AppConfig::setCurrent(AppConfig::defaults());
    }
}

TEST(HostOptions, AnUnknownEditionIsRefusedNamingTheEditions) {
    for (const char* name : {"Gotham", "", "bake"}) {
        SCOPED_TRACE(name);
        HostOptions options;
        std::string program = "game", flag = "--edition", value = name;
        std::vector<char*> argv{program.data(), flag.data(), value.data()};
        std::string message;
        const auto parsed = options.parse(static_cast<int>(argv.size()), argv.data(), "test", message);
        // The empty name is the one value that is accepted: "Gotham" and "bake" are refused.
        if (std::string(name).empty()) {
            EXPECT_EQ(parsed, HostOptions::Parsed::Run) << "an empty name leaves the choice to the settings";
            continue;
        }
        EXPECT_EQ(parsed, HostOptions::Parsed::Refused);
        // The parser must hand on Kgame's own message unchanged, so the wording is kept in one
        // place.
        EXPECT_EQ(message, Kgame::unknownNameMessage(name));
    }
}
