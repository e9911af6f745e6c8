#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>

// File names and server texts reach the log as arguments; a "%s" or "{}" inside one must come
// out as written rather than be taken for a placeholder.
TEST(Log, ArgumentsAreWrittenAsGivenOneLineEach) {
    testing::internal::CaptureStderr();
    plat::log("cannot load {}", "assets/100%s {} {0}.png");
    plat::log("sound is off: {} ({})", "no device", 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "cannot load assets/100%s {} {0}.png\nsound is off: no device (3)\n");
}
