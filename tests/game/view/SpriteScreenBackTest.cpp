/*
 * Swaps screens on the background layer and floats gain labels over pictures, with load times that
 * the test controls. A request builds a screen, which asks backgroundSource for its background;
 * the layer shows the screen and calls back once that has arrived. The sources are static hooks
 * set in SetUp, and a held background waits in pending until arrive is called. ScreenProbe stands
 * in for a real screen where a test needs to see how the old one was cleaned up. Fades, the
 * Loading dialog and the labels move with hud.world.advance.
 */
#include "view/backscreen/SpriteScreenBack.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SceneLayerFixture.h"
#include "HudWorld.h"
#include "data/KresourceSupply.h"
#include "view/helpers/PopupManMine.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackgroundHarvest.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/dialog/DlgDob.h"

namespace {

// A screen whose background arrives when the test lets it, and that tells how it was cleaned up.
class ScreenProbe : public SpriteBackground {
public:
    // Shared between the probe and the test, which reads it from outside the screen. The flags are
    // those of the last call, and count tells whether there was more than one.
    struct Cleanup {
        int count = 0;
        bool fDisposeBackground = false, fDisposeAssets = false;
    };
    ScreenProbe(std::shared_ptr<ScreenContext> context, KspriteBackground& row, int assets,
                std::shared_ptr<Cleanup> cleanup)
        : SpriteBackground(std::move(context), row, nullptr), _assets(assets), _cleanup(std::move(cleanup)) {}
    // Records the call in place of the base class's cleanup, which is not run. The new count is
    // worked out from the old one before the assignment overwrites it.
    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override {
        *_cleanup = {_cleanup->count + 1, fDisposeBackground, fDisposeAssets};
    }
    // A plain number stands for a set of pictures: equal numbers mean that both screens use the
    // same ones. A screen of another type never compares equal.
    bool compareAssets(const SpriteBackground& other) const override {
        const auto* probe = dynamic_cast<const ScreenProbe*>(&other);
        return probe && probe->_assets == _assets;
    }

private:
    int _assets;
    std::shared_ptr<Cleanup> _cleanup;
};

class SpriteScreenBackTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        // With fBackgroundAtHand off, the callback is held back, which plays a slow load. The flag
        // is read at each request, so a test can still turn it on after SetUp.
        SpriteBackground::backgroundSource = [this](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            if (fBackgroundAtHand) callback(std::make_shared<plat::Sprite>());
            else pending.push_back(std::move(callback));
        };
        // Icons and clickable pictures are handed over within the call, so the background is what
        // a test has to wait for.
        SpriteScreenBack::iconSource = [](const Kresource&, SpriteScreenBack::IconCallback callback) {
            callback(std::make_shared<plat::Quad>(40, 40));
        };
        SpriteClickable::pictureSource = [](AssetBlock&, int, SpriteClickable::PictureCallback callback) {
            callback(std::make_shared<plat::Quad>(200, 300));
        };
    }
    // A probe made without a Cleanup gets a fresh one, since cleanup writes through the pointer
    // without a check.
    std::shared_ptr<ScreenProbe> probe(KspriteBackground& row, int assets, std::shared_ptr<ScreenProbe::Cleanup> c = {}) {
        return SpriteBackground::create<ScreenProbe>(hud.context, row, assets, c ? c : std::make_shared<ScreenProbe::Cleanup>());
    }
    // The "Loading..." dialogs on show.
    int cLoadingShown() {
        int count = 0;
        for (const auto& child : hud.world.stage().children()) {
            const auto* dlg = dynamic_cast<const DlgDob*>(child.get());
            // Counts a dialog when its content is a text field with this text and the pop-up
            // manager still has it up, so one that is closed but still on the stage is left out.
            const auto* label = dlg ? dynamic_cast<const plat::TextField*>(dlg->dob().get()) : nullptr;
            if (label && label->text() == "Loading..." && PopupManMine::inst()->isPopUp(dlg)) ++count;
        }
        return count;
    }
    // The gain labels floating on the layer.

    HudWorld hud;
    bool fBackgroundAtHand = false;
};

}  // namespace

