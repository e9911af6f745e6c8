/*
 * Plays registration and login through the real dialogs, with the game run as a child process that
 * takes text commands. The first game is refused three times, registers an account and quits. A
 * second game, started from the same setup, then logs in to that account, so the second half
 * depends on the first having succeeded. Commands must follow the order of the dialogs, since
 * typing goes to whichever field has the focus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "app/CoreMobileH.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

// Replies of the server arrive in real time while the game's clock is virtual; waits for them
// get a long virtual limit, bounded in real time by the read deadline.

TEST(AccountDialogsEndToEnd, RegistrationRefusesBadInputThenRegistersAndTheLoginFindsTheAccount) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    {
        ChildDriver game(setup.args("first"));
        ASSERT_TRUE(game.started());
        ask(game, "wait 5");

        // Each row has a single thing wrong, so only its own refusal can appear: a malformed
        // address, a password of five characters that matches its repeat, and two passwords that
        // differ.
        const struct {
            const char* email;
            const char* password;
            const char* verify;
            const char* refusal;
        } refused[] = {
            {"ann@example", "secret1", "secret1", "Invalid Email"},
            {"ann@example.com", "abc12", "abc12", CoreMobileH::stShortPassword},
            {"ann@example.com", "secret1", "secret2", CoreMobileH::stNoMatch},
        };
        for (const auto& c : refused) {
            SCOPED_TRACE(c.refusal);
            ask(game, "open register");
            ASSERT_TRUE(fShows(game, "Create Account"));
            ask(game, std::string("type ") + c.email);
            ask(game, "key Tab");
            ask(game, std::string("type ") + c.password);
            ask(game, "key Tab");
            ask(game, std::string("type ") + c.verify);
            const auto typed = textsOf(game);
            // Counts the texts made up of nothing but asterisks: the password and its repeat,
            // hence 2.
            EXPECT_EQ(std::count_if(typed.begin(), typed.end(),
                                    [](const std::string& t) { return t.find_first_not_of('*') == std::string::npos; }),
                      2);
            EXPECT_EQ(std::find(typed.begin(), typed.end(), c.password), typed.end()) << "a password never shows";
            ask(game, "tap-text Submit");
            // A refusal gets a limit of 2, against 3600 for the waits that need a reply from the
            // server.
            ask(game, std::string("until \"") + c.refusal + "\" 2");
            ask(game, "tap-text OK");
            EXPECT_FALSE(fShows(game, c.refusal));
        }

        ask(game, "open register");
        ask(game, "type ann@example.com");
        ask(game, "key Tab");
        // The extra x is taken back by Backspace. If that key did nothing, this password would not
        // match the repeat and registration would be refused.
        ask(game, "type secret1x");
        ask(game, "key Backspace");
        ask(game, "key Tab");
        ask(game, "type secret1");
        // Submits with the Return key, where the refused attempts tapped the button.
        ask(game, "key Return");
        EXPECT_FALSE(fShows(game, "Create Account"));
        ask(game, "until \"Your Email has been registered!  You can now play your game from multiple devices\" 3600");
        auto tree = game.ask("tree");
        ASSERT_TRUE(tree);
        // Searches the whole dumped tree, so the password must not turn up in any part of it, not
        // just in the visible texts.
        EXPECT_EQ(tree->dump().find("secret1"), std::string::npos);
        ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
    }

    // Another device: a guest logs in with the account's e-mail, typed in capitals.
    ChildDriver game(setup.args("second"));
    ask(game, "wait 5");
    ask(game, "open login");
    ask(game, "until \"Input Email:\" 2");
    ask(game, "type ANN@Example.com");
    ask(game, "tap-text Okay");
    ask(game, "until \"Enter your Password\" 3600");
    ask(game, "type secret1");
    // One asterisk for each of the seven characters of "secret1".
    EXPECT_TRUE(fShows(game, "*******"));
    ask(game, "tap-text Submit");
    ask(game, "until \"Your saved game has been loaded.\" 3600");
    ask(game, "quit");
    EXPECT_EQ(game.waitExit(), 0);
}
