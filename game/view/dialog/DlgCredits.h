#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// The names and links of the people credited.
// Its content comes with the feature dialogs; until then it shows its title and Okay.
class DlgCredits {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("credits.title")); }
};
