// A trip back to a holiday with the Big Red Button: what it asks, what it takes and what it forces.
#include "data/PlayerFixture.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "data/artifacts/KartifactTime.h"
#include "data/artifacts/RedButtonTrips.h"
#include "helpers/TimerGlobalSeconds.h"

namespace {

// Noon of 15 June 2026, a day of no holiday.
double june() {
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 5;
    date.tm_mday = 15;
    date.tm_hour = 12;
    return static_cast<double>(timegm(&date)) * 1000;
}

const RedButtonTrips::Holiday& holidayOf(const Ktimespecial& ktimespecial) {
    for (const RedButtonTrips::Holiday& holiday : RedButtonTrips::rg())
        if (holiday.ktimespecial == &ktimespecial) return holiday;
    throw std::logic_error("no trip to " + ktimespecial.stid());
}

class RedButtonTripsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Kartifact::resetAll();
        Ktimespecial::resetForTests();
        TimeHelper::setDateServer(june());
        Ktimespecial::init(june());
        ArtifactRedButton::RedButton.setCollected(true);
    }
    void TearDown() override {
        Ktimespecial::resetForTests();
        TimerGlobalSeconds::resetForTests();
        ArtifactRedButton::RedButton.loadFromObject(SaveObject::object());
        Kartifact::resetAll();
        PlayerTest::TearDown();
    }
};

}  // namespace

// Paid: 10 Gem stones go, the button is spent for a week, Valentine's Day runs for a day and its
// Love Rose is granted at once; the hub hears of the trip.
TEST_F(RedButtonTripsTest, ATripTakesTenGemsAndForcesItsHolidayOnForADay) {
    Player& player = Player::inst();
    player.addStone(KstoneOther::Gem, 12, false);
    HubRecorder hub({"use_red_button"});
    EXPECT_TRUE(RedButtonTrips::go(holidayOf(Ktimespecial::Valentines)).fDone);
    EXPECT_EQ(player.cGem(), 2);
    EXPECT_FALSE(ArtifactRedButton::RedButton.fCanUse());
    EXPECT_EQ(Ktimespecial::ktimespecialOverride(), &Ktimespecial::Valentines);
    EXPECT_DOUBLE_EQ(Ktimespecial::dtickOverrideLeft(), 86400000);
    EXPECT_EQ(Ktimespecial::rgActive(), std::vector<Ktimespecial*>{&Ktimespecial::Valentines});
    EXPECT_TRUE(KartifactTime::Rose.fCollected());
    ASSERT_EQ(hub.heard.size(), 1u);
    EXPECT_EQ(hub.heard[0].data.ktimespecial, &Ktimespecial::Valentines);
    // What the trip changed is in the save's sections.
    EXPECT_TRUE(Ktimespecial::getObjectSave().contains("RedButton"));
    EXPECT_TRUE(ArtifactRedButton::RedButton.getObjectSave().contains("dateUsed"));
}

// Every refusal changes nothing: no Gem stone taken, the button still charged, no holiday forced.
TEST_F(RedButtonTripsTest, ARefusedTripChangesNothing) {
    struct Case {
        std::string why;
        int cGem;
        std::function<void()> arrange;
        const Ktimespecial* holiday;
        std::string refusal;
    };
    const std::string gems = LS("red_button.refused.gems", RedButtonTrips::cGemCost);
    const Case cases[] = {
        {"nine Gem stones", 9, [] {}, &Ktimespecial::Halloween, gems},
        {"no Gem stone", 0, [] {}, &Ktimespecial::NewYear, gems},
        {"the button not owned", 10, [] { ArtifactRedButton::RedButton.reset(); }, &Ktimespecial::Halloween,
         LS("red_button.refused.not_charged")},
        // 25 April: Earth Day.
        {"a period running", 10, [] { Ktimespecial::init(june() - 51 * 86400000.0); }, &Ktimespecial::Halloween,
         LS("red_button.refused.blocked")},
        {"its artifact owned", 10, [] { KartifactTime::Cornucopia.setCollected(true); }, &Ktimespecial::Thanksgiving,
         LS("red_button.refused.not_offered")},
    };
    Player& player = Player::inst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        player.removeStone(KstoneOther::Gem, player.cGem(), false);
        player.addStone(KstoneOther::Gem, c.cGem, false);
        c.arrange();
        EXPECT_EQ(RedButtonTrips::go(holidayOf(*c.holiday)).refusal, c.refusal);
        EXPECT_EQ(player.cGem(), c.cGem);
        EXPECT_FALSE(ArtifactRedButton::RedButton.dateUsed());
        EXPECT_FALSE(Ktimespecial::fHasOverride());
        ArtifactRedButton::RedButton.setCollected(true);
        Ktimespecial::init(june());
    }
}

// Used, the button waits a week: a second trip within it is refused.
TEST_F(RedButtonTripsTest, TheButtonTakesOneTripAWeek) {
    Player& player = Player::inst();
    player.addStone(KstoneOther::Gem, 20, false);
    ASSERT_TRUE(RedButtonTrips::go(holidayOf(Ktimespecial::Halloween)).fDone);
    Ktimespecial::updateSinceSave(86400);
    ASSERT_FALSE(Ktimespecial::fHasOverride()) << "the day is over";
    EXPECT_EQ(RedButtonTrips::go(holidayOf(Ktimespecial::Easter)).refusal, LS("red_button.refused.not_charged"));
    EXPECT_EQ(player.cGem(), 10);
}

TEST(RedButtonTripsDates, EachRowShowsItsHolidaysFirstAndLastDay) {
    EXPECT_EQ(RedButtonTrips::stDates(holidayOf(Ktimespecial::NewYear)), "December 29 - January 5");
    EXPECT_EQ(RedButtonTrips::stDates(holidayOf(Ktimespecial::Easter)), "March 31 - April 14");
    EXPECT_EQ(RedButtonTrips::stDates(holidayOf(Ktimespecial::Thanksgiving)), "November 17 - November 26");
}
