#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace plat {
class TextField;
}  // namespace plat

// One amount of a resource, written once: a box of the given size in KoriganBold at 0.95 of its
// height, left- and top-aligned, the text shrunk to fit.
class SpriteLabelResource : public plat::Sprite {
public:
    SpriteLabelResource(double value, double width, double height);

    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    std::string typeName() const override { return "SpriteLabelResource"; }

protected:
    // A box of the label's size and font, empty.
    std::shared_ptr<plat::TextField> makeLine(const std::string& st) const;

    double _width;
    double _height;
    std::shared_ptr<plat::TextField> _label;
};
