/*
 * Tests the DisplayH factories and helpers on real widgets, and the logical stage size and screen
 * lock of StageHelper. Tests that depend on pixel sizes build a StageWorld first, because its view
 * width decides AssetScale::scale(), by which the expected sizes are divided. Tests of pure rules
 * or of bare display objects, such as the percent text, the email rule, scaleToSize and
 * removeSlow, need no world. The menu texture source and the texture list outlive a single test,
 * so a test that sets the source takes it out again, and the list is compared without assuming
 * which test made it.
 */
#include "view/helpers/DisplayH.h"
#include "platform/display/LayoutCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <string>
#include <vector>

#include "view/helpers/ButtonTouchExtendable.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/ui/CheckBox.h"
#include "view/support/StageWorld.h"

TEST(DisplayH, PercentTextOfAMultiplier) {
    // Below 2 the text is the gain over 1 in percent, so 1.5 gives (1.5 - 1) * 100 = 50% and 0.5
    // gives -50%. From 2 on it is the factor itself with an x. The number is not rounded: 1.1
    // shows the error of the double subtraction, and 1e21 comes out in exponent form.
    const struct {
        double multiplier;
        const char* text;
    } cases[] = {
        {1.5, "50%"},   {2, "2x"},       {3, "3x"}, {1, "0%"}, {1.1, "10.000000000000009%"}, {1.9999, "99.99%"},
        {0.5, "-50%"},  {2.5, "2.5x"},   {1e21, "1e+21x"},
    };
    for (const auto& c : cases) EXPECT_EQ(DisplayH::toStPercent(c.multiplier), c.text) << c.multiplier;
}

TEST(DisplayH, EmailTestAcceptsWhatTheRuleAllowsAndRefusesTheRest) {
    // The part before the @ may be quoted and then hold a space or another @. The domain may be a
    // bracketed address of four numbers.
    for (const char* good : {"ann@example.co", "Ann.Lee@Mail.Example.ORG", "x@[192.168.0.1]", "\"ann lee\"@example.com",
                             "\"a@b\"@example.com", "a-b_c+d@sub-domain.example.net"})
        EXPECT_TRUE(DisplayH::isValidEmail(good)) << good;
    // Near misses of the accepted forms: a last label of one letter or with a digit in it, doubled
    // or leading dots, an underscore in the domain, empty quotes, and bracketed addresses with
    // three parts or a four-digit part.
    for (const char* bad : {"ann@example.c", "ann lee@example.com", "ann..lee@example.com", "ann@localhost", "",
                            "@example.com", "ann@", "ann@example..com", "ann@[1.2.3]", "ann@[1.2.3.4444]",
                            ".ann@example.com", "ann@exa_mple.com", "\"\"@example.com", "ann@example.c0m"})
        EXPECT_FALSE(DisplayH::isValidEmail(bad)) << bad;
    // Nothing follows the @, so a matcher has to give up after 100,000 characters; one that
    // recursed for each character could run out of stack here.
    EXPECT_FALSE(DisplayH::isValidEmail(std::string(100000, 'a') + "@")) << "long input is refused, not a crash";
}

