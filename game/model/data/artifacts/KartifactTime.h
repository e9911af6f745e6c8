#pragma once
#include <string>
#include <vector>

#include "data/artifacts/KartifactPower.h"

class Ktimespecial;

// The artifacts granted by playing during a holiday: each once, while its calendar period is
// active.
class KartifactTime : public KartifactPower {
public:
    static KartifactTime Beads;
    static KartifactTime Lucky_Clover;
    static KartifactTime Rose;
    static KartifactTime Cornucopia;
    static const std::vector<KartifactTime*>& rg();

    // stHoliday: the holiday's shown name, for the condition text.
    KartifactTime(std::string id, int iasset, const Ktimespecial& ktimespecial, const std::string& stHoliday,
                  Power power, int cUse = 0, Actions actions = {});

    // Collects, each with its dialog, every holiday artifact whose holiday is active and that is
    // not collected; during the tutorial it tries again a second later, and a stand-alone edition
    // grants none.
    static void checkUnlock();

    const Ktimespecial& ktimespecial() const { return *_ktimespecial; }

private:
    const Ktimespecial* _ktimespecial;
};
