#pragma once
#include "data/commands/CommandResult.h"

class Kstone;

// What a done trade made, and the Gem stones it took.
struct Forged {
    int amount = 0;
    int cost = 0;
};
// What a forge answers: done with what it made, or refused with why nothing changed.
using ForgeResult = CommandResult<Forged>;

// The player's forges: Gem stones into stones of a kind or into bonus level-ups (the Stones
// menu), and any stone into a Gem stone (the Gem Forge artifact). Each trade checks, pays and
// grants in one step, saved at once, so no moment holds the payment without what it bought.
class StoneForge {
public:
    // A trade never makes more than this at once.
    static constexpr int cMaxPerTrade = 999;
    // What the player is told of a trade of nothing.
    static constexpr const char* stNothingChosen = "Please choose a value greater than 0";
    // What the player is told of a trade the Gem stones no longer pay for.
    static constexpr const char* stGemsGone = "You no longer have enough Gem Stones for this trade.";
    // Gem stones one bonus level-up costs.
    static constexpr int cGemLevelup = 10;

    // The most one trade at that price can make: what the player's Gem stones pay for, at most
    // cMaxPerTrade.
    static int cMax(int price);
    // `amount` stones of a kind that has a Gem price, for amount x that price.
    static ForgeResult forgeStones(Kstone& kstone, int amount);
    // `amount` level bonuses tied to no level, for amount x cGemLevelup.
    static ForgeResult forgeLevelups(int amount);
    // Whether the Gem Forge takes stones of the kind: a shown kind other than the Gem stone, and
    // no stamina stone while stamina is removed.
    static bool fForgeableToGem(const Kstone& kstone);
    // One stone of the kind into one Gem stone, while the player owns the Gem Forge; the stone
    // counts as used.
    static ForgeResult forgeGem(Kstone& kstone);

    // After a stone trade the one-time offer of Gem stones is due while the player holds this
    // many or fewer and has never answered it.
    static constexpr int cGemOfferAtMost = 5;
    static bool fGemOfferDue();
    // The player answered the offer, either way: it never comes again, the save written out with
    // the answer.
    static void answerGemOffer();
};
