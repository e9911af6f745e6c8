/*
 * Checks the stones through the shared static stone objects and the fixture's player: how random
 * draws spread over the kinds, what the registry and family lists hold, what Gem stones can pay
 * for, and what collecting, using or running a stone changes. The stones outlive a single test, so
 * a test that hides or unlocks something depends on TearDown to undo it. Draw tests go through one
 * helper that seeds the generator and counts results by stone address, then compare the shares
 * with expected odds. Timed tests trigger a stone, move the game on with tick() and read the stock
 * or the running stone afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/PlayerFixture.h"
#include "app/LangH.h"
#include "data/Kability.h"
#include "data/KresourceSupply.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneStamina.h"
#include "data/stones/KstoneTime.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/Rndm.h"
#include "helpers/TimeLeft.h"
#include "special/Kspecialevent.h"

namespace {

class KstoneTest : public PlayerTest {
protected:
    void TearDown() override {
        // The locked odds case does no locking of its own, so time stones left unlocked here would
        // take about 6% of its draws. A Sailing stone left hidden would likewise hand its 4% of
        // the family to the Gem.
        Kability::TimeStones.lock();
        KstoneOther::Sailing.unhide();
        PlayerTest::TearDown();
    }

    // How often each kind comes out of `draw` over a run from a fixed seed.
    template <class Draw>
    static std::map<const Kstone*, double> shares(int cDraw, Draw draw) {
        // A fixed sequence gives the same shares on every run, so a share outside its tolerance
        // points to changed odds or a changed use of the generator, not to chance.
        Rndm::shared().setSeed(20260101);
        Rndm::shared().reset();
        std::map<const Kstone*, double> counts;
        // The address is the key, so draw has to return a reference to the shared stone. That is
        // why the lambdas spell out their Kstone& return type: without it they would return by
        // value and taking the address would not compile. A kind that never came out has no entry
        // at all.
        for (int i = 0; i < cDraw; ++i) counts[&draw()] += 1.0 / cDraw;
        return counts;
    }
};

struct OddsCase {
    const char* name;
    bool fTimeStones;
    std::map<const Kstone*, double> expected;  // every kind that may come out
};

// GoogleTest finds this overload through the namespace of OddsCase, so it must stay beside the
// type. It makes a failure print the case name instead of raw bytes.
void PrintTo(const OddsCase& c, std::ostream* os) { *os << c.name; }

// Power 20%, other stones 74% (Sailing 4, Gem 71, City 2, Mine 15, Sheep 8 of them) and time 6%;
// inside a family of three r cubed weighs the entries 69.3%, 18.0% and 12.6%.
std::map<const Kstone*, double> oddsWithTime() {
    // For r uniform between 0 and 1, r cubed stays under 1/3 until r reaches the cube root of 1/3,
    // about 0.6934, which is w0. It passes 2/3 near r = 0.8736, which leaves about 0.18 for w1 and
    // 0.126 for w2. The place of a stone within its family therefore decides how rare it is.
    const double w0 = 0.693361, w1 = 0.180247, w2 = 0.126392;
    return {{&KstonePower::CommonPower, 0.2 * w0}, {&KstonePower::RarePower, 0.2 * w1},
            {&KstonePower::MajesticPower, 0.2 * w2}, {&KstoneOther::Sailing, 0.74 * 0.04},
            {&KstoneOther::Gem, 0.74 * 0.71},        {&KstoneOther::City, 0.74 * 0.02},
            {&KstoneOther::Mine, 0.74 * 0.15},       {&KstoneOther::Sheep, 0.74 * 0.08},
            {&KstoneTime::Common, 0.06 * w0},        {&KstoneTime::Rare, 0.06 * w1},
            {&KstoneTime::Majestic, 0.06 * w2}};
}

// Locked time stones are drawn again, so the rest grows by 1 / 0.94.
std::map<const Kstone*, double> oddsWithoutTime() {
    // The Gem, for example, rises from 0.5254 to about 0.5589, and the remaining shares add up to
    // 1 again. Time stones are picked out by type, so a further time kind in the table above would
    // be left out as well.
    std::map<const Kstone*, double> odds;
    for (const auto& [kstone, p] : oddsWithTime())
        if (!dynamic_cast<const KstoneTime*>(kstone)) odds[kstone] = p / 0.94;
    return odds;
}

class KstoneOdds : public KstoneTest, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(KstoneOdds, ASeededRunMatchesTheTable) {
    const OddsCase& c = GetParam();
    if (c.fTimeStones) Kability::TimeStones.unlock();
    const auto counts = shares(200'000, []() -> Kstone& { return Kstone::getRandomOdds(); });
    // Kinds that should not appear are caught here, since the second loop walks the expected table
    // and would not notice them.
    for (const auto& [kstone, share] : counts)
        EXPECT_TRUE(c.expected.contains(kstone)) << kstone->name() << " is never drawn here";
    for (const auto& [kstone, p] : c.expected) {
        const auto found = counts.find(kstone);
        // The largest share, near one half, has a standard deviation of about 0.0011 over 200,000
        // draws, so 0.005 leaves ample room. It is also smaller than the smallest expected share,
        // about 0.0076 for the Majestic time stone, so a kind that never comes out fails.
        EXPECT_NEAR(found == counts.end() ? 0 : found->second, p, 0.005) << kstone->name();
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, KstoneOdds,
                         ::testing::Values(OddsCase{"TimeStonesUnlocked", true, oddsWithTime()},
                                           OddsCase{"TimeStonesLocked", false, oddsWithoutTime()}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(KstoneTest, FamilyDrawsFollowTheirOwnRules) {
    const std::vector<Kstone*> single{&KstoneOther::Treasure};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(&Kstone::getRandom(single), &KstoneOther::Treasure);
    // getRandom answers with a reference, so an empty list leaves it nothing to return and it has
    // to throw.
    EXPECT_THROW(Kstone::getRandom({}), std::invalid_argument);

    // Sailing's 4% is added to the Gem's 71%, which gives the 0.75 expected below; the other
    // shares are not rescaled.
    KstoneOther::Sailing.hide();
    const auto counts = shares(50'000, []() -> Kstone& { return Kstone::getRandom(KstoneOther::rg()); });
    EXPECT_FALSE(counts.contains(&KstoneOther::Sailing)) << "a hidden Sailing stone is never drawn";
    EXPECT_NEAR(counts.at(&KstoneOther::Gem), 0.75, 0.01) << "its share goes to the Gem";
    for (const Kstone* never : {&KstoneOther::Treasure, &KstoneOther::SuperSailing, &KstoneOther::SuperMine,
                                &KstoneOther::Reset, &KstoneOther::NewGameBuild})
        EXPECT_FALSE(counts.contains(never)) << never->name();
}

TEST_F(KstoneTest, TheRegistryHoldsEveryBaseKindOnce) {
    const auto& rg = Kstone::rg();
    EXPECT_EQ(rg.size(), 19u);
    EXPECT_EQ(rg.front(), &KstoneOther::Gem);
    // The round trip also shows that names are unique: if two kinds shared one, fromName could
    // return only one of them and the other would fail.
    for (const Kstone* kstone : rg) EXPECT_EQ(Kstone::fromName(kstone->name()), kstone) << kstone->name();
    EXPECT_EQ(Kstone::fromName("Pebble"), nullptr);

    // An event's own kind joins its family list but not the registry.
    Kspecialevent::fOverrideInit = true;
    // Static, because the family list holds its address and must not be left pointing into a
    // finished test. The flag has to be raised before the constructor runs and lowered right
    // after, or kinds built later would be treated as event kinds too.
    static KstoneOther candy("Candy Corn", "kstone.gem", "", 1, std::nullopt, -1);
    Kspecialevent::fOverrideInit = false;
    EXPECT_EQ(Kstone::fromName("Candy Corn"), nullptr);
    EXPECT_EQ(KstoneOther::rg().back(), &candy);
    EXPECT_EQ(Kstone::rg().size(), 19u);
}

TEST_F(KstoneTest, StaminaStonesStayOutOfPlay) {
    KstoneStamina::init();
    EXPECT_TRUE(KstoneStamina::rg().empty());
    for (const KstoneStamina* kstone : {&KstoneStamina::Common, &KstoneStamina::Rare, &KstoneStamina::Majestic}) {
        EXPECT_EQ(Kstone::fromName(kstone->name()), kstone) << "old saves may still name " << kstone->name();
        EXPECT_TRUE(kstone->fHidden());
        EXPECT_EQ(Kstone::getCountLevelup(kstone), 1);
    }
    // Each stamina stone maps to a power stone one rank lower: Majestic to Rare, Rare to Common.
    // Common has no rank below it and stays Common.
    EXPECT_EQ(&KstoneStamina::Majestic.getKstonePower(), &KstonePower::RarePower);
    EXPECT_EQ(&KstoneStamina::Rare.getKstonePower(), &KstonePower::CommonPower);
    EXPECT_EQ(&KstoneStamina::Common.getKstonePower(), &KstonePower::CommonPower);
    EXPECT_EQ(KstoneStamina::Majestic.getDesc(), "Completely Refill Stamina");
    EXPECT_EQ(KstoneStamina::Rare.getDesc(), "Refill 900 Stamina");
}

struct CountCase {
    const char* name;
    Kstone* kstone;
    // Gem stones granted before the check, then the number of stones they pay for, then the
    // expected level-up count.
    int cGem;
    int cForge;
    int cLevelup;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class KstoneCounts : public KstoneTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(KstoneCounts, ForgingAndLevelUps) {
    const CountCase& c = GetParam();
    // The grant is added to what the player already holds, so the expected numbers rest on a
    // player who starts without Gem stones. With one more, the Sheep case would give 8 / 2 = 4.
    if (c.cGem > 0) Player::inst().addStone(KstoneOther::Gem, c.cGem, false);
    EXPECT_EQ(c.kstone->cMaxCanTrade(), c.cForge);
    // A ratio of -1 means the kind has no gem price.
    EXPECT_EQ(c.kstone->fCanTradeForGem(), c.kstone->ratioGem() > -1);
    EXPECT_EQ(Kstone::getCountLevelup(c.kstone), c.cLevelup);
}

// Whole stones only, with the remainder unspent: 7 gems at 2 each make 3 Sheep stones, and 11 gems
// at 5 each make 2 Majestic power stones.
INSTANTIATE_TEST_SUITE_P(
    Cases, KstoneCounts,
    ::testing::Values(CountCase{"SheepRatioTwo", &KstoneOther::Sheep, 7, 3, 1},
                      CountCase{"GemsCannotBeForged", &KstoneOther::Gem, 7, 0, 2},
                      CountCase{"CommonPowerCannotBeForged", &KstonePower::CommonPower, 7, 0, 2},
                      CountCase{"MajesticPowerRatioFive", &KstonePower::MajesticPower, 11, 2, 1},
                      CountCase{"TimeStonesCannotBeForged", &KstoneTime::Majestic, 40, 0, 1},
                      CountCase{"ResetWithTooFewGems", &KstoneOther::Reset, 49, 0, 1},
                      CountCase{"NoGems", &KstoneOther::Mine, 0, 0, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(KstoneTest, UsingAStoneNotHeldChangesNothing) {
    int cChanges = 0;
    // Declared after cChanges so that it is destroyed before the counter its callback writes to.
    plat::ScopedListener sub(KstoneOther::Mine.events(), plat::events::kChange, [&](plat::Event&) { ++cChanges; });
    KstoneOther::Mine.trigger();
    EXPECT_EQ(told->messages, std::vector<std::string>{"Error: Trying to use a stone you don't have"});
    EXPECT_EQ(Player::inst().getValueStoneUsed(KstoneOther::Mine), 0);
    EXPECT_EQ(cChanges, 0);

    // Granting two leaves one after the use, which tells a single use apart from emptying the
    // stock.
    Player::inst().addStone(KstoneOther::Mine, 2, false);
    KstoneOther::Mine.trigger();
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Mine), 1);
    EXPECT_EQ(Player::inst().getValueStoneUsed(KstoneOther::Mine), 1);
    EXPECT_EQ(cChanges, 2) << "the grant and the use";
    EXPECT_EQ(told->messages.size(), 1u);
}

// The draggable icon lifts only while a stone is held, and hears every change of the stock.
TEST_F(KstoneTest, AStoneCanBeDraggedOnlyWhileOneIsHeld) {
    int cChanges = 0;
    plat::ScopedListener sub(KstoneOther::City.events(), plat::events::kChange, [&](plat::Event&) { ++cChanges; });
    EXPECT_FALSE(KstoneOther::City.fCanDrag());
    KstoneOther::City.collect();
    EXPECT_TRUE(KstoneOther::City.fCanDrag());
    EXPECT_EQ(cChanges, 1);
    Player::inst().removeStone(KstoneOther::City);
    EXPECT_FALSE(KstoneOther::City.fCanDrag());
    EXPECT_EQ(cChanges, 2);
}

TEST_F(KstoneTest, CollectingAKindAddsOneStoneThatFliesToTheCounter) {
    KstoneOther::Sheep.collect();
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Sheep), 1);
    EXPECT_EQ(KstoneOther::Sheep.getPointTweenEnd(), lootpoint::kStones);
    EXPECT_EQ(KstoneOther::Sheep.getName(), LS("kstone.sheep"));
    KstoneOther::Sheep.setPointTweenEnd(LootPoint{0.5, 0.5});
    EXPECT_EQ(KstoneOther::Sheep.getPointTweenEnd(), (LootPoint{0.5, 0.5}));
    // The stone is shared with other tests, so the landing point set above is taken back.
    KstoneOther::Sheep.setPointTweenEnd(std::nullopt);

    LootPicture picture;
    // The picture is read straight after the call, so the test counts on getDob running its
    // callback before it returns.
    KstoneOther::Mine.getDob([&](const LootPicture& p) { picture = p; });
    EXPECT_EQ(picture.index, 0);
    EXPECT_EQ(picture.tint, 0x777777u) << "Mine shares its picture and is told apart by its tint";
    KstoneTime::Rare.getDob([&](const LootPicture& p) { picture = p; });
    EXPECT_EQ(picture.kind, LootPicture::Kind::StoneAnimated);
    EXPECT_EQ(picture.index, 10);
}

TEST_F(KstoneTest, DescriptionsNameTheEffect) {
    EXPECT_EQ(KstonePower::CommonPower.getDesc(), LS("kstone.power.desc", 3, "30 " + LS("time.seconds")));
    EXPECT_EQ(KstonePower::RarePower.getDesc(), LS("kstone.power.desc", 5, "1 " + LS("time.minutes")));
    EXPECT_EQ(KstoneTime::Common.getDesc(), LS("kstone.time.desc", TimeLeft(3'600'000).getString()));
    EXPECT_EQ(KstoneOther::City.getDesc(), LS("kstone.city.desc"));
    EXPECT_EQ(KstoneOther::City.descLong(), LS("kstone.city.desc.long"));
    const Kstone& plain = KstoneOther::Gem;
    EXPECT_NO_THROW((void)plain.getDesc());
    Kspecialevent::fOverrideInit = true;
    // A kind built directly from the base class has no description to give and throws, while the
    // same call through a base reference to the Gem does not. The flag keeps this one out of the
    // registry, whose size another test checks.
    static Kstone bare("Bare", "kstone.gem", "", 0);
    Kspecialevent::fOverrideInit = false;
    EXPECT_THROW((void)bare.getDesc(), std::logic_error);
}

// A power stone multiplies taps and every worker's second for exactly its time on the
// one-second timer, and only while its countdown is not paused.
TEST_F(KstoneTest, APowerStoneMultipliesTapsAndWorkersForItsTime) {
    Player& player = Player::inst();
    fund(1e9, 10);
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
    const double work = Kworker::Miner.workerType().dworkSec();
    // Read before the trigger, as the baseline for both the tripled value and the return to
    // normal.
    const double mining = player.multiplierMining();
    player.addStone(KstonePower::CommonPower, 1, false);
    KstonePower::CommonPower.trigger();
    ASSERT_TRUE(player.fHasPowerStone());
    EXPECT_EQ(player.getStoneValue(KstonePower::CommonPower), 0);
    EXPECT_DOUBLE_EQ(player.multiplierMining(), 3 * mining);
    std::vector<double> gains;
    // Ten ticks more than the stone lasts, so the list also shows the output falling back.
    for (int i = 0; i < 40; ++i) {
        const double before = KresourceSupply::Lumber.getValue();
        tick();
        gains.push_back(KresourceSupply::Lumber.getValue() - before);
    }
    int cTripled = 0;
    for (const double gain : gains) {
        // Twice the normal output lies midway between the plain and the tripled second. A gain
        // below it must equal the plain output, so a partly boosted second would fail.
        if (gain > 2 * work) ++cTripled;
        else EXPECT_NEAR(gain, work, 1e-9);
    }
    EXPECT_EQ(cTripled, 30) << "30 seconds of the stone";
    EXPECT_NEAR(gains.front(), 3 * work, 1e-9);
    EXPECT_FALSE(player.fHasPowerStone());
    EXPECT_DOUBLE_EQ(player.multiplierMining(), mining);
}

// Starting a stone while another runs would cut the running one short: the new one is kept.
TEST_F(KstoneTest, ASecondPowerStoneWaitsForTheFirstToEnd) {
    Player& player = Player::inst();
    player.addStone(KstonePower::MajesticPower, 1, false);
    player.addStone(KstonePower::CommonPower, 1, false);
    KstonePower::MajesticPower.trigger();
    tick(10);
    KstonePower::CommonPower.trigger();
    EXPECT_EQ(player.kstonePower(), &KstonePower::MajesticPower);
    EXPECT_EQ(player.getStoneValue(KstonePower::CommonPower), 1) << "the stone is kept";
    EXPECT_EQ(told->messages, std::vector<std::string>{LS("kstone.power.running")});
    // With the 10 ticks above this makes 180, the whole run of the Majestic stone. Had the refused
    // trigger shortened or restarted it, one of the checks around here would fail.
    tick(170);
    EXPECT_EQ(player.kstonePower(), nullptr) << "the first ran its full three minutes";
    KstonePower::CommonPower.trigger();
    EXPECT_EQ(player.kstonePower(), &KstonePower::CommonPower);
}

}  // namespace
