/*
 * Draws bonus offers from a seed kept on the player and compares the results. Two draws with one
 * stored seed must agree even after the shared random generator has been moved in between. A
 * stored seed of 0 makes the draw take the game time and store it.
 */
#include "data/daily/ResetBonusOffers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/building/BenefitFixture.h"
#include "data/building/AttrBStone.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"

namespace {

class ResetBonusOffersTest : public BenefitTest {};

// Reduces offers to dynamic type plus description, so two draws compare by content and order, not
// by pointer.
std::vector<std::string> offerLook(const ResetBonusOffers::RgAttrB& rgattrb) {
    std::vector<std::string> rgst;
    for (const auto& attrb : rgattrb) rgst.push_back(std::string(typeid(*attrb).name()) + ":" + attrb->getStDescriptor());
    return rgst;
}

}  // namespace

TEST_F(ResetBonusOffersTest, ASeedGivesThreeKindsAgainAndAgain) {
    for (const double seed : {1.0, 77.0, 1'709'640'000'000.0, 4'294'967'297.0, 123'456'789.0}) {
        SCOPED_TRACE(seed);
        Player::inst().seedResetBonus = seed;
        const auto first = ResetBonusOffers::draw();
        // A draw that simply continued from the shared generator's state would be likely to differ
        // after this.
        Rndm::shared().setSeed(5);
        Rndm::shared().random();
        EXPECT_EQ(offerLook(ResetBonusOffers::draw()), offerLook(first));
        ASSERT_EQ(first.size(), 3u);
        std::set<const std::type_info*> kinds;
        for (const auto& attrb : first) kinds.insert(&typeid(*attrb));
        EXPECT_EQ(kinds.size(), 3u) << "no kind repeats, so never two stone tiles";
    }
}

TEST_F(ResetBonusOffersTest, AnOfferWithoutASeedTakesTheGameTime) {
    Player::inst().seedResetBonus = 0;
    TimeHelper::setDateServer(1'709'640'000'000.0);
    ResetBonusOffers::draw();
    EXPECT_NEAR(Player::inst().seedResetBonus, 1'709'640'000'000.0, 1e3);
    // The server date is static state and would otherwise carry over into later tests.
    TimeHelper::resetForTests();
}
