#pragma once
// What a test that kills a forked child at random moments needs: memory both see, and the kill.
#include <csignal>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace testsupport {

// One T in memory that a forked child writes and its parent reads, made afresh for each run.
template <class T>
class SharedWithChild {
public:
    SharedWithChild()
        : _page(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (_page == MAP_FAILED) throw std::runtime_error("no memory to share with the child");
        renew();
    }
    ~SharedWithChild() { munmap(_page, sizeof(T)); }
    SharedWithChild(const SharedWithChild&) = delete;
    SharedWithChild& operator=(const SharedWithChild&) = delete;

    T* renew() { return _shared = new (_page) T; }
    T* get() const { return _shared; }

private:
    void* _page;
    T* _shared = nullptr;
};

// Kills the child and waits for it; false when it had already stopped by itself.
inline bool fKilledWhileRunning(pid_t child, int& status) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

}  // namespace testsupport
