#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/input/Touch.h"
#include "view/backscreen/SpriteKstoneDraggable.h"

inline plat::Point middleOf(const plat::DisplayObject& dob) {
    const plat::Rect bounds = dob.getBounds(nullptr);
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// Drags from the middle of the stone to a point, as a finger would; the scenes are not on a stage
// in these tests, so the touches go to the stone itself, which then must take touches.
inline void dragStone(SpriteKstoneDraggable& stone, plat::Point to) {
    if (!stone.touchable()) return;
    const plat::Point start = middleOf(stone);
    plat::Point last = start;
    const plat::Point path[] = {start, {(start.x + to.x) / 2, (start.y + to.y) / 2}, to, to};
    const plat::TouchPhase phases[] = {plat::TouchPhase::Began, plat::TouchPhase::Moved, plat::TouchPhase::Moved,
                                       plat::TouchPhase::Ended};
    for (int i = 0; i < 4; ++i) {
        plat::Touch touch{.id = 1, .phase = phases[i], .global = path[i], .previousGlobal = last,
                          .timestamp = 0.1 * i, .target = &stone};
        plat::TouchEvent event(touch);
        stone.dispatchEvent(event);
        last = path[i];
    }
}
