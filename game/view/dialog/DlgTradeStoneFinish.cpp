/*
 * Counts a confirmed trade out on screen and only then makes it. The constructor asks for a Gem
 * picture and a stone picture, and whichever arrives second lets onPicture build the counting row
 * and the Okay button. Okay starts the count, and the row's complete event leads to onCounted,
 * which forges, closes the dialog and shows either the refusal or, when one is due, an offer.
 * Callbacks that can come late hold a weak reference to _alive and test it before they touch the
 * dialog.
 */
#include "view/dialog/DlgTradeStoneFinish.h"

#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "data/stones/StoneForge.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "view/dialog/DlgApprenticeUpsell.h"
#include "view/dialog/Offers.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgTradeStone.h"
#include "view/effects/SpriteValueChange.h"
#include "view/effects/StonePicture.h"

namespace {

double S() { return AssetScale::scale(); }

std::string number(double value) { return Kfont::formatInteger(value, nullptr, false, false); }

}  // namespace

std::shared_ptr<DlgTradeStoneFinish> DlgTradeStoneFinish::show(Kstone& kstone, int amount) {
    auto dlg = std::make_shared<DlgTradeStoneFinish>(kstone, amount);
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

DlgTradeStoneFinish::DlgTradeStoneFinish(Kstone& kstone, int amount)
    : Dlg(-1,
          "You traded " + number(static_cast<double>(amount) * kstone.ratioGem()) + " Gem Stones for " +
              number(amount) + " " + kstone.nameDisplay() + "s",
          false),
      _kstone(&kstone), _amount(amount) {
    // The callbacks capture a bare this, so the token has to be tested first: isDisposed() may be
    // asked only while the object still exists.
    std::weak_ptr<int> alive = _alive;
    getStonePictureStill(KstoneOther::Gem, [this, alive](std::shared_ptr<plat::DisplayObject> dob) {
        if (alive.expired() || isDisposed()) return;
        _dobGem = dob ? dob : DisplayH::makeTextFieldSmall(KstoneOther::Gem.nameDisplay(), 60 / S());
        onPicture();
    });
    getStonePictureStill(kstone, [this, alive](std::shared_ptr<plat::DisplayObject> dob) {
        if (alive.expired() || isDisposed()) return;
        _dobStone = dob ? dob : DisplayH::makeTextFieldSmall(_kstone->nameDisplay(), 60 / S());
        onPicture();
    });
}

void DlgTradeStoneFinish::onPicture() {
    // Runs once for each picture, in whatever order they come, and goes on only when both are
    // there. A row that already exists stops a second build.
    if (!_dobGem || !_dobStone || _row) return;
    const Player& player = Player::inst();
    for (auto* dob : {_dobGem.get(), _dobStone.get()})
        if (dob->height() > 0) dob->setScale(dob->scaleX() * 130 / S() / dob->height());
    // The starting counts are read before the trade, which forgeStones makes only after the count
    // has run.
    _row = std::make_shared<SpriteValueChange>(player.getStoneValue(*_kstone), _amount, _dobGem, _dobStone,
                                               static_cast<int>(0.6 * dxPanel()), "", 1000, player.cGem(),
                                               _kstone->ratioGem(), false);
    _row->setName("forgeCount");
    _row->setPosition((dxPanel() - _row->width()) / 2, dyHeightTextField + 30 / S());
    addChild(_row);
    _buttonOkay = DisplayH::makeButton("Okay");
    _buttonOkay->setName("buttonOkay");
    _buttonOkay->setPosition((dxPanel() - _buttonOkay->width()) / 2, _row->y() + _row->height() + 50 / S());
    addChild(_buttonOkay);
    _buttonOkay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onOkay(); });
    updateHeight();
}

void DlgTradeStoneFinish::onOkay() {
    // Disabled first, since a second press would add another complete listener and make the trade
    // twice.
    _buttonOkay->setEnabled(false);
    Ksound::Score_Count.play();
    std::weak_ptr<int> alive = _alive;
    _row->addEventListener(plat::events::kComplete, [this, alive](plat::Event&) {
        if (!alive.expired()) onCounted();
    });
    _row->animate();
}

void DlgTradeStoneFinish::onCounted() {
    // Keeps the dialog alive through close(), which may drop the last other reference to it.
    auto keep = shared_from_this();
    const ForgeResult result = StoneForge::forgeStones(*_kstone, _amount);
    if (Ksound* ksound = Ksound::fromName(_kstone->getKsound()); result.fDone && ksound) ksound->play();
    close();
    // The count showed a trade the Gem stones no longer pay for: the player hears why nothing changed.
    if (!result.fDone) DlgOkay::show(result.refusal);
    else if (StoneForge::fGemOfferDue()) Offers::openWhenFree([] { DlgApprenticeUpsell::show(); });
}
