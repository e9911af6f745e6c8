#include "view/dialog/DlgPlunderFound.h"

#include "assets/AssetScale.h"
#include "data/ship/Kship.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"

std::vector<std::string> DlgPlunderFound::rgmessage(bool fBattleship) {
    if (fBattleship)
        return {"This was a tough Battle but I got you another Battleship!",
                "This will be all the Ships I can find for you, but you can still use me to quickly look for Treasure!",
                "I've also got you a little parting Gift..."};
    return {"Look what I snagged you!", "It's a little rough so you're going to have to rebuild it..."};
}

std::string DlgPlunderFound::stCaption(const Ship::PlunderFound& found) {
    return "You can now build\n" + std::to_string(found.maxCanBuildBefore + 1) + " " + found.kship->getName() + " max!";
}

std::shared_ptr<DlgPlunderFound> DlgPlunderFound::show(Ship& ship) {
    auto dlg = std::make_shared<DlgPlunderFound>(ship);
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}

DlgPlunderFound::DlgPlunderFound(Ship& ship)
    : DlgOkay("", [&ship] {
          if (ScreenMan::current) ScreenMan::current->switchToBuildFinished(ship, true);
      }, true),
      _found(ship.collectPlunderFound()) {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    const bool fBattleship = _found && _found->kship == Kship::rg().back();
    for (const std::string& message : rgmessage(fBattleship))
        addDob(DisplayH::makeTextFieldWrap(message, 56 / s, 0.8 * dxPanel()));
    if (_found) {
        auto caption = DisplayH::makeTextFieldWrap(stCaption(*_found), 60 / s, 0.8 * dxPanel(), Kfont::KoriganBold);
        caption->setName("plunderCaption");
        addDob(caption);
    }
}
