#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOffer.h"

// The offer of the Support Coin after a level-20 reward: it shows itself.
class DlgSupportUpsell : public DlgOffer {
public:
    static std::shared_ptr<DlgSupportUpsell> show();
    DlgSupportUpsell();
    std::string typeName() const override { return "DlgSupportUpsell"; }
};
