/*
 * Shows one chest per row with its name and a lock count. The labels are made once in initialize,
 * and build refills them from each new item. The texts are read only at that moment, with no
 * listener on the chest, so a changed lock count shows after the next build.
 */
#include "view/menu/ItemRendererListTreasure.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/treasure/Ktreasure.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {
double s() { return AssetScale::scale(); }
}  // namespace

ItemRendererListTreasure::ItemRendererListTreasure(AssetStore& assetman,
                                                   std::function<void(Treasure&)> functionClickTreasure)
    : ItemRendererVH(assetman), _functionClickTreasure(std::move(functionClickTreasure)) {}

std::string ItemRendererListTreasure::stLocks(const Treasure& treasure) {
    // The language text receives the current count first and the total second.
    return LS("treasure.locks", treasure.getcLockCurrent(), treasure.getCLockTotal());
}

void ItemRendererListTreasure::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _labelName = DisplayH::makeTextFieldSmall("?", 80 / s(), Kfont::KoriganBold);
    _labelLocks = DisplayH::makeTextFieldSmall("?", 60 / s(), Kfont::MyriadBold);
    _labelName->setName("treasureName");
    _labelLocks->setName("treasureLocks");
    _labelName->setPosition(0.27 * bg.width, bg.y + 0.2 * bg.height);
    _labelLocks->setPosition(0.27 * bg.width, bg.y + 0.5 * bg.height);
    _sprite->addChild(_labelName);
    _sprite->addChild(_labelLocks);
}

std::vector<const plat::DisplayObject*> ItemRendererListTreasure::rgdobKeep() const {
    return {_labelName.get(), _labelLocks.get()};
}

void ItemRendererListTreasure::build() {
    // Null for an item of another type; the row then has no chest, and a tap does nothing.
    const auto* item = dynamic_cast<const ItemTreasure*>(_dataPrev.get());
    _treasure = item ? item->treasure : nullptr;
    // Runs before the labels are filled, to clear the previous item's leftovers and set up the new
    // icon.
    ItemRendererVH::build();
    if (!_treasure) return;
    _labelName->setText(_treasure->ktreasure.nameDisplay());
    _labelLocks->setText(stLocks(*_treasure));
}

void ItemRendererListTreasure::onButtonTriggered(plat::Event&) {
    // The click function may be empty, and calling an empty std::function would throw.
    if (_treasure && _functionClickTreasure) _functionClickTreasure(*_treasure);
}
