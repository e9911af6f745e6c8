/*
 * Draws the tiles a level bonus offers and checks how the rows are made up. The bonus carries a
 * level and perhaps a seed; the draw puts that seed into the shared random stream, working it out
 * first if there is none, and returns a main row, a worker row and a multiplier row. Every draw
 * builds new benefits, so rows are compared by class and text instead of by pointer. The duplicate
 * check is tested on its own and also used to show that a main row repeats nothing. The player's
 * level system flag affects the rows, so the fixture sets it.
 */
#include "data/daily/LevelBonusOffers.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/building/BenefitFixture.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMine.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBStone.h"
#include "data/daily/LevelBonus.h"
#include "data/mine/Kmine.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstonePower.h"
#include "helpers/Rndm.h"

namespace {

using RgAttrB = LevelBonusOffers::RgAttrB;

// What a tile shows and which benefit it is, so two draws can be compared.
std::vector<std::string> look(const RgAttrB& rgattrb) {
    // The class name tells apart benefits whose texts might be alike. Its spelling depends on the
    // compiler, so it serves for comparing within one run and not for fixed expected values.
    std::vector<std::string> rgst;
    for (const auto& attrb : rgattrb) rgst.push_back(std::string(typeid(*attrb).name()) + ":" + attrb->getStDescriptor());
    return rgst;
}

// The seed and level go in; the rest is the expected size of each row and whether the main row
// opens with a RarePower stone.
struct DrawCase {
    double seed;
    double level;
    std::size_t cMain;
    std::size_t cWork;
    std::size_t cMult;
    bool fLeadingStone;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << "seed " << c.seed << ", level " << c.level; }

class LevelBonusOffersTest : public BenefitTest {
protected:
    void SetUp() override {
        BenefitTest::SetUp();
        // Set after the base SetUp, so nothing done there can undo it.
        Player::inst().fNewLevelSystem = true;
    }
};

class LevelBonusOffersDrawTest : public LevelBonusOffersTest, public testing::WithParamInterface<DrawCase> {};

}  // namespace

TEST_P(LevelBonusOffersDrawTest, TheSameSeedAndStateGiveTheSameRows) {
    const DrawCase& c = GetParam();
    LevelBonus levelbonus(c.level, c.seed);
    const LevelBonusOffers::Rows first = LevelBonusOffers::draw(levelbonus);
    // Leaves the stream on another seed and position, so the second draw matches only if it seeds
    // the stream itself.
    Rndm::shared().setSeed(99);
    Rndm::shared().random();
    const LevelBonusOffers::Rows again = LevelBonusOffers::draw(levelbonus);
    EXPECT_EQ(look(first.rgattrb), look(again.rgattrb));
    EXPECT_EQ(look(first.rgattrbWork), look(again.rgattrbWork));
    EXPECT_EQ(look(first.rgattrbMult), look(again.rgattrbMult));

    // Fatal, because front() on an empty row is undefined.
    ASSERT_EQ(first.rgattrb.size(), c.cMain);
    EXPECT_EQ(first.rgattrbWork.size(), c.cWork);
    EXPECT_EQ(first.rgattrbMult.size(), c.cMult);
    const auto* lead = dynamic_cast<const AttrBStone*>(first.rgattrb.front().get());
    // A first tile that is no stone, or a stone of another kind, both count as not leading.
    EXPECT_EQ(lead && &lead->kstone() == &KstonePower::RarePower, c.fLeadingStone);
    for (std::size_t i = 0; i < first.rgattrb.size(); ++i) {
        // Holds just the tiles ahead of this one. Including the tile itself would make it count as
        // its own duplicate.
        const RgAttrB before(first.rgattrb.begin(), first.rgattrb.begin() + static_cast<long>(i));
        EXPECT_FALSE(LevelBonusOffers::fAlreadyIn(first.rgattrb[i], before)) << "main tile " << i << " repeats";
    }
    std::set<const std::type_info*> kindsMult;
    for (const auto& attrb : first.rgattrbMult) kindsMult.insert(&typeid(*attrb));
    // Equal sizes mean that no two multipliers share a class; an empty row passes as 0 against 0.
    EXPECT_EQ(kindsMult.size(), first.rgattrbMult.size());
    if (first.rgattrbWork.size() == 2) {
        const auto* a = dynamic_cast<const AttrBLevelupWorker*>(first.rgattrbWork[0].get());
        const auto* b = dynamic_cast<const AttrBLevelupWorker*>(first.rgattrbWork[1].get());
        // Both workers must be present before they are compared, or a missing one would count as
        // different from the other.
        ASSERT_TRUE(a && b && a->kworker && b->kworker);
        EXPECT_NE(a->kworker, b->kworker);
    }
}

// Most seeds are the level's cube, such as 1331 for 11, while 5, 123456 and 777 show that a given
// seed is accepted too. In these cases odd levels from 11 up have two workers, even levels have
// three multipliers, level 3 has neither row, and the bonus of level -1 has both.
INSTANTIATE_TEST_SUITE_P(Levels, LevelBonusOffersDrawTest,
                         testing::Values(DrawCase{27, 3, 4, 0, 0, true}, DrawCase{5, 3, 4, 0, 0, true},
                                         DrawCase{64, 4, 3, 0, 3, false}, DrawCase{1331, 11, 4, 2, 0, true},
                                         DrawCase{3375, 15, 5, 2, 0, true}, DrawCase{8000, 20, 4, 0, 3, false},
                                         DrawCase{123456, 30, 5, 0, 3, false}, DrawCase{29791, 31, 6, 2, 0, true},
                                         DrawCase{777, -1, 3, 2, 3, false}));

