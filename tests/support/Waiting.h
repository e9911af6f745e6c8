#pragma once
#include <chrono>
#include <thread>

namespace testsupport {

// How long a test waits for real work (a reply, a child's answer, a hashed password) before it
// calls the work lost. A busy 8-core machine running a sanitizer build beside the tests can
// stretch a tenth of a second into many seconds; every wait ends as soon as its condition holds,
// so the limit only decides how long a real fault takes to show.
inline constexpr std::chrono::seconds kPatience{120};

// Calls step() until done() holds; false once the limit has passed without it.
template <typename Done, typename Step>
bool waitUntil(Done&& done, Step&& step, std::chrono::milliseconds limit = kPatience) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// For work done by other threads alone.
template <typename Done>
bool waitUntil(Done&& done, std::chrono::milliseconds limit = kPatience) {
    return waitUntil(done, [] {}, limit);
}

}  // namespace testsupport
