#include "data/building/AttrBResConfine.h"

#include "data/Kfont.h"
#include "data/KresourceConfined.h"
#include "data/NewGamePlus.h"

void AttrBResConfine::trigger() { kresourceConfined.addValueCanHarvestTotal(value); }

std::shared_ptr<AttrB> AttrBResConfine::makeAttrBPlus(int iPlus) {
    // Inn coins grow with the rest of the economy; the other pools a little slower.
    const double growth = &kresourceConfined == &KresourceConfined::InnCoin ? 2600 : 2500;
    return std::make_shared<AttrBResConfine>(kresourceConfined, NewGamePlus::grow(value, growth, iPlus));
}

std::string AttrBResConfine::getStDescriptor() const {
    return Kfont::formatInteger(value) + " " + kresourceConfined.nameHarvest();
}

std::optional<LootPicture> AttrBResConfine::getIcon() const {
    return LootPicture::resourceIcon(kresourceConfined, true);
}
