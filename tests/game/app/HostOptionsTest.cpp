#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/AppHost.h"

namespace {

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
        HostOptions options;
        ASSERT_EQ(parse(c.words, options), HostOptions::Parsed::Run);
        EXPECT_EQ(options.fCheat, c.fCheat);
    }
}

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
        if (c.parsed == HostOptions::Parsed::Run) {
            EXPECT_EQ(options.seed, c.seed);
        }
    }
}
