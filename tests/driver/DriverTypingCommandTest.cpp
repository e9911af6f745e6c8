/*
 * Checks how parseCommand turns typing lines into Type, Key and Open values, and how keycodeOf
 * maps key names to SDL keycodes. Well-formed lines are read through the result's command,
 * malformed ones must leave it empty and fill error.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "driver/DriverCommand.h"

using namespace driver;

TEST(DriverTypingCommand, ParsesTypedTextKeysAndFlows) {
    EXPECT_EQ(std::get<Type>(*parseCommand("type ann@example.com").command).text, "ann@example.com");
    // Quotes keep the spaces at both ends and are themselves dropped.
    EXPECT_EQ(std::get<Type>(*parseCommand("type \"  two words \"").command).text, "  two words ");
    EXPECT_EQ(std::get<Type>(*parseCommand("type 12").command).text, "12") << "a number is text here";
    EXPECT_EQ(std::get<Key>(*parseCommand("key Backspace").command).name, "Backspace");
    EXPECT_EQ(keycodeOf("Return"), SDLK_RETURN);
    EXPECT_EQ(keycodeOf("Tab"), SDLK_TAB);
    EXPECT_EQ(keycodeOf("Escape"), SDLK_ESCAPE);
    for (const char* flow : {"login", "register", "name", "gem-code"})
        EXPECT_EQ(std::get<Open>(*parseCommand(std::string("open ") + flow).command).flow, flow);
}

TEST(DriverTypingCommand, MalformedTypingLinesSayWhy) {
    // Key names are case-sensitive: "key Backspace" parses, "key backspace" does not.
    for (const char* line : {"type", "type \"\"", "key", "key Space", "key backspace", "open", "open shop"}) {
        auto result = parseCommand(line);
        EXPECT_FALSE(result.command) << line;
        EXPECT_FALSE(result.error.empty()) << line;
    }
}
