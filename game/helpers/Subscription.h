#pragma once
#include <cstdint>

class EventSource;

// Ownership of one listener: the listener is removed when the subscription ends, so a listener
// never outlives the object whose callback it calls.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(EventSource& source, std::uint64_t id) : source_(&source), id_(id) {}
    ~Subscription() { reset(); }
    Subscription(Subscription&& other) noexcept : source_(other.source_), id_(other.id_) { other.source_ = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the listener now; nothing happens when it already ended (a one-shot that fired).
    void reset();
    // True while the listener is registered.
    bool active() const;
    // Hands the listener to the source for good: it stays until it ends itself or is removed
    // with every listener of its name. For the hub's own rules, which live for the whole run.
    void release() { source_ = nullptr; }
    std::uint64_t id() const { return id_; }

private:
    EventSource* source_ = nullptr;
    std::uint64_t id_ = 0;
};
