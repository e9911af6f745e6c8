/*
 * Gives tests a real set of Halloween resources and finds a resource's neighbours on the monster
 * ladder. The constructor makes the resources and lists them in ladder order; both lookups go
 * through walk, which differs for them in direction alone.
 */
#pragma once
#include <memory>
#include <vector>

#include "special/Kspecialevent.h"
#include "special/halloween/CostIncreaserLadder.h"
#include "special/halloween/HalloweenResources.h"

// The event's resources, made as the event makes them, and the monster ladder as the monster
// table binds them: the thirteen ladder monsters, then the three special bosses.
class CostIncreaserLadderFake : public CostIncreaserLadder {
public:
    CostIncreaserLadderFake() : _resources(makeRedirected()) {
        HalloweenResources& r = *_resources;
        _rgrung = {{&r.kresourceBones},     {&r.kresourceBandage},         {&r.kresourceHand},
                   {&r.kresourceTentacles, true}, {&r.kresourceClaw},       {&r.kresourceTentacles, true},
                   {&r.kresourceBlood},     {&r.kresourceTentacles, true}, {&r.kresourceGun},
                   {&r.kresourceTentacles, true}, {&r.kresourceClicks},     {&r.kresourceTentacles, true},
                   {&r.kresourcePlasma},    {&r.kresourceSouls, false, true}, {&r.kresourceCoal, false, true},
                   {&r.kresourceJaw, false, true}};
    }

    HalloweenResources& resources() { return *_resources; }

    Kresource* getKresourceNext(const Kresource& kresource, int iPass) const override { return walk(kresource, iPass, 1); }
    Kresource* getKresourcePrev(const Kresource& kresource, int iPass) const override { return walk(kresource, iPass, -1); }

private:
    // The flags default to false, so an ordinary monster's rung is written as a pointer alone.
    struct Rung {
        Kresource* kresource;
        bool fCthulhu = false;
        bool fBoss = false;
    };

    static std::unique_ptr<HalloweenResources> makeRedirected() {
        // The flag is static and would affect objects made later, so it is on during this one
        // construction and then set to false.
        Kspecialevent::fOverrideInit = true;
        auto resources = std::make_unique<HalloweenResources>();
        Kspecialevent::fOverrideInit = false;
        return resources;
    }

    Kresource* walk(const Kresource& kresource, int iPass, int direction) const {
        const int cRung = static_cast<int>(_rgrung.size());
        // The first match counts. Tentacles stand on five rungs, so a walk from them starts at the
        // lowest, between Hand and Claw.
        int iOwner = 0;
        while (iOwner < cRung && _rgrung[iOwner].kresource != &kresource) ++iOwner;
        // Only bosses stand after a boss, and a boss's resource has no neighbour either way.
        if (iOwner == cRung || _rgrung[iOwner].fBoss) return nullptr;
        int cWalked = 0;
        for (int i = iOwner + direction; i >= 0 && i < cRung; i += direction) {
            if (_rgrung[i].fCthulhu || _rgrung[i].fBoss) continue;
            // Skipped rungs do not use up a pass: from Hand, two passes upwards go by Claw and
            // reach Blood. An iPass below 1 acts like 1.
            if (++cWalked >= iPass) return _rgrung[i].kresource;
        }
        return nullptr;
    }

    // Owns what the rungs point to, so those pointers hold as long as the fake lives.
    std::unique_ptr<HalloweenResources> _resources;
    std::vector<Rung> _rgrung;
};