// The layer holds back both the screen and the callback until the background is there, and the
// dialog fills a long wait.
TEST_F(SpriteScreenBackTest, ASlowBackgroundShowsLoadingFromTwoSecondsUntilItArrives) {
    int cCalled = 0;
    auto screen = probe(KspriteBackground::Tree, 1);
    layer().setScreen(screen, [&] { ++cCalled; });
    // 1.9 s is just short of the two seconds; the 0.6 below makes 2.5 and passes them.
    hud.world.advance(1.9);
    EXPECT_EQ(cLoadingShown(), 0);
    EXPECT_EQ(layer().spriteMain(), nullptr) << "not shown before its background";
    hud.world.advance(0.6);
    EXPECT_EQ(cLoadingShown(), 1);
    EXPECT_EQ(cCalled, 0);
    arrive();
    EXPECT_EQ(cLoadingShown(), 0) << "closed when the screen shows";
    EXPECT_EQ(cCalled, 1);
    EXPECT_EQ(layer().spriteMain(), screen);
}

// The callback has already run when setScreen returns, and the 3 s that follow show that no
// Loading dialog was left waiting to open.
TEST_F(SpriteScreenBackTest, ABackgroundAtHandShowsAndCallsBackWithinTheRequest) {
    fBackgroundAtHand = true;
    int cCalled = 0;
    auto screen = probe(KspriteBackground::Tree, 1);
    layer().setScreen(screen, [&] { ++cCalled; });
    EXPECT_EQ(cCalled, 1);
    EXPECT_EQ(layer().spriteMain(), screen);
    hud.world.advance(3);
    EXPECT_EQ(cLoadingShown(), 0);
}

// The layer takes a new request once the current screen has arrived and fCallbackCalled is set.
// The logo's callback sets the flag itself, while Lumber's just counts, so the layer stays closed
// after Lumber has arrived until the test sets it.
TEST_F(SpriteScreenBackTest, ARequestDuringASwapIsDroppedAndNothingOfItRemains) {
    layer().addSpriteBackgroundLogo(hud.context, [] { layer().fCallbackCalled = true; });
    arrive();
    ASSERT_TRUE(layer().fCurrentScreenLoaded());
    int cLumber = 0, cWool = 0;
    layer().addSpriteBackgroundHarvest(hud.context, KresourceSupply::Lumber, [&] { ++cLumber; });
    EXPECT_FALSE(layer().fCurrentScreenLoaded());
    // Wool is asked for while Lumber is still loading. It is dropped and not queued, so its
    // callback has not run even after the layer opens again.
    layer().addSpriteBackgroundHarvest(hud.context, KresourceConfined::Wool, [&] { ++cWool; });
    EXPECT_EQ(pending.size(), 1u) << "the second request built nothing";
    arrive();
    EXPECT_EQ(cLumber, 1);
    EXPECT_FALSE(layer().fCurrentScreenLoaded()) << "the callback has not let the next one through";
    layer().fCallbackCalled = true;
    EXPECT_TRUE(layer().fCurrentScreenLoaded());
    EXPECT_EQ(cWool, 0);
    const auto* harvest = dynamic_cast<const SpriteBackgroundHarvest*>(layer().spriteMain().get());
    ASSERT_NE(harvest, nullptr);
    EXPECT_EQ(&harvest->kresource(), &KresourceSupply::Lumber);
}

