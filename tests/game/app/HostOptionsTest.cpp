#include <gtest/gtest.h>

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
