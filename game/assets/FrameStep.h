#pragma once
#include <functional>
#include <memory>

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"

// A per-frame step that belongs to a display object: it runs with the frame's elapsed seconds
// while it sits in the frame animator, and ends once cancelled or once its owner is gone.
class FrameStep : public plat::Animatable {
public:
    FrameStep(const std::shared_ptr<plat::DisplayObject>& owner, std::function<void(double)> step)
        : _owner(owner), _step(std::move(step)) {}

    void advanceTime(double seconds) override {
        if (!isFinished()) _step(seconds);
    }
    bool isFinished() const override {
        const auto owner = _owner.lock();
        return _fCancelled || !owner || owner->isDisposed();
    }
    void cancel() { _fCancelled = true; }

private:
    std::weak_ptr<plat::DisplayObject> _owner;
    std::function<void(double)> _step;
    bool _fCancelled = false;
};
