/*
 * Holds the base behaviour of the display tree: placement, conversion between coordinate spaces,
 * hit testing, event dispatch and disposal. Spaces are related by multiplying matrices up the
 * parent links, and bubbling events climb the same links. Drawing is left empty here for derived
 * types to fill.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace plat {

void DisplayObject::setAlpha(double v) { alpha_ = std::clamp(v, 0.0, 1.0); }

void DisplayObject::setWidth(double value) {
    double actual = width();
    // A scale of 0 could never grow by multiplication, so it restarts at 1 and the width is
    // measured again. From there, width 50 set to 100 doubles the scale; an object without width
    // cannot be stretched.
    if (scaleX_ == 0.0) {
        scaleX_ = 1.0;
        actual = width();
    }
    if (actual != 0.0) scaleX_ *= value / actual;
}

void DisplayObject::setHeight(double value) {
    double actual = height();
    if (scaleY_ == 0.0) {
        scaleY_ = 1.0;
        actual = height();
    }
    if (actual != 0.0) scaleY_ *= value / actual;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

Stage* DisplayObject::stage() { return root()->asStage(); }

bool DisplayObject::isAncestorOf(const DisplayObject* other) const {
    for (const DisplayObject* p = other; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

const DisplayObject* DisplayObject::parentSpace() const { return parent_; }

// Read right to left: the pivot moves to the origin, then come scale, skew and rotation, and last
// the move to x, y. The pivot point therefore lands exactly on x, y.
Matrix DisplayObject::transformationMatrix() const {
    Matrix m = Matrix::scaling(scaleX_, scaleY_);
    if (skewX_ != 0.0 || skewY_ != 0.0) m = Matrix::skewing(skewX_, skewY_) * m;
    if (rotation_ != 0.0) m = Matrix::rotation(rotation_) * m;
    m = Matrix::translation(x_, y_) * m * Matrix::translation(-pivotX_, -pivotY_);
    return m;
}

// Goes up to the top of the tree and back down into the target, so both objects must hang in the
// same tree. A null target means the space above the topmost object.
Matrix DisplayObject::transformationMatrixTo(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return Matrix::identity();
    if (targetSpace == parent_) return transformationMatrix();
    Matrix toTop;
    for (const DisplayObject* p = this; p; p = p->parent_) toTop = p->transformationMatrix() * toTop;
    if (!targetSpace) return toTop;
    Matrix targetToTop;
    for (const DisplayObject* p = targetSpace; p; p = p->parent_)
        targetToTop = p->transformationMatrix() * targetToTop;
    return targetToTop.inverted() * toTop;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).apply(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).apply(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrixTo(nullptr).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!isHitTestable()) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::dispatchEvent(Event& event) {
    event.target_ = this;
    if (!event.bubbles() || !parent_) {
        auto keepAlive = weak_from_this().lock();
        event.currentTarget_ = this;
        respondToEvent(event);
        if (!event.isImmediatePropagationStopped()) invokeListeners(event);
        return;
    }
    // The path is fixed and held before any handler runs, so a handler that removes or releases an
    // object on it neither cuts the climb short nor leaves a dangling pointer.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* p = this; p; p = p->parent_) {
        auto held = p->weak_from_this().lock();
        if (held) chain.push_back(std::move(held));
    }
    for (const auto& object : chain) {
        event.currentTarget_ = object.get();
        object->respondToEvent(event);
        if (!event.isImmediatePropagationStopped()) object->invokeListeners(event);
        // Checked after the object's own listeners, so stopping propagation spares only the
        // ancestors.
        if (event.isPropagationStopped()) break;
    }
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        // The parent's shared pointer may be the last one, so this object may be gone once the
        // call returns.
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
}

void DisplayObject::render(Painter&, const Matrix&, double) {}

const DisplayObject* DisplayObject::opaqueCover(const Matrix&, double, const Rect&) const { return nullptr; }

}  // namespace plat
