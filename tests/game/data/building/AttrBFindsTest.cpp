/*
 * Triggers the map benefit and checks what it leaves with the player: the distances of the maps,
 * the sound, and the copies for higher levels. The distances come from the shared random stream,
 * so the fixture seeds and resets it, and a dispatcher hook collects the sounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BenefitFixture.h"
#include "data/building/AttrBMaps.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/Rndm.h"

namespace {

class AttrBFindsTest : public BenefitTest {
protected:
    void SetUp() override {
        BenefitTest::SetUp();
        DispatcherHooks hooks;
        hooks.playSound = [this](const std::string& name) { sounds.push_back(name); };
        Dispatcher::setHooks(std::move(hooks));
        Rndm::shared().setSeed(4242);
        Rndm::shared().reset();
    }
    std::vector<double> mapMeters() const {
        std::vector<double> meters;
        for (const auto& map : Player::inst().rgmap) meters.push_back(map->metersAway());
        return meters;
    }
    std::vector<std::string> sounds;
};

// Without a finished ship the fastest speed is 1 m/s, so each map lies one to two days' sail away.
TEST_F(AttrBFindsTest, MapsLieOneToTwoDaysAwayFromTheSharedStream) {
    auto benefit = std::make_shared<AttrBMaps>(2);
    EXPECT_EQ(benefit->getStDescriptor(), LS("attrb.maps", 2));
    benefit->trigger();
    const std::vector<double> first = mapMeters();
    ASSERT_EQ(first.size(), 2u);
    // At 1 m/s a day's sail is 86400 m, so the range runs from 86400 up to but not including
    // 172800.
    for (double meters : first) {
        EXPECT_GE(meters, 86400);
        EXPECT_LT(meters, 172800);
    }
    EXPECT_NE(first[0], first[1]) << "each map draws its own distance";
    EXPECT_EQ(sounds, std::vector<std::string>{"Letter_Open"});

    // Clearing drops the two held maps, and the seed with the reset rewinds the stream, so the
    // same two distances must be drawn again.
    Player::inst().clear();
    Rndm::shared().setSeed(4242);
    Rndm::shared().reset();
    benefit->trigger();
    EXPECT_EQ(mapMeters(), first) << "the same stream position gives the same maps";

    Player::inst().divideValues(1000);
    EXPECT_NEAR(mapMeters()[0], first[0] / 1000, first[0] * 1e-15) << "held maps shrink with the economy";
}

TEST_F(AttrBFindsTest, MapsAreCarriedUpToPlusFour) {
    auto benefit = std::make_shared<AttrBMaps>(1);
    // Shared pointers compare by address, so up to plus four the very same object is handed on,
    // not an equal copy. At plus five there is none.
    for (int iPlus = 1; iPlus <= 4; ++iPlus) EXPECT_EQ(benefit->makeAttrBPlus(iPlus), benefit) << iPlus;
    EXPECT_EQ(benefit->makeAttrBPlus(5), nullptr);
}

}  // namespace
