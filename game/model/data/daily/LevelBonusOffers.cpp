/*
 * Draws the offers for a level bonus and grants the ones picked. draw seeds the shared random
 * stream from the bonus and fills up to three rows: general rewards, workers and multipliers. A
 * general reward comes from rung, which maps a random number to a reward or to nothing, and
 * getRandomAttrB repeats it until the result is new to the row. Amounts are read from the player's
 * buildings, ships and pools at the time of the draw. collect and collectEvent take the bonus away
 * first, then trigger the picks and save.
 */
#include "data/daily/LevelBonusOffers.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "app/LangH.h"
#include "data/KgenStat.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/artifacts/Kartifact.h"
#include "data/daily/AttrBDailyReward.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBMine.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBResSupply.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/daily/LevelBonus.h"
#include "helpers/SaveHelper.h"
#include "special/SpecialPlayer.h"
#include "data/daily/LevelBonusPool.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/stones/KstonePower.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "helpers/ClickHelper.h"
#include "helpers/Rndm.h"

namespace {

// In milliseconds, so four hours.
constexpr double dtickExploreMore = 14'400'000;
// In seconds, so two hours; getValueMine multiplies it by 1000 where milliseconds are wanted.
constexpr double secondsSailMine = 7'200;

// A bonus without a level counts as the player's current level, or as 1 while there is no game
// object.
double level(const LevelBonus& levelbonus) {
    if (!levelbonus.fNonLevelBonus()) return levelbonus.level;
    return ClickHelper::Game ? ClickHelper::Game->getLevel() : 1;
}

std::shared_ptr<AttrB> stoneRare() { return std::make_shared<AttrBStone>(KstonePower::RarePower); }

// A value of the kind's highest level the player has completed at the current new-game-plus
// level, or of its first level when none is: read from the first benefit of type T.
template <typename T, typename Get>
double valueHighest(Kbuilding* kbuilding, Get get) {
    if (!kbuilding) return 0;
    Kbuildable* kind = kbuilding->getKbuildablePlus(NewGamePlus::iNewGamePlus);
    if (!kind) kind = kbuilding;
    const auto& phases = kind->getRgbuildPhase();
    if (phases.empty()) return 0;
    // Phases are counted from 0 and i is one past the candidate. With three phases where only the
    // second is completed, i goes from 3 to 2 and phases[1] is read. When i reaches 0 nothing is
    // completed, and the first phase stands in.
    std::size_t i = phases.size();
    while (i > 0 && Player::inst().cKbuildableComplete(*kind, static_cast<int>(i - 1)) == 0) --i;
    const BuildPhase& phase = *phases[i == 0 ? 0 : i - 1];
    for (const auto& attrb : phase.rgattrB)
        if (const auto* found = dynamic_cast<const T*>(attrb.get())) return get(*found);
    return 0;
}

std::shared_ptr<AttrB> stoneDrawn() {
    Kstone& kstone = Kstone::getRandomOdds();
    return std::make_shared<AttrBStone>(kstone, Kstone::getCountLevelup(&kstone));
}

std::shared_ptr<AttrB> resourceDrawn(double valueLoot) {
    Kresource* kresource = Kresource::random();
    // A confined resource gives nothing here, which makes the caller draw again.
    if (!kresource || dynamic_cast<KresourceConfined*>(kresource)) return nullptr;
    double value = valueLoot;
    // Coin has to be tested before the general refined case, which would match it too and give a
    // third of the loot value. With a loot value of 300, lumber gives 600, a refined resource
    // other than coin 100, and whatever is left 300, while coin ignores the loot value and is at
    // least 1,000.
    if (kresource == &KresourceRefined::Coin) {
        value = std::max(1000.0, KresourceConfined::InnCoin.getValueCanHarvestTotal() / 2);
    } else if (kresource == &KresourceSupply::Lumber) {
        value = valueLoot * 2;
    } else if (dynamic_cast<KresourceRefined*>(kresource)) {
        value = valueLoot / 3;
    }
    return std::make_shared<AttrBRes>(kresource, value);
}

std::shared_ptr<AttrB> mineDrawn() {
    const double value = LevelBonusOffers::getValueMine();
    return std::make_shared<AttrBMine>(Kmine::getRandom().kresource, value);
}

// One rung of the ladder for r; none for a rung that gives nothing.
std::shared_ptr<AttrB> rung(double r, double valueLoot) {
    // The bounds are cumulative, so a rung's chance is the gap to the bound before it: r = 0.27
    // falls between 0.25 and 0.30 and gives wool. Moving a bound changes what a kept seed draws.
    // Rungs that return null are drawn again by getRandomAttrB, which spreads their share over the
    // others.
    Player& player = Player::inst();
    if (r < 0.10) return stoneDrawn();
    if (r < 0.25) {
        const double supply =
            valueHighest<AttrBResSupply>(Kbuilding::LumberYard, [](const AttrBResSupply& a) { return a.valueSupply; });
        return std::make_shared<AttrBResSupply>(KresourceSupply::Lumber, supply);
    }
    if (r < 0.30) {
        const double sheep =
            valueHighest<AttrBResConfine>(Kbuilding::FarmBasic, [](const AttrBResConfine& a) { return a.value; });
        return std::make_shared<AttrBResConfine>(KresourceConfined::Wool, sheep);
    }
    // A gap of 0.001, one draw in a thousand, and it pays only while the player holds a permanent
    // stone. The stone offered is an ordinary one of level 1.
    if (r < 0.301) return player.fHasDailyRewardPermanent() ? std::make_shared<AttrBDailyReward>(1) : nullptr;
    if (r < 0.40) return nullptr;
    if (r < 0.45) return resourceDrawn(valueLoot);
    if (r < 0.50) return std::make_shared<AttrbShipExploreMax>(dtickExploreMore);
    if (r < 0.55) return nullptr;
    if (r < 0.60) return mineDrawn();
    if (r < 0.65) {
        // A quarter of the wool pool, rounded down to a multiple of ten and raised to at least
        // 300: a pool of 1,730 gives 430, and a pool of 1,000 gives 300 instead of 250.
        const double quarter = std::floor(KresourceConfined::Wool.getValueCanHarvestTotal() / 4 / 10) * 10;
        return std::make_shared<AttrBResConfine>(KresourceConfined::Wool, std::max(quarter, 300.0));
    }
    if (r < 0.75) return nullptr;  // the stamina pool's rung gives nothing while stamina is removed
    if (r < 0.80) {
        const double coin = std::max({500.0, KresourceConfined::InnCoin.getValueCanHarvestTotal(), WorkerType::getCoinLevelup()});
        return std::make_shared<AttrBRes>(&KresourceRefined::Coin, coin);
    }
    if (r < 0.87) {
        const double pop = valueHighest<AttrBGenStat>(Kbuilding::Keep, [](const AttrBGenStat& a) { return a.value(); });
        // The larger of what the best completed keep gives and what levelling a worker asks for,
        // each rounded up to whole people.
        return std::make_shared<AttrBGenStat>(KgenStat::Population,
                                              std::max(std::ceil(pop), std::ceil(WorkerType::getPopulationLevelup())));
    }
    if (r < 0.92) {
        // Maps are offered only once they are unlocked and while the player has at most five
        // treasures and at most five maps.
        const bool fMaps = Kability::TreasureMap.fUnlocked() && player.rgtreasure.size() <= 5 && player.rgmap.size() <= 5;
        return fMaps ? std::make_shared<AttrBMaps>(1) : nullptr;
    }
    return stoneDrawn();
}

}  // namespace