TEST_F(SpriteScreenBackTest, TheNewScreenFadesInOverTheOldWhichIsCleanedUpAndGoesAfterTwoSeconds) {
    fBackgroundAtHand = true;
    // The old screen is Tree with pictures 1. Its background is disposed when the next row
    // differs, and its assets when compareAssets says no: Tree with 2 gives false and true, Mine
    // with 1 gives true and false.
    const struct Case {
        const char* name;
        KspriteBackground* rowNext;
        int assetsNext;
        bool fDisposeBackground, fDisposeAssets;
    } cases[] = {
        {"same pictures", &KspriteBackground::Tree, 1, false, false},
        {"other pictures, same row", &KspriteBackground::Tree, 2, false, true},
        {"another row", &KspriteBackground::Mine, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the layer, so that screens from the case before do not take part in this swap.
        layer().reset();
        fBackgroundAtHand = true;
        SpriteBackground::backgroundSource = [](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
            callback(std::make_shared<plat::Sprite>());
        };
        auto cleanup = std::make_shared<ScreenProbe::Cleanup>();
        auto old = probe(KspriteBackground::Tree, 1, cleanup);
        // Shown without a fade, so the old screen is fully visible when the next one comes in over
        // it.
        layer().setScreen(old, {}, false);
        auto next = probe(*c.rowNext, c.assetsNext);
        layer().setScreen(next, {});
        EXPECT_EQ(cleanup->count, 1);
        EXPECT_EQ(cleanup->fDisposeBackground, c.fDisposeBackground);
        EXPECT_EQ(cleanup->fDisposeAssets, c.fDisposeAssets);
        EXPECT_NEAR(next->alpha(), 0, 1e-9);
        EXPECT_EQ(layer().getChildIndex(next.get()), layer().numChildren() - 1) << "on top";
        // The new screen fades in during the first second. The extra 0.05 takes it past the end
        // and also lets the old one begin to fade, hence the tolerance of 0.1 on the old alpha.
        hud.world.advance(1.05);
        EXPECT_NEAR(next->alpha(), 1, 1e-6);
        EXPECT_NEAR(old->alpha(), 1, 0.1) << "the old one starts fading in the second second";
        // Makes 2.1 s in all, past the end of the old screen's own fade, after which it is taken
        // off the layer and disposed.
        hud.world.advance(1.05);
        EXPECT_EQ(old->parent(), nullptr);
        EXPECT_TRUE(old->isDisposed());
    }
}

TEST_F(SpriteScreenBackTest, AScreenWithoutFadeReplacesTheOldAtOnce) {
    fBackgroundAtHand = true;
    auto old = probe(KspriteBackground::Tree, 1);
    layer().setScreen(old, {}, false);
    auto next = probe(KspriteBackground::Tree, 1);
    // With the third argument false there is no time when both screens stand on the layer: the old
    // one is gone when the call returns.
    layer().setScreen(next, {}, false);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_NEAR(next->alpha(), 1, 1e-9);
    EXPECT_EQ(layer().numChildren(), 1);
}

// While no screen has been shown, a request is not held up by another one still loading, so both
// backgrounds are pending at once and both callbacks run.
TEST_F(SpriteScreenBackTest, BeforeTheFirstScreenEveryRequestIsTaken) {
    int cLumber = 0, cWool = 0;
    layer().addSpriteBackgroundHarvest(hud.context, KresourceSupply::Lumber, [&] { ++cLumber; });
    layer().addSpriteBackgroundHarvest(hud.context, KresourceConfined::Wool, [&] { ++cWool; });
    ASSERT_EQ(pending.size(), 2u);
    arrive();
    arrive();
    EXPECT_EQ(cLumber + cWool, 2);
    const auto* harvest = dynamic_cast<const SpriteBackgroundHarvest*>(layer().spriteMain().get());
    ASSERT_NE(harvest, nullptr);
    EXPECT_EQ(&harvest->kresource(), &KresourceConfined::Wool) << "the last to arrive stays";
}

// The colour belongs to the row because a loss is drawn in a different one from a gain or a zero.
struct GainCase {
    const char* name;
    double value;
    const char* text;
    plat::Color color;
};

// GoogleTest uses this operator to name the row in its messages.
std::ostream& operator<<(std::ostream& os, const GainCase& c) { return os << c.name; }

class GainLabelTest : public SpriteScreenBackTest, public ::testing::WithParamInterface<GainCase> {};

// The label is made at once, rises while it is shown and removes itself, so the test finds it
// right after the call and again none after 1.1 s.
TEST_P(GainLabelTest, FloatsTheAmountUpwardsOverThePictureAndGoes) {
    const GainCase& c = GetParam();
    auto picture = std::make_shared<plat::Sprite>();
    picture->addChild(std::make_shared<plat::Quad>(300, 400));
    picture->setPosition(100, 200);
    layer().popupMultiplier(KresourceRefined::Coin, c.value, picture.get());
    const auto found = labelFields();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->text(), c.text);
    EXPECT_EQ(found[0]->format().color, c.color);
    const auto* label = found[0]->parent();
    EXPECT_FALSE(label->touchable()) << "never takes a tap meant for the picture";
    ASSERT_EQ(label->numChildren(), 2) << "the text and the resource's icon";
    // The icon handed over in SetUp is 40 wide, and the text is expected to start at its right
    // edge.
    EXPECT_NEAR(found[0]->x(), 40, 1e-9) << "the text stands right of the icon";
    // The picture covers x 100 to 400 and y 200 to 600, from its position and its size of 300 by
    // 400. The label may start anywhere in there, so ranges are checked and not a point.
    EXPECT_GE(label->x(), 100);
    EXPECT_LT(label->x(), 400);
    EXPECT_GE(label->y(), 200);
    EXPECT_LT(label->y(), 600);
    // y grows downwards, so a smaller y half a second later means that the label has risen.
    const double yStart = label->y();
    hud.world.advance(0.5);
    ASSERT_EQ(labelFields().size(), 1u);
    EXPECT_LT(label->y(), yStart);
    hud.world.advance(0.6);
    EXPECT_TRUE(labelFields().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, GainLabelTest,
                         ::testing::Values(GainCase{"gain", 5, "x 5", 0x000000},
                                           GainCase{"zero", 0, "x 0", 0x000000},
                                           GainCase{"loss", -3, "x -3", 0xAC0000}),
                         [](const auto& param) { return std::string(param.param.name); });

// Without an icon the text is the label's single child and moves from x 40 to x 0.
TEST_F(SpriteScreenBackTest, AGainOfNoResourceFloatsWithoutAnIcon) {
    auto picture = std::make_shared<plat::Sprite>();
    picture->addChild(std::make_shared<plat::Quad>(300, 400));
    layer().popupMultiplier(Kresource::None, 7, picture.get());
    const auto found = labelFields();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->text(), "x 7");
    EXPECT_EQ(found[0]->parent()->numChildren(), 1);
    EXPECT_NEAR(found[0]->x(), 0, 1e-9);
}

