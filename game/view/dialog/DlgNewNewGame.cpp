/*
 * Explains what a full reset gives and takes, and runs it from a single button. The constructor
 * stacks the texts and the button; onDoIt then asks GameReset for the reset, removes the opener's
 * button if that succeeded, and closes either way.
 */
#include "view/dialog/DlgNewNewGame.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/GameReset.h"
#include "data/Kfont.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

std::shared_ptr<DlgNewNewGame> DlgNewNewGame::show(const std::shared_ptr<plat::DisplayObject>& dobRemove) {
    auto dlg = std::make_shared<DlgNewNewGame>(dobRemove);
    dlg->showModal();
    return dlg;
}

DlgNewNewGame::DlgNewNewGame(const std::shared_ptr<plat::DisplayObject>& dobRemove)
    : Dlg(-1, std::nullopt, true), _dobRemove(dobRemove) {
    if (!fBuilt()) return;
    const double width = 0.8 * dxPanel();
    addDob(DisplayH::makeTextFieldWrap(LS("new_new_game.intro"), 55 / S(), width));
    addDob(DisplayH::makeTextFieldSmall(LS("new_new_game.get_heading"), 60 / S(), Kfont::KoriganBold), 10);
    addDob(DisplayH::makeTextFieldWrap(LS("new_new_game.get"), 50 / S(), width));
    addDob(DisplayH::makeTextFieldWrap(LS("new_new_game.warning"), 55 / S(), width, Kfont::KoriganBold));
    addDob(DisplayH::makeTextFieldSmall(LS("new_new_game.lose_heading"), 60 / S(), Kfont::KoriganBold), 10);
    addDob(DisplayH::makeTextFieldSmall(LS("new_new_game.lose"), 50 / S()));
    _buttonDoIt = DisplayH::makeButton(LS("new_new_game.do_it"));
    // The left offset that centres the button: a 300 wide button on a 1000 wide panel starts at
    // 350.
    addDob(_buttonDoIt, 20, static_cast<int>((dxPanel() - _buttonDoIt->width()) / 2));
    _buttonDoIt->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onDoIt(); });
    updateHeight();
}

void DlgNewNewGame::onDoIt() {
    // Disabled before the reset starts, so a second tap cannot trigger another one.
    _buttonDoIt->setEnabled(false);
    // Refused under a save lock, the old game stays and so does the way back here.
    if (GameReset::newNewGamePlus())
        if (auto dob = _dobRemove.lock()) dob->removeFromParent();
    // Last: closing may drop the last owner of the dialog.
    close();
}
