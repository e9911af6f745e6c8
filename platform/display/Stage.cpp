/*
 * Limits touches to the logical stage rectangle, then asks the children first, so the stage itself
 * is hit where none of them is.
 */
#include "platform/display/Stage.h"

namespace plat {

void Stage::setStageSize(double stageWidth, double stageHeight) {
    stageWidth_ = stageWidth;
    stageHeight_ = stageHeight;
}

DisplayObject* Stage::hitTest(Point local) {
    if (!isHitTestable()) return nullptr;
    Rect area{0, 0, stageWidth_, stageHeight_};
    if (!area.contains(local)) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

}  // namespace plat
