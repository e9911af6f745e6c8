#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// The worker kinds' levels and what raising them gives.
// Its content comes with the feature dialogs; until then it shows its title and Okay.
class DlgWorkerLevelup {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("worker_levelup.title")); }
};
