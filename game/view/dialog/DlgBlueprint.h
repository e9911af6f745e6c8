#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// The blueprints found and what they let the player build.
// Its content comes with the feature dialogs; until then it shows its title and Okay.
class DlgBlueprint {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("blueprint.title")); }
};
