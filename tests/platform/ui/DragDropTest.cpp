#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiStageFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/ui/DragDrop.h"

namespace {

class DragDropTest : public UiStageFixture {
protected:
    void SetUp() override {
        UiStageFixture::SetUp();
        layer = std::make_shared<plat::Sprite>();
        engine->stage().addChild(layer);
        source = std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(40, 40)));
        source->setPosition(20, 20);
        source->setColor(0x336699);
        layer->addChild(source);
        target = std::make_shared<plat::Quad>(100, 100, 0x00FF00);
        target->setPosition(200, 300);
        layer->addChild(target);
    }

    // A finger down at `from`, moved in two steps to `to` and lifted there, `seconds` later.
    void drag(plat::Point from, plat::Point to, double seconds = 0.5) {
        auto& touches = engine->touches();
        touches.began(1, from, t);
        touches.moved(1, {(from.x + to.x) / 2, (from.y + to.y) / 2}, t + seconds / 2);
        touches.moved(1, to, t + seconds);
        touches.ended(1, to, t + seconds);
        t += seconds + 1;
    }

    int cImages() const {
        int c = 0;
        for (int i = 0; i < layer->numChildren(); ++i) c += dynamic_cast<plat::Image*>(layer->getChildAt(i).get()) != nullptr;
        return c;
    }

    std::shared_ptr<plat::Sprite> layer;
    std::shared_ptr<plat::Image> source;
    std::shared_ptr<plat::Quad> target;
    double t = 10;
};

}  // namespace

// A drop counts where the finger is lifted: inside the target's bounds it calls back with the
// lift point relative to the target and the copy's top-left in the target's space; the copy
// followed the finger and is gone afterwards, the source never moved.
TEST_F(DragDropTest, ADropCountsWhereTheFingerIsLiftedAndTheCopyFollowsIt) {
    int cDrop = 0;
    plat::DragDrop drag(source, [&] { ++cDrop; }, target);
    this->drag({30, 30}, {250, 350});
    EXPECT_EQ(cDrop, 1);
    EXPECT_DOUBLE_EQ(drag.pointDropped.x, 50);
    EXPECT_DOUBLE_EQ(drag.pointDropped.y, 50);
    // The copy started on the source (20, 20) and moved with the finger by (220, 320).
    EXPECT_DOUBLE_EQ(drag.pointImageRelative.x, 40);
    EXPECT_DOUBLE_EQ(drag.pointImageRelative.y, 40);
    EXPECT_EQ(drag.imageDrag()->color(), source->color()) << "the copy keeps the source's tint";
    EXPECT_NE(drag.imageDrag(), source);
    EXPECT_EQ(cImages(), 1) << "only the source is left";
    EXPECT_DOUBLE_EQ(source->x(), 20);

    this->drag({30, 30}, {150, 350});
    EXPECT_EQ(cDrop, 1) << "lifted beside the target";
    EXPECT_EQ(cImages(), 1);
}

// A quick touch on a source lying inside the target is a drop without a tap callback, and only
// a tap with one; a slow one is a drop either way.
TEST_F(DragDropTest, WithATapCallbackAShortTouchIsATapNeverADrop) {
    target->setPosition(0, 0);
    layer->addChild(source);
    struct Case {
        bool fTapCallback;
        double seconds;
        int cDrop, cTap;
    };
    for (const Case& c : {Case{false, 0.05, 1, 0}, Case{true, 0.05, 0, 1}, Case{true, 0.3, 1, 0}}) {
        int cDrop = 0, cTap = 0;
        std::function<void()> tap;
        if (c.fTapCallback) tap = [&] { ++cTap; };
        plat::DragDrop drag(source, [&] { ++cDrop; }, target, false, false, tap);
        this->drag({30, 30}, {31, 31}, c.seconds);
        EXPECT_EQ(cDrop, c.cDrop) << c.fTapCallback << " " << c.seconds;
        EXPECT_EQ(cTap, c.cTap) << c.fTapCallback << " " << c.seconds;
        EXPECT_EQ(cImages(), 1);
    }
}