TEST(DisplayH, FactorySizesFollowTheAssetScale) {
    // Declared outside the loop so that the second pass, at another scale, compares against the
    // texture the first pass got.
    std::shared_ptr<plat::Texture> textureList;
    for (const auto& [view, scale] : std::vector<std::pair<int, int>>{{400, 4}, {800, 2}}) {
        StageWorld world(view, view * 8 / 5);
        ASSERT_EQ(AssetScale::scale(), scale);
        auto button = DisplayH::makeButton("okay");
        EXPECT_EQ(button->caption(), "OKAY");
        // Sizes are given in asset pixels and divided by the scale: 48 becomes 12 at scale 4 and
        // 24 at scale 2.
        EXPECT_DOUBLE_EQ(button->captionField()->format().size, 48.0 / scale);
        EXPECT_EQ(button->captionField()->format().font, Kfont::MyriadBold.name);
        EXPECT_NEAR(button->width(), 426.0 / scale, 1);
        // Without touch margins the factory returns the plain button type.
        EXPECT_EQ(dynamic_cast<ButtonTouchExtendable*>(button.get()), nullptr);

        // The size asked for is 30.45 at scale 4 and 60.9 at scale 2, so the label must end up
        // with 30 and 60.
        auto label = DisplayH::makeTextFieldWrap("some words to wrap here", 60.9 / scale * 2, 200);
        EXPECT_DOUBLE_EQ(label->format().size, std::trunc(60.9 / scale * 2)) << "a fraction of a size is dropped";
        EXPECT_EQ(label->autoSize(), plat::AutoSize::Vertical);
        EXPECT_DOUBLE_EQ(label->boxWidth(), 200);
        auto small = DisplayH::makeTextFieldSmall("Hi", 30);
        EXPECT_EQ(small->autoSize(), plat::AutoSize::Both);
        auto boxed = DisplayH::makeTextFieldScale("Far too long for the box", 40, 50, 20);
        EXPECT_TRUE(boxed->shrinkToFit());
        // The text cannot fit a 50 by 20 box at size 40, so the size really used has to be smaller
        // than the one asked for.
        EXPECT_LT(boxed->fontSizeUsed(), 40);

        // Made once in the run, at the scale of its first use, which may be an earlier test's.
        if (!textureList) textureList = DisplayH::textureList();
        EXPECT_EQ(DisplayH::textureList(), textureList) << "made once";
        // Either scale may have been in force when the list was made, so a width near 150 or near
        // 300 is accepted.
        const double dxList = textureList->width();
        EXPECT_TRUE(std::abs(dxList - 600.0 / 4) < 1 || std::abs(dxList - 600.0 / 2) < 1) << dxList;
    }
}

TEST(DisplayH, GlowRingsALabelByHalfItsBlurAtEveryScale) {
    for (const auto& [view, scale] : std::vector<std::pair<int, int>>{{400, 4}, {800, 2}}) {
        StageWorld world(view, view * 8 / 5);
        ASSERT_EQ(AssetScale::scale(), scale);
        // The plain twin gives the size without a glow, so the growth can be measured whatever the
        // font's metrics are.
        auto plain = DisplayH::makeTextFieldSmall("Glow", 64, Kfont::KoriganBold, 0x804000);
        auto glowing = DisplayH::makeTextFieldSmall("Glow", 64, Kfont::KoriganBold, 0x804000);
        DisplayH::addGlow(*glowing);
        ASSERT_TRUE(glowing->format().outline);
        EXPECT_EQ(glowing->format().outline->color, 0x000000u);
        EXPECT_EQ(glowing->format().color, 0x804000u) << "the caption keeps its own colour";
        EXPECT_EQ(glowing->format().font, Kfont::KoriganBold.name);
        // Strength 3 over a blur of 4/S: solid for a third of the reach, fading over the rest.
        const plat::TextOutline& outline = *glowing->format().outline;
        // At scale 4 the blur is 1, the reach 0.5 and the solid width about 0.167; at scale 2 they
        // are 2, 1 and about 0.333.
        EXPECT_NEAR(outline.reach(), 2.0 / scale, 1e-9);
        EXPECT_NEAR(outline.width, outline.reach() / 3, 1e-9);
        // The reach is added on both sides, so the label grows by twice 2/S, which is 1 at scale 4
        // and 2 at scale 2.
        EXPECT_NEAR(glowing->width(), plain->width() + 4.0 / scale, 1e-9);
        EXPECT_NEAR(glowing->height(), plain->height() + 4.0 / scale, 1e-9);
    }
}

