/*
 * Shows an offer with two buttons and records the answer in StoneForge. Buying starts the purchase
 * and closes the dialog from its callback, while declining closes at once. There is no close
 * button, so the inherited dismiss returns false and the player has to choose.
 */
#include "view/dialog/DlgApprenticeUpsell.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/stones/StoneForge.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/dialog/Offers.h"
#include "view/helpers/DisplayH.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

std::shared_ptr<DlgApprenticeUpsell> DlgApprenticeUpsell::show() {
    auto dlg = std::make_shared<DlgApprenticeUpsell>();
    dlg->showModal();
    return dlg;
}

DlgApprenticeUpsell::DlgApprenticeUpsell() : Dlg(-1, "You could use some more Gem Stones!", false) {
    if (!fBuilt()) return;
    auto once = DisplayH::makeTextFieldSmall("One Time Only!", 90 / S(), Kfont::KoriganBold);
    once->setName("offerOnce");
    once->setPosition((dxPanel() - once->width()) / 2, dyHeightTextField + 20 / S());
    addChild(once);

    const auto make = [this, y = once->y() + once->height() + 60 / S()](const std::string& caption, double dxCentre) {
        auto button = DisplayH::makeButton(caption);
        button->setPosition(dxCentre - button->width() / 2, y);
        addChild(button);
        return button;
    };
    // The buttons are centred on one third and two thirds of the panel: at a width of 900 their
    // middles lie at 300 and 600.
    _buttonBuy = make("Buy Now!", dxPanel() / 3);
    _buttonBuy->setName("offerBuy");
    _buttonBuy->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        // Recorded before the purchase starts, so the offer counts as answered whatever comes of
        // it.
        StoneForge::answerGemOffer();
        std::weak_ptr<Dlg> alive = std::static_pointer_cast<Dlg>(shared_from_this());
        Offers::buy(Offer::ApprenticeBag, [alive] {
            // The purchase may finish after the dialog has gone or been closed, and neither case
            // may close it again.
            if (auto dlg = alive.lock(); dlg && dlg->fShowingModal()) dlg->close();
        });
    });
    _buttonNo = make("No Thanks", dxPanel() * 2 / 3);
    _buttonNo->setName("offerNo");
    _buttonNo->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        auto keep = shared_from_this();
        StoneForge::answerGemOffer();
        close();
    });
    updateHeight();
}