bool LevelBonusOffers::fHasMultiplierOptions(const LevelBonus& levelbonus) {
    // Even levels get the multiplier row, and so does a bonus without a level.
    return levelbonus.fNonLevelBonus() || static_cast<long long>(levelbonus.level) % 2 == 0;
}

bool LevelBonusOffers::fHasWorkerOptions(const LevelBonus& levelbonus) {
    if (levelbonus.fNonLevelBonus()) return true;
    // Odd levels above 9, so from 11 on, and only under the new level system. Since multipliers
    // need an even level, a bonus tied to a level has at most one of the two extra rows.
    return Player::inst().fNewLevelSystem && static_cast<long long>(levelbonus.level) % 2 == 1 && levelbonus.level > 9;
}

int LevelBonusOffers::cRandom(const LevelBonus& levelbonus) {
    // The division is cut to a whole number: level 14 gives 3 offers, level 15 gives 4, and from
    // level 30 on it stays at 5.
    return std::min(static_cast<int>(level(levelbonus) / 15) + 3, 5);
}

LevelBonusOffers::Rows LevelBonusOffers::draw(LevelBonus& levelbonus) {
    // A seed is drawn only once and stays in the bonus, so a later call starts the same random
    // sequence. The offers follow from the order of the draws below, so an added, removed or
    // reordered draw changes them for seeds already kept. Amounts and some rungs also depend on
    // the player's state at the time.
    if (!levelbonus.seed) levelbonus.generateSeed();
    Rndm& rndm = Rndm::shared();
    rndm.reset();
    rndm.setSeed(*levelbonus.seed);
    Rows rows;
    if (levelbonus.level == 1) {
        rows.rgattrb = {stoneRare(), std::make_shared<AttrBResConfine>(KresourceConfined::Wool, 300),
                        std::make_shared<AttrBMine>(Kresource::Stone, 1000)};
    } else if (levelbonus.level == 2) {
        rows.rgattrb = {std::make_shared<AttrBRes>(&KresourceRefined::Coin, 1000),
                        std::make_shared<AttrBRes>(&KresourceRefined::Cloth, 500)};
    } else {
        // A bonus without a multiplier row gets a rare power stone as its first offer. It is in
        // the row before the random draws, so they cannot add the same stone again.
        if (!fHasMultiplierOptions(levelbonus)) rows.rgattrb.push_back(stoneRare());
        const double levelDraw = level(levelbonus);
        // The row filled so far is passed in, so each draw avoids the offers before it.
        for (int i = cRandom(levelbonus); i > 0; --i) rows.rgattrb.push_back(getRandomAttrB(levelDraw, rows.rgattrb));
    }
    if (fHasWorkerOptions(levelbonus)) {
        // The two workers offered must differ, so the second is drawn until it does. This ends
        // only if getRandom has more than one worker to give.
        Kworker* first = Kworker::getRandom();
        Kworker* second = Kworker::getRandom();
        while (second == first) second = Kworker::getRandom();
        rows.rgattrbWork = {std::make_shared<AttrBLevelupWorker>(1, first), std::make_shared<AttrBLevelupWorker>(1, second)};
    }
    if (fHasMultiplierOptions(levelbonus)) {
        // getRandomAttrBMult can give five types and three are needed, so repeats are thrown away
        // and the loop still finds enough.
        while (rows.rgattrbMult.size() < 3) {
            auto attrb = getRandomAttrBMult();
            if (!fAlreadyIn(attrb, rows.rgattrbMult)) rows.rgattrbMult.push_back(std::move(attrb));
        }
    }
    return rows;
}

