/*
 * Runs the reveal of a bag's loot from opening to the caller's continuation. The two static entry
 * points share one set of options and differ in where the loot comes from: one generates it, the
 * other receives loot already granted. The extra gem count is fixed once in the constructor, and
 * the same number then decides whether the offer is made, appears in its text and is handed out on
 * Yes. The finish hook delays that offer, while close does the closing work in a fixed order.
 * Delayed and loading callbacks hold dialogs weakly, so they do nothing once their dialog is gone.
 */
#include "view/dialog/DlgBuyBag.h"

#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "app/MainUITester.h"
#include "data/BagRewards.h"
#include "data/Kbuybag.h"
#include "data/artifacts/KartifactClick.h"
#include "data/stones/Kstone.h"
#include "platform/app/Engine.h"
#include "platform/display/Juggler.h"
#include "view/dialog/DlgYesNo.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ArtifactPictures.h"
#include "platform/display/Image.h"
#include "view/dialog/DlgRegisterUpsell.h"

namespace {

// The shop's set when it has made one, so both share the loaded picture.
AssetBlockBags& bags() {
    // The search is repeated on each call, so a set the shop makes later is found then, even if
    // the fallback below was used before.
    for (AssetBlock* block : AssetBlock::rgassetblock())
        if (auto* found = dynamic_cast<AssetBlockBags*>(block)) return *found;
    static AssetBlockBags own;
    return own;
}

DlgLoot::Options optionsOf(const Kbuybag& kbuybag) {
    DlgLoot::Options options;
    options.valueGrouped = kbuybag.getValueGroup();
    options.fDisableClickAfterOnce = true;
    return options;
}

}  // namespace

void DlgBuyBag::getImageBag(DobCallback callback) { getImageBagAt(0, AssetScale::Large, std::move(callback)); }

void DlgBuyBag::getImageBagAt(int iasset, const AssetScale& scale, DobCallback callback) {
    // A source that is set replaces the lookup entirely; iasset and scale are then ignored.
    if (pictureSource) {
        pictureSource(std::move(callback));
        return;
    }
    bags().getImage(iasset, scale, false,
                    [callback = std::move(callback)](std::shared_ptr<plat::Image> image) { callback(std::move(image)); });
}

std::shared_ptr<DlgBuyBag> DlgBuyBag::show(const Kbuybag& kbuybag, std::function<void()> callback) {
    // The loot is generated on each call, before the dialog exists, so showing the same bag twice
    // generates twice.
    auto dlg = std::make_shared<DlgBuyBag>(kbuybag, kbuybag.generateLoot(), optionsOf(kbuybag), std::move(callback));
    dlg->open();
    return dlg;
}

std::shared_ptr<DlgBuyBag> DlgBuyBag::showBought(const Kbuybag& kbuybag, RgLoot rglootGranted,
                                                 std::function<void()> callback, std::function<void()> callbackAdded) {
    Options options = optionsOf(kbuybag);
    // Marks the loot as the player's already, which is the one option besides callbackAdded that
    // differs from a given bag.
    options.fGranted = true;
    options.callbackAdded = std::move(callbackAdded);
    auto dlg = std::make_shared<DlgBuyBag>(kbuybag, std::move(rglootGranted), std::move(options), std::move(callback));
    dlg->open();
    return dlg;
}

// The base is built before the members, so the picture lambda copies iasset from the parameter
// instead of reading _kbuybag. rgloot has been moved into the base by the time _cGemExtra is
// computed, which is why the count comes from rglootLeft(). The bag is kept as a bare pointer and
// must outlive the dialog.
DlgBuyBag::DlgBuyBag(const Kbuybag& kbuybag, RgLoot rgloot, Options options, std::function<void()> callback)
    : DlgLoot([iasset = kbuybag.iasset()](DobCallback deliver) { getImageBagAt(iasset, AssetScale::Large, std::move(deliver)); },
              std::move(rgloot), std::move(options)),
      _kbuybag(&kbuybag), _callback(std::move(callback)),
      _cGemExtra(BagRewards::cGemExtra(kbuybag.cstoneMax(), static_cast<int>(rglootLeft().size()))) {}

