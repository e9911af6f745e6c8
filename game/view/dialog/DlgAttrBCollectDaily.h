#pragma once
#include <functional>

#include "view/dialog/DlgAttrBCollect.h"

// The collect screen of altar gifts, in the altar's own words: one altar's gift, or in the plural
// the gifts of several. Each gift shows as the benefit it holds; the contract is the collect
// screen's: OK calls back once, and the caller closes the screen and grants the gifts.
class DlgAttrBCollectDaily : public DlgAttrBCollect {
public:
    DlgAttrBCollectDaily(const RgAttrB& rgattrB, std::function<void()> callbackComplete, bool fPlural = false);

    std::string typeName() const override { return "DlgAttrBCollectDaily"; }
};
