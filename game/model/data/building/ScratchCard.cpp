/*
 * Rebuilds a level's card of offers from its stored seed, grants the picked pair and handles
 * redraws. The card itself is not kept in the level: whoever shows it calls draw, then hands that
 * same card to collect along with the level, which holds the two picks. A redraw resets the level,
 * so a card drawn before it no longer belongs to it.
 */
#include "data/building/ScratchCard.h"

#include <cmath>

#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrB.h"
#include "data/building/BuildPhaseScratchCard.h"
#include "data/building/Building.h"
#include "data/daily/LevelBonusOffers.h"
#include "helpers/ClickHelper.h"
#include "data/stones/Kstone.h"
#include "helpers/Rndm.h"

namespace {

// Three in ten rewards are a lasting multiplier, the rest come from the level-bonus ladder.
constexpr double kChanceMultiplierReward = 0.3;

double levelPlayer() { return ClickHelper::Game ? ClickHelper::Game->getLevel() : 1; }

}  // namespace

ScratchCard ScratchCard::draw(const BuildPhaseScratchCard& level) {
    Rndm& rndm = Rndm::shared();
    rndm.reset();
    // All offers come from this one stream, rewards before multipliers, so an extra draw or a
    // swapped loop changes the cards that existing seeds give.
    rndm.setSeed(level.seed());
    ScratchCard card;
    for (int i = 0; i < BuildPhaseScratchCard::cItems; ++i) {
        if (rndm.random() < kChanceMultiplierReward)
            card.rgattrbReward.push_back(LevelBonusOffers::getRandomAttrBMult());
        else
            card.rgattrbReward.push_back(LevelBonusOffers::getRandomAttrB(levelPlayer()));
    }
    // Squaring the draw makes the large multipliers rare: 1 comes four times in ten, 6 once in 12.
    for (int i = 0; i < BuildPhaseScratchCard::cItems; ++i) {
        const double r = rndm.random();
        // A draw of 0.5 gives 6 * 0.25 = 1.5, floored to 1, so the multiplier is 2.
        card.rgmultiplier.push_back(1 + static_cast<int>(std::floor(6 * r * r)));
    }
    return card;
}

bool ScratchCard::collect(const ScratchCard& card, const BuildPhaseScratchCard& level, Building& building) {
    // No pick (-1) lands past the end of its row.
    const auto iReward = static_cast<std::size_t>(level.iRewardScratch());
    const auto iMult = static_cast<std::size_t>(level.iMultScratch());
    // Everything is tested before the first trigger, so a refusal grants nothing.
    if (iReward >= card.rgattrbReward.size() || iMult >= card.rgmultiplier.size() || !building.fNeedsCollected())
        return false;
    const auto& reward = card.rgattrbReward[iReward];
    for (int c = card.rgmultiplier[iMult]; c > 0; --c) reward->trigger();
    building.triggerBuildAttributes();
    if (level.i() >= iLevelDice) KartifactPower::Dice.setCollected();
    return true;
}

bool ScratchCard::fRedoFree(const BuildPhaseScratchCard& level) {
    return !level.fFreeUsed() && KartifactPower::Dice.fCollected();
}

bool ScratchCard::redo(BuildPhaseScratchCard& level, bool fFree) {
    // A free redraw skips the payment; a paid one that fails returns before the level is touched.
    if (!fFree && !Player::inst().removeStone(KstoneOther::Gem, cGemRedo)) return false;
    level.setFFreeUsed(true);
    level.reset();
    return true;
}
