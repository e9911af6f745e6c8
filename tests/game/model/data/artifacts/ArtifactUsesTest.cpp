// What players spend from the artifacts' dialogs: the Magic Mushrooms finishing the building on
// screen, and the past holidays the Big Red Button offers.
#include "data/building/BuildingFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "data/artifacts/ArtifactChampagne.h"
#include "data/artifacts/KartifactPower.h"
#include "data/artifacts/KartifactTime.h"
#include "data/artifacts/MushroomPlanting.h"
#include "data/artifacts/RedButtonTrips.h"

namespace {

class ArtifactUsesTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Kartifact::resetAll();
    }
    void TearDown() override {
        Kartifact::resetAll();
        Ktimespecial::resetForTests();
        BuildingFixture::TearDown();
    }
};

}  // namespace

// One use finishes a building level that is not finished, at no cost; a finished one, no building
// at all, mushrooms not owned or without a use left change nothing.
TEST_F(ArtifactUsesTest, MushroomsFinishTheUnfinishedBuildingOnScreenOneUseEach) {
    struct Case {
        const char* name;
        bool fCollected;
        int cUseSpent;   // before planting
        bool fBuilding;  // a building is on screen
        bool fFinished;  // its level is finished already
        std::string refusal;  // "" when planted
        int cUseAfter;
    };
    const std::string noUse = LS("mushroom.refused.no_use");
    const std::string nothing = MushroomPlanting::stNothingToPlant;
    const std::vector<Case> cases = {
        {"three uses, unfinished", true, 0, true, false, "", 2},
        {"the last use", true, 2, true, false, "", 0},
        {"no use left", true, 3, true, false, noUse, 0},
        {"not owned", false, 0, true, false, noUse, 3},
        {"finished building", true, 0, true, true, nothing, 3},
        {"no building", true, 0, false, false, nothing, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KartifactPower& mushrooms = KartifactPower::MagicMushroom;
        mushrooms.reset();
        if (c.fCollected) mushrooms.setCollected(true);
        for (int i = 0; i < c.cUseSpent; ++i) mushrooms.useItem();
        Building& building = place(*Kbuildable::fromName("Farm"));
        if (c.fFinished) building.autoComplete();
        const double lumberBefore = KresourceSupply::Lumber.getValue();

        const CommandResult<> planted = MushroomPlanting::plant(c.fBuilding ? &building : nullptr);
        EXPECT_EQ(planted.fDone, c.refusal.empty());
        EXPECT_EQ(planted.refusal, c.refusal);
        EXPECT_EQ(mushrooms.cUse(), c.cUseAfter);
        EXPECT_EQ(building.fPhaseFinished(), planted.fDone || c.fFinished);
        EXPECT_DOUBLE_EQ(KresourceSupply::Lumber.getValue(), lumberBefore) << "planting takes nothing";
    }
}

// The button offers the holidays not running now whose artifact the player lacks; while any
// calendar period runs it takes no trip.
TEST_F(ArtifactUsesTest, TheRedButtonOffersHolidaysNotOnWhoseArtifactIsMissing) {
    auto names = [] {
        std::vector<std::string> list;
        for (const auto& holiday : RedButtonTrips::rgOffered()) list.push_back(holiday.name);
        return list;
    };
    ASSERT_EQ(RedButtonTrips::rg().size(), 9u);
    EXPECT_EQ(names().size(), 9u) << "a new game lacks every holiday artifact";
    EXPECT_FALSE(RedButtonTrips::fBlockedByPeriod());

    KartifactTime::Rose.setCollected(true);
    KartifactPower::Dragon.setCollected(true);
    const std::vector<std::string> withoutTwo = {"New Year's", "Mardi Gras", "St. Patrick's Day", "Easter",
                                                 "Earth Day",  "Halloween",  "Thanksgiving"};
    EXPECT_EQ(names(), withoutTwo);

    Ktimespecial::Halloween.fActive = true;
    const std::vector<std::string> duringHalloween = names();
    EXPECT_EQ(std::count(duringHalloween.begin(), duringHalloween.end(), "Halloween"), 0) << "not offered while it is on";
    Ktimespecial::Halloween.fActive = false;

    // A window in June, when no holiday runs (15 June 2026, 12:00 UTC).
    const double june = 1781524800000;
    const Ktimespecial window("test_window", june, june + 1000);
    Ktimespecial::init(june);
    EXPECT_TRUE(RedButtonTrips::fBlockedByPeriod()) << "a period runs";
    Ktimespecial::init(june + 1000);
    EXPECT_FALSE(RedButtonTrips::fBlockedByPeriod()) << "the period ends at its end";

    for (const auto& holiday : RedButtonTrips::rg()) Kartifact::fromID(holiday.kartifact->id())->setCollected(true);
    EXPECT_TRUE(names().empty());
}
