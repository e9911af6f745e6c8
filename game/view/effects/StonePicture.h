#pragma once
#include <functional>
#include <memory>

class Kstone;
namespace plat {
class DisplayObject;
}

// A stone kind's still picture at the medium scale, tinted as its kind is: the time stones without
// their turning gears, so every stone is one plain image.
void getStonePictureStill(const Kstone& kstone, std::function<void(std::shared_ptr<plat::DisplayObject>)> callback);
