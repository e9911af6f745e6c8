/*
 * Holds the items in order and announces each change after items_ has taken it, so a listener
 * reading the collection sees the new state. A bad index throws before anything is altered or
 * told.
 */
#include "platform/ui/ListCollection.h"

#include <stdexcept>
#include <utility>

namespace plat {

void ListCollection::tell(CollectionChange::Kind kind, std::size_t index) {
    dispatchEventWith(events::kChange, false, CollectionChange{kind, index});
}

void ListCollection::add(Item item) { addAt(std::move(item), items_.size()); }

void ListCollection::addAt(Item item, std::size_t index) {
    if (index > items_.size()) throw std::out_of_range("ListCollection::addAt: index past the end");
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    tell(CollectionChange::Kind::Add, index);
}

void ListCollection::setAt(Item item, std::size_t index) {
    items_.at(index) = std::move(item);
    tell(CollectionChange::Kind::Replace, index);
}

// The local copy keeps the item alive while listeners hear of its removal, even if the collection
// held the last reference.
ListCollection::Item ListCollection::removeAt(std::size_t index) {
    Item removed = std::move(items_.at(index));
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    tell(CollectionChange::Kind::Remove, index);
    return removed;
}

void ListCollection::removeAll() {
    items_.clear();
    tell(CollectionChange::Kind::Reset);
}

void ListCollection::updateAll() { tell(CollectionChange::Kind::UpdateAll); }

}  // namespace plat
