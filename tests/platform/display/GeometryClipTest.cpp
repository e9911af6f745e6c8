/*
 * Checks that clipping a triangle to a rectangle leaves the right area and carries texture
 * coordinates and colours to the cut corners. The parameterised test runs each named case through
 * `plat::clipTriangle`, measures the resulting polygon with `areaOf`, and recomputes every output
 * corner's expected attributes with `weightsOf`. A separate test checks that a triangle already
 * inside the bounds comes out bit for bit the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "platform/display/GeometryClip.h"

namespace {

const plat::Rect kBounds{0, 0, 100, 100};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct ClipCase {
    const char* name;
    SDL_FPoint corners[3];
    double area;  // of what remains inside the bounds
};

// GoogleTest prints a failing parameter through this operator, so a failure shows the case's name.
std::ostream& operator<<(std::ostream& out, const ClipCase& c) { return out << c.name; }

class ClipTriangle : public testing::TestWithParam<ClipCase> {};

// The triangle's own coordinates of a point: the weights of its three corners.
struct Weights {
    double w0, w1, w2;
};
// Solves for the weights by Cramer's rule; `det` is twice the signed area, so the corners must be
// finite and not on one line. The third weight follows from the sum being 1.
Weights weightsOf(const SDL_FPoint (&t)[3], double x, double y) {
    double det = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
    double w1 = ((x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (y - t[0].y)) / det;
    double w2 = ((t[1].x - t[0].x) * (y - t[0].y) - (x - t[0].x) * (t[1].y - t[0].y)) / det;
    return {1 - w1 - w2, w1, w2};
}

// Shoelace formula: the modulo closes the outline, and the absolute value makes the winding
// direction irrelevant. An empty polygon gives 0.
double areaOf(const std::vector<SDL_Vertex>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_FPoint& p = polygon[i].position;
        const SDL_FPoint& q = polygon[(i + 1) % polygon.size()].position;
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) / 2;
}

// Each corner carries its own weights as texture coordinates and as one full colour channel, so
// every cut corner shows whether it was carried along the edge correctly.
TEST_P(ClipTriangle, KeepsOnlyWhatLiesInsideAndCarriesCoordinatesAndColoursAlong) {
    const ClipCase& c = GetParam();
    const SDL_Vertex triangle[3] = {{c.corners[0], {255, 0, 0, 255}, {0, 0}},
                                    {c.corners[1], {0, 255, 0, 255}, {1, 0}},
                                    {c.corners[2], {0, 0, 255, 255}, {0, 1}}};
    std::vector<SDL_Vertex> out;
    plat::clipTriangle(triangle, kBounds, out);
    EXPECT_NEAR(areaOf(out), c.area, c.area * 1e-4 + 1e-9);
    // A collapsed polygon would also measure 0, so emptiness is checked separately.
    if (c.area == 0) {
        EXPECT_TRUE(out.empty());
    }
    // Cases expecting nothing skip this loop, so `weightsOf` doesn't meet the NaN or infinite
    // corners when they pass.
    for (const SDL_Vertex& v : out) {
        EXPECT_GE(v.position.x, kBounds.left() - 1e-3);
        EXPECT_LE(v.position.x, kBounds.right() + 1e-3);
        EXPECT_GE(v.position.y, kBounds.top() - 1e-3);
        EXPECT_LE(v.position.y, kBounds.bottom() + 1e-3);
        Weights w = weightsOf(c.corners, v.position.x, v.position.y);
        EXPECT_NEAR(v.tex_coord.x, w.w1, 1e-4) << v.position.x << ", " << v.position.y;
        EXPECT_NEAR(v.tex_coord.y, w.w2, 1e-4) << v.position.x << ", " << v.position.y;
        // Channels are whole bytes, hence a tolerance of one step.
        EXPECT_NEAR(v.color.r, 255 * w.w0, 1.0);
        EXPECT_NEAR(v.color.g, 255 * w.w1, 1.0);
        EXPECT_NEAR(v.color.b, 255 * w.w2, 1.0);
        EXPECT_EQ(v.color.a, 255);
    }
}

// `PastOneCorner` keeps x + y <= 150, which cuts a 50 x 50 / 2 = 1250 corner off the 10000 square.
// `OneCornerFarAway` is a sliver 10 high and practically flat over x 50 to 100, so 500 remains. A
// corner that isn't finite drops the whole triangle. The names become test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Triangles, ClipTriangle,
    testing::Values(ClipCase{"Inside", {{10, 10}, {90, 10}, {10, 90}}, 3200},
                    ClipCase{"Outside", {{200, 200}, {300, 200}, {200, 300}}, 0},
                    ClipCase{"PastOneCorner", {{0, 0}, {150, 0}, {0, 150}}, 10000 - 1250},
                    ClipCase{"CoveringEverything", {{-1e7f, -1e7f}, {3e7f, -1e7f}, {-1e7f, 3e7f}}, 10000},
                    ClipCase{"OneCornerFarAway", {{50, 50}, {1e30f, 50}, {50, 60}}, 500},
                    ClipCase{"NotANumber", {{kNaN, 10}, {90, 10}, {10, 90}}, 0},
                    ClipCase{"Infinite", {{10, 10}, {kInf, 10}, {10, 90}}, 0}),
    [](const testing::TestParamInfo<ClipCase>& param) { return std::string(param.param.name); });

TEST(ClipTriangle, LeavesATriangleInsideExactlyAsItWas) {
    const SDL_Vertex triangle[3] = {{{10.25f, 10}, {1, 2, 3, 4}, {0.1f, 0.2f}},
                                    {{90, 10.5f}, {5, 6, 7, 8}, {0.3f, 0.4f}},
                                    {{10, 90}, {9, 10, 11, 12}, {0.5f, 0.6f}}};
    std::vector<SDL_Vertex> out;
    plat::clipTriangle(triangle, kBounds, out);
    // Fatal on purpose: the loop below indexes three corners.
    ASSERT_EQ(out.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i].position.x, triangle[i].position.x);
        EXPECT_EQ(out[i].position.y, triangle[i].position.y);
        EXPECT_EQ(out[i].tex_coord.x, triangle[i].tex_coord.x);
        EXPECT_EQ(out[i].tex_coord.y, triangle[i].tex_coord.y);
        EXPECT_EQ(out[i].color.b, triangle[i].color.b);
    }
}

}  // namespace
