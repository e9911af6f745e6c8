#include "data/NewGamePlus.h"

#include <gtest/gtest.h>

namespace {

TEST(NewGamePlus, TintsCycleEveryFourteenLevelsFromUntinted) {
    struct Case {
        int ngp;
        std::uint32_t color;
    };
    for (const Case& c : {Case{0, 0xFFFFFF}, Case{1, 0xFFFF00}, Case{13, 0x0099CC}, Case{14, 0xFFFFFF}, Case{15, 0xFFFF00}}) {
        SCOPED_TRACE(c.ngp);
        EXPECT_EQ(NewGamePlus::getColorPlus(c.ngp), c.color);
    }
}

}  // namespace
