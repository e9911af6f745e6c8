// Every test starts the platform's random sources from the same number, so a test that fails once
// fails the same way again, whichever tests ran before it in the process.
#include <gtest/gtest.h>

#include "platform/core/RandomSource.h"

namespace {

constexpr std::uint64_t kSeed = 20240305;

class FixedSeed : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        plat::RandomSource::seed(kSeed);
        plat::CosmeticRandom::seed(kSeed);
    }
};

[[maybe_unused]] const bool fixedSeedRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FixedSeed);
    return true;
}();

}  // namespace
