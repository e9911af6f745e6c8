#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace plat {

// Identifies one registered listener; unique across all dispatchers, so a stale token can never
// remove somebody else's listener. 0 is never issued.
using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

// Keeps named listeners and calls them in registration order.
// Listeners may add and remove listeners while an event is being dispatched: a removed listener is
// not called any more, an added one is first called by the next dispatch. The dispatcher itself may
// be destroyed by one of its listeners; the dispatch in progress finishes safely.
class EventDispatcher {
public:
    EventDispatcher();
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(std::string type, Listener listener);
    // False when the token is unknown here (already removed, or registered elsewhere).
    bool removeEventListener(ListenerId id);
    void removeEventListeners(std::string_view type);
    // Strips every listener of every type, as the pop-up manager does to a dialog it shows.
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;
    std::size_t listenerCount(std::string_view type) const;

    virtual void dispatchEvent(Event& event);
    void dispatchEventWith(std::string type, bool bubbles = false, std::any data = {});

protected:
    // Calls this object's listeners only, with currentTarget set to this.
    void invokeListeners(Event& event);

private:
    friend class ScopedListener;
    struct Entry {
        ListenerId id;
        std::string type;
        Listener listener;
        bool removed = false;
    };
    // Shared with the dispatches running and the scoped listeners, so either may outlive the
    // dispatcher. Removal only marks an entry while a dispatch walks the list, and the list is
    // compacted when no dispatch runs: a tick over K listeners stays O(K) whatever they remove.
    struct Registry {
        std::vector<std::shared_ptr<Entry>> entries;
        std::size_t cRemoved = 0;
        int depthDispatch = 0;
        // Set while every entry listens to one type (a timer's dispatcher has no other), so a
        // dispatch compares the type once instead of once for each listener.
        std::optional<std::string> onlyType;
        void add(std::shared_ptr<Entry> entry);
        void remove(Entry& entry);
        void compact();
    };
    std::shared_ptr<Registry> registry_;
};

// A listener that ends with its owner: removes itself when destroyed. Safe when the dispatcher
// died first. Use it where a view listens to a model that outlives it.
class [[nodiscard]] ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(EventDispatcher& dispatcher, std::string type, Listener listener);
    ~ScopedListener();
    ScopedListener(ScopedListener&& other) noexcept;
    ScopedListener& operator=(ScopedListener&& other) noexcept;
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

    // Removes the listener now; nothing happens when it has already gone.
    void reset();
    // Hands the listener to the dispatcher for good: it stays until it removes itself or its
    // dispatcher strips it. For rules that live as long as the program.
    void release();
    bool isActive() const;
    // 0 once the listener has been handed over or reset.
    ListenerId id() const;

private:
    std::weak_ptr<EventDispatcher::Registry> registry_;
    std::weak_ptr<EventDispatcher::Entry> entry_;
};

}  // namespace plat
