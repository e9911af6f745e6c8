#include <gtest/gtest.h>

#include <numbers>
#include <ostream>

#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureSource.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr double kSide = 200;  // of the picture and of the quad
constexpr std::uint32_t kPicture = 0xFF0000, kOversizedBackground = 0x000080;

// A picture or a quad at (100, 100) of a parent stretched by (parentX, parentY), turned and scaled
// by its own (rotation, scaleX, scaleY). Each way of combining them takes another path to SDL:
// blits, turned blits, and triangles for what is skewed or mirrored.
struct OversizedCase {
    const char* name;
    bool quad;
    double parentX, parentY;
    double rotation, scaleX, scaleY;
};

std::ostream& operator<<(std::ostream& out, const OversizedCase& c) { return out << c.name; }

class OversizedDrawing : public testing::TestWithParam<OversizedCase> {};

// Stretched a million times, a picture still covers exactly what its transform says it covers,
// and drawing it returns at once instead of crashing or stalling the software renderer.
TEST_P(OversizedDrawing, CoversWhatItsTransformCoversAndNoMore) {
    const OversizedCase& c = GetParam();
    auto created = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = kWidth,
                                         .pixelHeight = kHeight});
    ASSERT_TRUE(created) << created.error();
    auto& engine = **created;
    engine.stage().setColor(kOversizedBackground);
    auto parent = std::make_shared<plat::Sprite>();
    parent->setPosition(100, 100);
    parent->setScaleX(c.parentX);
    parent->setScaleY(c.parentY);
    std::shared_ptr<plat::DisplayObject> shape;
    if (c.quad) {
        shape = std::make_shared<plat::Quad>(kSide, kSide, kPicture);
    } else {
        auto source = plat::TextureSource::blank(static_cast<int>(kSide), static_cast<int>(kSide));
        SDL_FillRect(source->surface(), nullptr, 0xFF000000u | kPicture);
        shape = std::make_shared<plat::Image>(plat::Texture::fromSource(source));
    }
    shape->setRotation(c.rotation);
    shape->setScaleX(c.scaleX);
    shape->setScaleY(c.scaleY);
    parent->addChild(shape);
    engine.stage().addChild(parent);
    engine.render();

    const plat::Matrix toShape = shape->transformationMatrixTo(&engine.stage()).inverted();
    auto covered = [&](double x, double y) {
        plat::Point p = toShape.apply(plat::Point{x, y});
        return p.x >= 0 && p.x < kSide && p.y >= 0 && p.y < kSide;
    };
    int checked = 0, wrong = 0, shown = 0;
    for (int y = 0; y < kHeight; y += 5) {
        for (int x = 0; x < kWidth; x += 5) {
            // Pixels within a pixel of an edge may go either way.
            bool inside = covered(x + 0.5, y + 0.5);
            if (covered(x - 1, y - 1) != inside || covered(x + 2, y - 1) != inside || covered(x - 1, y + 2) != inside ||
                covered(x + 2, y + 2) != inside)
                continue;
            ++checked;
            shown += inside;
            if ((engine.pixelAt(x, y) & 0xFFFFFF) != (inside ? kPicture : kOversizedBackground)) ++wrong;
        }
    }
    EXPECT_GT(checked, 10000);
    EXPECT_GT(shown, 0) << "some of it lies on the screen";
    EXPECT_EQ(wrong, 0) << "of " << checked << " pixels";
}

constexpr double kHuge = 1e6, kQuarter = std::numbers::pi / 2;

INSTANTIATE_TEST_SUITE_P(
    AMillionTimes, OversizedDrawing,
    testing::Values(OversizedCase{"PictureAcross", false, kHuge, 1, 0, 1, 1},
                    OversizedCase{"PictureDown", false, 1, kHuge, 0, 1, 1},
                    OversizedCase{"PictureBothWays", false, kHuge, kHuge, 0, 1, 1},
                    OversizedCase{"PictureTurned", false, 1, 1, kQuarter, kHuge, 1},
                    OversizedCase{"PictureSkewed", false, kHuge, 1, 0.3, 1, 1},
                    OversizedCase{"PictureBarelySkewed", false, kHuge, 1, 1e-4, 1, 1},
                    OversizedCase{"PictureMirrored", false, -kHuge, 1, 0, 1, 1},
                    OversizedCase{"QuadAcross", true, kHuge, 1, 0, 1, 1},
                    OversizedCase{"QuadSkewed", true, kHuge, 1, 0.3, 1, 1},
                    OversizedCase{"QuadMirrored", true, 1, -kHuge, 0, 1, 1}),
    [](const testing::TestParamInfo<OversizedCase>& param) { return std::string(param.param.name); });

}  // namespace
