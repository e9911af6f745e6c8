// The shop in the running game: bags bought from Cart through the test store, granted once
// through their reveal and kept across kills; what the store refuses changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DriverHarness.h"
#include "DriverScreen.h"
#include "DriverTree.h"

using drivertest::ChildDriver;
using drivertest::GameSetup;

namespace {

// The Pouch of Gems: 10 to 12 gem stones, raised by 30%, or doubled on a flash-sale day.
constexpr double kGemPouchMin = 13;
// Ten stones raised by 30% make 13, and twelve make 15.6, so an upper bound of 15 holds only while
// the fraction is dropped.
constexpr double kGemPouchMax = 15;

// 16 June: neither it nor the day before is a flash-sale day, in whatever time zone the game runs.
long long noSaleNoon() { return drivertest::quietNoon() + 86'400; }

// A missing reply or a reply without a count reads as -1, which no real stock can be, whereas 0
// would look like an empty one.
double gems(ChildDriver& game) {
    const auto answer = game.ask("stone 0 Gem");
    return answer ? answer->value("count", -1.0) : -1;
}

// Without an answer this only reads the store's state; with one, such as "cancel", it sends "store
// cancel" to choose how the store replies. A missing reply gives a null value, on which the
// callers' at() and value() throw, so the test fails there.
nlohmann::json store(ChildDriver& game, const std::string& answer = "") {
    const auto reply = game.ask(answer.empty() ? "store" : "store " + answer);
    return reply ? *reply : nlohmann::json();
}

// No tree counts as no reveal, so a loop that waits for the reveal just tries again until its own
// limit.
bool fRevealShown(ChildDriver& game) {
    const auto tree = game.ask("tree");
    return tree && drivertest::fHasNode(tree->at("tree"), "DlgBuyBag");
}

// Anything on the node or under it that reads "!".
bool fHasBang(const nlohmann::json& node) {
    // A node without a text reads as empty, and one without a visible flag counts as visible.
    if (node.value("text", "") == "!" && node.value("visible", true)) return true;
    if (!node.contains("children")) return false;
    for (const auto& child : node.at("children"))
        if (fHasBang(child)) return true;
    return false;
}

// The reply stays in a local because the node found is a pointer into it. The search starts at the
// Cart button, so a "!" elsewhere on the screen does not count.
bool fCartBadge(ChildDriver& game) {
    const auto tree = game.ask("tree");
    if (!tree) return false;
    const auto* cart = drivertest::findNode(tree->at("tree"), "ButtonBottom", "Cart");
    return cart && fHasBang(*cart);
}

// Started, and past the cover that holds taps until the second download pass is over, which on a
// busy machine may be a while after the home screen.
ChildDriver& started(ChildDriver& game) {
    // ASSERT_ macros return without a value, so a helper that hands back the game can only use
    // EXPECT_; after a failure here the test goes on.
    EXPECT_TRUE(game.started());
    drivertest::waitReady(game);
    const auto fCovered = [&game] {
        const auto tree = game.ask("tree");
        return !tree || drivertest::fHasNode(tree->at("tree"), "Quad", "blockStartup");
    };
    // The pass runs in real time, whatever the virtual clock does.
    for (int i = 0; i < 1200 && fCovered(); ++i) {
        drivertest::ask(game, "wait 0.1");
        // This sleep is what gives the download real time: 1200 rounds of 50 ms allow at least a
        // minute before the loop gives up.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(fCovered());
    return game;
}

// Taps the first bag's price in the shop of the Cart button.
void buyPouchFromCart(ChildDriver& game) {
    // The wait after this lets the menu open before its button is tapped; the one after the tap
    // leaves time for the store's answer and the grant, so callers can check the result at once.
    drivertest::ask(game, "menu cart");
    drivertest::ask(game, "wait 1");
    drivertest::ask(game, "tap-node Button buy_vornhall.pouch_of_gems");
    drivertest::ask(game, "wait 1");
}

// Taps through the reveal to its end and closes it, and the first gem stone's explanation that
// comes up over it.
void finishReveal(ChildDriver& game) {
    drivertest::ask(game, "tap-node Image container");
    drivertest::ask(game, "wait 8");
    // Five rounds at most, so a reveal that will not close cannot hang the test. The loop ends
    // silently either way, and the caller has to check that the reveal is gone.
    for (int i = 0; i < 5 && fRevealShown(game); ++i) {
        // Sent directly and its reply dropped, because a round may find no OKAY on the screen yet.
        game.ask("tap-text OKAY");
        drivertest::ask(game, "wait 2");
    }
}

// Games started while it lives run in UTC, since a sale's calendar day is the game's local one.
class UtcGames {
public:
    // The old value is copied into a string, since the pointer from getenv may not survive the
    // setenv below. An unset TZ is kept apart from an empty one, so that the destructor can
    // restore either exactly.
    UtcGames() : _tz(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
        setenv("TZ", "UTC", 1);
    }
    ~UtcGames() {
        if (_tz) setenv("TZ", _tz->c_str(), 1);
        else unsetenv("TZ");
    }
    // A copy would restore TZ when it died, perhaps while games were still to be started in UTC.
    UtcGames(const UtcGames&) = delete;
    UtcGames& operator=(const UtcGames&) = delete;

private:
    std::optional<std::string> _tz;
};

}  // namespace

TEST(ShopEndToEnd, ABagBoughtFromCartArrivesOnceThroughItsRevealAndIsSaved) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    // Set before the game starts: on a sale day the Pouch would hold 20 to 24 stones and miss the
    // 13 to 15 checked below.
    ASSERT_TRUE(setup.server.setClock(noSaleNoon()));
    double cGem = 0;
    {
        // The block ends this game's life before the next one starts from the same setup and
        // therefore the same save. The gem count is declared outside it, to be compared across the
        // two runs.
        ChildDriver game(setup.args());
        started(game);
        // The checks use the difference from this count, so they hold whatever a new game starts
        // with: from 5 stones, 18 to 20 would pass.
        const double before = gems(game);
        buyPouchFromCart(game);
        EXPECT_TRUE(fRevealShown(game)) << "the gems come through the bag reveal";
        cGem = gems(game);
        EXPECT_GE(cGem - before, kGemPouchMin);
        EXPECT_LE(cGem - before, kGemPouchMax);
        EXPECT_TRUE(store(game).at("pending").empty()) << "consumed once granted";
        finishReveal(game);
        EXPECT_FALSE(fRevealShown(game));
        EXPECT_DOUBLE_EQ(gems(game), cGem) << "the reveal grants nothing again";
        // No flush is asked for before the kill, so the next run finds the gems only if the grant
        // itself brought them to disk.
        game.kill();
    }
    ChildDriver game(setup.args());
    started(game);
    // Gives a second grant time to show up; checked right after the start, a late one would go
    // unnoticed.
    drivertest::ask(game, "wait 3");
    EXPECT_DOUBLE_EQ(gems(game), cGem) << "saved with the grant, and not granted again";
    EXPECT_FALSE(fRevealShown(game));
}

TEST(ShopEndToEnd, APurchaseConfirmedUnderASaveLockWaitsAndAKillBeforeItsGrantGrantsItOnceAfterARestart) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(noSaleNoon()));
    double before = 0;
    {
        ChildDriver game(setup.args());
        started(game);
        // Puts the state behind the count below on disk before the lock, so the run after the kill
        // starts from that same count and the difference measures the grant alone.
        drivertest::ask(game, "flush");
        before = gems(game);
        // The lock has to be in place before the purchase, or the grant would go through at once.
        drivertest::ask(game, "save-lock reload");
        buyPouchFromCart(game);
        drivertest::ask(game, "wait 3");
        EXPECT_FALSE(fRevealShown(game)) << "nothing is granted that the save could not keep";
        EXPECT_DOUBLE_EQ(gems(game), before);
        EXPECT_EQ(store(game).at("pending").size(), 1u) << "confirmed, and still the store's";
        game.kill();
    }
    double cGem = 0;
    {
        ChildDriver game(setup.args());
        started(game);
        // The grant comes some time after the start, so this polls for up to ten waits of one
        // second and stops as soon as the reveal is there.
        for (int i = 0; i < 10 && !fRevealShown(game); ++i) drivertest::ask(game, "wait 1");
        EXPECT_TRUE(fRevealShown(game)) << "the pending purchase is granted at the start";
        cGem = gems(game);
        EXPECT_GE(cGem - before, kGemPouchMin);
        EXPECT_LE(cGem - before, kGemPouchMax);
        EXPECT_TRUE(store(game).at("pending").empty());
        // Killed with the reveal still open: the gems must already be saved, and the next run must
        // neither grant them nor show the reveal again.
        game.kill();
    }
    ChildDriver game(setup.args());
    started(game);
    drivertest::ask(game, "wait 3");
    EXPECT_DOUBLE_EQ(gems(game), cGem) << "granted once";
    EXPECT_FALSE(fRevealShown(game));

    // In one run: the grant follows the lock's end, and is saved.
    drivertest::ask(game, "save-lock progressreset");
    buyPouchFromCart(game);
    EXPECT_DOUBLE_EQ(gems(game), cGem);
    // Names the same lock that was taken above. The count checked just before shows that the
    // purchase was still waiting until now.
    drivertest::ask(game, "save-unlock progressreset");
    for (int i = 0; i < 10 && !fRevealShown(game); ++i) drivertest::ask(game, "wait 1");
    EXPECT_TRUE(fRevealShown(game));
    const double cGemAfter = gems(game);
    EXPECT_GE(cGemAfter - cGem, kGemPouchMin);
    game.kill();
    ChildDriver again(setup.args());
    started(again);
    drivertest::ask(again, "wait 3");
    EXPECT_DOUBLE_EQ(gems(again), cGemAfter);
}

