#include "view/dialog/DlgPlunderFound.h"

#include "app/LangH.h"
#include "data/ship/Ship.h"
#include "view/ScreenMan.h"

std::shared_ptr<DlgPlunderFound> DlgPlunderFound::show(Ship& ship) {
    auto dlg = std::make_shared<DlgPlunderFound>(ship);
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

DlgPlunderFound::DlgPlunderFound(Ship& ship)
    : DlgOkay(LS("plunder.found"), [&ship] {
          if (ScreenMan::current) ScreenMan::current->switchToBuildFinished(ship, true);
      }) {
    ship.resetExploreData();
}
