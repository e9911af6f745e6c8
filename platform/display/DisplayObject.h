#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace plat {

class DisplayObjectContainer;
class Stage;
class Painter;

// Base of everything in the display tree.
//
// Ownership: objects are made with std::make_shared and a container owns its children through
// shared_ptr. `parent()` is a plain back pointer that the container clears when it lets go, so it
// never dangles. Whoever else keeps a shared_ptr keeps the object alive after removal.
//
// Coordinates: every object has its own space; `transformationMatrix()` maps it into the parent's.
// "Global" means the space of the top of the tree, which is the stage's logical space when the
// object is on stage.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    double x() const { return x_; }
    double y() const { return y_; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    // Radians, clockwise on screen (y points down).
    double rotation() const { return rotation_; }
    // Multiplied down the tree when drawn.
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    // An untouchable object and its whole subtree are skipped by hit tests: touches fall through.
    bool touchable() const { return touchable_; }
    const std::string& name() const { return name_; }

    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setPosition(double px, double py) { x_ = px; y_ = py; }
    void setPivotX(double v) { pivotX_ = v; }
    void setPivotY(double v) { pivotY_ = v; }
    void setPivot(double px, double py) { pivotX_ = px; pivotY_ = py; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    void setSkewX(double v) { skewX_ = v; }
    void setSkewY(double v) { skewY_ = v; }
    void setRotation(double radians) { rotation_ = radians; }
    void setAlpha(double v);
    void setVisible(bool v) { visible_ = v; }
    void setTouchable(bool v) { touchable_ = v; }
    void setName(std::string v) { name_ = std::move(v); }

    // Size in the parent's space. Setting it changes the scale, as layout code expects.
    double width() const { return getBounds(parentSpace()).width; }
    double height() const { return getBounds(parentSpace()).height; }
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    DisplayObjectContainer* parent() const { return parent_; }
    // The top of the tree this object belongs to (itself when it has no parent).
    DisplayObject* root();
    // The stage when the object is on it, else nullptr.
    Stage* stage();
    bool isOnStage() { return stage() != nullptr; }
    virtual Stage* asStage() { return nullptr; }
    // True for this object and everything below it.
    bool isAncestorOf(const DisplayObject* other) const;

    // Maps this object's space into its parent's.
    Matrix transformationMatrix() const;
    // Maps this object's space into `targetSpace` (nullptr: the top of the tree).
    Matrix transformationMatrixTo(const DisplayObject* targetSpace) const;
    // The bounds of this object and its descendants in `targetSpace` (nullptr: the top of the tree).
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    Rect getGlobalBounds() const { return getBounds(nullptr); }
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object under `local` (a point in this object's space), or nullptr. Containers search their
    // children topmost first. Override to widen or narrow the touch area; call isHitTestable() first.
    virtual DisplayObject* hitTest(Point local);
    bool isHitTestable() const { return visible_ && touchable_ && !disposed_; }

    // Dispatches to this object; a bubbling event then travels up through the parents. Every object
    // on the way is kept alive until the dispatch ends, so listeners may remove or dispose anything.
    void dispatchEvent(Event& event) override;

    void removeFromParent(bool dispose = false);
    // Releases what this object owns (textures, children), removes its listeners, and ends its tweens
    // and bound delayed calls. A disposed object draws nothing and takes no touches.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // Space of the content only (no children): empty for a plain object.
    virtual Rect localBounds() const { return {}; }
    // Draws this object with `toTarget` mapping its space into render-target pixels.
    virtual void render(Painter& painter, const Matrix& toTarget, double parentAlpha);
    // The topmost object of this subtree that, drawn by `toTarget` at `alpha`, paints every pixel
    // of `area` solid, so that nothing drawn before it shows there; nullptr when none does.
    virtual const DisplayObject* opaqueCover(const Matrix& toTarget, double alpha, const Rect& area) const;

    // For text dumps and the test driver.
    virtual std::string typeName() const { return "DisplayObject"; }
    // Text the player reads on this object ("" when none): a text field's text, a button's caption.
    virtual std::string textContent() const { return {}; }
    // Words or a sign drawn as pictures (a tab's label, a badge) that the player reads: the layout
    // check treats the object's bounds as the box of a text saying this. "" for none.
    const std::string& drawnText() const { return drawnText_; }
    void setDrawnText(std::string v) { drawnText_ = std::move(v); }

protected:
    const DisplayObject* parentSpace() const;
    // Called for every event passing through this object (as target or while bubbling), before its
    // listeners. Widgets react here so that stripping their listeners never breaks them.
    virtual void respondToEvent(Event&) {}

private:
    friend class DisplayObjectContainer;

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1;
    double skewX_ = 0, skewY_ = 0, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, disposed_ = false;
    std::string name_;
    std::string drawnText_;
    DisplayObjectContainer* parent_ = nullptr;
};

}  // namespace plat
