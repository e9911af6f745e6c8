/*
 * Picks the artifact a tap finds from a draw r made by the caller. checkFound chooses without
 * collecting; the grant follows when collect is called on the loot.
 */
#include "data/artifacts/KartifactClick.h"

#include "data/treasure/LootPicture.h"
#include "helpers/DebugMode.h"

KartifactClick::KartifactClick(std::string id, int iasset, Power power, int cUse, Actions actions, double rLow,
                               double rHigh)
    : KartifactPower(std::move(id), iasset, std::move(power), cUse, std::move(actions), false, "Chance to get on Click"),
      _rLow(rLow), _rHigh(rHigh) {}

const std::vector<KartifactClick*>& KartifactClick::rg() {
    static const std::vector<KartifactClick*> list{&Gem_Scales, &Lucky_Horseshoe};
    return list;
}

KartifactClick* KartifactClick::checkFound(double r) {
    // List order decides where bands overlap. The debug switch ignores the bands, so Gem_Scales
    // comes first, then Lucky_Horseshoe.
    for (KartifactClick* kartifact : rg())
        if (!kartifact->fCollected() && (kartifact->fInBand(r) || DebugMode::fFastArtifact())) return kartifact;
    return nullptr;
}

void KartifactClick::getDob(const PictureCallback& callback) const { callback(LootPicture::artifact(*this)); }
