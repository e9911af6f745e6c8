#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"

namespace plat {

class DisplayObject;
class Image;
struct Touch;

// Drags a picture onto a target: a touch on the source lifts a copy of it (or, static, the source
// itself), the copy follows the finger, and lifting the finger inside the target's bounds on the
// stage is a drop, which calls back. A drop counts where the finger is lifted, not where the
// picture is. With a tap callback, a touch shorter than 100 ms is a tap instead, never a drop.
// Draws nothing of its own. Once the source leaves the stage it stops for good, ending a drag
// under way without a drop.
class DragDrop {
public:
    DragDrop(std::shared_ptr<Image> imageDrag, std::function<void()> functionDroppedOn = {},
             std::shared_ptr<DisplayObject> dobDropListen = {}, bool fKeepDraggedImage = false, bool fStatic = false,
             std::function<void()> callbackFastClick = {});
    virtual ~DragDrop();
    DragDrop(const DragDrop&) = delete;
    DragDrop& operator=(const DragDrop&) = delete;

    // Whether a drag can start; one under way goes on.
    void setTouchable(bool fTouchable);
    const std::shared_ptr<Image>& imageDrag() const { return _imageDrag; }
    const std::shared_ptr<Image>& imageDragOriginal() const { return _imageDragOriginal; }
    const std::shared_ptr<DisplayObject>& dobDropListen() const { return _dobDropListen; }
    bool fStatic() const { return _fStatic; }
    bool fDragging() const { return _stageListener.isActive(); }
    void setDobListened(std::shared_ptr<DisplayObject> dob) { _dobDropListen = std::move(dob); }
    void removeDobListened() { _dobDropListen = nullptr; }

    // At the last drop: where the finger was lifted, on the stage, less the target's position in
    // its parent.
    Point pointDropped;
    // At the last drop: the moved picture's top-left in the target's own space.
    Point pointImageRelative;

    static constexpr double secondsFastClick = 0.1;

protected:
    // The drop test once the finger is lifted at `global`: true when something took the drop.
    virtual bool drop(Point global);
    // Fills pointDropped and pointImageRelative for a target hit at `global`.
    void noteDropOn(const DisplayObject& target, Point global);
    static bool fHits(const std::shared_ptr<DisplayObject>& target, Point global);

private:
    void onSourceTouch(const Touch& touch);
    void onStageTouch(const Touch& touch);
    void stop();

    std::shared_ptr<Image> _imageDragOriginal;
    std::shared_ptr<Image> _imageDrag;
    std::shared_ptr<DisplayObject> _dobDropListen;
    std::function<void()> _functionDroppedOn;
    bool _fKeepDraggedImage;
    bool _fStatic;
    std::function<void()> _callbackFastClick;
    double _timestampTouchBegan = 0;
    bool _fStopped = false;
    // Set while a static source is lifted to the top of its parent.
    bool _fLifting = false;
    ScopedListener _sourceTouches;
    ScopedListener _sourceLeaves;
    ScopedListener _stageListener;
};

// A drag with a list of targets that can be swapped at run time: every target hit by a drop, in
// list order, is called back with itself and the drag.
class DragDropMulti : public DragDrop {
public:
    using FunctionDroppedOn = std::function<void(DisplayObject& target, DragDropMulti& drag)>;
    DragDropMulti(std::shared_ptr<Image> imageDrag, FunctionDroppedOn functionDroppedOn = {},
                  std::vector<std::shared_ptr<DisplayObject>> rgdobDropListen = {}, bool fKeepDraggedImage = false,
                  bool fStatic = false, std::function<void()> callbackFastClick = {});

    void reinit(std::vector<std::shared_ptr<DisplayObject>> rgdobDropListen, FunctionDroppedOn functionDroppedOn);
    const std::vector<std::shared_ptr<DisplayObject>>& rgdobDropListen() const { return _rgdobDropListen; }

protected:
    bool drop(Point global) override;

private:
    std::vector<std::shared_ptr<DisplayObject>> _rgdobDropListen;
    FunctionDroppedOn _functionDroppedOnMulti;
};

}  // namespace plat
