/*
 * Stores listeners as shared entries in a shared registry, and calls those matching an event's
 * type from a snapshot. Sharing lets a running dispatch outlast both removed entries and the
 * dispatcher itself: removal marks an entry as well as erasing it, and the dispatch checks the
 * mark before each call. ScopedListener holds the registry weakly, so it can tell when the
 * dispatcher is gone.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <atomic>

namespace plat {

namespace {
// Counts up before returning, so the first id is 1 and 0 stays free to mean "no listener". Atomic,
// so threads never draw the same id.
ListenerId nextListenerId() {
    static std::atomic<ListenerId> counter{0};
    return ++counter;
}
}  // namespace

// The mark is set before the erase because a running dispatch may still hold this entry in its
// snapshot.
bool EventDispatcher::Registry::remove(ListenerId id) {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries.end()) return false;
    (*it)->removed = true;
    entries.erase(it);
    return true;
}

EventDispatcher::EventDispatcher() : registry_(std::make_shared<Registry>()) {}

EventDispatcher::~EventDispatcher() {
    // A dispatch still running on the stack holds the registry; marking every entry keeps it from
    // calling listeners of an object that no longer exists.
    for (auto& e : registry_->entries) e->removed = true;
}

ListenerId EventDispatcher::addEventListener(std::string type, Listener listener) {
    // Duplicates are not merged: the same function added twice gets two ids and is called twice.
    ListenerId id = nextListenerId();
    registry_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(type), std::move(listener)}));
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) { return registry_->remove(id); }

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto& entries = registry_->entries;
    for (auto& e : entries)
        if (e->type == type) e->removed = true;
    std::erase_if(entries, [](const auto& e) { return e->removed; });
}

void EventDispatcher::removeEventListeners() {
    for (auto& e : registry_->entries) e->removed = true;
    registry_->entries.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(registry_->entries.begin(), registry_->entries.end(),
                       [&](const auto& e) { return e->type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles, std::any data) {
    Event event(std::move(type), bubbles, std::move(data));
    // A virtual call, so an override that adds bubbling also serves events sent this way.
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    // A listener may destroy this object, so the loop below works on local copies and touches no
    // member.
    std::shared_ptr<Registry> registry = registry_;
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : registry->entries)
        if (e->type == event.type()) snapshot.push_back(e);
    if (snapshot.empty()) return;
    event.currentTarget_ = this;
    for (const auto& entry : snapshot) {
        // If the first of three listeners removes the second, the third is still called.
        if (entry->removed) continue;
        entry->listener(event);
        if (event.isImmediatePropagationStopped()) break;
    }
}

ScopedListener::ScopedListener(EventDispatcher& dispatcher, std::string type, Listener listener)
    : registry_(dispatcher.registry_), id_(dispatcher.addEventListener(std::move(type), std::move(listener))) {}

ScopedListener::~ScopedListener() { reset(); }

ScopedListener::ScopedListener(ScopedListener&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

ScopedListener& ScopedListener::operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
        // Ends the listener held so far; overwriting its id would leave it registered with no
        // owner.
        reset();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

// Can be called repeatedly: afterwards the registry pointer is empty and the id is 0, which no
// entry has.
void ScopedListener::reset() {
    if (auto registry = registry_.lock()) registry->remove(id_);
    registry_.reset();
    id_ = 0;
}

// Looks the id up, so it also turns false when the dispatcher stripped the listener itself.
bool ScopedListener::isActive() const {
    auto registry = registry_.lock();
    if (!registry) return false;
    return std::any_of(registry->entries.begin(), registry->entries.end(),
                       [this](const auto& e) { return e->id == id_; });
}

}  // namespace plat
