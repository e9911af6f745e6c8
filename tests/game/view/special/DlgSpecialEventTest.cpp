// The mascot dialog on the frame clock: its messages fade in one after another beside the
// speaker's picture, then the Okay button; a delayed close stays locked until they are all in;
// the picture's offset moves the column with it; a picture taller than the messages pushes the
// Okay below it; with no picture outside an event nothing shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "assets/AssetScale.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/helpers/PopupManMine.h"
#include "view/special/DlgSpecialEvent.h"

namespace {

class DlgSpecialEventTest : public WidgetTest {
protected:
    void TearDown() override {
        closeOpenDialogs();
        WidgetTest::TearDown();
    }
    static std::shared_ptr<plat::Image> picture(int width, int height) {
        return std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(width, height)));
    }
    // The picture is set before start, since the layout of the messages depends on it. Passing
    // nullptr for the image skips setPicture altogether, which is how a dialog with no picture is
    // made.
    std::shared_ptr<DlgSpecialEvent> open(std::vector<std::string> messages, DlgSpecialEvent::Options options,
                                          std::shared_ptr<plat::Image> image = picture(200, 240)) {
        auto dlg = std::make_shared<DlgSpecialEvent>(std::move(messages), std::move(options));
        if (image) dlg->setPicture(std::move(image));
        dlg->start();
        return dlg;
    }
    // Messages come back in child order, so index 0 is the first message. The pointers are
    // borrowed from the dialog and last only while it keeps its children.
    static std::vector<plat::DisplayObject*> messages(DlgSpecialEvent& dlg) {
        std::vector<plat::DisplayObject*> found;
        for (int i = 0; i < dlg.numChildren(); ++i)
            if (dlg.getChildAt(i)->name() == "mascotMessage") found.push_back(dlg.getChildAt(i).get());
        return found;
    }
    static plat::DisplayObject* mascot(DlgSpecialEvent& dlg) {
        for (int i = 0; i < dlg.numChildren(); ++i)
            if (dlg.getChildAt(i)->name() == "mascot") return dlg.getChildAt(i).get();
        return nullptr;
    }
    void frames(double seconds) { hud.world.advance(seconds); }
};

TEST_F(DlgSpecialEventTest, MessagesFadeInOneASecondApartAndTheOkayAfterThem) {
    auto dlg = open({"One", "Two", "Three"}, {});
    ASSERT_TRUE(dlg->fShowingModal());
    const auto shown = messages(*dlg);
    ASSERT_EQ(shown.size(), 3u);
    frames(1.6);
    EXPECT_NEAR(shown[0]->alpha(), 1, 1e-9) << "the first is in after 1.5 s";
    EXPECT_LT(shown[1]->alpha(), 1);
    EXPECT_NEAR(shown[2]->alpha(), 0, 1e-9) << "the third starts at 2 s";
    frames(1.3);
    EXPECT_NEAR(dlg->buttonOkay()->alpha(), 0, 1e-9) << "the Okay starts at 3 s";
    frames(1.7);
    EXPECT_NEAR(shown[2]->alpha(), 1, 1e-9);
    EXPECT_NEAR(dlg->buttonOkay()->alpha(), 1, 1e-9) << "and is in at 4.5 s";
}

TEST_F(DlgSpecialEventTest, WithNoDelayTheMessageAndTheOkayFadeInTogether) {
    auto dlg = open({"Only"}, {.percentDelay = 0});
    const auto shown = messages(*dlg);
    ASSERT_EQ(shown.size(), 1u);
    // Caught halfway through the 1.5 s fade, where two fades started at different times would
    // differ; once both were in, they would look equal anyway.
    frames(0.7);
    EXPECT_GT(shown[0]->alpha(), 0);
    EXPECT_NEAR(dlg->buttonOkay()->alpha(), shown[0]->alpha(), 1e-9);
}

TEST_F(DlgSpecialEventTest, ADelayedCloseIsLockedUntilTheMessagesAreIn) {
    auto dlg = open({"A", "B", "C", "D"}, {.percentDelay = 1.5, .fDelayClose = true});
    ASSERT_TRUE(dlg->buttonClose());
    // The lock lasts 4 x 1.5 = 6 s, and the looks at 5.8 s and 6.2 s stand on either side of its
    // end.
    frames(5.8);
    EXPECT_FALSE(dlg->buttonClose()->touchable()) << "four messages 1.5 s apart lock it for 6 s";
    frames(0.4);
    EXPECT_TRUE(dlg->buttonClose()->touchable());
}

TEST_F(DlgSpecialEventTest, AnOffsetMovesThePictureAndNarrowsTheColumnBesideIt) {
    auto plain = open({"Words"}, {});
    // The plain dialog's places are read before it closes and serve as the measure for the moved
    // one, so no absolute position is fixed here apart from the overhang.
    const double x = mascot(*plain)->x();
    const double xText = messages(*plain)[0]->x();
    const double width = plain->widthRight;
    EXPECT_NEAR(x + mascot(*plain)->width() / 8, 0, 1e-9) << "an eighth stands out past the edge";
    plain->close();
    const double dx = 60.0 / AssetScale::scale();
    auto moved = open({"Words"}, {.dxOffset = dx});
    EXPECT_NEAR(mascot(*moved)->x(), x + dx, 1e-9);
    EXPECT_NEAR(messages(*moved)[0]->x(), xText + dx, 1e-9);
    // The column gives up on its left just what the picture moved, so its right edge stays put.
    EXPECT_NEAR(moved->widthRight, width - dx, 1e-9);
}

TEST_F(DlgSpecialEventTest, ATallPictureKeepsTheOkayBelowItAndStandsInFront) {
    // A single short message is far lower than a picture 900 high, so here the picture and not the
    // text decides where the Okay goes.
    auto dlg = open({"Short"}, {}, picture(200, 900));
    plat::DisplayObject* image = mascot(*dlg);
    ASSERT_TRUE(image);
    EXPECT_GE(dlg->buttonOkay()->y(), image->y() + image->height());
    // Children are drawn in order, so the last one lies on top of the rest.
    EXPECT_EQ(dlg->getChildAt(dlg->numChildren() - 1).get(), image);
}

// Both halves matter: the dialog is not put up, and start has not built its messages either.
TEST_F(DlgSpecialEventTest, WithoutAPictureOutsideAnEventNothingShows) {
    auto dlg = open({"Unseen"}, {}, nullptr);
    frames(1);
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_TRUE(messages(*dlg).empty());
}

}  // namespace
