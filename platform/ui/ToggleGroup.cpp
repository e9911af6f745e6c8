/*
 * Keeps ticks exclusive by listening to each member's change event: a tick reaches onChange, which
 * records the new selection, unticks the old one and raises the group's own event. Corrections
 * made by onChange and clearSelection are bracketed by fChanging_, so the events they cause are
 * ignored. Members are held weakly, so the group keeps no check box alive.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/CheckBox.h"

namespace plat {

ToggleGroup::~ToggleGroup() { removeAllItems(); }

void ToggleGroup::addItem(const std::shared_ptr<CheckBox>& item) {
    if (!item) return;
    for (const Member& member : members_)
        if (member.item.lock() == item) return;
    // The listener captures this, so the destructor has to remove it from members still alive; the
    // weak pointer keeps an item from owning itself through its own listener.
    const ListenerId id = item->addEventListener(events::kChange, [this, weak = std::weak_ptr<CheckBox>(item)](Event&) {
        if (auto held = weak.lock()) onChange(held);
    });
    members_.push_back({item, id});
    // Must follow the push, since setSelectedItem looks only among members_.
    if (item->isSelected() || (fRequireSelection_ && !selected_.lock())) setSelectedItem(*item);
}

void ToggleGroup::removeItem(const CheckBox& item) {
    const auto it = std::find_if(members_.begin(), members_.end(),
                                 [&item](const Member& member) { return member.item.lock().get() == &item; });
    if (it == members_.end()) return;
    if (auto held = it->item.lock()) held->removeEventListener(it->listener);
    members_.erase(it);
    if (selected_.lock().get() == &item) selected_.reset();
}

void ToggleGroup::removeAllItems() {
    for (const Member& member : members_)
        if (auto held = member.item.lock()) held->removeEventListener(member.listener);
    members_.clear();
    selected_.reset();
}

void ToggleGroup::setSelectedItem(const CheckBox& item) {
    for (const Member& member : members_) {
        auto held = member.item.lock();
        if (held.get() != &item) continue;
        // Ticking an item that is already ticked would change nothing, so onChange is called
        // directly.
        if (held->isSelected())
            onChange(held);
        else
            held->setSelected(true);
        return;
    }
}

void ToggleGroup::clearSelection() {
    const auto previous = selected_.lock();
    selected_.reset();
    if (!previous) return;
    fChanging_ = true;
    previous->setSelected(false);
    fChanging_ = false;
    dispatchEventWith(events::kChange);
}

void ToggleGroup::onChange(const std::shared_ptr<CheckBox>& item) {
    if (fChanging_) return;
    const auto previous = selected_.lock();
    if (!item->isSelected()) {
        // A tap on the selected member leaves it selected.
        if (item == previous) {
            fChanging_ = true;
            item->setSelected(true);
            fChanging_ = false;
        }
        return;
    }
    if (item == previous) return;
    // With A selected, ticking B sets selected_ to B before A is unticked, so a listener on A
    // already finds B selected.
    selected_ = item;
    if (previous) {
        fChanging_ = true;
        previous->setSelected(false);
        fChanging_ = false;
    }
    dispatchEventWith(events::kChange);
}

}  // namespace plat
