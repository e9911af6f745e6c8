#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// One named event of a model object ("change", "complete"). Listening hands back a subscription
// that ends the listening when it goes away, so a view dropped early never gets called.
class Notifier {
    struct Entry {
        std::uint64_t id;
        std::function<void()> fn;
    };
    using Entries = std::vector<Entry>;

public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { reset(); }
        void reset();
        bool active() const { return _id != 0 && !_entries.expired(); }

    private:
        friend class Notifier;
        Subscription(std::weak_ptr<Entries> entries, std::uint64_t id) : _entries(std::move(entries)), _id(id) {}
        std::weak_ptr<Entries> _entries;
        std::uint64_t _id = 0;
    };

    [[nodiscard]] Subscription listen(std::function<void()> fn);
    void notify();
    std::size_t cListener() const { return _entries->size(); }

private:
    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
    std::uint64_t _idNext = 1;
};
