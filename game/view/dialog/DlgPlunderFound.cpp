/*
 * Collects the ship's plunder while the dialog is being constructed, then tells it as messages
 * with a caption and a picture of the ship kind found. The dialog starts once the captain's
 * picture has been delivered; the ship's picture is requested later and moves the caption down
 * when it arrives. Finishing the dialog leads to the build-finished screen.
 */
#include "view/dialog/DlgPlunderFound.h"

#include "assets/AssetScale.h"
#include "data/ship/Kship.h"
#include "data/treasure/LootPicture.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"
#include "view/dialog/AvatarPictures.h"
#include "view/effects/LootFloat.h"
#include "view/helpers/DisplayH.h"

std::vector<std::string> DlgPlunderFound::rgmessage(bool fBattleship) {
    if (fBattleship)
        return {"This was a tough Battle but I got you another Battleship!",
                "This will be all the Ships I can find for you, but you can still use me to quickly look for Treasure!",
                "I've also got you a little parting Gift..."};
    return {"Look what I snagged you!", "It's a little rough so you're going to have to rebuild it..."};
}

std::string DlgPlunderFound::stCaption(const Ship::PlunderFound& found) {
    // The stored maximum is the one before this find, so a value of 2 reads as 3.
    return "You can now build\n" + std::to_string(found.maxCanBuildBefore + 1) + " " + found.kship->getName() + " max!";
}

std::shared_ptr<DlgPlunderFound> DlgPlunderFound::show(Ship& ship) {
    auto dlg = std::make_shared<DlgPlunderFound>(ship);
    // The callback owns the dialog, which keeps it alive until the picture comes, even if the
    // caller drops the returned pointer.
    AvatarPictures::getImage(AvatarPictures::iassetCaptain, AssetScale::Large, [dlg](std::shared_ptr<plat::Image> image) {
        dlg->setPicture(std::move(image));
        dlg->start();
    });
    return dlg;
}

DlgPlunderFound::DlgPlunderFound(Ship& ship) : DlgPlunderFound(ship, ship.collectPlunderFound()) {}

// The base is initialised before _found, so the messages and fLast are worked out from found
// before it is moved away.
DlgPlunderFound::DlgPlunderFound(Ship& ship, std::optional<Ship::PlunderFound> found)
    : DlgSpecialEvent(rgmessage(found && found->kship == Kship::rg().back()), {},
                      [&ship, fLast = found && found->kship == Kship::rg().back()] {
                          if (fLast) Ship::collectPartingGift();
                          if (ScreenMan::current) ScreenMan::current->switchToBuildFinished(ship, true);
                      }),
      _found(std::move(found)) {}

void DlgPlunderFound::initAfter() {
    if (!_found) return;
    auto caption = DisplayH::makeTextFieldWrap(stCaption(*_found), 60 / AssetScale::scale(), widthRight, Kfont::KoriganBold);
    caption->setName("plunderCaption");
    caption->setPosition(leftX, dyCurrent);
    addChild(caption);
    updateHeight();
    // A weak reference, so a slow picture does not keep a closed dialog alive.
    std::weak_ptr<DlgPlunderFound> weak = std::static_pointer_cast<DlgPlunderFound>(shared_from_this());
    LootFloat::buildDob(LootPicture::buildable(*_found->kship, 0), "", [weak, caption](std::shared_ptr<plat::DisplayObject> picture) {
        if (auto shown = weak.lock(); shown && !shown->isDisposed()) shown->placeShip(picture, *caption);
    });
}

void DlgPlunderFound::placeShip(const std::shared_ptr<plat::DisplayObject>& picture, plat::DisplayObject& caption) {
    if (!picture) return;
    const double s = AssetScale::scale();
    DisplayH::scaleToSize(*picture, 0.5 * widthRight, 320 / s);
    picture->setName("plunderShip");
    addChild(picture);
    // The bounds are measured in the dialog's coordinates, because a picture's origin need not be
    // its top left corner. With leftX 300, widthRight 400 and bounds from -50 with width 200, x
    // moves by 450 and the picture spans 400 to 600, the middle of the column.
    const plat::Rect bounds = picture->getBounds(this);
    picture->setPosition(picture->x() + leftX + (widthRight - bounds.width) / 2 - bounds.x, picture->y() + caption.y() - bounds.y);
    // Only now does the caption move, since the picture was placed at its old top.
    caption.setY(caption.y() + bounds.height + 20 / s);
    updateHeight();
}
