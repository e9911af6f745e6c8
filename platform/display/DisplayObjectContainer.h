#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat {

// A display object with children, drawn in order (index 0 at the back).
// Adding a child that has another parent moves it. Each add raises "added" (bubbling) on the child
// and, when this container is on stage, "addedToStage" on the child and every descendant; removal
// raises "removed" and "removedFromStage" the same way before the child leaves.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Returns the child for chaining. Throws std::invalid_argument for a null child, for this
    // container itself or for one of its ancestors (that would make a cycle).
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // `index` is clamped to [0, numChildren].
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Returns the removed child (nullptr when it was not a child here).
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes children [begin, end); end < 0 means to the last child.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first direct child of that name, or nullptr.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    // Moves a child to `index` (clamped); others shift. No events: the child stays where it was.
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* first, const DisplayObject* second);
    // True for this container and for any descendant.
    bool contains(const DisplayObject* object) const { return isAncestorOf(object); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const Matrix& toTarget, double parentAlpha) override;
    const DisplayObject* opaqueCover(const Matrix& toTarget, double alpha, const Rect& area) const override;
    // Disposes every child, then lets go of them.
    void dispose() override;
    std::string typeName() const override { return "DisplayObjectContainer"; }

    // Raises `type` (not bubbling) on `object` and everything below it; the subtree is collected
    // before any listener runs, so listeners may change the tree.
    static void broadcast(DisplayObject& object, const std::string& type);

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace plat
