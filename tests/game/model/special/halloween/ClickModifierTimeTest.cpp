// The Werewolf's full moon: its hours, its multiplier on manual and auto taps, its gauge's figures,
// its upgrades, the Moon Cookie's length, and the watcher that announces each start and end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CostIncreaserLadderFake.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "HalloweenWorld.h"
#include "ModifierLadderWorld.h"
#include "OctoberClock.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/CandyCommands.h"
#include "special/halloween/ClickModifierTap.h"
#include "special/halloween/ClickModifierTime.h"
#include "special/halloween/CostIncreaserMultHallow.h"
#include "special/halloween/Kmonster.h"

namespace {

// Milliseconds of a local time of the moon's day.
double clockMoonAt(int hour, int minute, int second) { return localMsOctober(20, hour, minute, second); }

// The base world is told which resource pays for the upgrades, here the claws, and supplies the
// modifier, the resources and the upgrade access that the tests use.
class ClickModifierTimeLadderTest : public ModifierLadderWorld<ClickModifierTime> {
protected:
    ClickModifierTimeLadderTest() : ModifierLadderWorld(&HalloweenResources::kresourceClaw) {}
    // Another name for the base's modifier, not a second object.
    ClickModifierTime& moon = clickmod;
};

TEST_F(ClickModifierTimeLadderTest, EachUpgradeClimbsItsLadderToItsMaximumAndThenStops) {
    // Each level multiplies by 1.2 and rounds up: 60, 72, then 86.4 to 87. Lunar Spell is listed
    // in full, 12 values for 11 purchases, ending at 458 seconds or 07:38. Silver Purity takes 32
    // purchases to reach 10,870, so just the beginning of its values and texts is written out.
    const LadderCase<ClickModifierTime> cases[] = {
        {0, "Lunar Spell", "Increase Bonus time by 20%", [](const auto& m) { return m.secondsActive(); },
         {60, 72, 87, 105, 126, 152, 183, 220, 264, 317, 381, 458}, 11, 458,
         {"01:00", "01:12", "01:27", "01:45", "02:06", "02:32", "03:03", "03:40", "04:24", "05:17", "06:21", "07:38"}},
        {1, "Silver Purity", "Increase Bonus Multiplier by 20%", [](const auto& m) { return m.multiplierMoon(); },
         {30, 36, 44, 53, 64, 77, 93, 112, 135, 162, 195, 234}, 32, 10'870, {"30x", "36x", "44x", "53x", "64x"}},
    };
    for (const LadderCase<ClickModifierTime>& row : cases) {
        SCOPED_TRACE(row.name);
        expectLadder(row, 0);
    }
    // Both upgrades stand at their maximum by now, so the reset has to undo the whole climb.
    moon.reset();
    EXPECT_EQ(moon.secondsActive(), 60);
    EXPECT_EQ(moon.multiplierMoon(), 30);
    EXPECT_EQ(upgrade(0).level(), 0);
}

TEST_F(ClickModifierTimeLadderTest, BothUpgradesArePaidInTheOwnersResourceFromAHundredMillionByTheirRule) {
    for (std::size_t i : {0u, 1u}) {
        const UpgradeItemMonster& upgradeitem = upgrade(i);
        SCOPED_TRACE(upgradeitem.name());
        ASSERT_EQ(upgradeitem.rgattrcRes().size(), 1u);
        EXPECT_EQ(&upgradeitem.rgattrcRes().front()->kresource, &r.kresourceClaw);
        EXPECT_EQ(upgradeitem.rgattrcRes().front()->value(), 100'000'000);
        // The cast gives null when the upgrade uses another kind of cost rule, which the assertion
        // catches before the factor and step are read.
        const auto* rule = dynamic_cast<const CostIncreaserMultHallow*>(&upgradeitem.rule());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->factor(), 3);
        EXPECT_EQ(rule->levelStep(), 6);
    }
    // One claw short is refused, and the exact price is enough. The seconds then stand at 72, a
    // single step up from 60, so the refused attempt left no trace.
    r.kresourceClaw.setValue(99'999'999);
    EXPECT_FALSE(upgrade(0).buy());
    r.kresourceClaw.setValue(100'000'000);
    ASSERT_TRUE(upgrade(0).buy());
    EXPECT_EQ(r.kresourceClaw.getValue(), 0);
    EXPECT_EQ(moon.secondsActive(), 72);
}

// The record is taken before the reset, so the same object can show that its values return from
// the levels: three steps give 60, 72, 87, 105 and two give 30, 36, 44.
TEST_F(ClickModifierTimeLadderTest, TheValuesComeBackFromTheUpgradeLevelsOfTheRecord) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(upgrade(0).buyFree());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(upgrade(1).buyFree());
    const SaveObject record = moon.getObjectSave();
    moon.reset();
    ASSERT_EQ(moon.checkObject(record), "");
    moon.load(record);
    EXPECT_EQ(moon.secondsActive(), 105);
    EXPECT_EQ(moon.multiplierMoon(), 44);
}

