/*
 * Shows one fixed message; show() works out the height first and then puts the dialog up as modal.
 */
#include "view/dialog/DlgBattleship.h"

std::shared_ptr<DlgBattleship> DlgBattleship::show() {
    auto dlg = std::make_shared<DlgBattleship>();
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

DlgBattleship::DlgBattleship()
    : DlgOkay("The Battleship is yours to build in the Ships menu!  It plunders new ships for your fleet and "
              "follows treasure maps ten times as fast as any other ship.") {}
