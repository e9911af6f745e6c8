#pragma once
#include <memory>
#include <string>

#include "platform/display/Button.h"

// A button whose touch area reaches beyond its picture: widened by a margin on the left and
// right and another on the top and bottom, for small buttons a finger must still hit.
class ButtonTouchExtendable : public plat::Button {
public:
    explicit ButtonTouchExtendable(std::shared_ptr<plat::Texture> upState, const std::string& text = "",
                                   double dxPadding = 0, double dyPadding = 0,
                                   std::shared_ptr<plat::Texture> downState = nullptr);

    void setPadding(double dxPadding, double dyPadding);
    double dxPadding() const { return _dxPadding; }
    double dyPadding() const { return _dyPadding; }

    plat::DisplayObject* hitTest(plat::Point local) override;
    std::string typeName() const override { return "ButtonTouchExtendable"; }

private:
    double _dxPadding = 0;
    double _dyPadding = 0;
};