void DlgBuyBag::checkExtraOnFinish(std::function<void()> finishNow) {
    if (_fOfferMade || !BagRewards::fOfferGemScales(_cGemExtra)) {
        finishNow();
        return;
    }
    // Set before the wait, so a second finish during the delay runs straight through and asks
    // nothing.
    _fOfferMade = true;
    std::weak_ptr<Dlg> weak = std::static_pointer_cast<Dlg>(shared_from_this());
    auto ask = [weak, finishNow = std::move(finishNow)] {
        auto self = std::static_pointer_cast<DlgBuyBag>(weak.lock());
        // If the dialog closes during the delay, both finishNow and the question are dropped.
        if (!self || self->fClosed()) return;
        finishNow();
        self->askGemScales();
    };
    // Without an engine there is no clock to wait on, so the question comes at once.
    if (!MainUITester::engine) return ask();
    MainUITester::engine->juggler().delayCall(secondsOffer, ask);
}

void DlgBuyBag::askGemScales() {
    const KartifactClick& scales = KartifactClick::Gem_Scales;
    const std::string name = scales.name();
    auto question = std::make_shared<DlgYesNo>("You can use your " + name + "!", [weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<DlgBuyBag>(weak.lock())) self->onUseGemScales();
    });
    // Sizes are divided by the asset scale: at a scale of 2 the picture's square is 150 wide and
    // the gap to the text 15.
    const double s = AssetScale::scale();
    const std::string text = "You have " + std::to_string(scales.cUse()) + " more uses of your " + name +
                             ".\n\nYou'll receive " + std::to_string(_cGemExtra) +
                             " more Gem Stones if you use it now.  Use this item?";
    // The text beside a square kept for the picture, which comes when it has loaded.
    const double dxPicture = 300 / s;
    const double xText = question->dx() + dxPicture + 30 / s;
    const double yTop = question->dyHeightTextField;
    auto label = DisplayH::makeTextFieldWrap(text, 60 / s, question->dxPanel() - xText - question->dx());
    label->setName("gemScalesOffer");
    question->addDob(label, 20, static_cast<int>(xText), static_cast<int>(yTop));
    // The height is settled with the text in place and before showing; the picture added later
    // does not change the layout.
    question->updateHeight();
    question->showModal();
    std::weak_ptr<Dlg> weakQuestion = question;
    ArtifactPictures::getImage(scales, AssetScale::Large, [weakQuestion, dxPicture, yTop](std::shared_ptr<plat::Image> picture) {
        auto open = weakQuestion.lock();
        if (!open || !picture) return;
        DisplayH::scaleToSize(*picture, dxPicture, dxPicture);
        picture->setPosition(open->dx(), yTop);
        open->addChild(picture);
    });
}

// The use is spent first, and nothing is shown unless that succeeded. The new items are copies of
// one pointer made with an empty owner, so dropping them never deletes the static kind.
void DlgBuyBag::onUseGemScales() {
    if (!BagRewards::useGemScales(_cGemExtra).fDone) return;
    // The kinds are static; each item only points at its kind.
    showMore(RgLoot(static_cast<std::size_t>(_cGemExtra), std::shared_ptr<Loot>(std::shared_ptr<Loot>{}, &KstoneOther::Gem)));
}

void DlgBuyBag::close() {
    if (fClosed()) return;
    // The base's close may release the last outside reference, and _callback is still read after
    // it.
    auto keep = weak_from_this().lock();
    DlgLoot::close();
    BagRewards::collectCrown();
    if (DlgRegisterUpsell::fShouldAsk()) DlgRegisterUpsell::show("Now that you have some sweet loot");
    if (_callback) _callback();
}
