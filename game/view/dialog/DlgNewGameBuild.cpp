#include "view/dialog/DlgNewGameBuild.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"
#include "view/dialog/DlgCheat.h"
#include "view/dialog/DlgOkay.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

std::shared_ptr<DlgNewGameBuild> DlgNewGameBuild::show() {
    auto dlg = std::make_shared<DlgNewGameBuild>();
    dlg->showModal();
    return dlg;
}

DlgNewGameBuild::DlgNewGameBuild(double cost)
    : DlgYesNo("Are you sure you want to go to the next New Game+?  You will automatically build all buildings and "
               "upgrade all your ships in your current New Game Plus.",
               [cost] { onYes(cost); }),
      _cost(cost) {
    addDob(DisplayH::makeTextFieldSmall("Total Cost of EVERY Resource:", 32 / S(), Kfont::KoriganBold), 10);
    addDob(DisplayH::makeTextFieldSmall(Kfont::formatInteger(_cost), 48 / S(), Kfont::KoriganBold));
    updateHeight();
}

double DlgNewGameBuild::price() {
    const Player& player = Player::inst();
    const double exponent = NewGamePlus::iNewGamePlus + 2 - player.cDivisor();
    return std::min(100'000'000 * std::pow(2600.0, exponent), std::numeric_limits<double>::max());
}

std::vector<Kresource*> DlgNewGameBuild::rgkresourceCharged() {
    std::vector<Kresource*> list;
    for (Kresource* kresource : Kresource::rgMenu())
        if (kresource != &KresourceConfined::InnCoin) list.push_back(kresource);
    return list;
}

void DlgNewGameBuild::onYes(double cost) {
    // Every condition before anything is taken: a refusal leaves the resources, the buildings
    // and the stone as they were.
    if (Player::inst().getStoneValue(KstoneOther::NewGameBuild) <= 0) {
        KstoneOther::NewGameBuild.trigger();  // tells the player the stone is missing
        return;
    }
    if (!NewGamePlus::fCanAddNewGamePlus()) return;
    const std::vector<Kresource*> charged = rgkresourceCharged();
    for (Kresource* kresource : charged) {
        if (kresource->getValue() <= cost) {
            DlgOkay::show("Sorry, you don't currently have enough " + kresource->getNameDisplay());
            return;
        }
    }
    for (Kresource* kresource : charged) kresource->subtractValue(cost);
    Ksound::Build_Complete.play();
    const bool fMutedBefore = Ksound::fMuteSound();
    Ksound::setFMuteSound(true);
    if (ScreenMan::current) ScreenMan::current->gotoHomeScreen();
    DlgCheat::addBuildings();
    if (NewGamePlus::addNewGamePlus(true)) KstoneOther::NewGameBuild.trigger();
    Ksound::setFMuteSound(fMutedBefore);
}
