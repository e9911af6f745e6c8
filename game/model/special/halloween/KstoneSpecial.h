#pragma once
#include <functional>
#include <string>

#include "data/stones/Kstone.h"

class Kmonster;
class SpecialPlayerHalloween;

// A candy: one of the Halloween event's power-ups, held in the event player's stock, earned or
// bought. A use plays the crunch, counts as a candy use on the hub and takes one candy, earned
// first; each kind adds its effect on the monster on show or on the player.
class KstoneSpecial : public KstoneOther {
public:
    static constexpr const char* ksoundCrunch = "CandyCrunch";
    using PlayerQuery = std::function<SpecialPlayerHalloween*()>;
    using KmonsterQuery = std::function<Kmonster*()>;

    // The name is also the key of its text and of its stock in the event's record.
    KstoneSpecial(const std::string& name, int iasset, bool fHidden = false);

    void setFunctionSpecialPlayer(PlayerQuery query) { _functionSpecialPlayer = std::move(query); }
    // The monster whose fight is on show, none elsewhere; unset, there is none.
    void setFunctionKmonsterCurrent(KmonsterQuery query) { _functionKmonsterCurrent = std::move(query); }

    // Uses one, without testing the stock: callers test it and fCanTrigger first.
    void trigger() override;
    bool fHasMonster() const { return kmonsterCurrent() != nullptr; }
    // Whether a use now would take effect.
    virtual bool fCanTrigger() const { return true; }
    // Whether a random draw skips it.
    virtual bool fLocked() const { return false; }
    // Milliseconds left of a running effect.
    virtual double getDtickLeft() const { return 0; }
    virtual bool fActive() const { return false; }

    // Loot: one candy to the running event's player, bought while fCollectBought holds.
    void collect() override;
    // Set while a bought bag's candies are collected.
    static inline bool fCollectBought = false;

protected:
    Kmonster* kmonsterCurrent() const { return _functionKmonsterCurrent ? _functionKmonsterCurrent() : nullptr; }
    SpecialPlayerHalloween* specialplayer() const { return _functionSpecialPlayer ? _functionSpecialPlayer() : nullptr; }

private:
    PlayerQuery _functionSpecialPlayer;
    KmonsterQuery _functionKmonsterCurrent;
};
