/*
 * Stores listeners as shared entries in a registry that the dispatcher, its running dispatches and
 * its scoped listeners reach together. Adding appends an entry; removing marks it, and compact
 * later takes marked entries out of the list once no dispatch is walking it. A dispatch counts
 * itself in depthDispatch, walks the entries present at its start and skips the marked ones.
 * Scoped listeners hold weak pointers only, so they neither keep a dispatcher's registry alive nor
 * touch one that has gone.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/ListenerCount.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace plat {

namespace {
ListenerId nextListenerId() {
    // The first id is 1, which leaves 0 for a ScopedListener that has no entry.
    static std::atomic<ListenerId> counter{0};
    return ++counter;
}

// Spans all dispatchers: add raises it, and an entry lowers it once, when it is first marked as
// removed.
std::atomic<std::size_t> cLive{0};

// Keeps the registry's dispatch count right even when a listener throws.
class DispatchScope {
public:
    explicit DispatchScope(int& depth) : depth_(depth) { ++depth_; }
    ~DispatchScope() { --depth_; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    int& depth_;
};
}  // namespace

void EventDispatcher::Registry::remove(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    --cLive;
    ++cRemoved;
    if (depthDispatch > 0) return;  // the entry may be the one running; the dispatch's end compacts
    // Destroyed once the registry is consistent again: the listener's captures may own scoped
    // listeners that remove themselves in turn.
    Listener gone;
    gone.swap(entry.listener);
    // Compacting only when more than half is marked spreads the cost over many removals: of 4
    // entries, the second removal leaves the list alone (4 > 4 fails) and the third compacts it (6
    // > 4).
    if (cRemoved * 2 > entries.size()) compact();
}

void EventDispatcher::Registry::add(std::shared_ptr<Entry> entry) {
    // An empty onlyType beside a filled list means mixed types. Marked entries count too, so the
    // type can be found single again only by compact, or by starting from an empty list.
    if (entries.empty()) onlyType = entry->type;
    else if (onlyType && *onlyType != entry->type) onlyType.reset();
    entries.push_back(std::move(entry));
    ++cLive;
}

void EventDispatcher::Registry::compact() {
    // Keeps the removed entries until the function returns, so that the destructors of their
    // captures meet a finished list and may change it.
    std::vector<std::shared_ptr<Entry>> gone;
    gone.reserve(cRemoved);
    std::size_t kept = 0;
    for (auto& entry : entries) {
        if (entry->removed) {
            gone.push_back(std::move(entry));
        } else {
            // Survivors close up in registration order. Before the first gap an entry moves onto
            // itself, which shared_ptr's move assignment leaves intact.
            entries[kept++] = std::move(entry);
        }
    }
    entries.resize(kept);
    cRemoved = 0;
    onlyType.reset();
    if (entries.empty()) return;
    onlyType = entries.front()->type;
    for (const auto& entry : entries)
        if (entry->type != *onlyType) {
            onlyType.reset();
            break;
        }
}

EventDispatcher::EventDispatcher() : registry_(std::make_shared<Registry>()) {}

EventDispatcher::~EventDispatcher() {
    // A dispatch still running on the stack holds the registry; marking every entry keeps it from
    // calling listeners of an object that no longer exists.
    for (auto& e : registry_->entries) {
        // Entries already marked left the live count in remove, so only the others are subtracted.
        if (!e->removed) --cLive;
        e->removed = true;
    }
}

ListenerId EventDispatcher::addEventListener(std::string type, Listener listener) {
    ListenerId id = nextListenerId();
    registry_->add(std::make_shared<Entry>(Entry{id, std::move(type), std::move(listener)}));
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    auto& entries = registry_->entries;
    auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e->id == id && !e->removed; });
    if (it == entries.end()) return false;
    registry_->remove(**it);
    return true;
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    // Collected first: each removal may compact the list and run listeners' destructors.
    std::vector<std::shared_ptr<Entry>> doomed;
    for (const auto& e : registry_->entries)
        if (!e->removed && e->type == type) doomed.push_back(e);
    // Destroying a listener's captures may destroy this dispatcher, so the loop keeps its own hold
    // on the registry.
    std::shared_ptr<Registry> registry = registry_;
    for (const auto& e : doomed) registry->remove(*e);
}

void EventDispatcher::removeEventListeners() {
    // The copy may include marked entries; remove returns at once for those.
    std::vector<std::shared_ptr<Entry>> doomed = registry_->entries;
    std::shared_ptr<Registry> registry = registry_;
    for (const auto& e : doomed) registry->remove(*e);
}

bool EventDispatcher::hasEventListener(std::string_view type) const { return listenerCount(type) > 0; }

std::size_t EventDispatcher::listenerCount(std::string_view type) const {
    return static_cast<std::size_t>(std::count_if(registry_->entries.begin(), registry_->entries.end(),
                                                  [&](const auto& e) { return !e->removed && e->type == type; }));
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    invokeListeners(event);
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles, std::any data) {
    Event event(std::move(type), bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    // Keeps the list alive when a listener destroys this dispatcher; from then on the loop finds
    // only marked entries.
    std::shared_ptr<Registry> registry = registry_;
    {
        DispatchScope scope(registry->depthDispatch);
        // Nothing is erased while a dispatch runs, so the indices hold; listeners added meanwhile
        // lie past the end taken here and wait for the next dispatch.
        const std::size_t count = registry->entries.size();
        // Read before any listener runs: one that adds another type clears onlyType, yet the
        // entries below count still share theirs.
        const bool fEveryType = registry->onlyType && *registry->onlyType == event.type();
        for (std::size_t i = 0; i < count; ++i) {
            // Refers to the entry itself, not its slot, because a listener that adds another may
            // reallocate the vector.
            Entry& entry = *registry->entries[i];
            if (entry.removed || (!fEveryType && entry.type != event.type())) continue;
            event.currentTarget_ = this;
            entry.listener(event);
            if (event.isImmediatePropagationStopped()) break;
        }
    }
    // After a nested dispatch the depth is still above 0, so only the outermost one compacts.
    if (registry->depthDispatch == 0 && registry->cRemoved > 0) registry->compact();
}

ScopedListener::ScopedListener(EventDispatcher& dispatcher, std::string type, Listener listener)
    : registry_(dispatcher.registry_) {
    dispatcher.addEventListener(std::move(type), std::move(listener));
    // addEventListener appends, so the last entry is the one just made.
    entry_ = dispatcher.registry_->entries.back();
}

ScopedListener::~ScopedListener() { reset(); }

ScopedListener::ScopedListener(ScopedListener&& other) noexcept
    : registry_(std::move(other.registry_)), entry_(std::move(other.entry_)) {}

ScopedListener& ScopedListener::operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
        reset();
        registry_ = std::move(other.registry_);
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void ScopedListener::reset() {
    auto registry = registry_.lock();
    auto entry = entry_.lock();
    // The handle is emptied before remove runs, since destroying the captures may lead back to
    // this object. The two locked pointers keep registry and entry alive meanwhile.
    release();
    if (registry && entry) registry->remove(*entry);
}

void ScopedListener::release() {
    registry_.reset();
    entry_.reset();
}

bool ScopedListener::isActive() const {
    auto entry = entry_.lock();
    return entry && !entry->removed;
}

ListenerId ScopedListener::id() const {
    auto entry = entry_.lock();
    return entry ? entry->id : 0;
}

std::size_t cListenerLive() { return cLive; }

}  // namespace plat