TEST_F(DragDropTest, WithoutATargetOrWithTouchesOffNothingDrops) {
    int cDrop = 0;
    plat::DragDrop drag(source, [&] { ++cDrop; });
    this->drag({30, 30}, {250, 350});
    drag.setDobListened(target);
    drag.removeDobListened();
    this->drag({30, 30}, {250, 350});
    EXPECT_EQ(cDrop, 0);
    EXPECT_EQ(cImages(), 1);

    drag.setDobListened(target);
    drag.setTouchable(false);
    this->drag({30, 30}, {250, 350});
    EXPECT_EQ(cDrop, 0) << "no drag starts on an untouchable source";
    drag.setTouchable(true);
    this->drag({30, 30}, {250, 350});
    EXPECT_EQ(cDrop, 1);
}

// Keeping leaves the dropped copy where it was let go; a missed drop still removes it. Static
// mode moves the source itself, which stays on a target and goes when let go elsewhere.
TEST_F(DragDropTest, KeptCopiesStayWhereDroppedAndAStaticSourceMovesItself) {
    {
        plat::DragDrop drag(source, {}, target, true);
        this->drag({30, 30}, {250, 350});
        auto kept = drag.imageDrag();
        EXPECT_EQ(cImages(), 2);
        EXPECT_DOUBLE_EQ(kept->x(), 240);
        this->drag({30, 30}, {150, 350});
        EXPECT_EQ(cImages(), 2) << "the missed copy is gone, the kept one stays";
        EXPECT_TRUE(kept->isOnStage());
        kept->removeFromParent(true);
    }

    plat::DragDrop drag(source, {}, target, false, true);
    this->drag({30, 30}, {250, 350});
    EXPECT_EQ(drag.imageDrag(), source);
    EXPECT_DOUBLE_EQ(source->x(), 240);
    EXPECT_TRUE(source->isOnStage());
    this->drag({250, 350}, {150, 350});
    EXPECT_FALSE(source->isOnStage()) << "let go outside every target";
}

// Every target a drop lands on is called, in list order, and targets off the stage are skipped;
// reinit swaps the targets and the callback.
TEST_F(DragDropTest, MultiCallsEveryTargetHitInOrder) {
    auto over = std::make_shared<plat::Quad>(50, 50, 0xFF0000);
    over->setPosition(220, 320);
    layer->addChild(over);
    auto off = std::make_shared<plat::Quad>(400, 640, 0x0000FF);
    std::vector<plat::DisplayObject*> hits;
    plat::DragDropMulti drag(source, [&](plat::DisplayObject& hit, plat::DragDropMulti&) { hits.push_back(&hit); },
                             {off, target, nullptr, over});
    this->drag({30, 30}, {240, 340});
    EXPECT_EQ(hits, (std::vector<plat::DisplayObject*>{target.get(), over.get()}));

    hits.clear();
    int cOther = 0;
    drag.reinit({over}, [&](plat::DisplayObject&, plat::DragDropMulti&) { ++cOther; });
    this->drag({30, 30}, {210, 310});
    this->drag({30, 30}, {240, 340});
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(cOther, 1);
}

// The source leaving the stage ends a drag under way without a drop, and no later touch drags.
TEST_F(DragDropTest, ASourceThatLeavesTheStageEndsItsDragForGood) {
    int cDrop = 0;
    plat::DragDrop drag(source, [&] { ++cDrop; }, target);
    auto& touches = engine->touches();
    touches.began(1, {30, 30}, t);
    touches.moved(1, {100, 100}, t + 0.2);
    EXPECT_TRUE(drag.fDragging());
    source->removeFromParent();
    touches.moved(1, {250, 350}, t + 0.4);
    touches.ended(1, {250, 350}, t + 0.4);
    EXPECT_EQ(cDrop, 0);
    EXPECT_FALSE(drag.fDragging());
    EXPECT_EQ(cImages(), 0) << "the copy went with the drag";
    layer->addChild(source);
    this->drag({30, 30}, {250, 350});
    EXPECT_EQ(cDrop, 0);
}
