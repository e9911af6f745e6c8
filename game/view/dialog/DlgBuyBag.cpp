#include "view/dialog/DlgBuyBag.h"

#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "data/Kbuybag.h"
#include "platform/display/Image.h"
#include "view/dialog/DlgRegisterUpsell.h"

namespace {

// The shop's set when it has made one, so both share the loaded picture.
AssetBlockBags& bags() {
    for (AssetBlock* block : AssetBlock::rgassetblock())
        if (auto* found = dynamic_cast<AssetBlockBags*>(block)) return *found;
    static AssetBlockBags own;
    return own;
}

DlgLoot::Options optionsOf(const Kbuybag& kbuybag, std::function<void()> callbackAdded) {
    DlgLoot::Options options;
    options.valueGrouped = kbuybag.getValueGroup();
    options.fDisableClickAfterOnce = true;
    options.callbackAdded = std::move(callbackAdded);
    return options;
}

}  // namespace

void DlgBuyBag::getImageBag(DobCallback callback) {
    if (pictureSource) {
        pictureSource(std::move(callback));
        return;
    }
    bags().getImage(0, AssetScale::Large, false,
                    [callback = std::move(callback)](std::shared_ptr<plat::Image> image) { callback(std::move(image)); });
}

std::shared_ptr<DlgBuyBag> DlgBuyBag::show(const Kbuybag& kbuybag, std::function<void()> callback,
                                           std::function<void()> callbackAdded) {
    auto dlg = std::make_shared<DlgBuyBag>(kbuybag, std::move(callback), std::move(callbackAdded));
    dlg->open();
    return dlg;
}

DlgBuyBag::DlgBuyBag(const Kbuybag& kbuybag, std::function<void()> callback, std::function<void()> callbackAdded)
    : DlgLoot(&DlgBuyBag::getImageBag, kbuybag.generateLoot(), optionsOf(kbuybag, std::move(callbackAdded))),
      _kbuybag(&kbuybag), _callback(std::move(callback)) {}

void DlgBuyBag::close() {
    if (fClosed()) return;
    auto keep = weak_from_this().lock();
    DlgLoot::close();
    if (DlgRegisterUpsell::fShouldAsk()) DlgRegisterUpsell::show("Now that you have some sweet loot");
    if (_callback) _callback();
}
