#include "helpers/Notifier.h"

#include <algorithm>

Notifier::Subscription& Notifier::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        _entries = std::move(other._entries);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void Notifier::Subscription::reset() {
    if (auto entries = _entries.lock()) {
        std::erase_if(*entries, [this](const Entry& e) { return e.id == _id; });
    }
    _entries.reset();
    _id = 0;
}

Notifier::Subscription Notifier::listen(std::function<void()> fn) {
    std::uint64_t id = _idNext++;
    _entries->push_back({id, std::move(fn)});
    return Subscription(_entries, id);
}

void Notifier::notify() {
    // Listeners may subscribe or unsubscribe while we call them: walk a snapshot of the ids and
    // skip any that left in the meantime.
    std::vector<std::uint64_t> ids;
    ids.reserve(_entries->size());
    for (const Entry& e : *_entries) ids.push_back(e.id);
    auto keepAlive = _entries;
    for (std::uint64_t id : ids) {
        auto it = std::find_if(keepAlive->begin(), keepAlive->end(), [id](const Entry& e) { return e.id == id; });
        if (it == keepAlive->end()) continue;
        auto fn = it->fn;
        fn();
    }
}