// The Werewolf's own full moon on the running event, the clock set by the test, the watcher's
// sounds and the upsell's offers counted.
class ClickModifierTimeTest : public HalloweenWorld {
protected:
    // The event has to be running before the hooks are replaced, so that its start still goes
    // through the usual ones. The copy keeps the other hooks and swaps two: delayed calls are
    // noted by length and never run, and sounds are noted by name.
    void SetUp() override {
        HalloweenWorld::SetUp();
        storeGame(SaveObject::object());
        startEvent();
        hooksBefore = Dispatcher::hooks();
        DispatcherHooks hooks = hooksBefore;
        hooks.delayedCall = [this](double seconds, std::function<void()>) { rgsecondsDelayed.push_back(seconds); };
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
        ClickModifierTime::setFunctionOfferGenerator([this] { ++cOffer; });
    }
    // The offer function is static and captures this fixture, so it must be cleared before the
    // fixture goes away. The hooks capture it too and are put back before the base class takes the
    // world down.
    void TearDown() override {
        ClickModifierTime::setFunctionOfferGenerator({});
        Dispatcher::setHooks(hooksBefore);
        HalloweenWorld::TearDown();
    }

    // of() gives a pointer to const, while the tests have to set the monster and buy upgrades on
    // the event's own moon.
    static ClickModifierTime& moon() {
        return *const_cast<ClickModifierTime*>(ClickModifierTime::of(Kmonster::Werewolf()));
    }
    // The clock is set first, so that binding the moon already sees the new time. The empty
    // function means no hit is played.
    static void bindAt(double dtick) {
        TimeHelper::setDateServer(dtick);
        moon().setKmonster(Kmonster::Werewolf(), {});
    }
    // Advances second by second, so the watcher gets the same run of single ticks as in play and
    // not one long jump.
    static void tick(int c) {
        for (int i = 0; i < c; ++i) TimerGlobalSeconds::advanceTime(1);
    }
    // The moon's own bottom notices, in order (the clock's new day tells its own).
    std::vector<std::string> bottomTexts() const {
        std::vector<std::string> rgst;
        for (const auto& bottom : notices->bottoms)
            if (bottom.text.find("Full Moon") != std::string::npos) rgst.push_back(bottom.text);
        return rgst;
    }
    // Counts the howl alone; other sounds played in the meantime do not disturb the figure.
    long cHowl() const { return std::count(sounds.begin(), sounds.end(), ClickModifierTime::ksoundHowl); }

    DispatcherHooks hooksBefore;
    std::vector<double> rgsecondsDelayed;
    std::vector<std::string> sounds;
    int cOffer = 0;
};

