/*
 * Asks for a yes to a price fixed at construction, then hands that price to NewGameBuild::buy and
 * plays the result with sound muted around it.
 */
#include "view/dialog/DlgNewGameBuild.h"

#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

std::shared_ptr<DlgNewGameBuild> DlgNewGameBuild::show() {
    auto dlg = std::make_shared<DlgNewGameBuild>();
    dlg->showModal();
    return dlg;
}

// The yes handler captures the parameter, because _cost is not yet set while the base is being
// constructed.
DlgNewGameBuild::DlgNewGameBuild(double cost)
    : DlgYesNo("Are you sure you want to go to the next New Game+?  You will automatically build all buildings and "
               "upgrade all your ships in your current New Game Plus.",
               [cost] { onYes(cost); }),
      _cost(cost) {
    addDob(DisplayH::makeTextFieldSmall("Total Cost of EVERY Resource:", 32 / S(), Kfont::KoriganBold), 10);
    addDob(DisplayH::makeTextFieldSmall(Kfont::formatInteger(_cost), 48 / S(), Kfont::KoriganBold));
    updateHeight();
}

void DlgNewGameBuild::onYes(double cost) {
    // Put back after buy returns, so a game that was already muted stays muted.
    const bool fMutedBefore = Ksound::fMuteSound();
    NewGameBuild::buy(cost, [] {
        // Played before muting, or it would be silenced too.
        Ksound::Build_Complete.play();
        Ksound::setFMuteSound(true);
        if (ScreenMan::current) ScreenMan::current->gotoHomeScreen();
    });
    Ksound::setFMuteSound(fMutedBefore);
}