// The level is not used; the amounts come from the player's state instead. The loop ends only when
// a rung gives something that is not in rgattrb, so a caller must leave at least one reward the
// ladder can still give.
std::shared_ptr<AttrB> LevelBonusOffers::getRandomAttrB(double /*level*/, const RgAttrB& rgattrb) {
    const double valueLoot = getValueLoot();
    for (;;) {
        auto attrb = rung(Rndm::shared().random(), valueLoot);
        if (!fAlreadyIn(attrb, rgattrb)) return attrb;
    }
}

std::shared_ptr<AttrB> LevelBonusOffers::getRandomAttrBMult() {
    // The slots are weights: ten each for build, mine and refine, six for ship speed, and those
    // from 36 up for experience.
    const int slot = Rndm::shared().integer(0, 42);
    if (slot < 10) return std::make_shared<AttrBMultiplierBuild>(1.2);
    if (slot < 20) return std::make_shared<AttrBMultiplierMine>(1.2);
    if (slot < 30) return std::make_shared<AttrBMultiplierRefine>(1.2);
    if (slot < 36) return std::make_shared<AttrBMultiplierShipSpeed>(1.05);
    return std::make_shared<AttrBMultiplierXP>(1.1);
}

// Sizes resource offers by the dearest single resource cost in any phase of the building kinds the
// player has, including phases not built yet. A tenth of it is rounded down to hundreds: 12,345
// gives 1,200. With a mining multiplier of 10 the cap is 2,000 and 1,200 stays; with a multiplier
// of 3 the cap makes it 600.
double LevelBonusOffers::getValueLoot() {
    Player& player = Player::inst();
    double costMax = 0;
    for (Building* building : player.rgbuildable()) {
        if (!building->getKbuildable().fBuildingKind()) continue;
        for (const auto& phase : building->getKbuildable().getRgbuildPhase())
            for (const auto& attrc : phase->rgattrC)
                if (const auto* res = dynamic_cast<const AttrCRes*>(attrc.get())) costMax = std::max(costMax, res->value());
    }
    double value = std::floor(costMax / 10 / 100) * 100;
    value = std::min(value, 200 * player.multiplierMiningTrue());
    // The cap by the player's own mining wins over the floor of the new-game-plus level.
    value = std::max(value, std::min(1000 / player.getDivisorNGP(), 200 * player.multiplierMiningTrue()));
    return std::isnan(value) ? 0 : value;
}

