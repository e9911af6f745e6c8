/*
 * Lets the player choose a reset and runs it only after a second dialog agrees: the summary for
 * the Progress Reset, a yes/no question for the Full Reset. Either reset puts up a waiting dialog
 * first and does its work in a delayed call, which closes that dialog at the end. The work lives
 * in free functions, so it does not need the chooser to be alive.
 */
#include "view/dialog/DlgPrePreReset.h"

#include "app/LangH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/GameReset.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgDob.h"
#include "view/dialog/DlgPreReset.h"
#include "view/dialog/DlgYesNo.h"

namespace {

double S() { return AssetScale::scale(); }

// The wait that lets the "Resetting..." dialog draw before the long reset holds the frame.
constexpr double secondsBeforeWork = 0.01;

// The summary's Reset: the stones may have gone meanwhile, then nothing happens.
void runProgressReset() {
    if (!GameReset::fPriceHeld()) return;
    auto wait = DlgDob::makeWait(LS("reset.waiting"));
    AssetHost::delayCall(secondsBeforeWork, [wait] {
        GameReset::progressReset();
        // DlgPreReset also resets NotMan, but it does so right after its callback returns, before
        // this delayed work has run.
        NotMan::Game.reset();
        wait->close();
    });
}

void runFullReset() {
    auto wait = DlgDob::makeWait(LS("reset.waiting"));
    AssetHost::delayCall(secondsBeforeWork, [wait] {
        GameReset::fullReset();
        wait->close();
    });
}

}  // namespace

std::shared_ptr<DlgPrePreReset> DlgPrePreReset::open(bool fClose) {
    auto dlg = std::make_shared<DlgPrePreReset>(fClose);
    dlg->showModal();
    return dlg;
}

DlgPrePreReset::DlgPrePreReset(bool fClose) : Dlg(-1, LS("reset.chooser.title"), fClose) {
    if (!fBuilt()) return;
    const double width = 0.8 * dxPanel();
    const int price = Player::inst().cResetStoneNeeded;
    // A single stone is enough for the "requires" text, even at a price of 3; whether the button
    // works is decided separately by GameReset.
    const bool fAnyStone = Player::inst().getStoneValue(KstoneOther::Reset) > 0;
    addDob(DisplayH::makeTextFieldWrap(LS(fAnyStone ? "reset.chooser.requires" : "reset.chooser.need", price), 60 / S(), width));
    _buttonProgress = DisplayH::makeButton(LS("reset.chooser.progress"));
    _buttonProgress->setEnabled(GameReset::fCanProgressReset());
    addDob(_buttonProgress, 60, static_cast<int>((dxPanel() - _buttonProgress->width()) / 2));
    _buttonProgress->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onProgress(); });

    addDob(DisplayH::makeTextFieldWrap(LS("reset.chooser.full_desc"), 60 / S(), width));
    _buttonFull = DisplayH::makeButton(LS("reset.chooser.full"));
    addDob(_buttonFull, 20, static_cast<int>((dxPanel() - _buttonFull->width()) / 2));
    _buttonFull->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onFull(); });
    updateHeight();
}

void DlgPrePreReset::onProgress() {
    // Stops a second tap from opening a second summary.
    _buttonProgress->setEnabled(false);
    // Nothing is reset yet: the function is only handed over, and closing the summary leaves the
    // game as it was.
    DlgPreReset::show(runProgressReset);
    // Last: closing may drop the last owner of the chooser.
    close();
}

void DlgPrePreReset::onFull() {
    // The chooser may be gone by the time the question is answered; the reset then goes ahead
    // without it.
    std::weak_ptr<Dlg> weak = std::static_pointer_cast<Dlg>(shared_from_this());
    DlgYesNo::show(LS("reset.full.confirm"), [weak] {
        if (auto self = weak.lock()) self->close();
        // Delayed once here and again inside runFullReset, so the chooser closes first, then the
        // waiting dialog opens, and the reset comes last.
        AssetHost::delayCall(secondsBeforeWork, runFullReset);
    });
}
