/*
 * Offers one store item and carries out its purchase. show() builds and starts the dialog,
 * initAfter() stacks the item's parts downwards with the buy button last, and buy() checks the
 * offer before it hands the bag to PayHelper, whose callback closes the dialog. offerWard() is a
 * second way in, which first asks HalloweenOffers for a bag to offer.
 */
#include "view/special/halloween/DlgUpsellKbuybag.h"

#include "app/PayHelper.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kbuybag.h"
#include "data/Kfont.h"
#include "data/commands/SpecialEventCommands.h"
#include "helpers/PlayerNotices.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "special/Kspecialevent.h"
#include "special/halloween/HalloweenOffers.h"
#include "view/helpers/DisplayH.h"

namespace {

double s() { return AssetScale::scale(); }
constexpr double kScaleBuy = 1.3;
constexpr plat::Color kEdgeBuy = 0x28502B;
constexpr plat::Color kGreyTab = 0x808080;

// The price on a grey tab a little wider and taller than its text.
std::shared_ptr<plat::Sprite> makePriceTag(const std::string& stPrice) {
    auto tag = std::make_shared<plat::Sprite>();
    tag->setName("priceTag");
    auto text = DisplayH::makeTextFieldSmall(stPrice, 60 / s(), Kfont::KoriganBold, 0xFFFFFF);
    const double dxPad = 30 / s();
    const double dyPad = 12 / s();
    // Padded on both sides: at scale 1 a text of 100 by 40 gets a tab of 160 by 64. The tab is
    // added before the text so that it lies behind it.
    auto backing = std::make_shared<plat::Quad>(text->width() + 2 * dxPad, text->height() + 2 * dyPad, kGreyTab);
    tag->addChild(backing);
    text->setPosition(dxPad, dyPad);
    tag->addChild(text);
    return tag;
}

}  // namespace

std::shared_ptr<DlgUpsellKbuybag> DlgUpsellKbuybag::show(std::vector<std::string> rgstline, const Kbuybag& kbuybag,
                                                         std::shared_ptr<plat::Texture> picture) {
    auto dlg = std::make_shared<DlgUpsellKbuybag>(std::move(rgstline), kbuybag, std::move(picture));
    dlg->start();
    return dlg;
}

// The bag is kept by reference, for the layout and later for the purchase, so it must outlive the
// dialog.
DlgUpsellKbuybag::DlgUpsellKbuybag(std::vector<std::string> rgstline, const Kbuybag& kbuybag,
                                   std::shared_ptr<plat::Texture> picture)
    : DlgSpecialEvent(std::move(rgstline), {}), _kbuybag(kbuybag), _picture(std::move(picture)) {
    // Buy Now takes the Okay's place.
    if (_buttonOkay) _buttonOkay->removeFromParent();
    _buttonOkay.reset();
}

void DlgUpsellKbuybag::initAfter() {
    double y = dyCurrent;
    // Places one part and moves y below it: at scale 1 a part 100 tall at y 300 puts the next at
    // 420. A part must have its final scale before it is passed in, since its width and height are
    // read here. The order of the calls is the order on screen.
    auto centred = [this, &y](const std::shared_ptr<plat::DisplayObject>& dob, const std::string& name) {
        dob->setName(name);
        dob->setPosition(centerX - dob->width() / 2, y);
        addChild(dob);
        y += dob->height() + 20 / s();
    };
    centred(DisplayH::makeTextFieldWrap(_kbuybag.name(), 72 / s(), widthRight, Kfont::KoriganBold), "itemName");
    if (_picture) {
        auto image = std::make_shared<plat::Image>(_picture);
        // A picture wider than the text column is shrunk to it; a narrower one is not enlarged.
        if (image->width() > widthRight) image->setScale(widthRight / image->width());
        centred(image, "itemPicture");
    }
    centred(DisplayH::makeTextFieldWrap(_kbuybag.desc(), 54 / s(), widthRight), "itemDesc");
    centred(makePriceTag(_kbuybag.stPrice()), "priceTag");
    _buttonBuy = DisplayH::makeButton(stBuy, kScaleBuy);
    // The offer's words as written, as the event's other offer shows them.
    _buttonBuy->setCaptionText(stBuy);
    // The enlarged button's lighter green needs a full dark edge under its white words, not a glow.
    if (auto* caption = _buttonBuy->captionField()) DisplayH::addOutline(*caption, kEdgeBuy);
    // Captures a plain this: an owning pointer here would make the dialog and its button keep each
    // other alive.
    _buttonBuy->addEventListener(plat::events::kTriggered, [this](plat::Event&) { buy(); });
    centred(_buttonBuy, "buyNow");
    // Comes after the last part, so that the height takes in the button too.
    updateHeight();
    if (_buttonClose) addCloseDelay(secondsCloseLocked);
}

void DlgUpsellKbuybag::offerWard(const Kmonster& kmonster, const SpecialDataHalloween& data,
                                 SpecialPlayerHalloween& player) {
    const Kbuybag* ward = HalloweenOffers::takeWardOffer(kmonster, data, player);
    if (!ward) return;
    // A missing asset store costs only the picture: initAfter() leaves that part out and the
    // description moves up.
    const AssetStore* pictures = Kspecialevent::Halloween.assetmanUI;
    show(HalloweenOffers::linesWard(), *ward, pictures ? pictures->getTexture(stPictureWard) : nullptr);
}

// Runs at each tap on the button. A refused offer shows its reason and returns before any payment
// starts, leaving the dialog open.
void DlgUpsellKbuybag::buy() {
    const auto offered = SpecialEventCommands::offerBag(_kbuybag);
    if (!offered.fDone) {
        PlayerNotices::get().message(offered.refusal);
        return;
    }
    // The purchase may finish after the player has closed the dialog. The weak pointer does not
    // prolong its life, and the isDisposed() check keeps a dialog that is still referenced
    // elsewhere from being closed again.
    std::weak_ptr<DlgUpsellKbuybag> weak = std::static_pointer_cast<DlgUpsellKbuybag>(shared_from_this());
    PayHelper::inst().buyBuyBag(_kbuybag, [weak] {
        if (auto self = weak.lock(); self && !self->isDisposed()) self->close();
    });
}
