#pragma once
#include <memory>

#include "app/model/LangH.h"
#include "view/dialog/DlgOkay.h"

// The offer of the Support Coin, which shows itself.
// Its purchase comes with the shop; until then it shows its message and Okay.
class DlgSupportUpsell {
public:
    static std::shared_ptr<DlgOkay> show() { return DlgOkay::show(LS("support_upsell.message")); }
};
