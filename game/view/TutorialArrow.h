#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "helpers/Tutorial.h"

namespace plat {
class DisplayObject;
}

// Where the tutorial's arrow points: the control of the step shown last, and on which side of it
// ("left", "right", "top", "bottom"). The arrow itself comes with the tutorial's step table.
class TutorialArrow {
public:
    struct Target {
        std::weak_ptr<plat::DisplayObject> dob;
        std::string stDirection;
        TutStep tutstep;
    };

    // The step's control is on screen: while the tutorial runs, the step is done and the arrow
    // points at the control.
    static void point(const std::shared_ptr<plat::DisplayObject>& dob, std::string stDirection, TutStep tutstep) {
        if (Tutorial::registerStepShown()) shownLast() = Target{dob, std::move(stDirection), tutstep};
    }
    // The last control pointed at, if any.
    static const std::optional<Target>& shown() { return shownLast(); }
    // The tutorial and its arrow as in a new game.
    static void resetForTests() {
        Tutorial::resetForTests();
        shownLast().reset();
    }

private:
    static std::optional<Target>& shownLast() {
        static std::optional<Target> target;
        return target;
    }
};
