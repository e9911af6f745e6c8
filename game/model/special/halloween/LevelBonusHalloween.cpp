/*
 * Draws the rewards offered for a gained level and for a Cthulhu token, and pays out the Cthulhu
 * picks. Each offer first restarts the shared random stream from the seed kept in its bonus, so
 * asking again with the player and event unchanged repeats the same draws. Offers only describe
 * rewards: their effects sit in callbacks that change the player or a resource when a reward is
 * triggered. collectCthulhu spends the token, grants the picks and saves.
 */
#include "special/halloween/LevelBonusHalloween.h"

#include <algorithm>
#include <cmath>

#include "app/LangH.h"
#include "data/Kbuybag.h"
#include "data/Kresource.h"
#include "data/daily/LevelBonus.h"
#include "data/treasure/Loot.h"
#include "data/stones/Kstone.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "special/halloween/HalloweenShop.h"
#include "special/halloween/KbuybagCandy.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

// Collects every piece of loot at once and returns the same pieces, so the caller can show what
// was won.
std::vector<std::shared_ptr<Loot>> AttrBRewardBag::grantBag() const {
    std::vector<std::shared_ptr<Loot>> rgloot = kbuybag.generateLoot();
    for (const auto& loot : rgloot) loot->collect();
    return rgloot;
}

