#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using plat::Point;
using plat::Quad;
using plat::Sprite;
using plat::Stage;

// A quad whose touch area reaches `padding` units beyond its drawn edges.
class PaddedQuad : public Quad {
public:
    PaddedQuad(double w, double h, double padding) : Quad(w, h), padding_(padding) {}
    plat::DisplayObject* hitTest(Point local) override {
        if (!isHitTestable()) return nullptr;
        plat::Rect area = localBounds();
        area = {area.x - padding_, area.y - padding_, area.width + 2 * padding_, area.height + 2 * padding_};
        return area.contains(local) ? this : nullptr;
    }

private:
    double padding_;
};

struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 400);
    std::shared_ptr<Sprite> turned = std::make_shared<Sprite>();
    std::shared_ptr<Quad> inTurned = std::make_shared<Quad>(100, 20);
    std::shared_ptr<Sprite> scaled = std::make_shared<Sprite>();
    std::shared_ptr<Quad> inScaled = std::make_shared<Quad>(10, 10);
    std::shared_ptr<Quad> back = std::make_shared<Quad>(400, 400);
    std::shared_ptr<Quad> hidden = std::make_shared<Quad>(50, 50);
    std::shared_ptr<Sprite> untouchable = std::make_shared<Sprite>();
    std::shared_ptr<Quad> inUntouchable = std::make_shared<Quad>(50, 50);
    std::shared_ptr<PaddedQuad> padded = std::make_shared<PaddedQuad>(10, 10, 15);

    Scene() {
        back->setName("back");
        stage->addChild(back);
        // A quarter turn about (200, 100): the 100 x 20 bar then hangs down from that point.
        turned->setPosition(200, 100);
        turned->setRotation(std::numbers::pi / 2);
        inTurned->setName("inTurned");
        turned->addChild(inTurned);
        stage->addChild(turned);
        // Scaled 3x and pivoted: local (0..10) covers stage (300..330, 300..330).
        scaled->setPosition(300, 300);
        scaled->setScale(3);
        scaled->addChild(inScaled);
        inScaled->setName("inScaled");
        stage->addChild(scaled);
        hidden->setPosition(10, 10);
        hidden->setVisible(false);
        stage->addChild(hidden);
        untouchable->setPosition(10, 300);
        untouchable->setTouchable(false);
        untouchable->addChild(inUntouchable);
        stage->addChild(untouchable);
        padded->setPosition(100, 300);
        padded->setName("padded");
        stage->addChild(padded);
    }
    std::string hitName(double x, double y) {
        auto* hit = stage->hitTest({x, y});
        if (!hit) return "(none)";
        if (hit == stage.get()) return "(stage)";
        return hit->name();
    }
};

TEST(HitTest, FindsTheTopmostTouchableObjectThroughTransforms) {
    Scene scene;
    struct Case {
        double x, y;
        const char* expected;
    } cases[] = {
        {195, 150, "inTurned"},  // inside the bar turned downwards
        {250, 105, "back"},      // where the bar would be without the turn
        {175, 150, "back"},      // just left of the turned bar
        {301, 301, "inScaled"},
        {329, 329, "inScaled"},
        {331, 331, "back"},      // past the scaled quad's far edge
        {20, 20, "back"},        // the hidden quad lets touches through
        {20, 310, "back"},       // so does the untouchable subtree
        {90, 290, "padded"},     // in the widened area, outside the drawn quad
        {84, 300, "back"},       // beyond the widened area
        {-5, 10, "(none)"},      // off stage
    };
    for (const auto& c : cases) EXPECT_EQ(scene.hitName(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST(HitTest, StageAnswersWhenNothingElseIsHitAndCollapsedObjectsNeverHit) {
    Scene scene;
    scene.back->removeFromParent();
    EXPECT_EQ(scene.hitName(20, 20), "(stage)");
    scene.scaled->setScale(0);
    EXPECT_EQ(scene.hitName(300, 300), "(stage)");
}

TEST(Geometry, BoundsAndCoordinateConversionFollowTheWholeChain) {
    Scene scene;
    plat::Rect bar = scene.inTurned->getBounds(nullptr);
    EXPECT_NEAR(bar.x, 180, 1e-9);
    EXPECT_NEAR(bar.y, 100, 1e-9);
    EXPECT_NEAR(bar.width, 20, 1e-9);
    EXPECT_NEAR(bar.height, 100, 1e-9);
    // Bounds of the turned container measured in the scaled container's space.
    plat::Rect inScaledSpace = scene.turned->getBounds(scene.scaled.get());
    EXPECT_NEAR(inScaledSpace.x, -40, 1e-9);
    EXPECT_NEAR(inScaledSpace.y, -200.0 / 3, 1e-9);
    Point global = scene.inScaled->localToGlobal({5, 5});
    EXPECT_NEAR(global.x, 315, 1e-9);
    Point back = scene.inScaled->globalToLocal(global);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 5, 1e-9);
    // A pivot moves the drawing so that the pivot point lands on (x, y).
    scene.padded->setPivot(5, 5);
    EXPECT_NEAR(scene.padded->getBounds(nullptr).x, 95, 1e-9);
    scene.padded->setWidth(40);
    EXPECT_NEAR(scene.padded->scaleX(), 4, 1e-9);
}

}  // namespace
