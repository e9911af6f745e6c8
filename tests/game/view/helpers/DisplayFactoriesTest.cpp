/*
 * Builds buttons, dialogs, arrows and toggles through the display factories and measures the
 * finished objects. Many tests repeat their checks in two worlds, since pixel sizes are divided by
 * the asset scale while text and structure stay the same. Menu pictures, the wide-screen flag and
 * the current screen manager are shared state, so the fixture resets them around the tests. The
 * mute test also saves and restores the settings and sound flags itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/Ksound.h"
#include "data/Settings.h"
#include "view/helpers/ButtonF.h"
#include "view/helpers/ControlsH.h"
#include "view/helpers/DisplayH.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/ui/CheckBox.h"
#include "view/support/StageWorld.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgDob.h"

namespace {

// The two device sizes the factories are checked at: asset scale 4 and asset scale 2.
const std::vector<std::pair<int, int>> kScales{{400, 4}, {800, 2}};

// The menu is reset before as well as after each test, so pictures set elsewhere cannot reach a
// test that expects none.
class DisplayFactories : public testing::Test {
protected:
    void SetUp() override { DisplayH::resetMenuForTests(); }
    void TearDown() override {
        DisplayH::resetMenuForTests();
        PlatHelper::fWidescreen = false;
        ScreenMan::current.reset();
    }
};

// The row a time or trade button carries: the one child that is neither skin nor caption.
plat::Sprite* rowOf(plat::Button& button) {
    // Hands back a plain pointer that the button still owns, so it must not be used after the
    // button is gone. Without a sprite child the result is null, and callers check for that first.
    for (int i = 0; i < button.numChildren(); ++i)
        if (auto* row = dynamic_cast<plat::Sprite*>(button.getChildAt(i).get())) return row;
    return nullptr;
}

std::string textOf(plat::DisplayObject* dob) {
    // A null or foreign object makes the cast null, so the comparison fails with a readable text
    // instead of a crash.
    auto* field = dynamic_cast<plat::TextField*>(dob);
    return field ? field->text() : std::string("(not a label)");
}

}  // namespace

TEST_F(DisplayFactories, DialogWidthIsTheStageWidthUnlessAWideScreenHasANarrowerTopBar) {
    StageWorld world;
    auto context = std::make_shared<ScreenContext>();
    ScreenMan::current = std::make_unique<ScreenMan>(context);
    const double stage = StageHelper::stageWidth();
    // On a wide screen the dialog takes 1.2 times the top bar, capped at the stage width: 0.8 of
    // the stage gives 0.96, while 0.9 would give 1.08 and is cut to the full stage. Without a wide
    // screen the top bar has no influence.
    const struct {
        bool fWidescreen;
        double dxTopbar;  // 0: no HUD
        double width;
    } cases[] = {
        {false, 0, stage},      {false, stage / 4, stage}, {true, 0, stage},
        {true, stage / 4, 1.2 * stage / 4}, {true, stage, stage},   {true, stage * 0.9, stage},
        {true, stage * 0.8, 0.96 * stage},
    };
    for (const auto& c : cases) {
        PlatHelper::fWidescreen = c.fWidescreen;
        if (c.dxTopbar > 0) {
            auto hud = std::make_shared<SpriteUI>(context);
            hud->setTopbar(std::make_shared<plat::Quad>(c.dxTopbar, 10));
            context->hud = hud;
        } else {
            // The context is shared by all cases, so the HUD of the case before has to be removed
            // here. The top bar then counts as wide as the stage.
            context->hud.reset();
        }
        EXPECT_DOUBLE_EQ(ScreenMan::getWidthTopbar(), c.dxTopbar > 0 ? c.dxTopbar : stage);
        EXPECT_DOUBLE_EQ(StageHelper::getWidthDlg(), c.width) << c.fWidescreen << " " << c.dxTopbar;
    }
}

TEST_F(DisplayFactories, TimeButtonCarriesLabelGemAndCostInACentredRow) {
    for (const auto& [view, scale] : kScales) {
        // The multiplication comes first, so the integer division is exact: 400 gives a height of
        // 640 and 800 gives 1280.
        StageWorld world(view, view * 8 / 5);
        auto button = DisplayH::makeButtonTime(25);
        EXPECT_EQ(button->caption(), "") << "the row replaces the label";
        plat::Sprite* row = rowOf(*button);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->numChildren(), 3);
        auto* label = dynamic_cast<plat::TextField*>(row->getChildAt(0).get());
        auto* gem = dynamic_cast<plat::Image*>(row->getChildAt(1).get());
        auto* cost = dynamic_cast<plat::TextField*>(row->getChildAt(2).get());
        ASSERT_TRUE(label && gem && cost);
        EXPECT_EQ(label->text(), "USE");
        EXPECT_EQ(cost->text(), "25");
        for (auto* field : {label, cost}) {
            // Font sizes are cut to whole numbers after scaling: 50 / 4 = 12.5 becomes 12, and 50
            // / 2 stays 25.
            EXPECT_DOUBLE_EQ(field->format().size, std::trunc(50.0 / scale));
            EXPECT_EQ(field->format().font, Kfont::MyriadBold.name);
        }
        // The gem comes at the small scale: a quarter of the device's own picture.
        EXPECT_NEAR(gem->width(), 128.0 / scale / 4, 0.5);
        EXPECT_NEAR(gem->x() - (label->x() + label->width()), 10.0 / scale, 1e-9);
        EXPECT_NEAR(cost->x() - (gem->x() + gem->width()), 10.0 / scale, 1e-9);
        // The right edge of the last child serves as the row's width. Half of it added to the
        // row's x must meet the middle of the button, 53.25 at scale 4.
        const double dxRow = cost->x() + cost->width();
        EXPECT_NEAR(row->x() + dxRow / 2, 426.0 / scale / 2, 1) << "centred across the button";
        // A second button checks that a label passed in replaces the default "USE".
        auto buy = DisplayH::makeButtonTime(1500, "Buy");
        ASSERT_NE(rowOf(*buy), nullptr);
        EXPECT_EQ(textOf(rowOf(*buy)->getChildAt(0).get()), "Buy");
    }
}

TEST_F(DisplayFactories, TradeButtonPutsTheForgeAtSeventyPercentOfItsHeightWhenAsked) {
    for (const auto& [view, scale] : kScales) {
        StageWorld world(view, view * 8 / 5);
        for (const bool fForge : {true, false}) {
            auto button = DisplayH::makeButtonTrade(7, fForge);
            plat::Sprite* row = rowOf(*button);
            ASSERT_NE(row, nullptr);
            ASSERT_EQ(row->numChildren(), fForge ? 3 : 2);
            // The index moves on only past children that exist, so the same checks serve rows with
            // and without the forge.
            int index = 0;
            double xAfter = 0;
            if (fForge) {
                auto* forge = row->getChildAt(index++).get();
                EXPECT_NEAR(forge->height(), 0.7 * button->height(), 1e-6);
                // The ratio starts one gap after the forge, 5 at scale 4 and 10 at scale 2.
                // Without a forge it starts at 0.
                xAfter = forge->x() + forge->width() + 20.0 / scale;
            }
            auto* ratio = dynamic_cast<plat::TextField*>(row->getChildAt(index++).get());
            ASSERT_NE(ratio, nullptr);
            EXPECT_EQ(ratio->text(), "7");
            // Cut to a whole number as well: 90 / 4 = 22.5 becomes 22.
            EXPECT_DOUBLE_EQ(ratio->format().size, std::trunc(90.0 / scale));
            EXPECT_NEAR(ratio->x(), xAfter, 1e-9);
            auto* gem = row->getChildAt(index).get();
            EXPECT_NEAR(gem->x() - (ratio->x() + ratio->width()), 10.0 / scale, 1e-9);
        }
    }
}

TEST_F(DisplayFactories, CloseButtonDialogBackgroundAndWaitDialogFollowTheAssetScale) {
    for (const auto& [view, scale] : kScales) {
        StageWorld world(view, view * 8 / 5);
        EXPECT_NEAR(DisplayH::makeButtonClose()->width(), 140.0 / scale, 1);

        for (const bool f9Slice : {false, true}) {
            plat::Sprite content;
            auto body = std::make_shared<plat::Quad>(500, 200);
            content.addChild(body);
            DisplayH::addDlgBackground(content, f9Slice);
            ASSERT_EQ(content.numChildren(), 2);
            auto panel = content.getChildAt(0);
            EXPECT_EQ(content.getChildAt(1), body) << "the panel goes behind";
            // The panel adds 50 left, right and below but 10 above: 500 + 100 = 600 and 200 + 10 +
            // 50 = 260. These margins are the same at both asset scales and with or without
            // slices.
            EXPECT_NEAR(panel->width(), 600, 1e-6);
            EXPECT_NEAR(panel->height(), 260, 1e-6);
            EXPECT_NEAR(panel->x(), -50, 1e-9);
            EXPECT_NEAR(panel->y(), -10, 1e-9);
            if (f9Slice) {
                // The sliced panel is a sprite holding nine pictures, so its parts can be measured
                // one by one.
                auto* slices = dynamic_cast<plat::Sprite*>(panel.get());
                ASSERT_NE(slices, nullptr);
                ASSERT_EQ(slices->numChildren(), 9);
                auto corner = slices->getChildAt(0);
                // A corner is 25 wide at scale 4 and 50 at scale 2, however large the panel is;
                // the other slices have to take up the stretch.
                EXPECT_NEAR(corner->width(), 100.0 / scale, 1e-6) << "corners keep their size";
                EXPECT_NEAR(corner->height(), 100.0 / scale, 1e-6);
                // The ninth slice is the lower right corner. If it ends at the panel's far edges,
                // the slices cover the full width and height.
                auto last = slices->getChildAt(8);
                EXPECT_NEAR(last->x() + last->width(), 600, 1e-6);
                EXPECT_NEAR(last->y() + last->height(), 260, 1e-6);
            }
        }

        // The wait dialog draws with the panel picture of the menu pictures, placeholders here.
        DisplayH::setMenuTextures([](const std::string&) { return std::shared_ptr<plat::Texture>(); });
        // Comes after the menu textures are set, because the dialog draws with them; the null
        // textures are enough for measuring.
        auto wait = DlgDob::makeWait();
        ASSERT_NE(wait, nullptr);
        EXPECT_TRUE(PopupManMine::inst()->isPopUp(wait.get())) << "shown at once";
        EXPECT_DOUBLE_EQ(wait->dxDialog(), StageHelper::getWidthDlg());
        // 360 / 4 = 90 and 360 / 2 = 180, while the width follows the stage and not the asset
        // scale.
        EXPECT_DOUBLE_EQ(wait->dyDialog(), 360.0 / scale);
        auto* text = dynamic_cast<plat::TextField*>(wait->dob().get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "Please Wait...");
        EXPECT_EQ(text->format().font, Kfont::KoriganBold.name);
        // 130 / 4 = 32.5 becomes 32, and 130 / 2 is 65.
        EXPECT_DOUBLE_EQ(text->format().size, std::trunc(130.0 / scale));
        // Children that are not buttons cast to null, so any button among them fails the check.
        for (int i = 0; i < wait->numChildren(); ++i)
            EXPECT_EQ(dynamic_cast<plat::Button*>(wait->getChildAt(i).get()), nullptr) << "no close button";
        wait->close();
        EXPECT_FALSE(PopupManMine::inst()->isPopUp(wait.get())) << "the caller closes it";
        EXPECT_EQ(DlgDob::makeWait("Saving")->dob()->textContent(), "Saving");
    }
}

// One bob lasts a second: half a second out by half the arrow's own size, then half a second back.
// A horizontal arrow moves right and a vertical one moves up, leaving the other coordinate alone.
// Leaving the stage ends the motion where it stands.
TEST_F(DisplayFactories, ArrowBobsOnceOnTheStageAndStopsForGoodWhenTakenOff) {
    StageWorld world;
    for (const bool fHorizontal : {false, true}) {
        auto arrow = DisplayH::buildImageArrowTweening(fHorizontal);
        arrow->setPosition(100, 200);
        // Time passes before the arrow has a parent, to show that the motion waits for the stage.
        world.advance(1);
        EXPECT_DOUBLE_EQ(arrow->x(), 100) << "nothing moves before it is shown";
        world.stage().addChild(arrow);
        world.advance(0.5);
        if (fHorizontal) {
            EXPECT_NEAR(arrow->x(), 100 + arrow->width() / 2, 1e-6);
            EXPECT_DOUBLE_EQ(arrow->y(), 200);
        } else {
            EXPECT_NEAR(arrow->y(), 200 - arrow->height() / 2, 1e-6);
            EXPECT_DOUBLE_EQ(arrow->x(), 100);
        }
        world.advance(0.5);
        EXPECT_NEAR(arrow->x(), 100, 1e-6) << "and back";
        EXPECT_NEAR(arrow->y(), 200, 1e-6);
        // A quarter of a second into the second bob the arrow is away from rest, so a motion that
        // ended after one bob would show here.
        world.advance(0.25);
        // Taken before the removal, to compare with the place after more time off the stage and
        // again after the return.
        const double x = arrow->x(), y = arrow->y();
        EXPECT_TRUE(x != 100 || y != 200) << "it keeps going";
        arrow->removeFromParent();
        world.advance(1);
        EXPECT_DOUBLE_EQ(arrow->x(), x);
        EXPECT_DOUBLE_EQ(arrow->y(), y);
        world.stage().addChild(arrow);
        world.advance(1);
        EXPECT_DOUBLE_EQ(arrow->x(), x) << "a return to the stage does not start it again";
        EXPECT_DOUBLE_EQ(arrow->y(), y);
        arrow->removeFromParent();
    }
}

TEST_F(DisplayFactories, MuteTogglesStartAsTheSettingsAndSetThemOnEachChange) {
    StageWorld world;
    Settings& settings = Settings::inst();
    // Settings and Ksound each keep their own flags and outlive this test, so all four values are
    // saved and put back at the end.
    const bool fMusicBefore = settings.fMuteMusic, fSoundBefore = settings.fMuteSound;
    const bool fKsoundMusic = Ksound::fMuteMusic(), fKsoundSound = Ksound::fMuteSound();
    for (const bool fMusic : {true, false}) {
        for (const bool fStart : {false, true}) {
            (fMusic ? settings.fMuteMusic : settings.fMuteSound) = fStart;
            // The setting is written before the button is made, because the check box takes its
            // first state from it.
            auto group = DisplayH::makeButtonMute(fMusic);
            ASSERT_EQ(group->numChildren(), 2);
            auto* check = dynamic_cast<plat::CheckBox*>(group->getChildAt(0).get());
            auto* label = dynamic_cast<plat::TextField*>(group->getChildAt(1).get());
            ASSERT_TRUE(check && label);
            EXPECT_EQ(check->isSelected(), fStart) << "selected is muted";
            EXPECT_DOUBLE_EQ(check->scaleX(), 1.3);
            EXPECT_EQ(label->text(), fMusic ? "Music" : "Sound");
            EXPECT_EQ(label->format().font, Kfont::KoriganBold.name);
            // The default world has asset scale 4, so the gap after the check box is 20 / 4 = 5.
            // The check box width already includes its scale of 1.3.
            EXPECT_NEAR(label->x(), check->width() + 20.0 / 4, 1e-9);
            EXPECT_NEAR(label->y() + label->height() / 2, check->height() / 2, 1e-9);

            // The opposite of the start value comes first, so each setSelected is a real change.
            // Both directions are covered, and the setting and the sound flag must follow at once.
            for (const bool fMuted : {!fStart, fStart}) {
                check->setSelected(fMuted);
                EXPECT_EQ(fMusic ? settings.fMuteMusic : settings.fMuteSound, fMuted);
                EXPECT_EQ(fMusic ? Ksound::fMuteMusic() : Ksound::fMuteSound(), fMuted);
            }
        }
    }
    settings.fMuteMusic = fMusicBefore;
    settings.fMuteSound = fSoundBefore;
    Ksound::setFMuteMusic(fKsoundMusic);
    Ksound::setFMuteSound(fKsoundSound);
}

TEST_F(DisplayFactories, SettingsButtonWaitsForTheMenuPictures) {
    StageWorld world;
    std::shared_ptr<plat::Button> given;
    // SetUp has reset the menu and no textures are set here, so the request stays open and the
    // button is not handed over, however long the world runs.
    DisplayH::makeButtonSettings([&](std::shared_ptr<plat::Button> button) { given = std::move(button); });
    world.advance(2);
    EXPECT_EQ(given, nullptr) << "the menu pictures are not loaded";
}

TEST_F(DisplayFactories, ButtonAroundAnObjectFitsItWithAMarginOrCentresItInAGivenSize) {
    for (const auto& [view, scale] : kScales) {
        StageWorld world(view, view * 8 / 5);
        // An override of -1 fits that axis around the object with a margin of 20 / scale on both
        // sides: at scale 4, 100 + 10 = 110. A given size centres the object instead: (300 - 100)
        // / 2 = 100 and (90 - 50) / 2 = 20. The third case mixes both, so each axis is decided on
        // its own.
        const struct {
            int dxOverride, dyOverride;
            double width, height, xDob, yDob;
        } cases[] = {
            {-1, -1, 100 + 40.0 / scale, 50 + 40.0 / scale, 20.0 / scale, 20.0 / scale},
            {300, 90, 300, 90, 100, 20},
            {300, -1, 300, 50 + 40.0 / scale, 100, 20.0 / scale},
        };
        for (const auto& c : cases) {
            plat::Sprite parent;
            auto dob = std::make_shared<plat::Quad>(100, 50);
            int ctriggered = 0;
            // The factory adds the button to the parent and places it at 7, 9 itself. The position
            // checked for the object is inside the button, so it does not contain that offset.
            auto button = ControlsH::makeButtonDob(dob, &parent, 7, 9, [&] { ++ctriggered; }, c.dxOverride, c.dyOverride);
            EXPECT_EQ(button->parent(), &parent);
            EXPECT_DOUBLE_EQ(button->x(), 7);
            EXPECT_DOUBLE_EQ(button->y(), 9);
            EXPECT_NEAR(button->width(), c.width, 1e-6);
            EXPECT_NEAR(button->height(), c.height, 1e-6);
            EXPECT_NEAR(dob->x(), c.xDob, 1e-9);
            EXPECT_NEAR(dob->y(), c.yDob, 1e-9);
            // Raised on the button directly, so neither a stage nor a touch is needed to reach the
            // callback.
            button->dispatchEventWith(plat::events::kTriggered);
            EXPECT_EQ(ctriggered, 1);
        }
    }
}
