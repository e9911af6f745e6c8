#include "view/helpers/PictureBox.h"

#include "platform/display/Quad.h"
#include "view/helpers/DisplayH.h"

PictureBox::PictureBox(double dx) : _dx(dx) {
    auto room = std::make_shared<plat::Quad>(dx, dx);
    room->setAlpha(0);
    room->setTouchable(false);
    addChild(room);
}

void PictureBox::take(const std::shared_ptr<plat::DisplayObject>& picture) {
    if (!picture || isDisposed()) return;
    DisplayH::scaleToSize(*picture, _dx, _dx, true);
    // Measured as a child: a picture with no parent yet would be measured from the stage, and one
    // that comes after the room is laid out would land as far again from it.
    addChild(picture);
    const plat::Rect bounds = picture->getBounds(this);
    picture->setPosition(picture->x() + (_dx - bounds.width) / 2 - bounds.x,
                         picture->y() + (_dx - bounds.height) / 2 - bounds.y);
}
