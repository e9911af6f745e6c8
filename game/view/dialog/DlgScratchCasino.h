#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

class Building;
class BuildPhaseScratchCard;

// The casino's scratch card for a level, which shows itself.
// Its card comes with the casino's dialogs; until then it shows its title and Okay.
class DlgScratchCasino {
public:
    static std::shared_ptr<Dlg> show(BuildPhaseScratchCard& /*buildphase*/, Building& /*building*/) {
        return DlgOkay::show(LS("scratch_card.title"));
    }
};
