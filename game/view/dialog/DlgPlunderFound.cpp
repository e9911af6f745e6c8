#include "view/dialog/DlgPlunderFound.h"

#include "assets/AssetScale.h"
#include "data/ship/Kship.h"
#include "data/treasure/LootPicture.h"
#include "view/effects/LootFloat.h"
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
    if (dlg->_found) {
        std::weak_ptr<DlgPlunderFound> weak = dlg;
        LootFloat::buildDob(LootPicture::buildable(*dlg->_found->kship, 0), "", [weak](std::shared_ptr<plat::DisplayObject> picture) {
            if (auto shown = weak.lock(); shown && !shown->isDisposed()) shown->placeShip(picture);
        });
    }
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
        _caption = caption;
    }
}

void DlgPlunderFound::placeShip(const std::shared_ptr<plat::DisplayObject>& picture) {
    if (!picture || !_caption) return;
    const double s = AssetScale::scale();
    DisplayH::scaleToSize(*picture, 0.5 * dxPanel(), 320 / s);
    picture->setName("plunderShip");
    addChild(picture);
    const plat::Rect bounds = picture->getBounds(this);
    picture->setPosition(picture->x() + (dxPanel() - bounds.width) / 2 - bounds.x, picture->y() + _caption->y() - bounds.y);
    _caption->setY(_caption->y() + bounds.height + 20 / s);
    updateHeight();
}
