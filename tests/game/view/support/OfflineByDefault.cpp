// Every test starts with settings that reach no server; a test that wants one points at its own.
#include <gtest/gtest.h>

#include "OfflineSettings.h"

namespace {

class OfflineByDefault : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { AppConfig::setCurrent(offlineSettings()); }
};

[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new OfflineByDefault);
    return true;
}();

}  // namespace
