/*
 * Keeps an ordered list of shared children in step with the parent pointer inside each child.
 * Additions raise their events after the child is linked, removals while it is still linked, so
 * the events can bubble and stage() still answers. Listeners run in the middle of these methods
 * and may change the tree, so the state is checked again after them. Drawing walks the list
 * forwards; hit tests and the cover search walk it backwards, because the last child lies on top.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Painter.h"
#include "platform/display/StageWatch.h"

namespace plat {

namespace {
// Parents come before their descendants. The shared pointers keep the collected objects alive
// while listeners run; an object no shared_ptr owns is left out, though its children are still
// collected.
void collectSubtree(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (auto held = object.weak_from_this().lock()) out.push_back(std::move(held));
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) collectSubtree(*child, out);
}
}  // namespace

// Children held elsewhere outlive the container, so their back pointers must not keep pointing at
// it.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::broadcast(DisplayObject& object, const std::string& type) {
    std::vector<std::shared_ptr<DisplayObject>> subtree;
    collectSubtree(object, subtree);
    for (const auto& each : subtree) {
        // A fresh event for each object, so that a listener stopping one does not silence the rest
        // of the subtree.
        Event event(type);
        each->dispatchEvent(event);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChild: null child");
    if (child->isAncestorOf(this)) throw std::invalid_argument("addChild: a container cannot hold itself or an ancestor");
    // Already ours: only the order changes and no event is raised. Adding the first of three
    // children again asks for index 3, which setChildIndex clamps to 2, the front.
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only now, because listeners run by the removal above may have changed this
    // container's child count.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;

    Event added(events::kAdded, true);
    child->dispatchEvent(added);
    // An "added" listener may have moved or removed the child; the stage events are then not
    // raised from here.
    if (child->parent_ == this && stage()) {
        if (onAddedToStage) onAddedToStage(*child);
        broadcast(*child, events::kAddedToStage);
    }
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive after the erase, when the list may have held the last
    // reference.
    std::shared_ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    Event removed(events::kRemoved, true);
    child->dispatchEvent(removed);
    if (stage()) broadcast(*child, events::kRemovedFromStage);
    // Listeners may have moved the child already; only take it out if it is still ours.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end > numChildren()) end = numChildren();
    begin = std::max(begin, 0);
    // With five children, (1, 3) takes those at 1 and 2, and an end of -1 becomes 5; a begin past
    // the end gives an empty range. Copying first matters because each removal shifts the indices.
    // A child that a listener has already taken away is not found by removeChild, and so is not
    // disposed here.
    std::vector<std::shared_ptr<DisplayObject>> doomed(children_.begin() + std::min(begin, end),
                                                       children_.begin() + end);
    for (const auto& child : doomed) removeChild(child.get(), dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    auto held = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    // The list is one shorter here, so `index` is the final position: moving A to 1 in A, B, C
    // gives B, A, C.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(held));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* first, const DisplayObject* second) {
    int i = getChildIndex(first), j = getChildIndex(second);
    if (i < 0 || j < 0) return;
    std::swap(children_[static_cast<std::size_t>(i)], children_[static_cast<std::size_t>(j)]);
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        // An empty container still has a place: a zero-sized rectangle at its origin.
        Point origin = transformationMatrixTo(targetSpace).apply(Point{0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    // Starts from a real child, since united() counts a zero-sized rectangle as a point and a
    // default Rect would pull (0, 0) into the bounds. Invisible children count too.
    Rect bounds = children_.front()->getBounds(targetSpace);
    for (std::size_t i = 1; i < children_.size(); ++i) bounds = bounds.united(children_[i]->getBounds(targetSpace));
    return bounds;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!isHitTestable()) return nullptr;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.isHitTestable()) continue;
        Matrix toChild = child.transformationMatrix();
        if (!toChild.isInvertible()) continue;  // collapsed to nothing: nothing to touch
        // With a child at x 100 scaled by 2, without pivot or rotation, a local x of 150 becomes
        // (150 - 100) / 2 = 25.
        Point inChild = toChild.inverted().apply(local);
        if (DisplayObject* hit = child.hitTest(inChild)) return hit;
    }
    // The container has no touch area of its own, so a point between its children falls through.
    return nullptr;
}

namespace {
// Shared by render() and opaqueCover(), so that an object render() would skip is never chosen as
// the cover. `alpha` is the product down the tree; a negative scale still draws.
bool drawn(const DisplayObject& child, double alpha) {
    return child.visible() && !child.isDisposed() && alpha > 0.0 && child.scaleX() != 0.0 && child.scaleY() != 0.0;
}
}  // namespace

void DisplayObjectContainer::render(Painter& painter, const Matrix& toTarget, double parentAlpha) {
    for (const auto& child : children_) {
        double alpha = parentAlpha * child->alpha();
        if (!drawn(*child, alpha)) continue;
        // While a cover is pending, children before it are skipped. A child that holds the cover
        // must still be entered, or the cover would never be reached.
        if (const DisplayObject* cover = painter.pendingCover()) {
            if (child.get() == cover) painter.coverReached();
            else if (!child->isAncestorOf(cover)) continue;  // wholly under the cover
        }
        child->render(painter, toTarget * child->transformationMatrix(), alpha);
    }
}

const DisplayObject* DisplayObjectContainer::opaqueCover(const Matrix& toTarget, double alpha,
                                                         const Rect& area) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& child = **it;
        // Multiplied as in render(): 0.5 inside 0.5 gives 0.25.
        const double childAlpha = alpha * child.alpha();
        if (!drawn(child, childAlpha)) continue;
        if (const DisplayObject* cover = child.opaqueCover(toTarget * child.transformationMatrix(), childAlpha, area))
            return cover;
    }
    return nullptr;
}

void DisplayObjectContainer::dispose() {
    // The list is emptied before any child is disposed, so code run by a child's dispose() finds
    // no children here. No removal events are raised on this path.
    auto doomed = std::move(children_);
    children_.clear();
    for (auto& child : doomed) {
        child->parent_ = nullptr;
        child->dispose();
    }
    DisplayObject::dispose();
}

}  // namespace plat
