/*
 * Sums up what a Progress Reset keeps and brings, and passes a press on Reset to the callback it
 * was given. It performs no reset of the game's progress itself. The price and levels are read
 * from the player while the dialog is built, so the text does not follow later changes.
 */
#include "view/dialog/DlgPreReset.h"

#include "app/LangH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace {

double S() { return AssetScale::scale(); }

// New-game-plus levels as the player counts them, without the digits of the levels sold.
std::string formatLevel(int level) { return Kfont::formatInteger(level, nullptr, false, false); }

}  // namespace

std::shared_ptr<DlgPreReset> DlgPreReset::show(std::function<void()> callbackFinish) {
    auto dlg = std::make_shared<DlgPreReset>(std::move(callbackFinish));
    dlg->showModal();
    return dlg;
}

// The close button is the way out without resetting: it does not run the callback.
DlgPreReset::DlgPreReset(std::function<void()> callbackFinish)
    : Dlg(-1, LS("reset.summary.title", Player::inst().cResetStoneNeeded), true),
      _callbackFinish(std::move(callbackFinish)) {
    // Without a panel there is no Reset button, and the callback is merely stored.
    if (!fBuilt()) return;
    const Player& player = Player::inst();
    const double width = 0.8 * dxPanel();
    addDob(DisplayH::makeTextFieldWrap(LS("reset.summary.intro"), 55 / S(), width));
    addDob(DisplayH::makeTextFieldSmall(LS("reset.summary.keep_heading"), 60 / S(), Kfont::KoriganBold), 10);
    addDob(DisplayH::makeTextFieldWrap(LS("reset.summary.keep"), 50 / S(), width));
    for (const std::string& line :
         {LS("reset.summary.highest", formatLevel(player.cHighestNGP)),
          LS("reset.summary.starting", formatLevel(player.iNGPSkip())), LS("reset.summary.xp_gain"),
          LS("reset.summary.ship_gain")})
        addDob(DisplayH::makeTextFieldSmall(line, 55 / S()), 10);
    _buttonReset = DisplayH::makeButton(LS("reset.summary.reset"));
    addDob(_buttonReset, 20, static_cast<int>((dxPanel() - _buttonReset->width()) / 2));
    _buttonReset->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onReset(); });
    updateHeight();
}

void DlgPreReset::onReset() {
    // The callback is due 0.01 s later; a second press before then would queue it twice.
    _buttonReset->setEnabled(false);
    // The callback is copied and this is not captured, because the dialog is closed before the
    // delayed call runs.
    AssetHost::delayCall(0.01, [callbackFinish = _callbackFinish] {
        if (callbackFinish) callbackFinish();
        NotMan::Game.reset();
    });
    // Last: closing may drop the last owner of the summary.
    close();
}
