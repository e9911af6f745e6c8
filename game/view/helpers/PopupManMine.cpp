/*
 * Shows pop-ups through the kit's manager, with overlays from PopupH, and swaps the listeners they
 * carry for a single removal listener. That listener leads to onPopUpRemovedFromStage, which ends
 * the manager's record of the pop-up.
 */
#include "view/helpers/PopupManMine.h"

#include <utility>

#include "helpers/PlatHelper.h"
#include "view/helpers/PopupH.h"

PopupManMine::PopupManMine(plat::Stage& stage, plat::DisplayObjectContainer* root) : PopUpManager(stage, root) {
    setOverlayFactory([] { return PopupH::makeOverlay(); });
}

void PopupManMine::install(plat::Stage& stage) { _inst = std::make_unique<PopupManMine>(stage); }

std::shared_ptr<plat::DisplayObject> PopupManMine::addPopUp(std::shared_ptr<plat::DisplayObject> popUp,
                                                            bool isModal, bool isCentered,
                                                            OverlayFactory customOverlayFactory) {
    PopUpManager::addPopUp(popUp, isModal, isCentered, std::move(customOverlayFactory));
    if (!popUp) return popUp;
    popUp->removeEventListeners();
    // Must follow the stripping, which would take this listener away too.
    listenForRemoval(*popUp);
    return popUp;
}

void PopupManMine::onPopUpRemovedFromStage(plat::DisplayObject& popUp) {
    // The entry holds the listener's handle, so it is used before forget is called.
    if (const Entry* entry = find(&popUp)) popUp.removeEventListener(entry->listenRemoved);
    forget(popUp, PlatHelper::fDispose());
}
