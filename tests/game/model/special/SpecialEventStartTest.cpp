/*
 * Follows an event from its start on a stored game through saving, restarting, leaving and
 * resetting. The test event writes each stage it passes into steps, so the tests can compare the
 * exact order as well as the outcome. A start first checks the stored record, then makes the data
 * and the player, loads and catches up or runs the first-time set-up, and only then downloads and
 * builds its interface. The event's record and the city's sections share one store, so the tests
 * also check that work on one leaves the other as it was.
 */
#include "EventSaveWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Player.h"

namespace {

using Steps = std::vector<std::string>;

using SpecialEventStartTest = EventSaveWorld;

TEST_F(SpecialEventStartTest, AStartWithARecordLoadsCatchesUpAndSavesBeforeItsDownloadsAndHud) {
    storeGame({{"test_event", recordAnHourAgo(10)}});
    // Holding the download stops the sequence halfway, so the steps and the disk can be examined
    // before init and addUI run.
    event->fHoldDownload = true;
    const EventStart started = event->row.start();
    ASSERT_EQ(started.outcome, EventStart::Outcome::Started) << started.message;
    EXPECT_EQ(Kspecialevent::current, &event->row);
    EXPECT_EQ(event->steps, (Steps{"data+", "player+", "setSpecialPlayer+", "load+", "catchUp+", "download+"}));
    // The hour away is the event's, and on disk before anything else happens.
    const SaveObject record = storedSave().at("Special_Event").at("test_event");
    // The record is an hour old, which is 3600 seconds of candy on top of the 10 stored.
    EXPECT_DOUBLE_EQ(record.at("cCandy").get<double>(), 10 + 3600 * TestEvent::Player::cCandyPerSecond);
    // The save time moves up to now together with the candy. If it stayed an hour back, the next
    // start would credit the same hour again.
    EXPECT_EQ(record.at("dtickSave").get<double>(), kNow);
    EXPECT_EQ(storedSave().at("Player").at("gold"), 42) << "the city's section is the city's";

    event->downloadDone();
    EXPECT_EQ(event->steps, (Steps{"data+", "player+", "setSpecialPlayer+", "load+", "catchUp+", "download+", "init+", "addUI"}));
    // Event kinds are made with this static flag up, so it has to be down again once the start is
    // through.
    EXPECT_FALSE(Kspecialevent::fOverrideInit);

    // Entering again in the same run makes nothing anew.
    event->row.leave();
    EXPECT_EQ(Kspecialevent::current, nullptr);
    event->steps.clear();
    // The data and player from the first start are kept, so only the resume step runs, without a
    // second load, catch-up or download.
    EXPECT_EQ(event->row.start().outcome, EventStart::Outcome::Resumed);
    EXPECT_EQ(event->steps, Steps{"initAgain"});
}

TEST_F(SpecialEventStartTest, AFirstStartRunsTheFirstTimeSetUpAndSavesNothingYet) {
    storeGame(SaveObject::object());
    const SaveObject before = storedSave();
    ASSERT_TRUE(event->row.start().fStarted());
    // Without a record, firstTime takes the place of load and catchUp; the rest of the order is
    // the same.
    EXPECT_EQ(event->steps, (Steps{"data+", "player+", "setSpecialPlayer+", "firstTime+", "download+", "init+", "addUI"}));
    EXPECT_TRUE(event->player()->fFirstLoad);
    EXPECT_EQ(storedSave(), before);

    // The next save holds the event's record beside the city's sections.
    event->player()->cCandy = 7;
    // save collects the sections and flush brings them to disk, so both come before storedSave
    // reads the file.
    SaveHelper::save();
    SaveHelper::flush();
    EXPECT_EQ(storedSave().at("Special_Event").at("test_event").at("cCandy"), 7);
    EXPECT_EQ(storedSave().at("Player").at("gold"), 42);
}

TEST_F(SpecialEventStartTest, TheRecordRoundTripsThroughARestart) {
    // The second event has no object in this test. Its record has to pass through the saves and
    // the restart unread.
    storeGame({{"test_event", recordAnHourAgo(10)}, {"other_event", {{"kept", "as it was"}}}});
    ASSERT_TRUE(event->row.start().fStarted());
    TestEvent::Player& first = *event->player();
    first.addStone(KstoneOther::Sheep, 4, true);
    first.addLevelBonus(6);
    first.rgfCodeRedeem[2] = true;
    first.percentXPBoostPermanent = 1.5;
    SaveHelper::save();
    SaveHelper::flush();
    const SaveObject saved = storedSave().at("Special_Event");

    // The old event goes before the game restarts, so nothing checked below can come from its
    // memory. The sections are connected before initNormal, which loads the store into them.
    renewEvent();
    restart();
    connectEvents();
    SaveHelper::initNormal(false, {});
    ASSERT_TRUE(event->row.start().fStarted());
    const TestEvent::Player& again = *event->player();
    EXPECT_FALSE(again.fFirstLoad);
    // The value is the sum of both counts, 3 earned and 2 bought.
    EXPECT_EQ(again.getStoneValue(KstoneOther::Gem), 5);
    EXPECT_EQ(again.getStoneValue(KstoneOther::Sheep), 4);
    EXPECT_EQ(again.multiplierBuildingTrue(), 4);
    EXPECT_EQ(again.cAdsCanWatch, 1);
    EXPECT_TRUE(again.fHasLevelBonus(6));
    EXPECT_TRUE(again.rgfCodeRedeem[2]);
    EXPECT_EQ(again.percentXPBoostPermanent, 1.5);
    // The record was saved and is started again at the same clock time, so the catch-up adds
    // nothing and exact equality holds.
    EXPECT_EQ(again.cCandy, saved.at("test_event").at("cCandy").get<double>()) << "no time passed";
    EXPECT_EQ(storedSave().at("Special_Event").at("other_event"), saved.at("other_event"));
}

TEST_F(SpecialEventStartTest, ABrokenRecordIsRefusedWithAMessageAndKeptWithTheCityUntouched) {
    struct Case {
        const char* name;
        SaveObject record;
        const char* because;
    };
    // Each record has a single fault, and the last column is a part of the message that names it,
    // so a refusal for some other reason fails the case.
    const Case cases[] = {
        {"no map", SaveObject("garbage"), "not a map"},
        {"a stone count below none", {{"stone", {{"Gem", -5}}}}, "stone of Gem"},
        {"a stone count that is text", {{"stoneBought", {{"Gem", "many"}}}}, "stoneBought of Gem"},
        {"a click power of null", {{"multiplierBuilding", nullptr}}, "multiplierBuilding"},
        {"a negative factor", {{"percentXPBoostPermanent", -2}}, "percentXPBoostPermanent"},
        {"a save time past ten thousand years", {{"dtickSave", 1e300}}, "dtickSave"},
        {"ads a thousand a day", {{"cAdsCanWatch", 1000}}, "cAdsCanWatch"},
        {"codes that are no flags", {{"rgfCodeRedeem", {1, 2, 3}}}, "rgfCodeRedeem"},
        {"a level bonus that is no record", {{"levelbonus", {"six"}}}, "levelbonus"},
        {"the event's own key broken", {{"cCandy", "lots"}}, "cCandy"},
        {"currency below none", {{"currencyMain", -5}}, "currencyMain"},
        {"bought currency that is text", {{"currencyMainBought", "lots"}}, "currencyMainBought"},
        {"spent currency below none", {{"currencyUsed", -1}}, "currencyUsed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renewEvent();
        storeGame({{"test_event", c.record}});
        const SaveObject before = storedSave();
        notices->messages.clear();
        const EventStart started = event->row.start();
        EXPECT_EQ(started.outcome, EventStart::Outcome::RecordRefused);
        EXPECT_NE(started.message.find(c.because), std::string::npos) << started.message;
        EXPECT_NE(started.message.find("kept as it was"), std::string::npos) << started.message;
        ASSERT_EQ(notices->messages.size(), 1u);
        EXPECT_EQ(notices->messages.front(), started.message);
        // The record is checked before the first stage runs, so a refusal leaves no half-made
        // event to take down.
        EXPECT_TRUE(event->steps.empty()) << "nothing of the event was made";
        EXPECT_EQ(Kspecialevent::current, nullptr);

        // The city plays and saves on; the broken record goes with every save as it was.
        player.gold = 43;
        SaveHelper::save();
        SaveHelper::flush();
        const SaveObject after = storedSave();
        EXPECT_EQ(after.at("Special_Event").at("test_event"), before.at("Special_Event").at("test_event"));
        EXPECT_EQ(after.at("Player").at("gold"), 43);
        EXPECT_FALSE(SaveHelper::fSaveLocked());
    }
}

TEST_F(SpecialEventStartTest, AnEventNotBuiltOrNotConnectedSaysSoAndStartsNothing) {
    storeGame(SaveObject::object());
    // Tried while the hooks are still in place, so this refusal is due to the row having no event
    // built, not to the missing connection tested next.
    EXPECT_EQ(Kspecialevent::Mafia.start().outcome, EventStart::Outcome::NotAvailable);
    Kspecialevent::setHooks({});
    const EventStart started = event->row.start();
    EXPECT_EQ(started.outcome, EventStart::Outcome::NotAvailable);
    EXPECT_FALSE(started.message.empty());
    EXPECT_TRUE(event->steps.empty());
    EXPECT_EQ(Kspecialevent::current, nullptr);
}

TEST_F(SpecialEventStartTest, TheStoneFacadeRoutesToTheRunningEventAndTakesEarnedFirst) {
    storeGame({{"test_event", recordAnHourAgo(0)}});
    ASSERT_TRUE(event->row.start().fStarted());
    int cChange = 0;
    plat::ScopedListener listener(KstoneOther::Gem.events(), plat::events::kChange, [&](plat::Event&) { ++cChange; });
    struct Case {
        const char* name;
        double take;
        bool fTaken;
        int leftAfter;
    };
    // 3 earned and 2 bought Gems: a take comes whole from one count, never from both.
    for (const Case& c : {Case{"from the earned", 2, true, 3}, Case{"more than either count", 3, false, 3},
                          Case{"the bought when the earned are too few", 2, true, 1}, Case{"the last earned", 1, true, 0},
                          Case{"none left", 1, false, 0}}) {
        SCOPED_TRACE(c.name);
        const int cChangeBefore = cChange;
        EXPECT_EQ(Kspecialevent::removeStone(KstoneOther::Gem, c.take), c.fTaken);
        EXPECT_EQ(Kspecialevent::getStoneValue(KstoneOther::Gem), c.leftAfter);
        EXPECT_EQ(cChange - cChangeBefore, c.fTaken ? 1 : 0);
    }
    Kspecialevent::addStone(KstoneOther::Gem, 2, true);
    EXPECT_EQ(event->player()->getStoneValue(KstoneOther::Gem), 2);
    // Once the event is left, the same call reads the city's stones, so callers need not know
    // which player is active.
    event->row.leave();
    EXPECT_EQ(Kspecialevent::getStoneValue(KstoneOther::Gem), ::Player::inst().getStoneValue(KstoneOther::Gem));
}

TEST_F(SpecialEventStartTest, ActivationCatchesUpTheRunningEventOnlyWithinAYearAndAFortnight) {
    storeGame(SaveObject::object());
    ASSERT_TRUE(event->row.start().fStarted());
    TestEvent::Player& eventPlayer = *event->player();
    struct Case {
        const char* name;
        double dtickAway;
        double cCandyGained;
    };
    // Ten minutes are 600 seconds and bring 1200 candies, 2 a second. A clock set back gains
    // nothing and takes nothing away. An absence over the limit is dropped whole, not cut down to
    // the limit.
    for (const Case& c : {Case{"ten minutes", 600'000, 1200}, Case{"no time", 0, 0}, Case{"into the past", -600'000, 0},
                          Case{"longer than 380 days", SpecialPlayer::dtickCatchUpMax + 1000, 0}}) {
        SCOPED_TRACE(c.name);
        eventPlayer.cCandy = 0;
        // Sets the last save time directly, in milliseconds, so the clock itself can stay at kNow
        // for each case.
        eventPlayer.dtickSave = kNow - c.dtickAway;
        event->row.updateGameOnActivate();
        EXPECT_DOUBLE_EQ(eventPlayer.cCandy, c.cCandyGained);
    }
}

TEST_F(SpecialEventStartTest, AResetKeepsBoughtStonesUnlessTheAccountChanges) {
    storeGame({{"test_event", recordAnHourAgo(0)}});
    ASSERT_TRUE(event->row.start().fStarted());
    TestEvent::Player& eventPlayer = *event->player();
    eventPlayer.addLevelBonus(3);
    eventPlayer.percentClickBoostPermanent = 2;
    // The second argument decides about bought stones: false drops the 3 earned Gems and keeps the
    // 2 bought, true further down drops those too. Boosts return to 1, which is the neutral
    // factor, and not to 0.
    event->row.specialdata()->resetProgress(true, false);
    EXPECT_EQ(eventPlayer.getStoneValue(KstoneOther::Gem), 2) << "the bought Gems stay";
    EXPECT_EQ(eventPlayer.multiplierBuildingTrue(), 1);
    EXPECT_EQ(eventPlayer.percentClickBoostPermanent, 1);
    EXPECT_TRUE(eventPlayer.rglevelbonus.empty());
    event->row.specialdata()->resetProgress(true, true);
    EXPECT_EQ(eventPlayer.getStoneValue(KstoneOther::Gem), 0);
}

}  // namespace

namespace {

TEST_F(SpecialEventStartTest, ASaveLoadedIntoTheRunningEventResetsItsPlayerAndLoadsTheNewRecord) {
    storeGame({{"test_event", recordAnHourAgo(10)}});
    ASSERT_TRUE(event->row.start().fStarted());
    TestEvent::Player& eventPlayer = *event->player();
    eventPlayer.percentClickBoostPermanent = 3;
    // The load works on the player already in play, so the reference taken above stays valid and
    // shows the new values.
    SaveHelper::load(gameWith({{"test_event", {{"cCandy", 99}, {"dtickSave", kNow}}}}));
    EXPECT_EQ(eventPlayer.cCandy, 99);
    EXPECT_EQ(eventPlayer.percentClickBoostPermanent, 1) << "the player was reset before the record loaded";
    // The new record names no stones, so even the 2 bought Gems of the old game are gone: they
    // belonged to the replaced save.
    EXPECT_EQ(eventPlayer.getStoneValue(KstoneOther::Gem), 0);

    // A broken record loaded the same way is told and kept; the running player no longer writes it.
    notices->messages.clear();
    SaveHelper::load(gameWith({{"test_event", {{"cCandy", "lots"}}}}));
    ASSERT_EQ(notices->messages.size(), 1u);
    EXPECT_NE(notices->messages.front().find("cCandy"), std::string::npos) << notices->messages.front();
    // If the running player still wrote its section, this save would replace the text "lots" with
    // a number and lose the record that was refused.
    SaveHelper::save();
    SaveHelper::flush();
    EXPECT_EQ(storedSave().at("Special_Event").at("test_event").at("cCandy"), "lots");
}

}  // namespace
