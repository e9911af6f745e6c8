#pragma once
#include <memory>
#include <optional>
#include <string>

#include "helpers/Tutorial.h"

namespace plat {
class DisplayObject;
}

// What the player sees of the tutorial: an arrow at the control of the current step, and four
// invisible quads over the rest of the stage that swallow every tap outside that control. Both
// follow the control as it moves.
class TutorialArrow {
public:
    struct Target {
        std::weak_ptr<plat::DisplayObject> dob;
        std::string stDirection;  // the side of the control the arrow stands on: "left", "right", "top", "bottom"
        TutStep tutstep;
    };
    struct Options {
        bool fDispatchComplete = true;                         // the step completes now
        std::shared_ptr<plat::DisplayObject> dobEnableOverride{};  // a larger control left open instead
        double scaleArrow = 1;
        bool fNextStep = true;  // the current step moves to the one after it
    };

    // The step's control is on screen: while the tutorial runs the step is registered and, a moment
    // later, the arrow points at the control and only it takes taps. While another control holds
    // the arrow for a button press, the registration waits for that press.
    static void point(const std::shared_ptr<plat::DisplayObject>& dob, std::string stDirection, TutStep tutstep,
                      Options options);
    static void point(const std::shared_ptr<plat::DisplayObject>& dob, std::string stDirection, TutStep tutstep) {
        point(dob, std::move(stDirection), tutstep, Options{});
    }
    // Lends the arrow and the open hole to another control (a dialog's button) for a while: at
    // once, or each time `dobTestForAdded` comes on stage. With fRevertOnTrigger its first press
    // gives them back to the control they left.
    static void overrideStep(const std::shared_ptr<plat::DisplayObject>& dob, std::string stDirection,
                             const std::shared_ptr<plat::DisplayObject>& dobTestForAdded = nullptr,
                             bool fRevertOnTrigger = true);
    static void hideArrow();
    static void unhideArrow();

    // The last step registered, if any.
    static const std::optional<Target>& shown();
    // The control the arrow points at now, if the arrow shows.
    static std::shared_ptr<plat::DisplayObject> arrowTarget();
    // Whether taps outside the open control are swallowed now.
    static bool fBlocking();
    // Whether the control the tutorial waits on lies within `container`: the one it points at now,
    // or one it will point at once a dialog's button gives the arrow back.
    static bool fWaitsWithin(const plat::DisplayObject& container);

    // Hooks the tutorial's end to the view.
    static void connect();
    static void resetForTests();
};