// Light letters would not read on the cream panels, the green buttons or the sky without an edge.
TEST(DisplayH, LightLabelsAndButtonCaptionsCarryADarkEdge) {
    StageWorld world(400, 640);
    // The flag says whether the factory must add an edge by itself; no addGlow call is made here.
    // White and the two yellows get one, while black, brown and blue stay bare.
    for (const auto& [color, fGlows] : std::vector<std::pair<plat::Color, bool>>{
             {0xFFFFFF, true}, {0xFFC702, true}, {0xFFD700, true}, {0x000000, false}, {0x804000, false}, {0x3070C0, false}}) {
        const auto label = DisplayH::makeTextFieldWrap("Words", 40, 200, Kfont::KoriganBold, color);
        EXPECT_EQ(label->format().outline.has_value(), fGlows) << std::hex << color;
        if (fGlows) {
            // Solid, a twelfth of the letters' size: thick enough to read against.
            EXPECT_EQ(label->format().outline->color, 0x000000u);
            EXPECT_NEAR(label->format().outline->width, 40.0 / 12, 1e-9);
            EXPECT_EQ(label->format().outline->softness, 0.0);
        }
    }
    const auto button = DisplayH::makeButton("Okay");
    ASSERT_TRUE(button->captionField());
    ASSERT_TRUE(button->captionField()->format().outline);
    // The contrast is measured between the letters and their own edge, so it holds whatever
    // picture lies behind the caption.
    EXPECT_GE(plat::layout::contrastRatio(button->captionField()->format().color, button->captionField()->format().outline->color), 4.5);
}

TEST(DisplayH, TouchMarginsMakeAWiderButton) {
    StageWorld world;
    // The horizontal margin is 0 and the vertical one 10, so the touch area grows only upwards and
    // downwards.
    auto vertical = DisplayH::makeButton("Go", 1, 0, 10);
    auto* wide = dynamic_cast<ButtonTouchExtendable*>(vertical.get());
    ASSERT_NE(wide, nullptr) << "a vertical margin alone is enough";
    world.stage().addChild(vertical);
    const double width = vertical->width(), height = vertical->height();
    // Points 9 above and 9 below the button still hit it, while 11 above misses. One pixel to the
    // left misses too, as there is no margin on that side.
    EXPECT_EQ(vertical->hitTest({width / 2, -9}), vertical.get());
    EXPECT_EQ(vertical->hitTest({width / 2, height + 9}), vertical.get());
    EXPECT_EQ(vertical->hitTest({width / 2, -11}), nullptr);
    EXPECT_EQ(vertical->hitTest({-1, height / 2}), nullptr);
    // Hiding the button must switch off its whole touch area, the middle included.
    vertical->setVisible(false);
    EXPECT_EQ(vertical->hitTest({width / 2, height / 2}), nullptr);

    EXPECT_EQ(dynamic_cast<ButtonTouchExtendable*>(DisplayH::makeButtonCheck().get()), nullptr);
    EXPECT_NE(dynamic_cast<ButtonTouchExtendable*>(DisplayH::makeButtonCheck(5, 0).get()), nullptr);
}

TEST(DisplayH, MenuPicturesComeFromTheSourceOnceThereIsOne) {
    StageWorld world;
    auto picture = plat::Texture::fromSource(plat::TextureSource::blank(77, 33));
    // The source answers null for names it does not know, and DisplayH then falls back to its
    // placeholder for that name.
    DisplayH::setMenuTextures([picture](const std::string& name) { return name == "Button_Back" ? picture : nullptr; });
    EXPECT_EQ(DisplayH::menuTexture("Button_Back"), picture);
    EXPECT_NEAR(DisplayH::menuTexture("Button_Primary")->width(), 426.0 / 4, 1) << "the rest keep their placeholders";
    // An empty function takes the source out again. Otherwise the lambda and the picture it holds
    // would go on serving later tests.
    DisplayH::setMenuTextures({});
}

