#pragma once
#include "Event.h"
#include "Subscription.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Listeners by event name, called in the order they were registered. An event reaches the
// listeners registered when its delivery began and still registered when their turn comes: a
// listener removed during a delivery (its owner may be gone) is not called any more.
class EventSource {
public:
    using Listener = std::function<void(const Event&)>;

    EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    Subscription addEventListener(std::string_view name, Listener listener);
    void dispatchEvent(const Event& event);
    // Removes every listener of the name, whoever registered it.
    void removeEventListeners(std::string_view name);

    std::size_t listenerCount(std::string_view name) const;
    bool contains(std::uint64_t id) const { return names_.contains(id); }
    void remove(std::uint64_t id);

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
        bool fRemoved = false;
    };

    std::map<std::string, std::vector<std::shared_ptr<Entry>>, std::less<>> mpname_entries_;
    std::unordered_map<std::uint64_t, std::string> names_;
    std::uint64_t nextId_ = 1;
};
