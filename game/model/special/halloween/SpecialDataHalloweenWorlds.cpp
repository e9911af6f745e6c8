// The event data's steps over the monster table: new games, new worlds, the resets they use, the
// world scaling, and the fighters' clock while the event is left.
#include <stdexcept>

#include "data/Kresource.h"
#include "data/building/AttrCRes.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItemMonster.h"

namespace {

SpecialPlayerHalloween& playerOf(const SpecialDataHalloween& data) {
    SpecialPlayerHalloween* specialplayer = data.player();
    if (!specialplayer) throw std::logic_error("The Halloween event has no player yet");
    return *specialplayer;
}

void goHome() {
    if (const auto& go = Kmonster::hooks().goHome) go();
}

}  // namespace

void SpecialDataHalloween::addNewGame() {
    SpecialPlayerHalloween& specialplayer = playerOf(*this);
    specialplayer.addNewGame();
    kstoneSurpriseEgg.unhide();
    goHome();
    resetProgress(false);
    specialplayer.initValuesWorld();
}

void SpecialDataHalloween::addNewWorld() {
    SpecialPlayerHalloween& specialplayer = playerOf(*this);
    goHome();
    resetProgress(false);
    specialplayer.addNewWorld();
}

void SpecialDataHalloween::resetProgress(bool fFullReset, bool fDifferentAccount) {
    fFullReset = fFullReset || fDifferentAccount;
    // A partial reset keeps what the rare finds, the levels and the bosses' fights gathered.
    const HalloweenResources& r = resources;
    for (Kresource* kresource : rgkresource) {
        const bool fKept = Kmonster::fKresourceSpecial(*kresource) || kresource == &r.kresourceExperience ||
                           kresource == &r.kresourceSouls || kresource == &r.kresourceCoal;
        if (fFullReset || !fKept) kresource->reset(true);
    }
    for (Kmonster* kmonster : Kmonster::rg()) kmonster->reset(fFullReset);
    for (const auto& upgradeitem : rgupgradeitem) upgradeitem->reset();
    if (fFullReset)
        for (const auto& upgradeitem : rgupgradeitemSpecial) upgradeitem->reset();
    if (SpecialPlayerHalloween* specialplayer = player()) specialplayer->resetProgress(fFullReset, fDifferentAccount);
}

void SpecialDataHalloween::reset() {
    SpecialData::reset();
    for (Kmonster* kmonster : Kmonster::rg()) kmonster->shutDown();
}

void SpecialDataHalloween::initAgain() {
    SpecialData::initAgain();
    for (Kmonster* kmonster : Kmonster::rg())
        if (kmonster->fBound()) kmonster->reinit();
}

void SpecialDataHalloween::updateValuesWorldOnce(int iworld) {
    for (Kmonster* kmonster : Kmonster::rg()) kmonster->updateValuesWorldOnce(iworld);
}

void SpecialDataHalloween::updateValuesWorldLoop() {
    for (Kmonster* kmonster : Kmonster::rg())
        if (kmonster != &Kmonster::Ghost()) kmonster->updateValuesWorldLoop();
    // A rare resource is asked for once more a world; the Cthulhu Heads stay as they are.
    for (const auto& upgradeitem : rgupgradeitem) {
        for (const auto& cost : upgradeitem->rgattrcRes()) {
            if (Kmonster::fKresourceSpecial(cost->kresource)) cost->setValue(cost->value() + 1);
            else if (&cost->kresource != &resources.kresourceCthulhuHead)
                cost->setValue(cost->value() * Kmonster::MULTIPLY_WORLD);
        }
    }
}
