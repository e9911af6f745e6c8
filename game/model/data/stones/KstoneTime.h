#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/stones/Kstone.h"
#include "helpers/HookSlots.h"

class KstoneTime;

// What a time stone asks of the interface, handed in at start-up.
struct KstoneTimeHooks {
    // The charging animation between the use and the move forward: calls `done` once when it
    // closes. Unset, the stone moves time at once.
    std::function<void(const KstoneTime& kstone, std::function<void()> done)> openCharging;

    // The slots left empty, for the start-up check.
    std::vector<std::string> unset() const { return unsetSlots("KstoneTimeHooks", {HOOK_SLOT(openCharging)}); }
};
static_assert(sizeof(KstoneTimeHooks) == 1 * kHookSlotSize, "every slot is listed in unset()");

// A time stone: for its Gem stones it moves the whole economy forward, through the same
// catch-up as time away.
class KstoneTime : public Kstone {
public:
    KstoneTime(std::string name, std::string key, std::string ksound, int iasset, int gemCost, double dtickForward,
               double secondsCharge);

    static KstoneTime Common;
    static KstoneTime Rare;
    static KstoneTime Majestic;
    // Common, rare, majestic.
    static const std::vector<Kstone*>& rg();
    static std::string getStMaxStone() { return "Majestic Time"; }

    static void setHooks(KstoneTimeHooks hooks) { _hooks = std::move(hooks); }
    static const KstoneTimeHooks& hooks() { return _hooks; }

    int gemCost() const { return _gemCost; }
    double dtickForward() const { return _dtickForward; }
    double secondsCharge() const { return _secondsCharge; }

    std::string getDescMenu() const override { return "Time Stone"; }
    std::string getDesc() const override;
    void getDob(const PictureCallback& callback) const override;
    // Checks that time can move now and that the stone and its Gem stones are there, charges,
    // and moves forward.
    void trigger() override;
    // The stone and its Gem stones are taken before the catch-up, whose save then holds the
    // payment; a catch-up that does not run gives both back.
    void moveTimeForward();

private:
    static inline KstoneTimeHooks _hooks;

    int _gemCost;
    double _dtickForward;
    double _secondsCharge;
};
