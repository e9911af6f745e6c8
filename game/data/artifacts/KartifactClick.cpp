/*
 * Defines the two artifacts a tap can find; their bands do not overlap, so a draw of 0.70005 can
 * only find Gem_Scales.
 */
#include "data/artifacts/KartifactClick.h"

#include "app/LangH.h"

KartifactClick KartifactClick::Gem_Scales("gem_scales", 0.7, 0.7001);
KartifactClick KartifactClick::Lucky_Horseshoe("horseshoe", 0.1, 0.10005);

const std::vector<KartifactClick*>& KartifactClick::rg() {
    static const std::vector<KartifactClick*> list{&Gem_Scales, &Lucky_Horseshoe};
    return list;
}

std::string KartifactClick::getName() const { return LS("artifact." + name()); }
