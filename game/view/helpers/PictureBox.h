#pragma once
#include <memory>

#include "platform/display/Sprite.h"

// A square room of side dx for a picture that may come later: it holds its size at once, so a row
// laid out around it never moves, and takes the picture fitted and centred when it arrives.
class PictureBox : public plat::Sprite {
public:
    explicit PictureBox(double dx);
    // None leaves the room empty.
    void take(const std::shared_ptr<plat::DisplayObject>& picture);
    std::string typeName() const override { return "PictureBox"; }

private:
    double _dx;
};
