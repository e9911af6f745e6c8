/*
 * Ties each multiplier category's name and text key to a function that asks the player for the
 * current value, with lookup by exact name.
 */
#include "data/Kmultipliercat.h"

#include "app/LangH.h"
#include "data/Player.h"

// The lambda puts off Player::inst() until the value is asked for, so building these static
// objects does not touch the player.
const Kmultipliercat Kmultipliercat::Refining("Refining", "mult.refining",
                                              [] { return Player::inst().multiplierRefiningTrue(); });
const Kmultipliercat Kmultipliercat::Building("Building", "mult.building",
                                              [] { return Player::inst().multiplierBuildingTrue(); });
const Kmultipliercat Kmultipliercat::Mining("Mining", "mult.mining", [] { return Player::inst().multiplierMiningTrue(); });
const Kmultipliercat Kmultipliercat::XP("XP", "mult.xp", [] { return Player::inst().multiplierXP(); });

const std::vector<const Kmultipliercat*>& Kmultipliercat::rg() {
    static const std::vector<const Kmultipliercat*> list{&Refining, &Building, &Mining, &XP};
    return list;
}

// An unknown name gives nullptr, which callers have to expect.
const Kmultipliercat* Kmultipliercat::fromName(std::string_view name) {
    for (const Kmultipliercat* kmultcat : rg())
        if (kmultcat->name == name) return kmultcat;
    return nullptr;
}

std::string Kmultipliercat::nameDisplay() const { return LS(_key); }
