#include "view/dialog/DlgTreasureFound.h"

#include "app/model/LangH.h"
#include "data/ship/Ship.h"
#include "view/ScreenMan.h"

std::shared_ptr<DlgTreasureFound> DlgTreasureFound::show(Ship& ship) {
    auto dlg = std::make_shared<DlgTreasureFound>(ship);
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

DlgTreasureFound::DlgTreasureFound(Ship& ship)
    : DlgOkay(LS(ship.getExploredata() && ship.getExploredata()->fSecretMap() ? "treasure.found_secret" : "treasure.found"),
              [&ship] {
                  if (ScreenMan::current) ScreenMan::current->switchToBuildFinished(ship, true);
              }) {
    ship.collectTreasureFound();
}