TEST_F(LevelBonusOffersTest, TheFirstTwoLevelsOfferFixedTiles) {
    // Made without a seed: the draw works it out and stores it in the bonus, where it is read at
    // the end.
    LevelBonus one(1);
    const auto rowsOne = LevelBonusOffers::draw(one);
    ASSERT_EQ(rowsOne.rgattrb.size(), 3u);
    const auto* stone = dynamic_cast<const AttrBStone*>(rowsOne.rgattrb[0].get());
    ASSERT_TRUE(stone);
    EXPECT_EQ(&stone->kstone(), &KstonePower::RarePower);
    const auto* wool = dynamic_cast<const AttrBResConfine*>(rowsOne.rgattrb[1].get());
    ASSERT_TRUE(wool);
    EXPECT_EQ(&wool->kresourceConfined, &KresourceConfined::Wool);
    EXPECT_DOUBLE_EQ(wool->value, 300);
    const auto* mine = dynamic_cast<const AttrBMine*>(rowsOne.rgattrb[2].get());
    ASSERT_TRUE(mine);
    // The mine is told by its resource's address, as resources are shared objects.
    EXPECT_EQ(&mine->kmine.kresource, &Kresource::Stone);
    EXPECT_DOUBLE_EQ(mine->value, 1000);
    EXPECT_TRUE(rowsOne.rgattrbWork.empty());
    EXPECT_TRUE(rowsOne.rgattrbMult.empty());
    EXPECT_DOUBLE_EQ(*one.seed, 1) << "a level's seed is its cube";

    LevelBonus two(2);
    const auto rowsTwo = LevelBonusOffers::draw(two);
    ASSERT_EQ(rowsTwo.rgattrb.size(), 2u);
    const auto* coin = dynamic_cast<const AttrBRes*>(rowsTwo.rgattrb[0].get());
    const auto* cloth = dynamic_cast<const AttrBRes*>(rowsTwo.rgattrb[1].get());
    ASSERT_TRUE(coin && cloth);
    EXPECT_EQ(&coin->kresource, &KresourceRefined::Coin);
    EXPECT_DOUBLE_EQ(coin->value, 1000);
    EXPECT_EQ(&cloth->kresource, &KresourceRefined::Cloth);
    EXPECT_DOUBLE_EQ(cloth->value, 500);
    // Only the main row is fixed to two tiles here; the multiplier row is filled as for the other
    // even levels.
    EXPECT_EQ(rowsTwo.rgattrbMult.size(), 3u);
}

TEST_F(LevelBonusOffersTest, OnTheOldLevelSystemAnOddLevelHasNoWorkerRow) {
    Player::inst().fNewLevelSystem = false;
    // Works out to the seed 1331, the same level and seed that give two workers in the table
    // above, so the flag alone accounts for the empty row.
    LevelBonus levelbonus(11);
    EXPECT_TRUE(LevelBonusOffers::draw(levelbonus).rgattrbWork.empty());
}

namespace {

// fIn is the answer expected when attrb is checked against the tiles of rgattrb.
struct DuplicateCase {
    const char* name;
    std::shared_ptr<AttrB> attrb;
    RgAttrB rgattrb;
    bool fIn;
};

}  // namespace

TEST_F(LevelBonusOffersTest, DuplicatesAreStonesOfAKindAmountsOfAResourceAndOtherwiseTheClass) {
    const auto res = [](Kresource& k, double v) { return std::make_shared<AttrBRes>(&k, v); };
    const auto stone = [](Kstone& k) { return std::make_shared<AttrBStone>(k, 1); };
    const auto wool = [](double v) { return std::make_shared<AttrBResConfine>(KresourceConfined::Wool, v); };
    // Amounts do not count: 5 coins repeat 4350, and 300 wool repeats 1200. Multipliers are told
    // apart by class, even when both are 1.2. A null benefit counts as already in, even against an
    // empty row, so it is not taken for a new tile.
    const DuplicateCase cases[] = {
        {"nothing", nullptr, {}, true},
        {"same stone kind", stone(KstoneOther::Gem), {stone(KstoneOther::Gem)}, true},
        {"other stone kind", stone(KstoneOther::Gem), {stone(KstonePower::RarePower)}, false},
        {"same resource", res(KresourceRefined::Coin, 5), {res(KresourceRefined::Coin, 4350)}, true},
        {"other resource", res(Kresource::Iron, 5), {res(KresourceRefined::Coin, 4350)}, false},
        {"two wool pools", wool(300), {wool(1200)}, true},
        {"same multiplier class", std::make_shared<AttrBMultiplierMine>(1.2), {std::make_shared<AttrBMultiplierMine>(1.2)}, true},
        {"other multiplier class", std::make_shared<AttrBMultiplierMine>(1.2), {std::make_shared<AttrBMultiplierBuild>(1.2)}, false},
        {"stone beside an amount", stone(KstoneOther::Gem), {res(KresourceRefined::Coin, 1)}, false},
    };
    for (const DuplicateCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelBonusOffers::fAlreadyIn(c.attrb, c.rgattrb), c.fIn);
    }
}

TEST_F(LevelBonusOffersTest, TheMultiplierDrawTakesOneDrawPerCall) {
    Rndm& rndm = Rndm::shared();
    rndm.reset();
    rndm.setSeed(4242);
    for (int i = 0; i < 20; ++i) {
        // The stream must move on by exactly one place. A call taking more or fewer values would
        // shift the draws after it, and the same seed would then bring other offers.
        const auto pointer = rndm.pointer();
        ASSERT_TRUE(LevelBonusOffers::getRandomAttrBMult());
        EXPECT_EQ(rndm.pointer(), pointer + 1);
    }
}