namespace level_bonus_halloween {
namespace {

using Kind = AttrBRewardHalloween::Kind;

// Past this many draws an offer stops short rather than never ends; play never gets near it.
constexpr int cDrawMax = 10'000;

// Makes a seed only when the bonus has none; replacing an existing one would change an offer
// already seen. The stream is shared, so other draws made between this call and the end of the
// offer would shift its results.
Rndm& seeded(LevelBonus& levelbonus) {
    if (!levelbonus.seed) levelbonus.generateSeed();
    Rndm& rndm = Rndm::shared();
    rndm.reset();
    rndm.setSeed(*levelbonus.seed);
    return rndm;
}

// Rounds because 1.2 - 1 is slightly under 0.2 in floating point: a plain cast would show 19
// instead of 20.
std::string stPercent(double factor) { return std::to_string(static_cast<int>(std::lround((factor - 1) * 100))); }

std::optional<LootPicture> pictureOf(const Kstone& kstone) {
    std::optional<LootPicture> picture;
    // The callback writes to a local, so it counts only if getDob calls it before returning;
    // otherwise the picture stays empty.
    kstone.getDob([&picture](const LootPicture& described) { picture = described; });
    return picture;
}

// The callback keeps references to the candy and the player, so both must outlive the reward. The
// candy's address is passed along as well, for fRepeats to tell candies apart.
std::shared_ptr<AttrBRewardHalloween> candy(Kstone& kstone, SpecialPlayerHalloween& player) {
    return std::make_shared<AttrBRewardHalloween>(
        Kind::Candy, kstone.nameDisplay(), pictureOf(kstone),
        [&kstone, &player] {
            KsoundHalloween::play(kstone.getKsound());
            player.addStone(kstone, 1);
        },
        &kstone);
}

Kstone& drawCandy(SpecialDataHalloween& data) {
    const double level = data.clickhelper()->getLevel();
    Kstone* kstone = &data.getKstoneRandom();
    // Below levelJawbreaker a drawn Jawbreaker is thrown back and drawn again. From that level on,
    // the first draw stands.
    for (int i = 0; i < cDrawMax && level < levelJawbreaker && kstone == &data.kstoneArmorBreak; ++i)
        kstone = &data.getKstoneRandom();
    return *kstone;
}

// One draw by the rules' ladder; none when the value fell on no rule that applies.
std::shared_ptr<AttrBRewardHalloween> drawOnce(Rndm& rndm, SpecialDataHalloween& data, SpecialPlayerHalloween& player) {
    // One value runs down the whole ladder, and a rule whose condition fails passes it to the
    // next. With r = 0.6, click 10 and fighter 100, 50 < 100 gives fighter power; with click 30,
    // 150 is too much, but 30 < 500 gives click power; with click 500 both fail and only the rare
    // resource is left.
    const double r = rndm.random();
    const double click = player.getMultiplier();
    const double fighter = player.cHunterDamage;
    if (r < 0.3) return candy(drawCandy(data), player);
    if (r < 0.5) {
        constexpr double factor = 1.2;
        return std::make_shared<AttrBRewardHalloween>(Kind::Experience, "+" + stPercent(factor) + "% XP",
                                                      LootPicture::label("XP", 120),
                                                      [&player] { player.percentXPBoostPermanent *= factor; });
    }
    if (r < 0.7 && click * 5 < fighter) {
        constexpr double factor = 1.2;
        return std::make_shared<AttrBRewardHalloween>(Kind::FighterPower, "+" + stPercent(factor) + "% Fighter Power",
                                                      LootPicture::ofTexture("hunter"),
                                                      [&player] { player.upgradeHunters(factor); });
    }
    if (r < 0.9 && click < fighter * 5) {
        constexpr double factor = 1.1;
        return std::make_shared<AttrBRewardHalloween>(Kind::ClickPower, "+" + stPercent(factor) + "% Click Power",
                                                      LootPicture::ofTexture("fight"),
                                                      [&player] { player.percentClickBoostPermanent *= factor; });
    }
    // Reached by r from 0.9 up and by values the power rules turned down. Before the first new
    // game such a draw yields nothing and the caller draws again.
    if (player.iNewGame > 0) {
        Kresource* kresource = Kmonster::getKresourceSpecialRandom();
        if (!kresource) return nullptr;
        return std::make_shared<AttrBRewardHalloween>(Kind::RareResource, "1 " + kresource->getNameDisplay(),
                                                      LootPicture::resourceIcon(*kresource, false),
                                                      [kresource] { kresource->harvestValue(1); });
    }
    return nullptr;
}

bool fRepeats(const AttrBRewardHalloween& drawn, const RgAttrB& offer) {
    return std::any_of(offer.begin(), offer.end(), [&drawn](const std::shared_ptr<AttrB>& attrb) {
        const auto* held = dynamic_cast<const AttrBRewardHalloween*>(attrb.get());
        if (!held || held->kind != drawn.kind) return false;
        // Other kinds may appear once in an offer, but candies clash only when they are the same
        // candy, so three different candies can stand side by side.
        return drawn.kind != Kind::Candy || held->kstone == drawn.kstone;
    });
}

}  // namespace

RgAttrB offerLevel(LevelBonus& levelbonus, SpecialDataHalloween& data) {
    Rndm& rndm = seeded(levelbonus);
    SpecialPlayerHalloween& player = *data.player();
    // The first level has a fixed reward. The seeding above has still given the bonus its seed.
    if (levelbonus.level == 1) return {candy(data.kstoneClick, player)};
    RgAttrB offer;
    // Empty and repeated draws use up a try without filling a place, hence a loop on the offer's
    // size with a cap on the tries.
    for (int i = 0; i < cDrawMax && offer.size() < 3; ++i) {
        auto drawn = drawOnce(rndm, data, player);
        if (drawn && !fRepeats(*drawn, offer)) offer.push_back(std::move(drawn));
    }
    return offer;
}

// Lists the rewards a Cthulhu may offer now. It draws from the shared stream without seeding it,
// so the caller seeds first. The order of the entries matters, since the offer picks them by
// position.
RgAttrB poolCthulhu(SpecialDataHalloween& data) {
    SpecialPlayerHalloween& player = *data.player();
    RgAttrB pool;
    const int cCandy = SpecialDataHalloween::cCandyRewardBig(false);
    pool.push_back(std::make_shared<AttrBRewardBag>(std::to_string(cCandy) + " Candies!", pictureOf(data.kstoneFreeUpgrade),
                                                    data.shop->kbuybagRewardBig()));
    const LootPicture pictureClicks = LootPicture::resourceIcon(data.resources.kresourceClicks, false);
    pool.push_back(std::make_shared<AttrBRewardHalloween>(Kind::ExperienceTriple, "3x XP Boost", pictureClicks,
                                                          [&player] { player.percentXPBoostPermanent *= 3; }));
    // Doubling a boost is held back once it is 20 times the other: with click 40 and work 2, 40 <
    // 40 fails and only the fighter doubling below is added. While both boosts are positive, at
    // least one of the two applies.
    if (player.percentClickBoostPermanent < 20 * player.percentWorkBoostPermanent)
        pool.push_back(std::make_shared<AttrBRewardHalloween>(Kind::ClickDouble, "Permanent 2x Click Upgrade", pictureClicks,
                                                              [&player] { player.percentClickBoostPermanent *= 2; }));
    if (player.percentWorkBoostPermanent < 20 * player.percentClickBoostPermanent)
        pool.push_back(std::make_shared<AttrBRewardHalloween>(Kind::FighterDouble, "Permanent 2x Fighter Upgrade",
                                                              LootPicture::ofTexture("hunter"),
                                                              [&player] { player.percentWorkBoostPermanent *= 2; }));
    // The fighter limit is tested first, so at the limit no random value is used and the picks
    // that follow see the stream one step earlier.
    if (!player.fMaxFighter() && Rndm::shared().random() < 0.5)
        pool.push_back(std::make_shared<AttrBRewardHalloween>(Kind::FighterMore, "+1 Permanent Fighter",
                                                              LootPicture::ofTexture("hunter"),
                                                              [&player] { player.addPermanentWorker(); }));
    return pool;
}

RgAttrB offerCthulhu(LevelBonus& token, SpecialDataHalloween& data) {
    // Must come before poolCthulhu, whose chance of an extra fighter already draws from this
    // stream.
    Rndm& rndm = seeded(token);
    RgAttrB pool = poolCthulhu(data);
    RgAttrB offer;
    for (int i = 0; i < 2 && !pool.empty(); ++i) {
        // Scales the draw to a position: 0.5 with four entries gives 2. The upper bound keeps the
        // index inside the pool even if the draw were to reach 1.
        const auto at = std::min(pool.size() - 1, static_cast<std::size_t>(rndm.random() * static_cast<double>(pool.size())));
        offer.push_back(pool[at]);
        // Taking the pick out keeps the second one different from the first.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return offer;
}

CommandResult<CollectedCthulhu> collectCthulhu(SpecialPlayerHalloween& player, LevelBonus& token, const RgAttrB& picks) {
    // Tested before anything changes, so a refusal leaves the player as they were, and a second
    // collect with a spent token grants nothing.
    if (!player.fHasLevelBonusSpecial(token)) return CommandResult<CollectedCthulhu>::refused(LS("level_bonus.refused.spent"));
    player.removeLevelBonusSpecial(token);
    CollectedCthulhu collected;
    for (const auto& attrb : picks) {
        // A bag is granted here rather than triggered, because its loot has to go back to the
        // caller; other rewards have nothing to report.
        if (const auto* bag = dynamic_cast<const AttrBRewardBag*>(attrb.get())) {
            collected.kbuybag = &bag->kbuybag;
            collected.rgloot = bag->grantBag();
        } else {
            attrb->trigger();
        }
    }
    // Saved only after the token is gone and the rewards are granted, so the record holds both
    // together.
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<CollectedCthulhu>::done(std::move(collected));
}

}  // namespace level_bonus_halloween
