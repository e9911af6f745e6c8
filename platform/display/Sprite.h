#pragma once
#include "platform/display/DisplayObjectContainer.h"

namespace plat {

// The everyday container that views are built from.
class Sprite : public DisplayObjectContainer {
public:
    std::string typeName() const override { return "Sprite"; }
};

}  // namespace plat
