// Main-thread work a test leaves behind is finished when the test ends, while no client, server or
// folders of another test are handed in: run by the next test's frames, a fetch begun here would
// reach that test's. What finishing posts runs too, up to a bound, so a picture set's load ends
// rather than leaving the set busy for the rest of the program.
#include <gtest/gtest.h>

#include "platform/core/MainThreadQueue.h"

namespace {

constexpr int kRoundsMax = 100;

class LeftoverWork : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        auto& queue = plat::MainThreadQueue::instance();
        for (int round = 0; round < kRoundsMax && queue.pending() > 0; ++round) {
            queue.drain([](const std::exception& e) { ADD_FAILURE() << "work left by the test failed: " << e.what(); });
        }
    }
};

[[maybe_unused]] const bool leftoverWorkRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new LeftoverWork);
    return true;
}();

}  // namespace
