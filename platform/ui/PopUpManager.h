#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/core/EventDispatcher.h"

namespace plat {

class Stage;

// Puts pop-ups (dialogs, callouts) above everything in a root container, the stage unless given.
// There is no queue: pop-ups stack, the newest on top. A modal pop-up brings its own overlay, made
// by the overlay factory when it is shown and placed just below it, so it blocks every touch meant
// for what lies beneath, older pop-ups included. Removing the top pop-up takes its overlay with it
// and leaves the one below working.
//
// A centred pop-up is centred on the stage when shown, again whenever the stage resizes, and
// whenever the pop-up raises events::kResize to say its own size changed (that last one through a
// listener on the pop-up). A pop-up that leaves the stage any other way than removePopUp is
// forgotten through a listener on the pop-up as well.
class PopUpManager {
public:
    using OverlayFactory = std::function<std::shared_ptr<DisplayObject>()>;

    explicit PopUpManager(Stage& stage, DisplayObjectContainer* root = nullptr);
    virtual ~PopUpManager();
    PopUpManager(const PopUpManager&) = delete;
    PopUpManager& operator=(const PopUpManager&) = delete;

    // What modal pop-ups get as overlay unless they bring their own; by default a transparent
    // quad over the whole stage. A factory that returns nullptr leaves the pop-up without one.
    void setOverlayFactory(OverlayFactory factory);

    // Shows popUp on top. Showing a pop-up that is already shown moves it to the top, with a new
    // overlay when modal. Returns popUp.
    virtual std::shared_ptr<DisplayObject> addPopUp(std::shared_ptr<DisplayObject> popUp, bool isModal = true,
                                                    bool isCentered = true, OverlayFactory customOverlayFactory = {});
    // Takes popUp and its overlay off the root; does nothing for an object that is not a pop-up.
    void removePopUp(DisplayObject* popUp, bool dispose = false);
    bool isPopUp(const DisplayObject* object) const;
    // True when no modal overlay lies above popUp.
    bool isTopLevelPopUp(const DisplayObject* popUp) const;
    void centerPopUp(DisplayObject& popUp);
    std::size_t popUpCount() const { return entries_.size(); }
    // The pop-ups in the order shown, the last on top.
    DisplayObject* popUpAt(std::size_t index) const { return entries_.at(index).popUp.get(); }
    // The overlay shown with popUp, or nullptr.
    DisplayObject* overlayOf(const DisplayObject* popUp) const;
    DisplayObjectContainer& root() { return *root_; }
    Stage& stage() { return stage_; }

protected:
    struct Entry {
        std::shared_ptr<DisplayObject> popUp;
        std::shared_ptr<DisplayObject> overlay;
        bool fCentered = false;
        ListenerId listenRemoved = 0;
        ListenerId listenResize = 0;
    };

    // Runs when a pop-up leaves the stage by any other way than removePopUp.
    virtual void onPopUpRemovedFromStage(DisplayObject& popUp);
    // Adds the handler above to popUp and remembers it, so removePopUp can take it off again.
    void listenForRemoval(DisplayObject& popUp);
    // Drops everything kept for popUp: its overlay leaves the root (disposed when asked) and loses
    // its listeners; the stage's resize stops being followed once no pop-up is left.
    void forget(const DisplayObject& popUp, bool fDisposeOverlay);
    Entry* find(const DisplayObject* popUp);
    const Entry* find(const DisplayObject* popUp) const;
    // True while removePopUp is taking a pop-up off, so its own leaving is not handled twice.
    bool fRemoving() const { return removing_; }

private:
    void recentreAll();

    Stage& stage_;
    DisplayObjectContainer* root_;
    OverlayFactory overlayFactory_;
    std::vector<Entry> entries_;
    ScopedListener listenStageResize_;
    bool removing_ = false;
};

}  // namespace plat
