/*
 * Raises a resource's supply cap by valueSupply; grant, text and copies all start from that one
 * amount, so an earlier divideNGPSold shows in all three.
 */
#include "data/building/AttrBResSupply.h"

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrCRes.h"

void AttrBResSupply::trigger() { kresourceSupply.addValueSupply(valueSupply); }

// The copy is bound to the same resource; this object keeps its amount.
std::shared_ptr<AttrB> AttrBResSupply::makeAttrBPlus(int iPlus) {
    return std::make_shared<AttrBResSupply>(kresourceSupply, AttrCRes::getValuePlus(valueSupply, iPlus));
}

std::string AttrBResSupply::getStDescriptor() const {
    return LS("attrb.res_supply", Kfont::formatInteger(valueSupply), kresourceSupply.getNameDisplay());
}

std::optional<LootPicture> AttrBResSupply::getIcon() const { return LootPicture::resourceIcon(kresourceSupply, false); }
