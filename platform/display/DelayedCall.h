#pragma once
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"

namespace plat {

// Calls a function after `delay` seconds; with a repeat count it calls again every `delay` seconds
// (0 repeats for ever). Leftover time carries over, so a long frame fires every call that fell due.
// Bound to an owner it ends, uncalled, when the owner is disposed or destroyed.
class DelayedCall : public Animatable {
public:
    DelayedCall(double delay, std::function<void()> call);
    // The arguments are copied now and passed at every call.
    template <class F, class... Args>
    static std::shared_ptr<DelayedCall> withArguments(double delay, F&& f, Args&&... args) {
        return std::make_shared<DelayedCall>(
            delay, [fn = std::forward<F>(f), tuple = std::make_tuple(std::forward<Args>(args)...)]() mutable {
                std::apply(fn, tuple);
            });
    }

    DelayedCall& setRepeatCount(int count);
    DelayedCall& setOwner(const std::shared_ptr<DisplayObject>& owner);
    void cancel() { finished_ = true; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return finished_ || ownerGone(); }
    int repeatCount() const { return repeatCount_; }
    double delay() const { return delay_; }
    const DisplayObject* owner() const { return ownerKey_; }

private:
    bool ownerGone() const;

    double delay_;
    std::function<void()> call_;
    double elapsed_ = 0;
    int repeatCount_ = 1;
    bool finished_ = false;
    std::weak_ptr<DisplayObject> owner_;
    const DisplayObject* ownerKey_ = nullptr;
};

}  // namespace plat
