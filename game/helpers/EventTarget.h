#pragma once

// Base of everything a tap can report to the hub (buildings, ships, mines, resources, chests),
// so a listener can ask whether the tapped object is of a given class.
class EventTarget {
public:
    virtual ~EventTarget() = default;
};
