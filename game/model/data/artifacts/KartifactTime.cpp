/*
 * Grants the holiday artifacts: checkUnlock walks the fixed list from rg() and collects each one
 * whose period is active, and the fCollected test keeps a repeated check from granting it twice.
 */
#include "data/artifacts/KartifactTime.h"

#include "app/Ktimespecial.h"
#include "data/Kgame.h"
#include "helpers/Dispatcher.h"
#include "helpers/Tutorial.h"

KartifactTime::KartifactTime(std::string id, int iasset, const Ktimespecial& ktimespecial, const std::string& stHoliday,
                             Power power, int cUse, Actions actions)
    : KartifactPower(std::move(id), iasset, std::move(power), cUse, std::move(actions), false,
                     "Play the game during " + stHoliday),
      _ktimespecial(&ktimespecial) {}

const std::vector<KartifactTime*>& KartifactTime::rg() {
    // Holds addresses only, so the list can be built whatever state the artifacts are in.
    static const std::vector<KartifactTime*> list{&Beads, &Lucky_Clover, &Rose, &Cornucopia};
    return list;
}

void KartifactTime::checkUnlock() {
    if (Tutorial::fEnabled) {
        // Without a delayedCall hook no retry is planned, and the artifacts wait for the next
        // call.
        if (Dispatcher::hooks().delayedCall) Dispatcher::hooks().delayedCall(1, checkUnlock);
        return;
    }
    if (Kgame::fStandalone()) return;
    for (KartifactTime* kartifact : rg())
        if (Ktimespecial::fHas(kartifact->ktimespecial()) && !kartifact->fCollected()) kartifact->setCollected();
}
