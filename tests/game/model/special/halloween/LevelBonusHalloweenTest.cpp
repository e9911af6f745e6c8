/*
 * Tests which rewards a level bonus or a Cthulhu token offers and how a choice is granted. An
 * offer is built from the bonus, whose seed fixes the draw, and from the event's data, where the
 * player's powers decide which rewards may appear. A chosen reward goes through a collect call
 * that takes the bonus from the player's list, grants the reward and saves. The tests then compare
 * the player in memory with the stored record, so a grant that was not saved, or was made twice,
 * shows up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "app/Ktimespecial.h"
#include "data/daily/LevelBonus.h"
#include "data/daily/LevelBonusOffers.h"
#include "helpers/FlashSaleH.h"
#include "special/halloween/HalloweenShop.h"
#include "special/halloween/KbuybagCandy.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/LevelBonusHalloween.h"

namespace {

namespace offers = level_bonus_halloween;
using Kind = AttrBRewardHalloween::Kind;
using Texts = std::vector<std::string>;

class LevelBonusHalloweenTest : public HalloweenWorld {
protected:
    // The game is stored before the event starts, so the tests that read the stored record have a
    // save underneath them.
    void SetUp() override {
        HalloweenWorld::SetUp();
        storeGame(SaveObject::object());
        startEvent();
    }
    static Texts texts(const offers::RgAttrB& offer) {
        Texts rg;
        for (const auto& attrb : offer) rg.push_back(attrb->getStDescriptor());
        return rg;
    }
    // The cast is to a reference, so a reward of another type throws std::bad_cast and fails the
    // test instead of being passed over.
    static const AttrBRewardHalloween& reward(const std::shared_ptr<AttrB>& attrb) {
        return dynamic_cast<const AttrBRewardHalloween&>(*attrb);
    }
    static int count(const offers::RgAttrB& offer, Kind kind) {
        int c = 0;
        for (const auto& attrb : offer) c += reward(attrb).kind == kind;
        return c;
    }
    // The offers of the level bonuses of levels 2 to 150 in the player's current state.
    static std::vector<offers::RgAttrB> offersOfLevels() {
        // Each level gets a new bonus, so no draw carries over to the next. Level 1 is left out
        // because its offer holds one reward, not three.
        std::vector<offers::RgAttrB> rg;
        for (int level = 2; level <= 150; ++level) {
            LevelBonus bonus(level);
            rg.push_back(offers::offerLevel(bonus, data()));
        }
        return rg;
    }
    // The event's own part of the stored save, found under its row's stidSave. It shows what
    // reached the store, which the player in memory cannot prove.
    SaveObject storedRecord() const { return storedSave()["Special_Event"][row().stidSave()]; }
};

TEST_F(LevelBonusHalloweenTest, TheFirstLevelOffersPixieSticksAlone) {
    LevelBonus bonus(1);
    const offers::RgAttrB offer = offers::offerLevel(bonus, data());
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_EQ(reward(offer[0]).kstone, &data().kstoneClick);
    EXPECT_EQ(offer[0]->getStDescriptor(), "Pixie Sticks");
}

TEST_F(LevelBonusHalloweenTest, AFreshGameOffersThreeDifferentRewardsOfItsOwnKinds) {
    for (const offers::RgAttrB& offer : offersOfLevels()) {
        SCOPED_TRACE(::testing::PrintToString(texts(offer)));
        ASSERT_EQ(offer.size(), 3u);
        // The key is the kind together with the stone, so two rewards of one kind pass as long as
        // their stones differ.
        std::set<std::pair<Kind, const Kstone*>> seen;
        for (const auto& attrb : offer) {
            const AttrBRewardHalloween& drawn = reward(attrb);
            EXPECT_TRUE(seen.insert({drawn.kind, drawn.kstone}).second) << "no repeat";
            EXPECT_NE(drawn.kstone, &data().kstoneArmorBreak) << "no Jawbreaker below level 7";
            EXPECT_NE(drawn.kind, Kind::RareResource) << "no rare resource before the first new game";
            EXPECT_NE(drawn.kind, Kind::FighterPower) << "click power 2 and fighter damage 2";
        }
        EXPECT_LE(count(offer, Kind::Experience), 1);
        EXPECT_LE(count(offer, Kind::ClickPower), 1);
    }
}

TEST_F(LevelBonusHalloweenTest, FromLevelSevenTheJawbreakerIsOffered) {
    // Level 7: (xp + 200) / 600 reaches 64.
    data().resources.kresourceExperience.harvestValue(38'200);
    // Guards the setup: if the experience curve changes, the test stops here and does not blame
    // the offers.
    ASSERT_EQ(data().clickhelper()->getLevel(), 7);
    int cJawbreaker = 0;
    for (const offers::RgAttrB& offer : offersOfLevels())
        for (const auto& attrb : offer) cJawbreaker += reward(attrb).kstone == &data().kstoneArmorBreak;
    // A single draw may leave the Jawbreaker out, so one appearance in all 149 offers is enough.
    EXPECT_GT(cJawbreaker, 0);
}

TEST_F(LevelBonusHalloweenTest, TheOfferFollowsThePlayersPowers) {
    struct Case {
        const char* name;
        std::function<void(SpecialPlayerHalloween&)> set;
        Kind kindOffered;
        Kind kindNever;
    };
    // Each row changes one field of a fresh player, which must bring one kind into at least one
    // offer and keep another kind out of all of them.
    const std::vector<Case> cases = {
        {"strong fighters", [](SpecialPlayerHalloween& p) { p.cHunterDamage = 100; }, Kind::FighterPower, Kind::RareResource},
        {"strong taps", [](SpecialPlayerHalloween& p) { p.percentClickBoostPermanent = 100; }, Kind::Experience,
         Kind::ClickPower},
        {"after a new game", [](SpecialPlayerHalloween& p) { p.iNewGame = 1; }, Kind::RareResource, Kind::FighterPower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpecialPlayerHalloween& p = hplayer();
        c.set(p);
        int cOffered = 0;
        for (const offers::RgAttrB& offer : offersOfLevels()) {
            // Counts offers and not rewards: an offer with two rewards of the kind adds 1.
            cOffered += count(offer, c.kindOffered) > 0;
            EXPECT_EQ(count(offer, c.kindNever), 0);
            EXPECT_LE(count(offer, Kind::RareResource), 1);
        }
        EXPECT_GT(cOffered, 0);
        // The rows share one player, so each field goes back to its start value. Fighter damage
        // left at 100, for example, could bring FighterPower into the last row, where it must be
        // absent.
        p.cHunterDamage = SpecialPlayerHalloween::DAMAGE_BASE;
        p.percentClickBoostPermanent = 1;
        p.iNewGame = 0;
    }
}

TEST_F(LevelBonusHalloweenTest, ABonusOffersTheSameAgainAndTwoPlayersTheSame) {
    LevelBonus bonus(2);
    const Texts first = texts(offers::offerLevel(bonus, data()));
    ASSERT_TRUE(bonus.seed.has_value());
    // The first draw writes the seed into the bonus: level 2 gives 2 * 2 * 2 = 8. Since it comes
    // from the level alone, a second bonus of level 2 draws the same rewards.
    EXPECT_EQ(*bonus.seed, 8) << "the level cubed";
    EXPECT_EQ(texts(offers::offerLevel(bonus, data())), first) << "reopened";
    LevelBonus other(2);
    EXPECT_EQ(texts(offers::offerLevel(other, data())), first) << "another player's level 2";

    // A token carries -1 in place of a level. Its seed is not checked here, only that a second
    // opening repeats the first.
    LevelBonus token(-1);
    const Texts tokenFirst = texts(offers::offerCthulhu(token, data()));
    EXPECT_EQ(texts(offers::offerCthulhu(token, data())), tokenFirst);
}

TEST_F(LevelBonusHalloweenTest, TheCthulhuPoolFollowsTheFactorsAndTheFighterLimit) {
    struct Case {
        const char* name;
        std::function<void(SpecialPlayerHalloween&)> set;
        std::vector<std::string> absent;
    };
    // Each row raises one power far enough that the matching upgrade must leave the pool. The last
    // one adds fighters until the player reports the maximum.
    const std::vector<Case> cases = {
        {"strong taps", [](SpecialPlayerHalloween& p) { p.percentClickBoostPermanent = 20; }, {"Permanent 2x Click Upgrade"}},
        {"strong fighters", [](SpecialPlayerHalloween& p) { p.percentWorkBoostPermanent = 20; },
         {"Permanent 2x Fighter Upgrade"}},
        {"every fighter", [](SpecialPlayerHalloween& p) {
             while (!p.fMaxFighter()) p.addPermanentWorker();
         }, {"+1 Permanent Fighter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(hplayer());
        // An offer shows just two rewards of the pool, so one draw without the upgrade would prove
        // little. The pool is therefore checked directly, and the draw under 60 given seeds.
        for (int seed = 1; seed <= 60; ++seed) {
            LevelBonus token(-1, seed);
            const Texts pool = texts(offers::poolCthulhu(data()));
            // The order matters: the tests below pick the candies as entry 0 and the XP boost as
            // entry 1.
            EXPECT_EQ(pool[0], "3 Candies!");
            EXPECT_EQ(pool[1], "3x XP Boost");
            for (const std::string& text : c.absent) EXPECT_EQ(std::count(pool.begin(), pool.end(), text), 0);
            const Texts offer = texts(offers::offerCthulhu(token, data()));
            ASSERT_EQ(offer.size(), 2u);
            EXPECT_NE(offer[0], offer[1]);
            for (const std::string& text : c.absent) EXPECT_EQ(std::count(offer.begin(), offer.end(), text), 0);
        }
        // Undoes the first two rows. The added fighters stay, which is harmless to the table
        // because their row is the last.
        hplayer().percentClickBoostPermanent = 1;
        hplayer().percentWorkBoostPermanent = 1;
    }
}

TEST_F(LevelBonusHalloweenTest, AChoiceIsSpentGrantedAndSavedOnce) {
    SpecialPlayerHalloween& p = hplayer();
    p.addLevelBonus(1);
    // Taken from the player's own list, since collecting works on a bonus the player holds. The
    // separate level 1 bonus made further down is refused although the offer is the same.
    LevelBonus& bonus = *p.rglevelbonus.back();
    const offers::RgAttrB offer = offers::offerLevel(bonus, data());
    ASSERT_TRUE(LevelBonusOffers::collectEvent(p, bonus, offer).fDone);
    EXPECT_TRUE(p.rglevelbonus.empty());
    EXPECT_EQ(p.getStoneValue(data().kstoneClick), 1);
    EXPECT_EQ(storedRecord()["levelbonus"].size(), 0u);
    EXPECT_EQ(storedRecord()["stone"]["Pixie Sticks"], 1);
    LevelBonus spent(1);
    EXPECT_FALSE(LevelBonusOffers::collectEvent(p, spent, offer).fDone) << "a bonus not held";
    EXPECT_EQ(p.getStoneValue(data().kstoneClick), 1);

    p.addLevelBonusSpecial();
    LevelBonus& token = *p.rglevelbonusSpecial.back();
    offers::RgAttrB pool = offers::poolCthulhu(data());
    const offers::RgAttrB pick = {pool[1]};
    ASSERT_TRUE(offers::collectCthulhu(p, token, pick).fDone);
    EXPECT_TRUE(p.rglevelbonusSpecial.empty());
    EXPECT_NEAR(p.percentXPBoostPermanent, 3, 1e-9);
    EXPECT_EQ(storedRecord()["levelbonusSpecial"].size(), 0u) << storedRecord().dump();
    LevelBonus other(-1);
    EXPECT_FALSE(offers::collectCthulhu(p, other, pick).fDone);
    EXPECT_NEAR(p.percentXPBoostPermanent, 3, 1e-9) << "granted once";
}

// The "3 Candies!" pick hands out the big reward bag: its candies drawn, earned, not bought, given
// for the bag's reveal and saved in the one write that spends the token.
TEST_F(LevelBonusHalloweenTest, TheCandiesPickOpensTheBigRewardBagAsAGiftSavedWithTheSpentToken) {
    SpecialPlayerHalloween& p = hplayer();
    p.addLevelBonusSpecial();
    LevelBonus& token = *p.rglevelbonusSpecial.back();
    const offers::RgAttrB pool = offers::poolCthulhu(data());
    ASSERT_EQ(pool[0]->getStDescriptor(), "3 Candies!");
    const auto collected = offers::collectCthulhu(p, token, {pool[0]});
    ASSERT_TRUE(collected.fDone);
    EXPECT_EQ(collected.changed.kbuybag, &data().shop->kbuybagRewardBig());
    // Sales and winter depend on when the test runs, so the expected count is worked out from the
    // same conditions: 2 candies raised by 30 % are 2.6 and come out as 3, while doubling gives 4.
    const bool fDoubled = FlashSaleH::fFlashSale() || Ktimespecial::fHas(Ktimespecial::Winter);
    const double cExpected = fDoubled ? 4 : 3;
    double cDrawn = 0;
    // The draw decides how the candies are split into groups, so only their sum is fixed.
    for (const auto& loot : collected.changed.rgloot) {
        const auto& group = dynamic_cast<const LootCandies&>(*loot);
        EXPECT_FALSE(group.fBought) << "a gift";
        cDrawn += group.value;
    }
    EXPECT_EQ(cDrawn, cExpected) << "the bag's 2 candies raised by 30 %, or doubled in a sale or in winter";
    // The loot is reported for the reveal but already belongs to the player. Adding it a second
    // time would give 6 or 8 here.
    EXPECT_EQ(p.getStoneValueTotal(), cExpected) << "each drawn candy added once";
    const SaveObject record = storedRecord();
    EXPECT_EQ(record["levelbonusSpecial"].size(), 0u);
    double cSaved = 0;
    // The player held no candies before, so the saved counts of all stones must add up to the bag
    // alone.
    for (const auto& [name, count] : record["stone"].items()) cSaved += count.get<double>();
    EXPECT_EQ(cSaved, cExpected) << record["stone"].dump();
    for (const auto& [name, count] : record["stoneBought"].items()) EXPECT_EQ(count.get<double>(), 0) << name;
    EXPECT_FALSE(offers::collectCthulhu(p, token, {pool[0]}).fDone) << "spent";
    EXPECT_EQ(p.getStoneValueTotal(), cExpected);
}

}  // namespace