TEST(DisplayH, CheckboxCallsBackWithTheNewStateAndStartsAsAsked) {
    StageWorld world;
    std::vector<bool> states;
    // The callback keeps a reference to states, which is declared before the box and therefore
    // outlives it.
    auto box = DisplayH::makeCheckbox(0.5, [&](bool f) { states.push_back(f); }, "Auto click", 30, 200, true);
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(states.empty()) << "the initial state is no change";
    EXPECT_DOUBLE_EQ(box->scaleX(), 0.5);
    EXPECT_EQ(box->textContent(), "Auto click");
    world.stage().addChild(box);
    world.engine->tap({5, 5});
    world.engine->tap({5, 5});
    // The box starts selected, so the first tap reports false and the second true.
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST(DisplayH, ScaleToSizeShrinksToTheBoxAndEnlargesOnlyWhenAsked) {
    plat::Quad quad(200, 100);
    // The smaller of the two ratios wins: 100/200 = 0.5 against 100/100 = 1.
    DisplayH::scaleToSize(quad, 100, 100);
    EXPECT_DOUBLE_EQ(quad.scaleX(), 0.5);
    // The fit has to start from the unscaled size. Measured from the current 100 by 50 it would
    // give a ratio of 1 and undo the scale.
    DisplayH::scaleToSize(quad, 100, 100);
    EXPECT_DOUBLE_EQ(quad.scaleY(), 0.5) << "fitting again keeps the scale";
    // The ratio is 1000/200 = 5, but without leave to enlarge the scale stops at 1.
    DisplayH::scaleToSize(quad, 1000);
    EXPECT_DOUBLE_EQ(quad.scaleX(), 1);
    // With enlarging allowed the ratios are 5 and 1.5, and the smaller one is used so that the
    // height stays within 150.
    DisplayH::scaleToSize(quad, 1000, 150, true);
    EXPECT_DOUBLE_EQ(quad.scaleX(), 1.5);
}

TEST(DisplayH, RemoveSlowTakesTheContainerOrOnlyItsChildren) {
    auto parent = std::make_shared<plat::Sprite>();
    auto dob = std::make_shared<plat::Sprite>();
    auto child = std::make_shared<plat::Quad>(1, 1);
    dob->addChild(child);
    parent->addChild(dob);
    DisplayH::removeSlow(nullptr);
    DisplayH::removeSlow(dob, false, true, true);
    EXPECT_EQ(parent->numChildren(), 1);
    // With the third argument false only the children go, and they are disposed, while the
    // container keeps its place in its parent.
    DisplayH::removeSlow(dob, false, false);
    EXPECT_EQ(dob->numChildren(), 0);
    EXPECT_TRUE(child->isDisposed());
    EXPECT_EQ(dob->parent(), parent.get());
    // With the defaults the container itself is taken from its parent and disposed.
    DisplayH::removeSlow(dob);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_TRUE(dob->isDisposed());
}

TEST(StageHelper, LogicalStageIsTheStageWidenedByTheDisplayFactors) {
    StageWorld world(540, 960);
    EXPECT_DOUBLE_EQ(StageHelper::stageWidth(), 400);
    // The logical size keeps the shape of the view: 400 * 960 / 540 = 711.11.
    EXPECT_NEAR(StageHelper::stageHeight(), 711.11, 0.01);
    EXPECT_TRUE(StageHelper::fFourThirds());
    EXPECT_DOUBLE_EQ(StageHelper::getWidthDlg(), 400);

    int ctouch = 0;
    auto quad = std::make_shared<plat::Quad>(400, 640);
    quad->addEventListener(plat::events::kTouch, [&](plat::Event&) { ++ctouch; });
    world.stage().addChild(quad);
    // The lock holds for one second of world time, so the first tap must not reach the quad and
    // the one after 1.05 seconds must.
    StageHelper::disableScreen(1);
    world.engine->tap({10, 10});
    EXPECT_EQ(ctouch, 0);
    world.advance(1.05);
    world.engine->tap({10, 10});
    // The counter counts touch events and not taps, and one tap may raise several, so no exact
    // number is asked for.
    EXPECT_GT(ctouch, 0);
}
