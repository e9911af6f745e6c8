/*
 * Fills a DlgOkay with two wrapped texts on the right and a sample chest on the left, and shows it
 * without waiting for the chest's picture.
 */
#include "view/dialog/DlgTreasureTutorial.h"

#include "assets/AssetScale.h"
#include "data/treasure/Ktreasure.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgOkay.h"
#include "view/menu/ChestPictures.h"

std::shared_ptr<DlgOkay> DlgTreasureTutorial::show() {
    const double s = AssetScale::scale();
    auto dlg = std::make_shared<DlgOkay>("");
    dlg->setName("DlgTreasureTutorial");
    // On a panel 1000 wide the texts start at 380 and are 550 wide, so they end 70 short of the
    // right edge.
    const double dxText = 0.55 * dlg->dxPanel();
    const int xText = static_cast<int>(0.38 * dlg->dxPanel());
    auto chest = DisplayH::makeTextFieldWrap(stChest, 52 / s, dxText);
    dlg->addDob(chest, 40, xText);
    auto stone = DisplayH::makeTextFieldWrap(stStone, 52 / s, dxText);
    dlg->addDob(stone, 20, xText);
    // Weak, so that a pending picture does not keep a closed dialog alive.
    std::weak_ptr<DlgOkay> weak = dlg;
    const double yChest = chest->y();
    // Only shown: the chest is no one's.
    auto sample = std::make_shared<Treasure>(Ktreasure::Bronze, 3);
    ChestPictures::getSprite(*sample, AssetScale::Medium,
                             [weak, yChest, xText, sample](std::shared_ptr<plat::DisplayObject> picture) {
                                 auto shown = weak.lock();
                                 if (!picture || !shown || shown->isDisposed()) return;
                                 DisplayH::scaleToSize(*picture, xText - 2 * shown->dx());
                                 // The position is corrected by the measured bounds, so the
                                 // visible corner lands at dx() and yChest wherever the picture's
                                 // pivot lies.
                                 const plat::Rect bounds = picture->getBounds(shown.get());
                                 picture->setPosition(picture->x() + shown->dx() - bounds.x, picture->y() + yChest - bounds.y);
                                 shown->addChild(picture);
                             });
    dlg->updateHeight();
    dlg->showModal();
    return dlg;
}
