/*
 * Lets the player choose an amount to forge for Gem stones, either of one stone kind or, when
 * `_kstone` is null, of bonus level-ups. The constructor lays out cost, arrow and number flipper
 * in a row, and each change of the flipper rewrites the cost. `onForge` closes the dialog and asks
 * for a yes; stones then go on to `DlgTradeStoneFinish`, while level-ups are forged and reported
 * right here.
 */
#include "view/dialog/DlgTradeStone.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/stones/Kstone.h"
#include "data/stones/StoneForge.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgTradeLevelup.h"
#include "view/dialog/DlgTradeStoneFinish.h"
#include "view/dialog/DlgYesNo.h"
#include "view/effects/SpriteNumberFlipper.h"
#include "view/effects/StonePicture.h"

namespace {

double S() { return AssetScale::scale(); }

// Gives the flipper its number of places: a maximum of 120 needs 3, and 0 still needs 1.
int cDigits(int value) { return static_cast<int>(std::to_string(value).size()); }

std::string number(double value) { return Kfont::formatInteger(value, nullptr, false, false); }

constexpr double dyPicture = 130;

int priceOf(const Kstone* kstone) { return kstone ? kstone->ratioGem() : StoneForge::cGemLevelup; }

// Takes the kind as an argument because it runs for the base constructor, before `_kstone` is set.
std::string messageOf(const Kstone* kstone) {
    const std::string max = number(StoneForge::cMax(priceOf(kstone)));
    if (!kstone) return "How many Bonus Levelups would you like to forge? (Max " + max + ")";
    return "How many " + kstone->nameDisplay() + "s would you like to forge? (Max " + max + ")";
}

// Places a picture that may come later, scaled to the row's height, with its left edge at x.
void placePicture(plat::DisplayObjectContainer& row, const std::shared_ptr<plat::DisplayObject>& dob, double x,
                  double y) {
    // A picture without height could not be scaled either: the height is a divisor below.
    if (!dob || dob->height() <= 0) return;
    // Works from the current scale: at scale 0.5 and height 260, with an asset scale of 1, the new
    // scale is 0.25 and the height 130.
    dob->setScale(dob->scaleX() * dyPicture / S() / dob->height());
    // The art need not start at its own origin. If its bounds begin at -20 and the scale is 0.5,
    // the picture is set at x + 10, which brings its visible left edge to x.
    const plat::Rect bounds = dob->getBounds(dob.get());
    dob->setPosition(x - bounds.x * dob->scaleX(), y - bounds.y * dob->scaleY());
    row.addChild(dob);
}

}  // namespace

