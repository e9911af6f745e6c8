#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Event.h"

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
    void removeEventListeners(const std::string& type);
    // Strips every listener of every type, as the pop-up manager does to a dialog it shows.
    void removeEventListeners();
    bool hasEventListener(const std::string& type) const;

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
    struct Registry {
        std::vector<std::shared_ptr<Entry>> entries;
        bool remove(ListenerId id);
    };
    std::shared_ptr<Registry> registry_;
};

// A listener that ends with its owner: removes itself when destroyed. Safe when the dispatcher
// died first. Use it where a view listens to a model that outlives it.
class ScopedListener {
public:
    ScopedListener() = default;
    ScopedListener(EventDispatcher& dispatcher, std::string type, Listener listener);
    ~ScopedListener();
    ScopedListener(ScopedListener&& other) noexcept;
    ScopedListener& operator=(ScopedListener&& other) noexcept;
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

    void reset();
    bool isActive() const;

private:
    std::weak_ptr<EventDispatcher::Registry> registry_;
    ListenerId id_ = 0;
};

}  // namespace plat