// While the moon is out the gauge is full and shows the seconds left of it; afterwards it shows
// the seconds to the next hour and fills over the remaining 3,540. At 30:30 there are 1,770 left,
// so the fill is 1 - 1770 / 3540 = 0.5.
TEST_F(ClickModifierTimeTest, TheFirstMinuteOfEachHourIsAFullMoonForManualAndAutoTapsWithItsGaugeFigures) {
    const struct Case {
        const char* what;
        int minute, second;
        bool fActive;
        int secondsShown;
        double fill;
    } cases[] = {
        {"the hour begins", 0, 0, true, 60, 1},
        {"its last second", 0, 59, true, 1, 1},
        {"just after: the gauge starts empty", 1, 0, false, 3540, 0},
        {"half way", 30, 30, false, 1770, 0.5},
        {"a minute before the next", 59, 0, false, 60, 1 - 60.0 / 3540},
        {"the last second of the hour", 59, 59, false, 1, 1 - 1.0 / 3540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bindAt(clockMoonAt(17, c.minute, c.second));
        EXPECT_EQ(moon().fActive(), c.fActive);
        EXPECT_EQ(moon().secondsToShow(), c.secondsShown);
        EXPECT_NEAR(moon().fractionFill(), c.fill, 1e-9);
        // This one always aims at the next hour, even during a full moon: at 0:59 it gives 3,541
        // while the gauge shows 1.
        EXPECT_EQ(moon().secondsUntilActive(), 3600 - (c.minute * 60 + c.second));
        const double multiplier = c.fActive ? 30 : 1;
        // The bonus lasts, so reading it for the manual tap must leave it in place for the auto
        // tap that follows.
        for (bool fAuto : {false, true})
            EXPECT_EQ(ClickModifierTap::before(Kmonster::Werewolf().getRgClickMod(), fAuto).multiplier, multiplier)
                << (fAuto ? "auto" : "manual");
        EXPECT_EQ(ClickModifierTap::before(Kmonster::CthulhuPrime().getRgClickMod(), true).multiplier, multiplier)
            << "Cthulhu Prime carries it";
    }
}

TEST_F(ClickModifierTimeTest, ElevenLunarSpellsMakeTheFullMoonAndAMoonCookieLast458Seconds) {
    // Bought until refused, which leaves the spell at its maximum.
    UpgradeItemMonster& spell = *moon().getRgUpgradeItem().at(0);
    while (spell.buyFree()) {}
    ASSERT_EQ(moon().secondsActive(), 458);
    // 458 seconds are 7 minutes 38, so 9:07:37 is the last second of the moon and 9:07:38 is
    // already outside it.
    bindAt(clockMoonAt(9, 7, 37));
    EXPECT_TRUE(moon().fActive());
    EXPECT_EQ(moon().secondsToShow(), 1);
    bindAt(clockMoonAt(9, 7, 38));
    EXPECT_FALSE(moon().fActive());

    // Two cookies are given, since the first use is expected to be refused and the second to
    // succeed.
    data().kstoneFullMoon.unhide();
    hplayer().addStone(data().kstoneFullMoon, 2);
    bindAt(clockMoonAt(9, 3, 0));
    EXPECT_EQ(CandyCommands::use(data().kstoneFullMoon).refusal, CandyCommands::stCannotUse)
        << "not during the hour's full moon";
    bindAt(clockMoonAt(9, 30, 0));
    ASSERT_TRUE(CandyCommands::use(data().kstoneFullMoon).fDone);
    // A single delayed call shows that the refused cookie scheduled nothing. Its length follows
    // Lunar Spell, 458 seconds where an unimproved moon lasts 60.
    ASSERT_EQ(rgsecondsDelayed.size(), 1u);
    EXPECT_EQ(rgsecondsDelayed[0], 458);
    EXPECT_TRUE(moon().fActive()) << "the cookie brings the moon out";
    EXPECT_EQ(moon().secondsToShow(), 458);
    EXPECT_EQ(moon().secondsUntilBonusEnd(), 458);
    EXPECT_EQ(moon().fractionFill(), 1);
    EXPECT_EQ(ClickModifierTap::before(Kmonster::Werewolf().getRgClickMod(), true).multiplier, 30);
}

// The watcher must survive being set up again without telling anything twice. One tick leads to
// 17:59:59, where a second screen binds the moon, and the next tick brings the hour and a single
// notice. The switch to Cthulhu Prime and back does the same in the middle of the full moon.
TEST_F(ClickModifierTimeTest, TheWatcherAnnouncesEachStartAndEndOnceAndOffersTheGeneratorAtTheFirstEndOnly) {
    bindAt(clockMoonAt(17, 59, 58));
    tick(1);
    bindAt(TimeHelper::getDateNow().value_or(0));  // a second fight screen sets it up
    EXPECT_TRUE(bottomTexts().empty());
    tick(1);
    EXPECT_EQ(bottomTexts(), std::vector<std::string>{"Full Moon starts Now!"});
    EXPECT_EQ(cHowl(), 1);
    EXPECT_EQ(moon().cTickToWatch(), 60);
    moon().setKmonster(Kmonster::CthulhuPrime(), {});
    moon().setKmonster(Kmonster::Werewolf(), {});
    // These ticks reach 18:00:59, still inside the moon; the one after them reaches 18:01:00 and
    // ends it.
    tick(59);
    EXPECT_EQ(bottomTexts().size(), 1u);
    tick(1);
    EXPECT_EQ(bottomTexts(), (std::vector<std::string>{"Full Moon starts Now!", "Full Moon has ended!"}));
    EXPECT_EQ(cOffer, 1);
    EXPECT_TRUE(hplayer().fUpsellMoonSeen);
    // Goes through the whole next round, 3,540 seconds to 19:00:00 and 60 more to its end. The
    // howl belongs to the start, so two rounds make two howls, and the second end brings no
    // further offer.
    tick(3540 + 60);
    EXPECT_EQ(bottomTexts(),
              (std::vector<std::string>{"Full Moon starts Now!", "Full Moon has ended!", "Full Moon starts Now!",
                                        "Full Moon has ended!"}));
    EXPECT_EQ(cOffer, 1) << "offered once";
    EXPECT_EQ(cHowl(), 2);
}

TEST_F(ClickModifierTimeTest, AfterAJumpOfTheGameClockTheWatcherCountsFromTheNewTimeAndTellsAChangeItPassedOver) {
    // Marked as seen beforehand, so that the ends reached in these cases do not bring up the
    // offer.
    hplayer().fUpsellMoonSeen = true;
    const struct Case {
        const char* what;
        int minuteFrom;
        int hourTo, minuteTo, secondTo;
        std::vector<std::string> rgstAtOnce;
        int cTickToNext;
        const char* stNext;
    } cases[] = {
        {"ahead to just before the hour", 30, 17, 59, 57, {}, 3, "Full Moon starts Now!"},
        {"ahead into a full moon", 30, 18, 0, 30, {"Full Moon starts Now!"}, 30, "Full Moon has ended!"},
        {"back out of a full moon", 0, 16, 59, 50, {"Full Moon has ended!"}, 10, "Full Moon starts Now!"},
    };
    // In the first case the count stood at 1,789 seconds before the jump and must become 3 after
    // it. In the other two the moon changes during the jump itself, so the notice is due on the
    // very next tick and the wait for the opposite change starts from there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one world, so notices from the previous one have to go first.
        notices->bottoms.clear();
        bindAt(clockMoonAt(17, c.minuteFrom, 10));
        // Lets the watcher run once at the old time, so that it has a state and a count to correct
        // when the clock jumps.
        tick(1);
        // A return to the game sets the clock anew, one second before the next tick.
        TimeHelper::setDateServer(clockMoonAt(c.hourTo, c.minuteTo, c.secondTo) - 1000);
        tick(1);
        EXPECT_EQ(bottomTexts(), c.rgstAtOnce);
        // Stops one second short of the change, which catches a count that is too low; the single
        // tick after it catches one that is too high.
        tick(c.cTickToNext - 1);
        EXPECT_EQ(bottomTexts(), c.rgstAtOnce) << "nothing before its time";
        tick(1);
        std::vector<std::string> rgstAll = c.rgstAtOnce;
        rgstAll.emplace_back(c.stNext);
        EXPECT_EQ(bottomTexts(), rgstAll);
    }
}

