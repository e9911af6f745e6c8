#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOffer.h"

// The offer of the Auto Click once the Refining School is first collected: it shows itself.
class DlgUpsellAutoClick : public DlgOffer {
public:
    static std::shared_ptr<DlgUpsellAutoClick> show();
    DlgUpsellAutoClick();
    std::string typeName() const override { return "DlgUpsellAutoClick"; }
};
