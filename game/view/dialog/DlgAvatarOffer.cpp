/*
 * Builds the offer column of pitch, price line and buy button, and carries a purchase through to
 * the next dialog. A tap on the price opens a yes/no question, and only a yes reaches recruit(),
 * which buys, closes this dialog and then shows either the refusal or the advisor's current step.
 * Wording, price and button state all depend on whether she was bought before.
 */
#include "view/dialog/DlgAvatarOffer.h"

#include "assets/AssetScale.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/avatar/Kavatar.h"
#include "helpers/GameMessage.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/dialog/AvatarPictures.h"
#include "view/dialog/DlgAvatarStep.h"
#include "view/dialog/DlgYesNo.h"
#include "view/helpers/DisplayH.h"

namespace {
// Holding exactly the price is enough: at a cost of 50, 50 gems pass and 49 do not. One bought
// before passes with any number of gems.
bool fAffordable(const Kavatar& kavatar) { return kavatar.fBought() || Player::inst().cGem() >= kavatar.gemCost(); }
}  // namespace

std::shared_ptr<DlgAvatarOffer> DlgAvatarOffer::show(Kavatar& kavatar) { return open(std::make_shared<DlgAvatarOffer>(kavatar)); }

std::string DlgAvatarOffer::stOfferLine(const Kavatar& kavatar) {
    if (kavatar.fBought()) return "You've paid Gems for this Avatar before, so it's free!";
    const std::string price = std::to_string(kavatar.gemCost());
    return "This Avatar will be Free next time if you buy it and Reset!\n\n" +
           (fAffordable(kavatar) ? "Would you like to recruit this Avatar?  The cost is " + price + " Gems."
                                 : "This Avatar costs " + price + " Gems.  Come back when you can pay.");
}

std::string DlgAvatarOffer::stQuestion(const Kavatar& kavatar) {
    if (kavatar.fBought()) return "Are you sure you want to recruit this Avatar for FREE?";
    return "Are you sure you want to recruit this Avatar for " + std::to_string(kavatar.gemCost()) + " Gems?";
}

DlgAvatarOffer::DlgAvatarOffer(Kavatar& kavatar) : DlgAvatar(kavatar), _kavatarOffered(kavatar) {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    auto pitch = DisplayH::makeTextFieldWrap(kavatar.stOffer(), 50 / s, widthColumn());
    pitch->setName("avatarPitch");
    addToColumn(pitch);
    auto line = DisplayH::makeTextFieldWrap(stOfferLine(kavatar), 50 / s, widthColumn(), Kfont::KoriganBold);
    line->setName("avatarOfferLine");
    addToColumn(line);
    auto price = DisplayH::makeButtonTrade(kavatar.fBought() ? 0 : kavatar.gemCost());
    price->setName("avatarBuy");
    price->setEnabled(fAffordable(kavatar));
    price->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        // The question holds the offer weakly, so a yes given after the offer is gone does
        // nothing.
        std::weak_ptr<DlgAvatarOffer> weak = std::static_pointer_cast<DlgAvatarOffer>(shared_from_this());
        DlgYesNo::show(stQuestion(_kavatarOffered), [weak] {
            if (auto self = weak.lock()) self->recruit();
        });
    });
    addToColumnCentred(price);
}

void DlgAvatarOffer::recruit() {
    Kavatar& kavatar = _kavatarOffered;
    const CommandResult<> recruited = kavatar.buy();
    NotMan::Game.reset();
    // The offer closes whether or not the purchase went through, so the refusal message or the
    // step dialog comes up after it.
    close();
    if (!recruited.fDone) {
        showGameMessage(recruited.refusal);
        return;
    }
    DlgAvatarStep::show(kavatar);
}

void DlgAvatarOffer::close() {
    // The base close may let go of the last owner, and kavatar() is still read after it, so this
    // reference keeps the dialog alive until the end.
    auto keep = weak_from_this().lock();
    DlgAvatar::close();
    AvatarPictures::disposeMain(kavatar());
}
