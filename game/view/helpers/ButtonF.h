#pragma once
#include <memory>

#include "platform/display/Button.h"

// The game's button of the control kit: any display object as its default skin, raising
// "triggered" when a touch ends on it.
class ButtonF : public plat::Button {
public:
    explicit ButtonF(std::shared_ptr<plat::DisplayObject> defaultSkin) : plat::Button(std::move(defaultSkin)) {}
    std::string typeName() const override { return "ButtonF"; }
};
