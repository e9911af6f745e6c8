#pragma once
#include <memory>
#include <vector>

#include "data/commands/CommandResult.h"

class AttrB;
class LevelBonus;
class SpecialPlayer;

// The rewards a level bonus offers, and the draws that chests, random building benefits and the
// casino take from the same ladder. Every draw comes from the shared seeded stream, in a fixed
// order, so the same seed and the same player state give the same offers on every run.
class LevelBonusOffers {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;

    // The three rows of a bonus, drawn main row first, then workers, then multipliers (the order
    // of the draws, not of the screen). Seeds a bonus that has none yet.
    struct Rows {
        RgAttrB rgattrb;
        RgAttrB rgattrbWork;
        RgAttrB rgattrbMult;
    };
    static Rows draw(LevelBonus& levelbonus);

    static bool fHasMultiplierOptions(const LevelBonus& levelbonus);
    static bool fHasWorkerOptions(const LevelBonus& levelbonus);
    // The number of random main tiles: 3, one more every 15 levels, at most 5.
    static int cRandom(const LevelBonus& levelbonus);

    // One benefit from the ladder that is not yet present in rgattrb (the level does not change the
    // draw); it is not added to the list.
    static std::shared_ptr<AttrB> getRandomAttrB(double level, const RgAttrB& rgattrb = {});
    // One permanent multiplier from one draw.
    static std::shared_ptr<AttrB> getRandomAttrBMult();
    // The resource amount the ladder gives. No draws.
    static double getValueLoot();
    // The size of an offered mine. One draw.
    static double getValueMine();
    // Nothing counts as present; a stone of the same kind, an amount of the same resource or any
    // other benefit of the same class does.
    static bool fAlreadyIn(const std::shared_ptr<AttrB>& attrb, const RgAttrB& rgattrb);

    // The player's choice for a bonus they hold: the bonus is spent, the picks are granted and the
    // save records both. Refused, granting nothing, for a bonus no longer held (spent by another
    // chooser of it).
    static CommandResult<> collect(LevelBonus& levelbonus, const RgAttrB& picks);
    // The same for a bonus of an event, held by the event's player.
    static CommandResult<> collectEvent(SpecialPlayer& specialplayer, LevelBonus& levelbonus, const RgAttrB& picks);

    // Hands the ladder to random building benefits.
    static void installPool();
};
