/*
 * Sets a save time in the past, starts the event and checks what assigned fighters gathered in
 * between. The usual path runs from recordAway through the store to startEvent, which pays the
 * resources, saves them and hands the list of finds to the welcome-back hook. That list is static,
 * as are the edition, the event windows and the timer, so tests put them back or clear them. A
 * fighter at base damage brings 2 bones a second, which is the arithmetic behind most expected
 * amounts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "app/Ktimespecial.h"
#include "data/Kgame.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/WorkerTypeHalloween.h"

namespace {

// The edition the game runs as, for one test.
class EditionChosen {
public:
    // The edition in force is read in the initializer, before the body replaces it. initStatic
    // follows each choice so that the static data is set up for the edition now chosen.
    explicit EditionChosen(Kgame& kgame) : _before(Kgame::kgameBuild()) {
        Kgame::chooseEdition(kgame);
        Kgame::initStatic();
    }
    // Being a destructor, this also runs when a failed ASSERT leaves the test early, so the chosen
    // edition does not leak into later tests.
    ~EditionChosen() {
        Kgame::chooseEdition(_before);
        Kgame::initStatic();
    }
    // A copy would put the old edition back a second time, at the end of its own life.
    EditionChosen(const EditionChosen&) = delete;
    EditionChosen& operator=(const EditionChosen&) = delete;

private:
    Kgame& _before;
};

class HalloweenOfflineTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        MonsterHooks hooks;
        // The welcome-back dialog shows the list and empties it.
        hooks.showWelcomeBack = [this] {
            // The list is copied before it is cleared; the other order would record an empty
            // dialog.
            welcomed.push_back(Kmonster::rgresvalStatic());
            Kmonster::rgresvalStatic().clear();
        };
        Kmonster::setHooks(std::move(hooks));
        // Finds left by an earlier test would otherwise be counted in this one.
        Kmonster::rgresvalStatic().clear();
    }
    void TearDown() override {
        TimerGlobalSeconds::resetForTests();
        Kmonster::setHooks({});
        HalloweenWorld::TearDown();
    }

    // A record with cFighter fighters on the Skeleton, saved secondsAway before now.
    SaveObject recordAway(double secondsAway, bool fSeen, int cFighter, double oneinRareRes = Kmonster::BASE_RARE_RES) {
        startFreshEvent();
        SpecialPlayerHalloween& p = hplayer();
        // Counting starts at 1 because a fresh event already has one fighter. With cFighter 0 that
        // fighter still exists but stands on no monster.
        for (int i = 1; i < cFighter; ++i) p.addPermanentWorker();
        if (cFighter > 0) {
            // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a
            // value.
            for (const auto& fighter : p.getRgWorkertype())
                EXPECT_TRUE(MonsterCommands::setFighter(*fighter, Kmonster::Skeleton(), true).fDone);
        }
        Kmonster::Skeleton().fSeen = fSeen;
        Kmonster::Skeleton().setOneinRareRes(oneinRareRes);
        SaveObject record = p.getObjectSave();
        // Save times are in milliseconds: 121 seconds away puts the save 121,000 before kNow.
        record["dtickSave"] = kNow - secondsAway * 1000;
        return record;
    }

    double bones() const { return data().resources.kresourceBones.getValue(); }
    double storedBones() const {
        return storedSave().at("Special_Event").at(row().stidSave()).at("resource").at("Bones").at("value").get<double>();
    }

    std::vector<std::vector<ResVal>> welcomed;
};

// bonesGathered is fighters times 2 damage times seconds, and fWelcomed tells whether the dialog
// should open.
struct AwayCase {
    const char* name;
    double secondsAway;
    bool fSeen;
    int cFighter;
    double bonesGathered;
    bool fWelcomed;
};

TEST_F(HalloweenOfflineTest, FightersGatherWhileAwayAndTheWelcomeBackShowsWhatTheSaveHolds) {
    // Two fighters for an hour make 2 * 2 * 3,600 = 14,400 bones. The pair at 120 and 121 seconds
    // pins the dialog's limit: both gather, but the dialog opens just for the longer one.
    const std::vector<AwayCase> cases = {
        {"two fighters for an hour", 3'600, true, 2, 2 * 2 * 3'600.0, true},
        {"exactly two minutes", 120, true, 1, 2 * 120.0, false},
        {"a second more", 121, true, 1, 2 * 121.0, true},
        {"a monster never seen", 3'600, false, 1, 0, false},
        {"no fighter on it", 3'600, true, 0, 0, false},
    };
    const EditionChosen edition(Kgame::Monster);
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        storeRecord(recordAway(c.secondsAway, c.fSeen, c.cFighter));
        welcomed.clear();
        startEvent();
        EXPECT_DOUBLE_EQ(bones(), c.bonesGathered);
        EXPECT_DOUBLE_EQ(hplayer().cResourceFighter, c.bonesGathered);
        EXPECT_DOUBLE_EQ(storedBones(), c.bonesGathered) << "the start saves what the fighters gathered at once";
        ASSERT_EQ(welcomed.size(), c.fWelcomed ? 1u : 0u);
        EXPECT_TRUE(Kmonster::rgresvalStatic().empty()) << "shown or not, the list is spent";
        if (!c.fWelcomed) continue;
        double bonesShown = 0;
        int cLineBones = 0;
        for (const ResVal& resval : welcomed[0]) {
            // Rare finds can stand in the same list, so other resources are skipped before adding
            // up.
            if (resval.stkresource != "Bones") continue;
            bonesShown += resval.value;
            ++cLineBones;
        }
        EXPECT_EQ(cLineBones, c.cFighter) << "one line a fighter";
        EXPECT_DOUBLE_EQ(bonesShown, c.bonesGathered) << "the dialog shows what was saved";
    }
}

TEST_F(HalloweenOfflineTest, AStretchPastADayRollsTheRareResourceForOneDayOnly) {
    const EditionChosen edition(Kgame::Monster);
    // One roll in about 217 finds: a day gives about 397 finds, 200,000 seconds would give 919.
    storeRecord(recordAway(200'000, true, 1, 217.5));
    startEvent();
    const double skulls = data().resources.kresourceSkull.getValue();
    // The band is six standard deviations wide on each side: about 397 plus or minus 120, or 278
    // to 517. Chance hardly ever leaves it, while the 919 finds of an uncapped stretch lie far
    // outside.
    EXPECT_NEAR(skulls, 86'400 / 217.5, 6 * std::sqrt(86'400 / 217.5));
    ASSERT_EQ(welcomed.size(), 1u);
    // One fighter gives one line of bones, and its finds are gathered into a single line after it.
    ASSERT_EQ(welcomed[0].size(), 2u);
    EXPECT_EQ(welcomed[0][1].stkresource, "Skulls");
    EXPECT_EQ(welcomed[0][1].value, skulls);
    EXPECT_DOUBLE_EQ(bones(), 2 * 200'000.0) << "the damage counts every second";
}

TEST_F(HalloweenOfflineTest, NoTimeAwayGathersNothingAndRollsNothing) {
    startEvent();
    SpecialPlayerHalloween& p = hplayer();
    p.addPermanentWorker();
    for (const auto& fighter : p.getRgWorkertype())
        ASSERT_TRUE(MonsterCommands::setFighter(*fighter, Kmonster::Skeleton(), true).fDone);
    Kmonster& skeleton = Kmonster::Skeleton();
    skeleton.fSeen = true;
    skeleton.setOneinRareRes(217.5);
    // A negative time can come from a clock set back. Uncapped, -500 seconds would take 1,000
    // bones from each fighter's count.
    for (const double seconds : {0.0, -500.0}) {
        SCOPED_TRACE(seconds);
        Kmonster::rgresvalStatic().clear();
        // Called directly, without a load, so the seconds reach the monster exactly as given.
        skeleton.updateSinceSave(seconds, seconds);
        ASSERT_EQ(Kmonster::rgresvalStatic().size(), 2u) << "one entry of nothing a fighter, no find";
        for (const ResVal& resval : Kmonster::rgresvalStatic()) {
            EXPECT_EQ(resval.stkresource, "Bones");
            EXPECT_EQ(resval.value, 0);
        }
    }
    EXPECT_EQ(bones(), 0);
    EXPECT_EQ(data().resources.kresourceSkull.getValue(), 0);
}

TEST_F(HalloweenOfflineTest, TheBaseEditionCountsTheWindowOnlyAndKeepsTheListUntilItOpensAgain) {
    const EditionChosen edition(Kgame::Vornhall);
    // Saved an hour before this year's window closed, back a day after it.
    constexpr double kMidOctober = 1'792'022'400'000.0;
    const auto window = Ktimespecial::HalloweenEvent.windowAt(kMidOctober);
    ASSERT_TRUE(window);
    // The zero is a placeholder, since the save time is set from the window's end on the next
    // line.
    SaveObject record = recordAway(0, true, 1);
    record["dtickSave"] = window->dateEnd - 3'600'000;
    writeStore({{row().stidSave(), record}});
    const double dateNow = window->dateEnd + 86'400'000;
    startRun(dateNow);
    Ktimespecial::init(dateNow);
    startEvent();
    // The player was away 25 hours, but one of them lay inside the window: 2 * 3,600 = 7,200
    // bones.
    EXPECT_EQ(bones(), 2 * 3'600.0) << "the fighters stopped with the window";
    EXPECT_TRUE(welcomed.empty());
    ASSERT_EQ(Kmonster::rgresvalStatic().size(), 1u) << "kept for when the window opens";
    EXPECT_EQ(Kmonster::rgresvalStatic()[0].value, 2 * 3'600.0);
    // The windows are static, so they go back to the usual test date for the tests that follow.
    Ktimespecial::init(kNow);
}

TEST_F(HalloweenOfflineTest, LeavingTheEventStopsItsFightersAndTheReturnPaysTheTimeBetweenOnce) {
    const EditionChosen edition(Kgame::Monster);
    startFreshEvent();
    Kmonster& skeleton = Kmonster::Skeleton();
    skeleton.fSeen = true;
    ASSERT_TRUE(MonsterCommands::setFighter(*hplayer().getRgWorkertype()[0], skeleton, true).fDone);
    TimerGlobalSeconds::advanceTime(1);
    ASSERT_EQ(bones(), 2);

    row().leave();
    // Read before the timer moves on, so the hour set later is measured from the moment of
    // leaving.
    const double dateLeft = *TimeHelper::getDateNow();
    TimerGlobalSeconds::advanceTime(10);
    EXPECT_EQ(bones(), 2) << "no fighting in the city";
    EXPECT_FALSE(skeleton.fListensToTimer());

    // The ten seconds in the city fall inside this hour. The return therefore pays 3,600 seconds,
    // not 3,610, and the total is 2 + 7,200 = 7,202.
    TimeHelper::setDateServer(dateLeft + 3'600'000);
    ASSERT_EQ(row().start().outcome, EventStart::Outcome::Resumed);
    EXPECT_EQ(bones(), 2 + 2 * 3'600.0) << "the hour away, paid once";
    TimerGlobalSeconds::advanceTime(1);
    EXPECT_EQ(bones(), 2 + 2 * 3'601.0) << "fighting again";
}

TEST_F(HalloweenOfflineTest, TheEventsOwnEditionFightsAllYearRound) {
    const EditionChosen edition(Kgame::Monster);
    storeRecord(recordAway(86'400, true, 1));
    // Shows that the date lies outside the window, so the full day of bones below must come from
    // the edition.
    ASSERT_FALSE(Ktimespecial::fHas(Ktimespecial::HalloweenEvent)) << "March, far from the window";
    startEvent();
    EXPECT_EQ(bones(), 2 * 86'400.0);
}

}  // namespace
