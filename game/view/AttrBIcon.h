#pragma once
#include <functional>
#include <memory>

class AttrB;
namespace plat {
class DisplayObject;
}

// A benefit's icon, built from the picture it describes.
class AttrBIcon {
public:
    using DobCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Calls back exactly once, now or when the picture has loaded; with null for a benefit that
    // shows its text alone.
    static void get(const AttrB& attrb, DobCallback callback);
};
