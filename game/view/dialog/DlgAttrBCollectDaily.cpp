/*
 * Swaps altar gifts for the benefits inside them before the base screen sees the list, then adds a
 * closing line about tomorrow under what the base has built.
 */
#include "view/dialog/DlgAttrBCollectDaily.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/building/AttrBDaily.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"

namespace {

DlgAttrBCollect::RgAttrB giftsHeld(const DlgAttrBCollect::RgAttrB& rgattrB) {
    DlgAttrBCollect::RgAttrB gifts;
    for (const auto& attrb : rgattrB) {
        const auto* daily = dynamic_cast<const AttrBDaily*>(attrb.get());
        // Other entries pass through unchanged, as does a null one, since the cast of null gives
        // null; order and count stay the same.
        gifts.push_back(daily ? daily->attrb() : attrb);
    }
    return gifts;
}

}  // namespace

DlgAttrBCollectDaily::DlgAttrBCollectDaily(const RgAttrB& rgattrB, std::function<void()> callbackComplete, bool fPlural)
    : DlgAttrBCollect(giftsHeld(rgattrB), std::move(callbackComplete),
                      LS(fPlural ? "altar.collect.title.plural" : "altar.collect.title")) {
    if (!fBuilt()) return;
    auto line = DisplayH::makeTextFieldWrap(LS("altar.collect.tomorrow"), 60 / AssetScale::scale(), 0.8 * dxPanel());
    line->setHAlign(plat::HAlign::Center);
    addDob(line, 20, static_cast<int>(0.1 * dxPanel()));
    updateHeight();
}
