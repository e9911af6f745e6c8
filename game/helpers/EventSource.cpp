#include "EventSource.h"

#include <algorithm>

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        source_ = other.source_;
        id_ = other.id_;
        other.source_ = nullptr;
    }
    return *this;
}

void Subscription::reset() {
    if (source_ != nullptr) source_->remove(id_);
    source_ = nullptr;
}

bool Subscription::active() const { return source_ != nullptr && source_->contains(id_); }

Subscription EventSource::addEventListener(std::string_view name, Listener listener) {
    const std::uint64_t id = nextId_++;
    auto it = mpname_entries_.find(name);
    if (it == mpname_entries_.end()) it = mpname_entries_.emplace(std::string(name), std::vector<std::shared_ptr<Entry>>{}).first;
    it->second.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    names_.emplace(id, it->first);
    return Subscription(*this, id);
}

void EventSource::dispatchEvent(const Event& event) {
    const auto it = mpname_entries_.find(event.name);
    if (it == mpname_entries_.end()) return;
    // A copy, so listeners added during this delivery wait for the next event and removals do
    // not disturb the walk; the shared entries keep a running listener alive if it is removed.
    const std::vector<std::shared_ptr<Entry>> snapshot = it->second;
    for (const auto& entry : snapshot) {
        if (!entry->fRemoved) entry->listener(event);
    }
}

void EventSource::remove(std::uint64_t id) {
    const auto nameIt = names_.find(id);
    if (nameIt == names_.end()) return;
    auto& entries = mpname_entries_.find(nameIt->second)->second;
    names_.erase(nameIt);
    const auto entryIt = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
    // The listener is destroyed after the tables are consistent again: its captures may own
    // subscriptions that remove themselves from this source in turn.
    std::shared_ptr<Entry> removed = std::move(*entryIt);
    removed->fRemoved = true;
    entries.erase(entryIt);
}

void EventSource::removeEventListeners(std::string_view name) {
    const auto it = mpname_entries_.find(name);
    if (it == mpname_entries_.end()) return;
    std::vector<std::shared_ptr<Entry>> removed;
    removed.swap(it->second);
    for (const auto& entry : removed) {
        entry->fRemoved = true;
        names_.erase(entry->id);
    }
}

std::size_t EventSource::listenerCount(std::string_view name) const {
    const auto it = mpname_entries_.find(name);
    return it == mpname_entries_.end() ? 0 : it->second.size();
}
