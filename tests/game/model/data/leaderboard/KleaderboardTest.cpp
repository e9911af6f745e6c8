/*
 * Checks the leaderboard table: finding boards, computing scores, saving and loading, resetting
 * and joining. Progress boards work out their score from the player's buildings, ships and rounds,
 * while total boards keep an amount and show its logarithm. The boards are static objects that
 * outlive a test, so the fixture notes which of them can be joined, empties them before and after,
 * and puts the flags back. Tests change Player, NewGamePlus or Account first and then ask a board
 * for the outcome.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/NewGamePlusFixture.h"
#include "data/Account.h"
#include "data/Gconst.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/ship/Kship.h"

namespace {

// A fresh vector of the table's own pointers, main boards first and event boards after them. The
// order is the same at each call, which lets clearBoards match boards to saved flags by index.
std::vector<Kleaderboard*> allBoards() {
    std::vector<Kleaderboard*> all = Kleaderboard::rg();
    all.insert(all.end(), Kleaderboard::rgspecial().begin(), Kleaderboard::rgspecial().end());
    return all;
}

// The table is the game's own: every test leaves each board as the table made it.
class KleaderboardTest : public NewGamePlusFixture {
protected:
    void SetUp() override {
        NewGamePlusFixture::SetUp();
        // The flags must be read before clearBoards runs, because it writes fCanJoinAtStart back
        // by index and needs one entry for each board.
        for (Kleaderboard* board : allBoards()) fCanJoinAtStart.push_back(board->fCanJoin());
        // A save loaded by an earlier test of the run leaves its scores on the boards.
        clearBoards();
    }
    void TearDown() override {
        clearBoards();
        Kleaderboard::fResetLocked = false;
        // The lists hold plain pointers to buildings that belong to the fixture, so they are
        // emptied here, before the fixture and its buildings are destroyed.
        Player::inst().rgbuilding.clear();
        Player::inst().rgship.clear();
        NewGamePlus::iNewNewGamePlus = 0;
        // Drops the account that the joining test signs in, so a later test starts as a guest.
        Account::init(std::nullopt, std::nullopt, std::nullopt);
        NewGamePlusFixture::TearDown();
    }

    void clearBoards() {
        const auto boards = allBoards();
        for (std::size_t i = 0; i < boards.size(); ++i) {
            // Score, bonus and id go together: a board left with an id would still be written by
            // getObjectSaveAll.
            boards[i]->setValue(0, 0, "");
            boards[i]->setCanJoin(fCanJoinAtStart[i]);
        }
    }

    // Returns the table's own object, not a copy, so a change made through it lasts until
    // clearBoards.
    static Kleaderboard& board(const char* gamename) {
        Kleaderboard* found = Kleaderboard::fromGameName(gamename);
        EXPECT_NE(found, nullptr) << gamename;
        return *found;
    }

    // A building of the kind, finished or not, owned by the player.
    Building& own(const std::string& kind, bool fFinished, int level = 0) {
        // The unique_ptr keeps the building's address fixed while the vector grows, so the
        // pointers in the player's lists and the reference returned here stay valid after further
        // calls.
        auto& building = owned.emplace_back(std::make_unique<Building>(*Kbuildable::fromName(kind), level, false));
        if (fFinished) building->finishBuild();
        Player::inst().rgbuilding.push_back(building.get());
        return *building;
    }

    // Entry i belongs to board i of allBoards().
    std::vector<bool> fCanJoinAtStart;
    std::vector<std::unique_ptr<Building>> owned;
};

TEST_F(KleaderboardTest, TheTableHoldsEveryBoardOnceAndFindsThemInTableOrder) {
    EXPECT_EQ(Kleaderboard::rg().size(), 10u);
    EXPECT_EQ(Kleaderboard::rgspecial().size(), 42u);
    std::set<int> ids;
    std::set<std::string> gamenames;
    for (const Kleaderboard* b : allBoards()) {
        ids.insert(b->idServer());
        gamenames.insert(b->gamename());
    }
    // 10 main and 42 event boards make 52. A set drops duplicates, so reaching 52 proves that no
    // id or game name is shared, even between the two lists.
    EXPECT_EQ(ids.size(), 52u);
    EXPECT_EQ(gamenames.size(), 52u);
    // The ids have gaps, so an id is not a position in the table, and an unused one must give null
    // rather than a neighbour.
    for (int unused : {4, 11, 36, 39, 64}) EXPECT_EQ(Kleaderboard::fromId(unused), nullptr) << unused;

    struct Case {
        const char* gamename;
        const char* name;
        int id;
        bool fCanJoin;
        // Sets two opposite expectations: a total board can create score and is not on the new
        // system, a progress board the reverse.
        bool fTotal;
    };
    for (const Case& c : {Case{"MainMobile", "Main", 0, true, false}, Case{"MainKongregate2", "Season 2", 31, true, false},
                          Case{"MainSteam3", "Season 3", 59, true, false},
                          Case{"HalloweenMobile4", "Season 4", 60, false, true},
                          Case{"HalloweenMobileLone4", "Season 4", 63, true, true},
                          Case{"XmasKongregateLone", "Kongregate Xmas", 19, true, true},
                          Case{"EasterEventSteamLone3", "Season 3", 57, true, true},
                          Case{"HalloweenKongregate2", "Season 2", 35, false, true}}) {
        SCOPED_TRACE(c.gamename);
        const Kleaderboard& b = board(c.gamename);
        EXPECT_EQ(b.name(), c.name);
        EXPECT_EQ(b.idServer(), c.id);
        EXPECT_EQ(Kleaderboard::fromId(c.id), &b);
        EXPECT_EQ(b.fCanJoin(), c.fCanJoin);
        EXPECT_EQ(b.fCanCreateScore(), c.fTotal);
        EXPECT_EQ(b.fNewSystem(), !c.fTotal);
    }
    // Shown names are shared, so a name finds the first board that has it.
    EXPECT_EQ(Kleaderboard::fromName("Season 2"), &board("MainMobile2"));
    EXPECT_EQ(Kleaderboard::fromName("Season 4"), &board("HalloweenMobile4"));
    EXPECT_EQ(Kleaderboard::fromName("Nothing"), nullptr);
    // The order counts too: the newer season is shown first.
    EXPECT_EQ(Kleaderboard::rgShow(), (std::vector<Kleaderboard*>{&board("MainMobile2"), &board("MainMobile")}));
    EXPECT_EQ(&Kleaderboard::kleaderboardCurrent(), &board("MainMobile2"));
}

TEST_F(KleaderboardTest, TheProgressScoreCountsLevelsBuiltThisRoundShipLevelsAndRoundsPlayed) {
    Kleaderboard& main = board("MainMobile2");
    EXPECT_EQ(main.getScoreTrue(), 0) << "a new game";
    EXPECT_FALSE(main.fGreaterZero());
    own("Farm", false);
    EXPECT_EQ(main.getScoreTrue(), 0) << "a building still under construction";
    own("Farm", true);
    EXPECT_EQ(main.getScoreTrue(), 1);
    EXPECT_TRUE(main.fGreaterZero());

    // The Knarr now stands on both lists, since own() has already added it as a building. The
    // score still rises by just 1, from 1 to 2.
    Player::inst().rgship.push_back(&own("Knarr", true));
    EXPECT_EQ(main.getScoreTrue(), 2) << "a finished first-level Knarr counts through its level, its index adds 0";
    Player::inst().rgship.push_back(&own("Galley", true, 2));
    EXPECT_EQ(main.getScoreTrue(), 5) << "level index 2, and its level counted once";

    // With both lists empty, whatever score remains comes from the rounds alone.
    Player::inst().rgbuilding.clear();
    Player::inst().rgship.clear();
    NewGamePlus::iNewNewGamePlus = 2;
    // One round is worth every build phase plus 3 for each ship. With 7 ships that is the phases
    // plus 21, and two rounds double it.
    const double levels = Kbuildable::getCTotalBuildPhase() + 3.0 * static_cast<double>(Kship::rg().size());
    EXPECT_EQ(Kship::rg().size(), 7u);
    EXPECT_EQ(main.getScoreTrue(), 2 * levels) << "displayed level 2 with nothing built";
}

TEST_F(KleaderboardTest, ATotalBoardRanksTheLogarithmOfItsTotalAndIgnoresWhatIsNoAmount) {
    Kleaderboard& total = board("HalloweenMobileLone4");
    EXPECT_EQ(total.getScoreTrue(), 0) << "a total of 0 shows 0, not minus infinity";
    EXPECT_FALSE(total.fGreaterZero());
    // A negative amount, not-a-number and infinity must each leave the total at 0. A single
    // not-a-number added to the sum would spoil it for good.
    for (double bad : {-5.0, std::nan(""), HUGE_VAL}) total.addToScore(bad);
    EXPECT_EQ(total.scoreStored(), 0);
    // The shown score is 1000 times the natural logarithm, so a total of e^3, about 20.09, shows
    // as 3000.
    total.addToScore(std::exp(3.0));
    EXPECT_NEAR(total.getScoreTrue(), 3000, 1e-6) << "log multiplier 1000";
    EXPECT_NEAR(total.scoreStored() * Gconst::scoreLeaderboardSalt, std::exp(3.0), 1e-9) << "kept scaled";
    EXPECT_NEAR(total.getScoreTrue(std::exp(1.0)), 1000, 1e-6) << "a total given in place of the stored one";
    // Stored amounts are divided by the salt, so a bonus worth 2 is passed as 2 / salt. It is
    // added after the logarithm: 3000 + 2 = 3002, whereas adding it to the total first would give
    // about 3095.
    total.setValue(total.scoreStored(), 2 / Gconst::scoreLeaderboardSalt);
    EXPECT_NEAR(total.getScoreTrue(), 3002, 1e-6) << "with its bonus";
    total.setValue(std::nan(""), std::nan(""), std::nullopt);
    EXPECT_NEAR(total.getScoreTrue(), 3002, 1e-6) << "not-a-number sets nothing";
    EXPECT_TRUE(total.fGreaterZero());

    // Building adds to listed total boards the player may join; the table has none.
    Kleaderboard::addScore(1000);
    Kleaderboard::addScoreBonus(1000);
    for (const Kleaderboard* b : Kleaderboard::rg()) EXPECT_EQ(b->scoreBonusStored(), 0) << b->gamename();
    EXPECT_NEAR(total.getScoreTrue(), 3002, 1e-6) << "an event board is filled by its event alone";
}

TEST_F(KleaderboardTest, TheSectionKeepsBoardsWithAScoreOrAnIdAndReadsBackWhatMatches) {
    own("Farm", true);
    // With the Farm built this board would be saved for its score anyway; the id is set so that
    // its way through the record can be followed.
    board("MainMobile").setScoreId("id-main");
    Kleaderboard& halloween = board("HalloweenMobile4");
    halloween.setValue(5, 0.5, "id-h");
    // The table has this board closed. Opening it makes the flag's return visible, because
    // clearBoards closes it again before the load.
    halloween.setCanJoin(true);
    const SaveObject section = Kleaderboard::getObjectSaveAll();
    EXPECT_EQ(section.size(), 10u + 1u) << "every main board scores the Farm, and the event board its total";
    EXPECT_EQ(section.at("0").at("scoreId"), "id-main");
    EXPECT_EQ(section.at("28").at("score"), 1) << "a progress score is written as it is";
    // Compares the whole record, so an added, missing or renamed key fails as well.
    EXPECT_EQ(section.at("60"), (SaveObject{{"name", "Season 4"}, {"score", 5}, {"scoreId", "id-h"},
                                            {"_scoreBonus", 0.5}, {"fCanJoin", true}, {"idServer", 60}}));

    clearBoards();
    SaveObject loaded = section;
    // Neither the id nor the name matches a board, so the entry has to be passed over without harm
    // to the others.
    loaded["999"] = {{"name", "Gone"}, {"score", 3}, {"idServer", 999}};
    // Without an idServer the board is looked up by its shown name, and that finds the first board
    // called Season 3.
    loaded["nameOnly"] = {{"name", "Season 3"}, {"score", 4}};
    // The two text values must read as 0, yet the valid fCanJoin beside them still counts: board
    // 63 starts open and ends closed.
    loaded["bad"] = {{"idServer", 63}, {"score", "many"}, {"_scoreBonus", "x"}, {"fCanJoin", false}};
    loaded["noRecord"] = 7;
    loaded.at("0").erase("scoreId");
    // The Farm is still built, since clearBoards leaves buildings alone, so the computed score of
    // 1 must win over this 50.
    loaded.at("28")["score"] = 50;
    Kleaderboard::loadFromObjectAll(loaded);
    EXPECT_EQ(board("MainMobile").getScoreId(), "") << "a missing id loads as none";
    EXPECT_EQ(board("MainMobile2").scoreStored(), 1) << "a progress score is computed again";
    EXPECT_EQ(halloween.scoreStored(), 5);
    EXPECT_EQ(halloween.scoreBonusStored(), 0.5);
    EXPECT_EQ(halloween.getScoreId(), "id-h");
    EXPECT_TRUE(halloween.fCanJoin());
    EXPECT_EQ(board("MainMobile3").scoreStored(), 1) << "found by its shown name, then computed";
    Kleaderboard& lone = board("HalloweenMobileLone4");
    EXPECT_EQ(lone.scoreStored(), 0) << "a score that is no number";
    EXPECT_EQ(lone.scoreBonusStored(), 0);
    EXPECT_FALSE(lone.fCanJoin());

    // Emptied so that the id could only come back from the section, and so that this board drops
    // out of the next save, leaving the 10 main boards.
    halloween.setValue(0, 0, "");
    Kleaderboard::fResetLocked = true;
    Kleaderboard::loadFromObjectAll(section);
    EXPECT_EQ(halloween.getScoreId(), "") << "nothing is read while the boards are locked";
    EXPECT_EQ(Kleaderboard::getObjectSaveAll().size(), 10u) << "but they are still written";
}

TEST_F(KleaderboardTest, ACompleteResetClearsTheIdsAndOpensTheMainBoardsUnlessLocked) {
    for (Kleaderboard* b : allBoards()) {
        // Each board gets an id and is closed, so whatever a reset touches shows up as a
        // difference.
        b->setScoreId("id");
        b->setCanJoin(false);
    }
    // The locked reset comes first. Were it to change anything, the id checked next would already
    // be gone.
    Kleaderboard::fResetLocked = true;
    Kleaderboard::reset();
    EXPECT_EQ(board("MainMobile2").getScoreId(), "id");
    Kleaderboard::fResetLocked = false;
    Kleaderboard::reset();
    for (const Kleaderboard* b : Kleaderboard::rg()) {
        EXPECT_FALSE(b->fHasScore()) << b->gamename();
        EXPECT_TRUE(b->fCanJoin()) << b->gamename();
    }
    for (const Kleaderboard* b : Kleaderboard::rgspecial()) {
        EXPECT_EQ(b->getScoreId(), "id") << "event boards are not touched: " << b->gamename();
        EXPECT_FALSE(b->fCanJoin());
    }

    // A save loaded early in the game takes the current season again.
    board("MainMobile2").setCanJoin(false);
    // The section is empty, so the board can only be opened by the load itself and not by a saved
    // flag.
    Kleaderboard::loadFromObjectAll(SaveObject::object());
    EXPECT_TRUE(board("MainMobile2").fCanJoin());
    board("MainMobile2").setCanJoin(false);
    NewGamePlus::iNewGamePlus = 3;
    Kleaderboard::loadFromObjectAll(SaveObject::object());
    // Put back by hand, because this fixture's TearDown resets iNewNewGamePlus, which is a
    // different counter.
    NewGamePlus::iNewGamePlus = 0;
    EXPECT_FALSE(board("MainMobile2").fCanJoin()) << "from new game plus 3 on it stays closed";
}

TEST_F(KleaderboardTest, JoiningNeedsAnOpenBoardAnAccountAndAScore) {
    Kleaderboard& main = board("MainMobile2");
    const std::string eligible =
        "Sorry, you can only be eligible for this Leaderboard if you have a save game created after this Season was "
        "introduced.\n\nEither start a new Save Game or do a FULL RESET on your current Save Game in the Settings menu "
        "to become eligible for this Season.\n\nYou are still eligible and can still compete in previous Seasons.";
    struct Case {
        const char* name;
        bool fOpen;
        bool fAccount;
        bool fBuilt;
        // No text means that the player may join.
        std::optional<std::string> refusal;
    };
    // Each refusing row leaves exactly one condition unmet, so its message can be traced to that
    // condition. The order in which joinRefusal checks them is not pinned down here.
    for (const Case& c :
         {Case{"closed, whoever asks", false, true, true, eligible},
          Case{"a guest", true, false, true, "Sorry, you must register your game before joining the Leaderboard."},
          Case{"nothing built", true, true, false, "Your current score is 0.  Play Some More before joining"},
          Case{"all there", true, true, true, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        main.setCanJoin(c.fOpen);
        Account::init(c.fAccount ? std::optional<std::string>("a@b.c") : std::nullopt, std::nullopt,
                      c.fAccount ? std::optional<std::string>("p1") : std::nullopt);
        // Removes the Farm of the previous row, which would otherwise give the "nothing built" row
        // a score of 1.
        Player::inst().rgbuilding.clear();
        if (c.fBuilt) own("Farm", true);
        EXPECT_EQ(main.joinRefusal(), c.refusal);
    }
}

}  // namespace
