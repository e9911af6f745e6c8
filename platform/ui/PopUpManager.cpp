/*
 * Keeps a list of shown pop-ups in step with the children of a root container. Showing one adds
 * its overlay, then the pop-up, then its entry, and only then the listeners, because their ids are
 * stored in that entry. A pop-up goes either through removePopUp or by leaving the stage on its
 * own, and both ways end in forget, which drops the entry and takes the overlay off. One resize
 * listener on the stage serves all entries and is let go when the list becomes empty.
 */
#include "platform/ui/PopUpManager.h"

#include <algorithm>
#include <utility>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace plat {

PopUpManager::PopUpManager(Stage& stage, DisplayObjectContainer* root)
    : stage_(stage), root_(root ? root : &stage) {
    // Reads the stage size when called, so each overlay fits the stage as it is when its pop-up is
    // shown.
    overlayFactory_ = [this] {
        auto quad = std::make_shared<Quad>(stage_.stageWidth(), stage_.stageHeight(), colors::kBlack);
        quad->setAlpha(0);
        return quad;
    };
}

PopUpManager::~PopUpManager() {
    // Pop-ups outlive the manager only on their owners' say; they must not call back into it.
    for (Entry& entry : entries_) {
        entry.popUp->removeEventListener(entry.listenRemoved);
        entry.popUp->removeEventListener(entry.listenResize);
    }
}

// Counts for pop-ups shown from now on; overlays already on the root stay as they are.
void PopUpManager::setOverlayFactory(OverlayFactory factory) { overlayFactory_ = std::move(factory); }

std::shared_ptr<DisplayObject> PopUpManager::addPopUp(std::shared_ptr<DisplayObject> popUp, bool isModal,
                                                      bool isCentered, OverlayFactory customOverlayFactory) {
    if (!popUp) return popUp;
    // Taking it off first drops the old overlay and listeners, and the new entry then goes to the
    // end of entries_, as the stacking order requires. The popUp parameter keeps the object alive
    // in between.
    if (isPopUp(popUp.get())) removePopUp(popUp.get());

    Entry entry;
    entry.popUp = popUp;
    entry.fCentered = isCentered;
    if (isModal) {
        // An empty std::function means "not given". The chosen one is tested again below, since
        // calling an empty one would throw.
        const OverlayFactory& factory = customOverlayFactory ? customOverlayFactory : overlayFactory_;
        if (factory) entry.overlay = factory();
        if (entry.overlay) root_->addChild(entry.overlay);
    }
    root_->addChild(popUp);
    entries_.push_back(std::move(entry));
    listenForRemoval(*popUp);
    if (isCentered) {
        centerPopUp(*popUp);
        DisplayObject* raw = popUp.get();
        // The listener holds a raw pointer because a shared one, stored in the pop-up itself,
        // would keep the pop-up alive for ever.
        find(raw)->listenResize = popUp->addEventListener(events::kResize, [this, raw](Event&) {
            if (isPopUp(raw)) centerPopUp(*raw);
        });
    }
    if (!listenStageResize_.isActive())
        listenStageResize_ = ScopedListener(stage_, events::kResize, [this](Event&) { recentreAll(); });
    return popUp;
}

void PopUpManager::listenForRemoval(DisplayObject& popUp) {
    Entry* entry = find(&popUp);
    if (!entry) return;
    DisplayObject* raw = &popUp;
    entry->listenRemoved = popUp.addEventListener(events::kRemovedFromStage, [this, raw](Event& event) {
        // The event reaches every descendant; only the pop-up's own leaving counts.
        if (event.target() != raw || removing_ || !isPopUp(raw)) return;
        onPopUpRemovedFromStage(*raw);
    });
}

void PopUpManager::onPopUpRemovedFromStage(DisplayObject& popUp) {
    if (Entry* entry = find(&popUp)) {
        popUp.removeEventListener(entry->listenRemoved);
        popUp.removeEventListener(entry->listenResize);
    }
    // This may let go of the last reference to popUp, so nothing may touch it afterwards.
    forget(popUp, false);
}

void PopUpManager::removePopUp(DisplayObject* popUp, bool dispose) {
    Entry* entry = find(popUp);
    if (!entry) return;
    // Held until the end: the root may have been its only owner.
    std::shared_ptr<DisplayObject> keep = entry->popUp;
    // Everything needed from entry is read before the removal, whose events can run code that
    // changes entries_ and leaves the pointer stale. forget looks the entry up anew.
    keep->removeEventListener(entry->listenRemoved);
    keep->removeEventListener(entry->listenResize);
    removing_ = true;
    keep->removeFromParent(dispose);
    removing_ = false;
    forget(*keep, dispose);
}

void PopUpManager::forget(const DisplayObject& popUp, bool fDisposeOverlay) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == &popUp; });
    if (it == entries_.end()) return;
    // Moved out and erased first, so the list is already right when removing the overlay raises
    // events, while both objects live on until the end of this method.
    Entry entry = std::move(*it);
    entries_.erase(it);
    if (entry.overlay) {
        entry.overlay->removeFromParent(fDisposeOverlay);
        entry.overlay->removeEventListeners();
    }
    if (entries_.empty()) listenStageResize_.reset();
}

bool PopUpManager::isPopUp(const DisplayObject* object) const { return find(object) != nullptr; }

bool PopUpManager::isTopLevelPopUp(const DisplayObject* popUp) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == popUp; });
    if (it == entries_.end()) return false;
    // The search starts after popUp's own entry, as its own overlay lies below it. With A modal
    // and B not modal above it, A is still top level; a modal C on top makes the answer false for
    // both.
    return std::none_of(it + 1, entries_.end(), [](const Entry& e) { return e.overlay != nullptr; });
}

void PopUpManager::centerPopUp(DisplayObject& popUp) {
    const DisplayObject* space = popUp.parent() ? static_cast<const DisplayObject*>(popUp.parent()) : root_;
    const Rect bounds = popUp.getBounds(space);
    // The stage's centre in the root's space.
    const Point centre = root_->globalToLocal(stage_.localToGlobal({stage_.stageWidth() / 2, stage_.stageHeight() / 2}));
    // Shifts by the distance between the two centres, so content that does not start at the
    // pop-up's origin is centred too. With bounds.x 10, width 100 and the centre at 200, x grows
    // by 140.
    popUp.setX(popUp.x() + centre.x - (bounds.x + bounds.width / 2));
    popUp.setY(popUp.y() + centre.y - (bounds.y + bounds.height / 2));
}

DisplayObject* PopUpManager::overlayOf(const DisplayObject* popUp) const {
    const Entry* entry = find(popUp);
    return entry ? entry->overlay.get() : nullptr;
}

// The pointer leads into the vector and holds only until an entry is added or erased.
PopUpManager::Entry* PopUpManager::find(const DisplayObject* popUp) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == popUp; });
    return it == entries_.end() ? nullptr : &*it;
}

const PopUpManager::Entry* PopUpManager::find(const DisplayObject* popUp) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.popUp.get() == popUp; });
    return it == entries_.end() ? nullptr : &*it;
}

void PopUpManager::recentreAll() {
    // Overlays follow the stage's new size too: a modal pop-up must keep covering everything.
    for (Entry& entry : entries_) {
        if (entry.fCentered) centerPopUp(*entry.popUp);
        // Overlays of another type keep their size; an entry without an overlay gives a null cast
        // and is passed over.
        if (auto* quad = dynamic_cast<Quad*>(entry.overlay.get())) quad->setQuadSize(stage_.stageWidth(), stage_.stageHeight());
    }
}

}  // namespace plat