// A figure standing partly off the stage's edge still floats its gains whole on the stage.
TEST_F(SpriteScreenBackTest, AGainOverAFigurePastTheStagesEdgeStaysOnTheStage) {
    auto picture = std::make_shared<plat::Sprite>();
    picture->addChild(std::make_shared<plat::Quad>(300, 400));
    // Puts the picture's corner 50 short of the stage's, so 250 of its width and 350 of its height
    // lie outside, and a place chosen over the picture alone could fall off the stage.
    picture->setPosition(StageHelper::stageWidth() - 50, StageHelper::stageHeight() - 50);
    // Twenty labels give twenty starting places to check, and the amounts 0 to 19 tell in a
    // failure message which one it was.
    for (int i = 0; i < 20; ++i) layer().popupMultiplier(Kresource::None, i, picture.get());
    const auto found = labelFields();
    ASSERT_EQ(found.size(), 20u);
    for (const auto* field : found) {
        const auto* label = field->parent();
        EXPECT_GE(label->x(), 0) << field->text();
        // There is no icon to shift the text, so the label's x plus the field's width is its right
        // edge. The 1e-9 allows for rounding when a label touches the edge.
        EXPECT_LE(label->x() + field->width(), StageHelper::stageWidth() + 1e-9) << field->text();
        EXPECT_LE(label->y() + field->height(), StageHelper::stageHeight() + 1e-9) << field->text();
    }
}

// A null picture is accepted and makes no label, so the call needs no check for null before it.
TEST_F(SpriteScreenBackTest, AGainWithoutAPictureFloatsNothing) {
    layer().popupMultiplier(KresourceRefined::Coin, 5, nullptr);
    EXPECT_TRUE(labelFields().empty());
}
