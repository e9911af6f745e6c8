/*
 * Plays the Redeem Gem Code flow in a real child game, driven by text commands, against a local
 * server whose coupon file the test writes first. A wrong code, a right one and a repeat are
 * redeemed in turn, with the stone count read between them. A second child started on the same
 * setup then shows that the gems and the used mark outlast the first process.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "app/AppConfig.h"
#include "platform/core/Digest.h"
#include "platform/files/Files.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// A code made afresh by the run, so none is ever written down.
std::string freshCode() {
    static std::mt19937 generator(52);
    std::string code = "spring-";
    for (int i = 0; i < 10; ++i) code += static_cast<char>('a' + generator() % 26);
    return code;
}

// The answer is awaited before OKAY is tapped, so the message is closed and the next redeem starts
// from a clear screen.
void redeem(ChildDriver& game, const std::string& code, const std::string& answer) {
    ask(game, "open gem-code");
    ask(game, "type " + code);
    ask(game, "key Return");
    ask(game, "until \"" + answer + "\" 3600");
    ask(game, "tap-text OKAY");
}

}  // namespace

// The settings' Redeem Gem Code against the local server's code list: the gems come once, with
// the save, and stay after a restart.
TEST(GemCodeEndToEnd, ACodeOfTheServedListGivesItsGemsOnceAndTheyAreKept) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const std::string code = freshCode();
    const std::string digest = plat::sha256Hex(AppConfig::defaults().couponSalt + code);
    // The list holds the digest of salt plus code, not the code itself, so the salt must be the
    // one in the app's defaults.
    plat::Files::writeAtomic(setup.server.folder() / "assets" / "coupon.xml",
                             "<coupons><coupon digest=\"" + digest + "\" gems=\"25\" until=\"2099-12-31\"/></coupons>");
    {
        ChildDriver game(setup.args());
        ASSERT_TRUE(game.started());
        waitReady(game);
        // A missing count reads as -1, and the later check then fails, since it would compare -1
        // with 24.
        const int cBefore = game.ask("stone 0 Gem")->value("count", -1);
        redeem(game, "SPRING-NOT-A-CODE", "Sorry, I can't find a Gem Code that matches.");
        redeem(game, code, "Congrats!  You've added 25 Gem Stones!");
        EXPECT_EQ(game.ask("stone 0 Gem")->value("count", -1), cBefore + 25);
        redeem(game, code, "Sorry, you've already used this Gem Code.");
        EXPECT_EQ(game.ask("stone 0 Gem")->value("count", -1), cBefore + 25);
        ask(game, "quit");
        EXPECT_EQ(game.waitExit(), 0);
        ChildDriver again(setup.args());
        ASSERT_TRUE(again.started());
        waitReady(again);
        EXPECT_EQ(again.ask("stone 0 Gem")->value("count", -1), cBefore + 25) << "saved with the code";
        redeem(again, code, "Sorry, you've already used this Gem Code.");
        ask(again, "quit");
        EXPECT_EQ(again.waitExit(), 0);
    }
}
