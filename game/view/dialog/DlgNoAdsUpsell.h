#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOffer.h"

// The offer after the fifth ad break of a run: any purchase ends the ads for good. "Shop Now!"
// opens the shop.
class DlgNoAdsUpsell : public DlgOffer {
public:
    static std::shared_ptr<DlgNoAdsUpsell> show();
    DlgNoAdsUpsell();
    std::string typeName() const override { return "DlgNoAdsUpsell"; }
};
