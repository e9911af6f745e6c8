#include "view/helpers/PopupH.h"

#include <algorithm>

#include "view/helpers/StageHelper.h"
#include "platform/display/Quad.h"

void PopupH::setPopupAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }

std::shared_ptr<plat::DisplayObject> PopupH::makeOverlay() {
    // Over the screen and no further: the logical stage reaches past it in its longer direction.
    auto quad = std::make_shared<plat::Quad>(StageHelper::screenWidth(), StageHelper::screenHeight(), 0x000000);
    quad->setAlpha(_alpha);
    quad->setName("overlay");
    return quad;
}
