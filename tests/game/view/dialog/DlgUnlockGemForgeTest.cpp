#include <gtest/gtest.h>

#include <vector>

#include "view/dialog/DlgUnlockGemForge.h"

namespace {

using Place = DlgUnlockGemForge::Place;

std::vector<int> columnSizes(int n) {
    std::vector<int> sizes(4, 0);
    for (int i = 0; i < n; ++i) {
        const Place place = DlgUnlockGemForge::placeOf(i, n);
        EXPECT_LT(place.column, 4) << i << " of " << n;
        ++sizes.at(static_cast<std::size_t>(place.column));
    }
    return sizes;
}

}  // namespace

// The forge's stones fill four columns top down, ceil(n / 4) to a column: twelve stones stand
// three to a column; thirteen or fourteen (Reset and New Game+ shown) keep whole rows and leave
// the last column shorter, so no two stones share a place.
TEST(DlgUnlockGemForgeTest, StonesFillFourColumnsTopDownWhateverTheirNumber) {
    struct Case {
        int n;
        std::vector<int> sizes;
    };
    for (const Case& c : {Case{12, {3, 3, 3, 3}}, Case{13, {4, 4, 4, 1}}, Case{14, {4, 4, 4, 2}},
                          Case{4, {1, 1, 1, 1}}, Case{1, {1, 0, 0, 0}}}) {
        EXPECT_EQ(columnSizes(c.n), c.sizes) << c.n;
        for (int i = 0; i < c.n; ++i)
            for (int k = 0; k < i; ++k) {
                const Place a = DlgUnlockGemForge::placeOf(i, c.n), b = DlgUnlockGemForge::placeOf(k, c.n);
                EXPECT_FALSE(a.column == b.column && a.row == b.row) << i << " and " << k << " of " << c.n;
            }
    }
    EXPECT_EQ(DlgUnlockGemForge::placeOf(4, 12).column, 1);
    EXPECT_EQ(DlgUnlockGemForge::placeOf(4, 12).row, 1);
}
