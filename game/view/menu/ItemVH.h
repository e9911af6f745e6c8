#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ListCollection.h"

namespace plat {
class DisplayObject;
}

// A list item as the standard rows read it. Lists derive their own records from it (a mine, a kind
// of stone, a building) and add their fields.
struct ItemVH : plat::ListItem {
    using Deliver = std::function<void(std::shared_ptr<plat::DisplayObject>)>;

    // The row's icon; owned by the item, which the list disposes with its collection.
    std::shared_ptr<plat::DisplayObject> dobIcon;
    // For icons that must be loaded first: hands the icon to the callback whenever it is ready.
    // Used in place of dobIcon when set.
    std::function<void(Deliver)> functionDobIcon;
    // What pickers and plain rows show.
    std::string text;
};
