#pragma once
#include <memory>

#include "app/LangH.h"
#include "view/dialog/DlgOkay.h"

// The game's links: its pages and its stores.
// Its content comes with the feature dialogs; until then it shows its title and Okay.
class DlgLinks {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("links.title")); }
};