TEST(ShopEndToEnd, OnAFlashSaleDayTheShopSaysSoAndABagBoughtHoldsTwiceItsGems) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ASSERT_TRUE(setup.server.setClock(drivertest::saleNoon()));
    // Declared before the game, so TZ is set when the game starts and, locals being destroyed in
    // reverse order, is restored only after the game is gone.
    const UtcGames utc;
    ChildDriver game(setup.args());
    started(game);
    const double before = gems(game);
    drivertest::ask(game, "menu cart");
    drivertest::ask(game, "wait 1");
    EXPECT_TRUE(drivertest::fShows(game, "Gem Stones Flash Sale!"));
    EXPECT_TRUE(drivertest::fShows(game, "20 to 24 Gem Stones")) << "the Pouch's row";
    drivertest::ask(game, "tap-node Button buy_vornhall.pouch_of_gems");
    drivertest::ask(game, "wait 1");
    ASSERT_TRUE(fRevealShown(game));
    // The doubling takes the place of the 30% raise: 10 to 12 stones become 20 to 24. Both
    // together would give 26 to 31.
    EXPECT_GE(gems(game) - before, 2 * 10);
    EXPECT_LE(gems(game) - before, 2 * 12);
}

TEST(ShopEndToEnd, AGameOpenedOnAFlashSaleDayAnnouncesTheSale) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    // The first run takes place 86,400 seconds, one day, before the sale, so the second opens an
    // existing save on the sale day.
    ASSERT_TRUE(setup.server.setClock(drivertest::saleNoon() - 86'400));
    const UtcGames utc;
    {
        ChildDriver game(setup.args());
        started(game);
        drivertest::ask(game, "wait 5");  // past the first autosave
        // The kill gives the game no chance to save on its way out, so the save is forced to disk
        // first.
        drivertest::ask(game, "flush");
        game.kill();
    }
    ASSERT_TRUE(setup.server.setClock(drivertest::saleNoon()));
    ChildDriver game(setup.args());
    started(game);
    const auto fOffered = [&game] {
        const auto tree = game.ask("tree");
        return tree && drivertest::fHasNode(tree->at("tree"), "DlgFlashSale");
    };
    for (int i = 0; i < 30 && !fOffered(); ++i) drivertest::ask(game, "wait 1");
    ASSERT_TRUE(fOffered()) << "the sale is told when the game opens, not an hour of play later";
    // On the stage, the dialog may still be fading in.
    EXPECT_TRUE(drivertest::waitForText(game, "2x Gem Stones in Every Bag!"));
}

TEST(ShopEndToEnd, ACancelledOrFailedPurchaseGrantsNothing) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    ChildDriver game(setup.args());
    started(game);
    const double before = gems(game);
    struct Case {
        const char* answer;
        bool fSaysSo;
    };
    // The menu is opened once and serves both cases; the loop only taps the price again.
    drivertest::ask(game, "menu cart");
    drivertest::ask(game, "wait 1");
    for (const Case c : {Case{"cancel", false}, Case{"fail", true}}) {
        // The store is told its answer before the tap that will meet it, and the echoed answer
        // shows that the command was taken.
        EXPECT_EQ(store(game, c.answer).value("answer", ""), c.answer);
        drivertest::ask(game, "tap-node Button buy_vornhall.pouch_of_gems");
        drivertest::ask(game, "wait 1");
        EXPECT_FALSE(fRevealShown(game)) << c.answer;
        // Compared with the flag, so it checks both ways: a failure must show the message and a
        // cancel must not.
        EXPECT_EQ(drivertest::fShows(game, "The purchase didn't go through. Nothing was bought."), c.fSaysSo) << c.answer;
        EXPECT_DOUBLE_EQ(gems(game), before) << c.answer;
        EXPECT_TRUE(store(game).at("pending").empty()) << c.answer;
        if (c.fSaysSo) drivertest::ask(game, "tap-text OKAY");
    }
}

