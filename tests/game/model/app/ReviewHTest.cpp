/*
 * Checks that the three store times of ReviewH survive a trip through the whole save: they are
 * set, written by SaveHelper, cleared, loaded and compared. ReviewH is one shared instance, so the
 * fixture empties it before and after each test, and the save goes to a guest store in a temporary
 * folder.
 */
#include "app/ReviewH.h"

#include <gtest/gtest.h>

#include "data/PlayerFixture.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"
#include "helpers/TimeHelper.h"

namespace {

class ReviewHTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        TimeHelper::setDateServer(1'767'225'600'000);
        connectGuestSaves(dir.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
        review() = {};
    }
    void TearDown() override {
        review() = {};
        SaveHelper::clearForTests();
        PlayerTest::TearDown();
    }
    static ReviewH& review() { return ReviewH::inst(); }
    testsupport::TempDir dir;
};

TEST_F(ReviewHTest, TheReviewSectionRoundTripsThroughTheSave) {
    struct Case {
        const char* name;
        double dtickAmazon, dtickGoogle, dtickiOS;
        SaveObject written;
    };
    // A time of 0 is left out of the section, and the half millisecond shows that fractions are
    // kept.
    const std::vector<Case> cases = {
        {"never prompted: nothing but the version", 0, 0, 0, {{"v", 1}}},
        {"prompted on one store", 0, 1'767'225'600'000.5, 0, {{"v", 1}, {"dtickGoogle", 1'767'225'600'000.5}}},
        {"prompted on all three", 1, 2, 3, {{"v", 1}, {"dtickAmazon", 1}, {"dtickGoogle", 2}, {"dtickiOS", 3}}},
    };
    for (const Case& c : cases) {
        review().dtickAmazon = c.dtickAmazon;
        review().dtickGoogle = c.dtickGoogle;
        review().dtickiOS = c.dtickiOS;
        SaveHelper::save();
        const auto saved = SaveHelper::getObjectSave();
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved->at("Review"), c.written) << c.name;

        // Cleared before loading, so the values compared below can only come from the save.
        review() = {};
        SaveHelper::load(*saved);
        // The message is built only when the assertion fails, so front() is not called on an empty
        // list.
        ASSERT_FALSE(SaveHelper::fSaveLocked()) << c.name << ": " << SaveHelper::rgSaveLock().front();
        EXPECT_EQ(review().dtickAmazon, c.dtickAmazon) << c.name;
        EXPECT_EQ(review().dtickGoogle, c.dtickGoogle) << c.name;
        EXPECT_EQ(review().dtickiOS, c.dtickiOS) << c.name;
    }
}

TEST_F(ReviewHTest, ASectionOfOtherShapesLosesNothingOfWhatFits) {
    review().dtickGoogle = 5;
    review().loadFromObject(SaveObject{{"dtickAmazon", "soon"}, {"dtickiOS", 7}, {"other", true}});
    EXPECT_EQ(review().dtickAmazon, 0) << "a time that is no number is left as it was";
    EXPECT_EQ(review().dtickGoogle, 5) << "a time not present is left as it was";
    EXPECT_EQ(review().dtickiOS, 7);
    // A section that is an array instead of an object changes nothing.
    review().loadFromObject(SaveObject::array());
    EXPECT_EQ(review().dtickiOS, 7);
}

}  // namespace
