#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace plat {

// What a list shows one row of. Rows compare items by identity: handing a row the same object again
// is no change, an equal copy is.
struct ListItem {
    virtual ~ListItem() = default;
};

// Payload of the collection's events::kChange: what changed, and at which index (none for Reset and
// UpdateAll).
struct CollectionChange {
    enum class Kind { Add, Remove, Replace, Reset, UpdateAll };
    Kind kind = Kind::Reset;
    std::size_t index = 0;
};

// The ordered items of a list. Every change raises events::kChange with a CollectionChange, which
// is how the list showing them follows. Indices out of range throw std::out_of_range.
class ListCollection : public EventDispatcher {
public:
    using Item = std::shared_ptr<ListItem>;

    void add(Item item);
    // index may be length(), which appends.
    void addAt(Item item, std::size_t index);
    void setAt(Item item, std::size_t index);
    Item removeAt(std::size_t index);
    void removeAll();
    // Asks every row to take its item again, for items whose contents changed in place.
    void updateAll();

    std::size_t length() const { return items_.size(); }
    const Item& at(std::size_t index) const { return items_.at(index); }
    const std::vector<Item>& items() const { return items_; }

private:
    void tell(CollectionChange::Kind kind, std::size_t index = 0);

    std::vector<Item> items_;
};

}  // namespace plat
