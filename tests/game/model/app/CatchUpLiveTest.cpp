// Time away caught up as the game wires it, against the same seconds played: two sites sharing a
// short stock of Stone and a refinery working, each job ending before the time is up.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "data/building/BuildingFixture.h"
#include "data/building/TestKinds.h"
#include "app/CatchUpOwners.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrCRes.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "helpers/TimeHelper.h"

namespace {

// 2024-03-05 10:20:30 UTC.
constexpr double kNow = 1'709'634'030'000.0;

Kresource& stone() { return Kresource::Stone; }

struct City {
    double stoneFast, stoneSlow, stoneLeft, coal, cloth, coinSpent;
    bool fFastFinished;
};

std::ostream& operator<<(std::ostream& os, const City& c) {
    return os << "fast " << c.stoneFast << ", slow " << c.stoneSlow << ", stone left " << c.stoneLeft << ", coal "
              << c.coal << ", cloth " << c.cloth << ", coin spent " << c.coinSpent;
}

struct AwayCase {
    const char* name;
    double stone;
    int seconds;
    friend std::ostream& operator<<(std::ostream& os, const AwayCase& c) { return os << c.name; }
};

class CatchUpLiveTest : public BuildingFixture {
protected:
    void TearDown() override {
        TimeHelper::resetForTests();
        BuildingFixture::TearDown();
    }

    double paid(const Building& building) const {
        for (const AttrCRes* attrc : building.getPhaseCurrent().getRgAttrCRes())
            if (&attrc->kresource == &stone()) return building.getValueBuiltForAttrC(*attrc);
        return -1;
    }

    // Seconds played, or spent away and caught up at the next load.
    static void pass(int seconds, bool fLive) {
        if (fLive) {
            tick(seconds);
            return;
        }
        TimeHelperHooks hooks;
        connectCatchUpOwners(hooks);
        TimeHelper::setHooks(hooks);
        TimeHelper::setDateServer(kNow);
        EXPECT_TRUE(TimeHelper::updateGameSinceLastTimeLoaded(kNow - seconds * 1000.0));
    }

    // Two builders on one site, one on the other, both needing 100 Stone; a refiner turning coal
    // and Wool into Cloth, 2 a second, with coal for 20 seconds.
    City play(const AwayCase& c, bool fLive) {
        newGame();
        fresh();
        auto kindFast = makeTestKind({{&stone(), 100}});
        auto kindSlow = makeTestKind({{&stone(), 100}});
        Kresource& coal = *Player::inst().kresourceRefine;
        Building& refinery = place(*Kbuilding::ClothFactory);
        refinery.autoComplete(1, true);
        Building& fast = place(*kindFast);
        Building& slow = place(*kindSlow);
        fund(1e6, 10);
        stone().setValue(c.stone);
        coal.setValue(40);
        KresourceConfined::Wool.setValue(1000);
        EXPECT_TRUE(fast.addWorker() && fast.addWorker() && slow.addWorker() && refinery.addWorker());
        pass(c.seconds, fLive);
        City city{paid(fast),
                  paid(slow),
                  stone().getValue(),
                  coal.getValue(),
                  KresourceRefined::Cloth.getValue(),
                  1e6 - KresourceRefined::Coin.getValue(),
                  fast.fPhaseFinished()};
        buildings.clear();
        return city;
    }
};

TEST_F(CatchUpLiveTest, TimeAwayLeavesTheCityAsTheSameSecondsPlayed) {
    const std::vector<AwayCase> cases{
        // The fast site is listed first, yet offline it takes only its share: 4 a second
        // against 2, until the stock is gone after 20 seconds.
        {"the stone runs out", 120, 60},
        {"every job ends", 1000, 60},
        {"the jobs are under way", 1000, 10},
    };
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c);
        const City live = play(c, true);
        const City away = play(c, false);
        SCOPED_TRACE(::testing::Message() << "live: " << live << "; away: " << away);
        EXPECT_NEAR(away.stoneFast, live.stoneFast, 1e-6);
        EXPECT_NEAR(away.stoneSlow, live.stoneSlow, 1e-6);
        EXPECT_NEAR(away.stoneLeft, live.stoneLeft, 1e-6);
        EXPECT_NEAR(away.coal, live.coal, 1e-6);
        EXPECT_NEAR(away.cloth, live.cloth, 1e-6);
        EXPECT_EQ(away.fFastFinished, live.fFastFinished);
        // Played, a worker whose job has ended is still paid for the second that finds it idle.
        EXPECT_LE(away.coinSpent, live.coinSpent + 1e-6);
        EXPECT_NEAR(away.coinSpent, live.coinSpent, 4 + 1e-6);
        if (c.stone == 120) {
            EXPECT_NEAR(away.stoneFast, 80, 1e-6);
            EXPECT_NEAR(away.stoneSlow, 40, 1e-6);
        }
    }
}

// Harvesters bringing in the Lumber a site takes keep its builder at work while away, as in play:
// their job lasts until the supply is full with the site's need met, not until the Lumber held
// would run out under the builder alone.
TEST_F(CatchUpLiveTest, HarvestersFeedingASiteKeepItsBuilderGoingWhileAway) {
    struct Yard {
        bool fFinished;
        double lumber, coinSpent;
    };
    const auto play = [this](bool fLive) {
        newGame();
        fresh();
        KresourceSupply& lumber = KresourceSupply::Lumber;
        auto kind = makeTestKind({{&lumber, 200}});
        Building& site = place(*kind);
        fund(1e6, 10);
        lumber.addValueSupply(300 - lumber.valueMaxSupply());
        lumber.setValue(60);
        EXPECT_TRUE(lumber.addWorker() && lumber.addWorker() && site.addWorker());
        pass(600, fLive);
        const Yard yard{site.fPhaseFinished(), lumber.getValue(), 1e6 - KresourceRefined::Coin.getValue()};
        buildings.clear();
        return yard;
    };
    const Yard live = play(true);
    const Yard away = play(false);
    ASSERT_TRUE(live.fFinished);
    EXPECT_TRUE(away.fFinished) << "the builder ran out of Lumber it was being brought";
    EXPECT_NEAR(away.lumber, live.lumber, 1e-6);
    EXPECT_NEAR(away.lumber, 300, 1e-6) << "the harvesters filled the supply";
    EXPECT_LE(away.coinSpent, live.coinSpent + 1e-6);
}

}  // namespace
