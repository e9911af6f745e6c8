#pragma once
#include <condition_variable>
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
    // Drops what waits without running it, while what the tasks hold can still be destroyed: left
    // to the end of the program, they would go after the objects they refer to.
    void discard();
    // Waits until something is posted or the seconds have passed; true when work waits. The frame
    // loop waits here between frames, so a reply runs when it comes rather than a frame later.
    bool waitForPosted(double seconds);

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace plat
