#pragma once
#include <functional>
#include <utility>
#include <vector>

// The guided first game; while it runs taps find no loot. It does not run until its steps exist.
class Tutorial {
public:
    static inline bool fEnabled = false;

    // Called once when the tutorial reaches its last step or is ended early, then forgotten.
    static void addListenerAlmostDone(std::function<void()> callback) {
        rgcallbackAlmostDone().push_back(std::move(callback));
    }
    // The last step is reached (or the tutorial ended early): the waiting listeners run once.
    static void reportAlmostDone() {
        auto callbacks = std::move(rgcallbackAlmostDone());
        rgcallbackAlmostDone().clear();
        for (auto& callback : callbacks)
            if (callback) callback();
    }
    static std::size_t cListenerAlmostDone() { return rgcallbackAlmostDone().size(); }
    static void resetForTests() {
        fEnabled = false;
        rgcallbackAlmostDone().clear();
    }

private:
    static std::vector<std::function<void()>>& rgcallbackAlmostDone() {
        static std::vector<std::function<void()>> callbacks;
        return callbacks;
    }
};
