#pragma once
#include <map>
#include <memory>

#include "platform/input/Touch.h"

namespace plat {

class Stage;

// Turns raw touch positions (in stage units) into TouchEvents: a touch going down hit-tests the
// stage to find its target, and every later phase of that touch goes to the same target.
// The engine feeds it from SDL; tests and the headless driver call it directly.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    void began(int id, Point stagePosition, double timestamp);
    // Ignored for a touch that is not down.
    void moved(int id, Point stagePosition, double timestamp);
    // The mouse moved with no button down: the stage hears of it (events::kHover), nothing else.
    void hovered(Point stagePosition);
    void ended(int id, Point stagePosition, double timestamp);
    // Down and up at one place, as a quick tap.
    void tap(Point stagePosition, double timestamp, int id = 0);
    // The mouse wheel turned over that point: a WheelEvent goes to the object there.
    void wheel(Point stagePosition, double notches);
    // Ends every touch in progress where it last was (window lost focus, app went away).
    void cancelAll(double timestamp);

    bool isDown(int id) const { return active_.count(id) != 0; }
    // The object a touch down at that point would hit.
    DisplayObject* hitTest(Point stagePosition) const;

private:
    struct Active {
        std::shared_ptr<DisplayObject> target;
        Point last;
    };
    void deliver(const std::shared_ptr<DisplayObject>& target, const Touch& touch);

    Stage& stage_;
    std::map<int, Active> active_;
};

}  // namespace plat
