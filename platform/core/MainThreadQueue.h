#pragma once
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace plat {

// Work finished on another thread (network replies, file reads) is posted here and run by the
// frame loop, so game code only ever runs on the main thread.
class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> task);
    // Runs what was posted before this call; tasks posted while running wait for the next drain.
    // With onError, an error thrown by one task goes there and the others still run.
    std::size_t drain(const std::function<void(const std::exception&)>& onError = {});
    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace plat