TEST_F(ClickModifierTimeTest, TheGeneratorIsNeverOfferedToItsOwnerAndNothingIsAnnouncedWhileACookieRuns) {
    // The owner of the generator still gets the notice at the moon's end, but neither the offer
    // nor the mark that it was seen.
    hplayer().fItemCookieBought = true;
    bindAt(clockMoonAt(18, 0, 59));
    tick(1);
    EXPECT_EQ(bottomTexts(), std::vector<std::string>{"Full Moon has ended!"});
    EXPECT_EQ(cOffer, 0);
    EXPECT_FALSE(hplayer().fUpsellMoonSeen);

    data().kstoneFullMoon.unhide();
    hplayer().addStone(data().kstoneFullMoon, 1);
    // The cookie lasts 60 seconds here, from 18:59:30 to 19:00:30, so 30 ticks reach the hour
    // while it is still running. The moon is already out by then, and the hour adds neither notice
    // nor howl.
    bindAt(clockMoonAt(18, 59, 30));
    ASSERT_TRUE(CandyCommands::use(data().kstoneFullMoon).fDone);
    tick(30);
    EXPECT_EQ(bottomTexts(), std::vector<std::string>{"Full Moon has ended!"}) << "the hour began under the cookie";
    EXPECT_EQ(cHowl(), 1) << "only the cookie's own howl";
}

}  // namespace
