/*
 * Collects tasks from any thread under a mutex and hands them over in batches, in posting order,
 * to the thread that calls drain. Tasks run and are destroyed outside the lock, so they may post
 * again.
 */
#include "platform/core/MainThreadQueue.h"

#include <chrono>

namespace plat {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_all();
}

bool MainThreadQueue::waitForPosted(double seconds) {
    std::unique_lock lock(mutex_);
    // The predicate returns at once when work already waits and sends spurious wake-ups back to
    // waiting.
    return posted_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !tasks_.empty(); });
}

std::size_t MainThreadQueue::drain(const std::function<void(const std::exception&)>& onError) {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (auto& task : batch) {
        // Without a handler an exception goes to the caller and ends the batch.
        if (!onError) {
            task();
            continue;
        }
        try {
            task();
        } catch (const std::exception& e) {
            onError(e);
        }
    }
    return batch.size();
}

void MainThreadQueue::discard() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
    }
    // Destroyed out of the lock: what a task held may post again as it goes.
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace plat
