#pragma once
#include <memory>

#include "platform/ui/PopUpManager.h"

// The pop-up manager every dialog of the game goes through. Showing a pop-up strips it of every
// listener it carries, so a dialog's own listeners (its "close" above all) are added after it is
// shown; one added before is lost. A pop-up that leaves the stage takes its overlay with it.
// Because the stripping also takes the kit's size listener, a centred pop-up is centred when it
// shows and when the stage resizes, not when its own size changes.
class PopupManMine : public plat::PopUpManager {
public:
    explicit PopupManMine(plat::Stage& stage, plat::DisplayObjectContainer* root = nullptr);

    // The manager of the running game; none before the root installs it.
    static PopupManMine* inst() { return _inst.get(); }
    static void install(plat::Stage& stage);
    static void uninstall() { _inst.reset(); }

    std::shared_ptr<plat::DisplayObject> addPopUp(std::shared_ptr<plat::DisplayObject> popUp, bool isModal = true,
                                                  bool isCentered = true,
                                                  OverlayFactory customOverlayFactory = {}) override;

protected:
    void onPopUpRemovedFromStage(plat::DisplayObject& popUp) override;

private:
    static inline std::unique_ptr<PopupManMine> _inst;
};
