/*
 * Offers the event's bag through the base dialog, with the Okay button rewired to start a
 * purchase. A tap first asks whether the bag may be offered, then passes it to the store, whose
 * callback closes the dialog.
 */
#include "view/special/DlgSpecialUpsell.h"

#include "app/PayHelper.h"
#include "data/commands/SpecialEventCommands.h"
#include "helpers/PlayerNotices.h"
#include "platform/display/Button.h"
#include "special/SpecialData.h"

namespace {

// The price goes last, so it is the final message to fade in before the button.
std::vector<std::string> withPrice(std::vector<std::string> rgstline) {
    rgstline.emplace_back(DlgSpecialUpsell::stPrice);
    return rgstline;
}

}  // namespace

std::shared_ptr<DlgSpecialUpsell> DlgSpecialUpsell::show(SpecialData& specialdata, std::vector<std::string> rgstline) {
    auto dlg = std::make_shared<DlgSpecialUpsell>(specialdata, std::move(rgstline));
    dlg->start();
    return dlg;
}

DlgSpecialUpsell::DlgSpecialUpsell(SpecialData& specialdata, std::vector<std::string> rgstline)
    : DlgSpecialEvent(withPrice(std::move(rgstline)), {}), _specialdata(specialdata) {
    if (!_buttonOkay) return;
    setOkayText(stBuy);
    _buttonOkay->setName("buyNow");
    // Buying closes only once the store has confirmed, not at the tap.
    _buttonOkay->removeEventListeners(plat::events::kTriggered);
    _buttonOkay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { buy(); });
}

// A missing offer is turned into a refusal, so the bag is dereferenced only after the check has
// passed. A refusal shows its message and leaves the dialog open.
void DlgSpecialUpsell::buy() {
    const Kbuybag* offer = _specialdata.kbuybagOfferCurrency;
    const auto offered = offer ? SpecialEventCommands::offerBag(*offer)
                               : CommandResult<>::refused(SpecialEventCommands::stNotSold);
    if (!offered.fDone) {
        PlayerNotices::get().message(offered.refusal);
        return;
    }
    // The store may answer after the dialog is gone, so the callback holds it weakly and skips one
    // already disposed.
    std::weak_ptr<DlgSpecialUpsell> weak = std::static_pointer_cast<DlgSpecialUpsell>(shared_from_this());
    PayHelper::inst().buyBuyBag(*offer, [weak] {
        if (auto self = weak.lock(); self && !self->isDisposed()) self->close();
    });
}
