/*
 * Turns touches on a picture into a drag, a tap or a drop. A touch that begins on the source lifts
 * a picture and starts a listener on the stage; that listener moves it and, when the finger lifts,
 * decides between tap and drop. The stage listener is also the mark that a drag is under way.
 * Single and multiple targets share this path and differ only in the virtual drop.
 */
#include "platform/ui/DragDrop.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/input/Touch.h"

namespace plat {

DragDrop::DragDrop(std::shared_ptr<Image> imageDrag, std::function<void()> functionDroppedOn,
                   std::shared_ptr<DisplayObject> dobDropListen, bool fKeepDraggedImage, bool fStatic,
                   std::function<void()> callbackFastClick)
    : _imageDragOriginal(std::move(imageDrag)),
      _dobDropListen(std::move(dobDropListen)),
      _functionDroppedOn(std::move(functionDroppedOn)),
      _fKeepDraggedImage(fKeepDraggedImage || fStatic),
      _fStatic(fStatic),
      _callbackFastClick(std::move(callbackFastClick)) {
    _sourceTouches = ScopedListener(*_imageDragOriginal, events::kTouch, [this](Event& e) {
        const Touch* touch = static_cast<TouchEvent&>(e).getTouch(*_imageDragOriginal, TouchPhase::Began);
        if (touch) onSourceTouch(*touch);
    });
    _sourceLeaves = ScopedListener(*_imageDragOriginal, events::kRemovedFromStage, [this](Event&) {
        // A static source leaves its parent for a moment whenever it is lifted to the top.
        if (!_fLifting) stop();
    });
}

DragDrop::~DragDrop() = default;

void DragDrop::setTouchable(bool fTouchable) { _imageDragOriginal->setTouchable(fTouchable); }

void DragDrop::stop() {
    if (_fStopped) return;
    _fStopped = true;
    _sourceTouches.reset();
    // An active stage listener is what tells of a drag under way, so it is asked before it is
    // reset.
    if (_stageListener.isActive() && !_fStatic) _imageDrag->removeFromParent(true);
    _stageListener.reset();
}

void DragDrop::onSourceTouch(const Touch& touch) {
    // A second finger on the source is ignored while the first still drags.
    if (_fStopped || fDragging()) return;
    Stage* stage = _imageDragOriginal->stage();
    DisplayObjectContainer* parent = _imageDragOriginal->parent();
    if (!stage || !parent) return;
    _timestampTouchBegan = touch.timestamp;
    if (_fStatic) {
        _imageDrag = _imageDragOriginal;
    } else {
        _imageDrag = std::make_shared<Image>(_imageDragOriginal->texture());
        _imageDrag->setColor(_imageDragOriginal->color());
        _imageDrag->setPosition(_imageDragOriginal->x(), _imageDragOriginal->y());
        // The copy lies under the finger and would otherwise take the touches meant for what is
        // below it.
        _imageDrag->setTouchable(false);
    }
    _fLifting = true;
    parent->addChild(_imageDrag);
    _fLifting = false;
    _stageListener = ScopedListener(*stage, events::kTouch, [this](Event& e) {
        const Touch& moved = static_cast<TouchEvent&>(e).touch();
        // The touch that starts the drag may still be on its way to the stage. onStageTouch takes
        // every phase but Moved as the end, so letting Began through would finish the drag at
        // once.
        if (moved.phase != TouchPhase::Began) onStageTouch(moved);
    });
}

void DragDrop::onStageTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) {
        // Moved in the parent's units, so the picture stays under the finger whatever its scale.
        if (DisplayObjectContainer* parent = _imageDrag->parent()) {
            const Point moved = touch.movementIn(*parent);
            _imageDrag->setPosition(_imageDrag->x() + moved.x, _imageDrag->y() + moved.y);
        }
        return;
    }
    // From here fDragging is false, so the callbacks below see a finished drag.
    _stageListener.reset();
    // Only time decides: begun at 5.00 and lifted at 5.08 is a tap even over a target, lifted at
    // 5.25 it goes on to the drop test.
    if (_callbackFastClick && touch.timestamp - _timestampTouchBegan < secondsFastClick) {
        // The copy lets the callback destroy this drag, as no member is used after it.
        auto tap = _callbackFastClick;
        if (!_fStatic) _imageDrag->removeFromParent(true);
        tap();
        return;
    }
    // Members are read after the drop callbacks return, so those must leave this drag alive. A
    // lifted copy stays only if it is to be kept and something took the drop.
    const bool fDropped = drop(touch.global);
    if (_fKeepDraggedImage && fDropped) return;
    _imageDrag->removeFromParent(true);
}

// The test is on the bounding box, so the empty corners of a rotated target count as hits. A null
// target or one off the stage never does.
bool DragDrop::fHits(const std::shared_ptr<DisplayObject>& target, Point global) {
    return target && target->isOnStage() && target->getBounds(nullptr).contains(global);
}

void DragDrop::noteDropOn(const DisplayObject& target, Point global) {
    // A plain difference that ignores scale and the target's parent: lifted at (120, 80) over a
    // target at (100, 50) gives (20, 30).
    pointDropped = {global.x - target.x(), global.y - target.y()};
    const DisplayObjectContainer* parent = _imageDrag->parent();
    const Point topLeft = parent ? parent->localToGlobal({_imageDrag->x(), _imageDrag->y()})
                                 : Point{_imageDrag->x(), _imageDrag->y()};
    // Going through global space makes this right even when picture and target have different
    // parents or scales.
    pointImageRelative = target.globalToLocal(topLeft);
}

bool DragDrop::drop(Point global) {
    if (!fHits(_dobDropListen, global)) return false;
    noteDropOn(*_dobDropListen, global);
    if (_functionDroppedOn) _functionDroppedOn();
    return true;
}

// The base gets no target and no callback, since the overridden drop uses neither; a target given
// to setDobListened is not tested here.
DragDropMulti::DragDropMulti(std::shared_ptr<Image> imageDrag, FunctionDroppedOn functionDroppedOn,
                             std::vector<std::shared_ptr<DisplayObject>> rgdobDropListen, bool fKeepDraggedImage,
                             bool fStatic, std::function<void()> callbackFastClick)
    : DragDrop(std::move(imageDrag), {}, {}, fKeepDraggedImage, fStatic, std::move(callbackFastClick)),
      _rgdobDropListen(std::move(rgdobDropListen)),
      _functionDroppedOnMulti(std::move(functionDroppedOn)) {}

void DragDropMulti::reinit(std::vector<std::shared_ptr<DisplayObject>> rgdobDropListen,
                           FunctionDroppedOn functionDroppedOn) {
    _rgdobDropListen = std::move(rgdobDropListen);
    _functionDroppedOnMulti = std::move(functionDroppedOn);
}

bool DragDropMulti::drop(Point global) {
    bool fDropped = false;
    // A callback may swap the list: the targets of this drop are those there when it began.
    const auto rgtarget = _rgdobDropListen;
    // The copied list also keeps its targets alive during the callbacks. Each is tested at its
    // turn, so one that an earlier callback took off the stage is skipped.
    for (const auto& target : rgtarget) {
        if (!fHits(target, global)) continue;
        fDropped = true;
        // Filled anew before each callback, so each reads the points for its own target;
        // afterwards they hold those of the last one hit.
        noteDropOn(*target, global);
        if (_functionDroppedOnMulti) _functionDroppedOnMulti(*target, *this);
    }
    return fDropped;
}

}  // namespace plat
