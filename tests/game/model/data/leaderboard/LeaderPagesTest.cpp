/*
 * Plays the paging of a long list through LeaderPages. begin() hands out the next start row, or
 * nothing while a page is pending or the board has ended, and arrived() or failed() must answer it
 * before the next one can go.
 */
#include "data/leaderboard/LeaderPages.h"

#include <gtest/gtest.h>

namespace {

TEST(LeaderPagesTest, PagesGoOneAtATimeAndAShortPageEndsTheBoardUntilItStartsAgain) {
    LeaderPages pages;
    EXPECT_EQ(pages.begin(), 0);
    EXPECT_EQ(pages.begin(), std::nullopt) << "one page on its way at a time";
    pages.arrived(50);
    EXPECT_EQ(pages.begin(), 50);
    pages.arrived(3);
    EXPECT_TRUE(pages.fEnd());
    EXPECT_EQ(pages.begin(), std::nullopt) << "a short page was the last";
    pages.restart();
    EXPECT_EQ(pages.begin(), 0);
    pages.arrived(0);
    EXPECT_EQ(pages.begin(), std::nullopt) << "an empty board has no second page";
}

TEST(LeaderPagesTest, AFailedPageIsAskedForAgain) {
    LeaderPages pages;
    ASSERT_EQ(pages.begin(), 0);
    pages.arrived(50);
    ASSERT_EQ(pages.begin(), 50);
    pages.failed();
    EXPECT_TRUE(pages.fFailed());
    EXPECT_FALSE(pages.fLoading()) << "a failure or a time-out lets the next request go";
    // A failure leaves the start row where it was: 50 is asked for again, and only the arrival
    // moves it to 100.
    EXPECT_EQ(pages.begin(), 50);
    pages.arrived(50);
    EXPECT_FALSE(pages.fFailed());
    EXPECT_EQ(pages.begin(), 100);
}

TEST(LeaderPagesTest, TheNextPageIsWantedNearTheEndOfAListThatScrollsFarEnough) {
    struct Case {
        double position, maximum;
        bool fWanted;
    };
    // At 1500 of 2000 exactly 500 remain, which is near enough; at 1499 it is 501. A list whose
    // whole scroll is 500 never asks, though 400 leaves just 100.
    for (const Case& c : {Case{0, 2000, false}, Case{1499, 2000, false}, Case{1500, 2000, true}, Case{2000, 2000, true},
                          Case{400, 500, false}, Case{450, 501, true}}) {
        SCOPED_TRACE(testing::Message() << c.position << " of " << c.maximum);
        EXPECT_EQ(LeaderPages::fNearEnd(c.position, c.maximum, 500), c.fWanted);
    }
}

}  // namespace
