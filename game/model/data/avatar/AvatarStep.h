#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"

// One task of an advisor's chain: her words when it becomes current, the goal shown on her card
// of the achievement side tab, the event it waits for, its effect, and the test a load uses to
// see whether the player has done it already.
class AvatarStep {
public:
    // Starts waiting for the task's event and calls back once when it happens; the wait ends with
    // the handle. An empty handle waits for nothing.
    using Listen = std::function<plat::ScopedListener(std::function<void()> onDone)>;

    struct Row {
        std::string keyStep;
        // None: no goal to show, and no card.
        std::optional<std::string> keyAchieve;
        Listen listen;
        std::function<void()> complete;
        std::function<bool()> finished;
    };

    explicit AvatarStep(Row row) : _row(std::move(row)) {}

    std::string stStep() const;
    std::optional<std::string> stAchieve() const;
    [[nodiscard]] plat::ScopedListener startStep(std::function<void()> onDone) const;
    // The task's effect: when it completes, and again for every passed task when a save loads.
    void runComplete() const;
    bool fFinished() const;

private:
    Row _row;
};