std::shared_ptr<DlgTradeStone> DlgTradeStone::show(Kstone& kstone) {
    auto dlg = std::make_shared<DlgTradeStone>(&kstone);
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

std::shared_ptr<DlgTradeLevelup> DlgTradeLevelup::show() {
    auto dlg = std::make_shared<DlgTradeLevelup>();
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

// `price()` reads `_kstone`, so that member must stay declared before `_cMax`: members are
// initialised in order of declaration.
DlgTradeStone::DlgTradeStone(Kstone* kstone)
    : Dlg(-1, messageOf(kstone), true), _kstone(kstone), _cMax(StoneForge::cMax(price())) {
    const double dxDialog = dxPanel();
    const double y = dyHeightTextField + 20 / S();
    auto caption = DisplayH::makeTextFieldSmall("Cost:", 70 / S(), Kfont::KoriganBold);
    caption->setPosition(dx(), y);
    addChild(caption);
    const double yRow = caption->y() + caption->height() + 10 / S();

    _labelCost = DisplayH::makeTextFieldSmall("0", 80 / S(), Kfont::KoriganBold);
    _labelCost->setName("forgeCost");
    // Leaves room on the left for the Gem picture, which is placed at dx() whenever it arrives.
    _labelCost->setPosition(dx() + (dyPicture + 10) / S(), yRow + (dyPicture / S() - _labelCost->height()) / 2);
    addChild(_labelCost);

    auto arrow = std::make_shared<plat::Image>(DisplayH::menuTexture("Button_Arrow"));
    if (arrow->texture() && arrow->texture()->width() > 0) {
        arrow->setRotation(std::numbers::pi / 2);
        arrow->setScale(0.6 * dyPicture / S() / arrow->texture()->width());
        // The quarter turn swings the image to the left of its origin, so its width is added back.
        arrow->setPosition(0.42 * dxDialog + arrow->width(), yRow + (dyPicture / S() - arrow->height()) / 2);
        addChild(arrow);
    }

    _flipper = std::make_shared<SpriteNumberFlipper>(cDigits(_cMax), _cMax, 0x000000);
    _flipper->setName("forgeAmount");
    // Only ever shrinks, to at most 286 units before the asset scale, and comes before the
    // centring, which uses the final height.
    if (_flipper->height() > 2.2 * dyPicture / S()) _flipper->setScale(2.2 * dyPicture / S() / _flipper->height());
    _flipper->setPosition(0.55 * dxDialog, yRow + (dyPicture / S() - _flipper->height()) / 2);
    addChild(_flipper);
    _flipper->addEventListener(plat::events::kChange, [this](plat::Event&) {
        // Multiplies as double, so a large amount times the price cannot overflow an int.
        _labelCost->setText(number(static_cast<double>(amountChosen()) * price()));
    });

    std::weak_ptr<int> alive = _alive;
    getStonePictureStill(KstoneOther::Gem, [this, alive, yRow](std::shared_ptr<plat::DisplayObject> dob) {
        // The token comes first: once it has expired, even `isDisposed()` must not be called.
        if (!alive.expired() && !isDisposed()) placePicture(*this, dob, dx(), yRow);
    });
    if (_kstone) {
        const double xStone = _flipper->x() + _flipper->width() + 30 / S();
        getStonePictureStill(*_kstone, [this, alive, xStone, yRow](std::shared_ptr<plat::DisplayObject> dob) {
            if (!alive.expired() && !isDisposed()) placePicture(*this, dob, xStone, yRow);
        });
    }

    _buttonForge = DisplayH::makeButton("Forge");
    _buttonForge->setName("buttonForge");
    // The flipper may be taller than the row. At an asset scale of 1 with the row at 200, a
    // flipper of 286 runs from 122 to 408, past the row's end at 330, so the button goes to 448.
    const double yBelow = std::max(yRow + dyPicture / S(), _flipper->y() + _flipper->height());
    _buttonForge->setPosition((dxDialog - _buttonForge->width()) / 2, yBelow + 40 / S());
    addChild(_buttonForge);
    _buttonForge->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onForge(); });
}

int DlgTradeStone::price() const { return priceOf(_kstone); }

int DlgTradeStone::amountChosen() const { return static_cast<int>(_flipper->getValue()); }

std::string DlgTradeStone::question(int amount) const {
    const std::string cost = number(static_cast<double>(amount) * price());
    if (!_kstone) return "Trade " + cost + " Gem Stones for " + number(amount) + " Bonus Levelups?";
    return "Trade " + cost + " Gem Stones for " + number(amount) + " " + _kstone->nameDisplay() + "s?";
}

void DlgTradeStone::onForge() {
    const int amount = amountChosen();
    // Returns before `close()`, so the player can still pick an amount.
    if (amount <= 0) {
        DlgOkay::show(StoneForge::stNothingChosen);
        return;
    }
    // Closing may release the last other owner, so this holds the dialog until the method ends.
    // The answer comes later still, hence the callback works on copies and not on `this`.
    auto keep = shared_from_this();
    const std::string stquestion = question(amount);
    Kstone* kstone = _kstone;
    const int pricePer = price();
    close();
    DlgYesNo::show(stquestion, [kstone, amount, pricePer] {
        // The Gem stones may have gone while the question stood: say so before anything else.
        if (StoneForge::cMax(pricePer) < amount) {
            DlgOkay::show(stGemsGone);
            return;
        }
        if (kstone) {
            DlgTradeStoneFinish::show(*kstone, amount);
            return;
        }
        // Each level bonus would sound the notice horn; one horn says it for all.
        const bool fMuteBefore = Ksound::fMute;
        Ksound::fMute = true;
        const ForgeResult result = StoneForge::forgeLevelups(amount);
        // Puts back the earlier setting instead of false, so a muted game stays muted, and does so
        // before the horn below.
        Ksound::fMute = fMuteBefore;
        // Forging can still refuse after the check above; its own reason is then shown and no horn
        // sounds.
        if (!result.fDone) {
            DlgOkay::show(result.refusal);
            return;
        }
        Ksound::Big_Horns.play();
        DlgOkay::show("You traded " + number(result.changed.cost) + " Gem Stones for " + number(amount) + " Bonus Levelups!");
    });
}
