/*
 * Builds a button around a display object: a nine-sliced picture and the object go into one
 * sprite, which becomes the button's skin.
 */
#include "view/helpers/ControlsH.h"

#include "assets/AssetScale.h"
#include "view/helpers/ButtonF.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/NineSlice.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

std::shared_ptr<ButtonF> ControlsH::makeButtonDob(const std::shared_ptr<plat::DisplayObject>& dob,
                                                  plat::DisplayObjectContainer* parent, double x, double y,
                                                  std::function<void()> callback, int dxWidthOverride,
                                                  int dyHeightOverride) {
    const double s = AssetScale::scale();
    const double dxDob = dob ? dob->width() : 0, dyDob = dob ? dob->height() : 0;
    // Each axis is settled separately, with -1 meaning no override. At a scale of 2, an object 100
    // wide gives 100 + 20 = 120 and sits at x = 10; overridden to 160, it is centred at 30. A null
    // dob counts as size 0, leaving the margins alone.
    const double width = dxWidthOverride != -1 ? dxWidthOverride : dxDob + 40 / s;
    const double height = dyHeightOverride != -1 ? dyHeightOverride : dyDob + 40 / s;
    auto skin = std::make_shared<plat::Sprite>();
    skin->addChild(makeNineSlice(DisplayH::menuTexture("Button_Primary"), {30 / s, 30 / s, 366 / s, 59 / s}, width,
                                 height));
    if (dob) {
        if (dxWidthOverride != -1) {
            dob->setX((width - dxDob) / 2);
        } else {
            dob->setX(20 / s);
        }
        if (dyHeightOverride != -1) {
            dob->setY((height - dyDob) / 2);
        } else {
            dob->setY(20 / s);
        }
        skin->addChild(dob);
    }
    auto button = std::make_shared<ButtonF>(skin);
    if (callback)
        button->addEventListener(plat::events::kTriggered, [callback = std::move(callback)](plat::Event&) { callback(); });
    // Without a parent the button is still positioned, and the caller adds it.
    if (parent) parent->addChild(button);
    button->setPosition(x, y);
    return button;
}