double LevelBonusOffers::getValueMine() {
    Player& player = Player::inst();
    double mps = 0;
    for (const Building* ship : player.rgship) mps = std::max(mps, ship->getMps());
    // Ship speeds come with the ship table; until a ship is owned a one-metre-a-second boat stands in.
    if (mps <= 0) mps = player.percentShipFaster + player.cmpsShipFaster;
    // What the fastest ship would mine over two hours of sailing: at one metre a second the
    // distance passed is 7,200 metres and the time 7,200,000 milliseconds.
    return std::round(Mine::getCResourcesFromMeters(mps * secondsSailMine, secondsSailMine * 1000));
}

bool LevelBonusOffers::fAlreadyIn(const std::shared_ptr<AttrB>& attrb, const RgAttrB& rgattrb) {
    // Nothing counts as already offered, so the drawing loops treat an empty rung and a repeat
    // alike and draw again.
    if (!attrb) return true;
    const AttrB& a = *attrb;
    return std::any_of(rgattrb.begin(), rgattrb.end(), [&a](const std::shared_ptr<AttrB>& other) {
        if (!other) return false;
        const auto* stone = dynamic_cast<const AttrBStone*>(&a);
        const auto* stoneOther = dynamic_cast<const AttrBStone*>(other.get());
        // Stones are the same when their kind is, so two different stones may share a row. A stone
        // and something else are not the same. Resources follow the same rule below, and the
        // remaining rewards are compared by type alone, so a different amount does not make a
        // second offer.
        if (stone || stoneOther) return stone && stoneOther && &stone->kstone() == &stoneOther->kstone();
        const auto* res = dynamic_cast<const AttrBRes*>(&a);
        const auto* resOther = dynamic_cast<const AttrBRes*>(other.get());
        if (res || resOther) return res && resOther && &res->kresource == &resOther->kresource;
        return typeid(a) == typeid(*other);
    });
}

void LevelBonusOffers::installPool() {
    // Lets code that knows only LevelBonusPool draw from this ladder, with its own list of rewards
    // to avoid.
    LevelBonusPool::install([](double level, const RgAttrB& rgattrbAvoid) { return getRandomAttrB(level, rgattrbAvoid); });
}

CommandResult<> LevelBonusOffers::collect(LevelBonus& levelbonus, const RgAttrB& picks) {
    Player& player = Player::inst();
    // A bonus already taken is refused here, so a second tap pays nothing.
    if (!player.fHasLevelBonusSpecific(levelbonus)) return CommandResult<>::refused(LS("level_bonus.refused.spent"));
    {
        // The batch covers the removal and all the picks, and it closes with this block, so
        // whatever its end does comes before the save. The picks are used without a null check and
        // must not hold an empty one.
        const Kartifact::GrantBatch batch;
        player.removeLevelBonus(levelbonus);
        for (const auto& attrb : picks) attrb->trigger();
    }
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}

CommandResult<> LevelBonusOffers::collectEvent(SpecialPlayer& specialplayer, LevelBonus& levelbonus, const RgAttrB& picks) {
    // The removal is also the check: it fails for a bonus the event's player no longer holds, and
    // then no pick is triggered.
    if (!specialplayer.removeLevelBonus(levelbonus)) return CommandResult<>::refused(LS("level_bonus.refused.spent"));
    for (const auto& attrb : picks) attrb->trigger();
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}