TEST(ShopEndToEnd, WithTheDefaultStoreAPurchaseSaysTheStoreIsUnavailableAndChangesNothing) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    nlohmann::json settings;
    // Each stream is a temporary that closes at the end of its statement, so the file is fully
    // read and closed before it is opened again for writing, which empties it.
    std::ifstream(setup.settings) >> settings;
    // Without this key the game falls back to its default store, which reports itself as "none"
    // below. The file has to be rewritten before the game starts.
    settings.erase("store");
    std::ofstream(setup.settings) << settings.dump();

    ChildDriver game(setup.args());
    started(game);
    EXPECT_EQ(store(game).value("store", ""), "none");
    drivertest::ask(game, "flush");
    const double before = gems(game);
    buyPouchFromCart(game);
    EXPECT_TRUE(drivertest::fShows(game, "The store is unavailable right now. Nothing was bought."));
    EXPECT_FALSE(fRevealShown(game));
    EXPECT_DOUBLE_EQ(gems(game), before);
    game.kill();
    ChildDriver again(setup.args());
    started(again);
    EXPECT_DOUBLE_EQ(gems(again), before);
}

TEST(ShopEndToEnd, TheDailyFreeGemIsCollectedFromTheShopItsBadgeClearsAndItComesBackTheNextDay) {
    GameSetup setup("false");
    ASSERT_EQ(setup.server.error(), "");
    const long long noon = drivertest::earthDayNoon();
    ASSERT_TRUE(setup.server.setClock(noon));
    {
        ChildDriver game(setup.args());
        started(game);
        drivertest::ask(game, "wait 2");
        EXPECT_TRUE(fCartBadge(game)) << "a new game's gem is ready";
        const double before = gems(game);
        drivertest::ask(game, "menu cart");
        drivertest::ask(game, "wait 1");
        drivertest::ask(game, "tap-node Button buyFreeGem");
        drivertest::ask(game, "wait 1");
        EXPECT_TRUE(drivertest::fShows(game, "You got a Free Gem Stone! Come back tomorrow for another!"));
        EXPECT_DOUBLE_EQ(gems(game), before + 1);
        drivertest::ask(game, "tap-text OKAY");
        drivertest::ask(game, "wait 1");
        EXPECT_FALSE(fCartBadge(game)) << "collected, the badge goes";
        // A fresh tree, taken after the collecting and the closed message, since an earlier one
        // would still hold the row.
        const auto tree = game.ask("tree");
        ASSERT_TRUE(tree);
        EXPECT_FALSE(drivertest::fHasNode(tree->at("tree"), "Button", "buyFreeGem")) << "the shop's row goes too";
        game.kill();
    }
    {
        ChildDriver game(setup.args());
        started(game);
        drivertest::ask(game, "wait 2");
        // The server's clock has not been moved since the first run, so this start falls on the
        // same day.
        EXPECT_FALSE(fCartBadge(game)) << "saved with the gem: not again the same day";
        game.kill();
    }
    // Moved on by exactly one day while no game runs, so the next start finds noon of the
    // following day.
    ASSERT_TRUE(setup.server.setClock(noon + 86'400));
    ChildDriver game(setup.args());
    started(game);
    drivertest::ask(game, "wait 2");
    EXPECT_TRUE(fCartBadge(game)) << "back the next day";
}
