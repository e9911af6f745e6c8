/*
 * Drives dialogs drawn on the engine's own stage in headless mode and checks them the way a player
 * meets them, by visible text, taps and typing. The fixture builds an engine with a stretched view
 * and a presenter on top of it. Presenting a dialog yields a slot that stays empty until the
 * callback delivers the pressed button and the field texts. Taps go through the engine while
 * typing is dispatched on the stage, so the presenter alone decides which dialog and field receive
 * it.
 */
#include "platform/dialogs/StageDialogPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "platform/input/KeyInfo.h"

namespace {

// A 400 x 640 stage stretched onto a 540 x 960 view, as the game sets it up.
class StageDialogPresenterTest : public testing::Test {
protected:
    // Creation can fail, so the result is asserted before it is dereferenced; a fatal failure in
    // SetUp also keeps the test body from running on a null engine.
    void SetUp() override {
        plat::EngineOptions options;
        options.mode = plat::EngineOptions::Mode::Headless;
        auto created = plat::Engine::create(options);
        ASSERT_TRUE(created) << created.error();
        engine = std::move(*created);
        engine->stage().setStageSize(400, 640);
        engine->setStretchedView(540, 960);
        dialogs = std::make_unique<plat::StageDialogPresenter>(*engine);
    }

    // Shows a dialog whose result lands in the returned slot.
    std::shared_ptr<std::optional<plat::NativeDialogResult>> show(plat::NativeDialogSpec desc) {
        // Slot and callback share ownership, so the slot stays valid whichever of them goes last.
        // An empty optional means the dialog has not been answered.
        auto result = std::make_shared<std::optional<plat::NativeDialogResult>>();
        dialogs->present(desc, [result](plat::NativeDialogResult r) { *result = std::move(r); });
        return result;
    }

    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& shown : plat::inspect::visibleTexts(engine->stage())) out.push_back(shown.text);
        return out;
    }

    // Taps the centre of a visible object of the newest dialog carrying that text.
    void tapText(const std::string& text) {
        // The newest dialog is the last child of the layer. Searching only there keeps a label
        // such as "OK" from matching an older dialog; at least one dialog must be open.
        auto target = plat::inspect::findTouchableWithText(*dialogs->layer()->getChildAt(dialogs->layer()->numChildren() - 1), text);
        ASSERT_TRUE(target) << text;
        tapCentre(*target);
    }
    void tapCentre(const plat::DisplayObject& object) {
        // Global bounds take every parent's scale and position into account, including the
        // squeezed layer. An object at x = 100 with a width of 40 is tapped at 120.
        const plat::Rect at = object.getGlobalBounds();
        engine->tap({at.x + at.width / 2, at.y + at.height / 2});
    }

    void type(const std::string& text) { engine->stage().dispatchEventWith(plat::events::kTextInput, false, text); }
    void press(SDL_Keycode key) {
        engine->stage().dispatchEventWith(plat::events::kKeyDown, false, plat::KeyInfo{key, 0, false});
    }

    // The engine is declared first so that it is destroyed last: the presenter was built with a
    // reference to it.
    std::unique_ptr<plat::Engine> engine;
    std::unique_ptr<plat::StageDialogPresenter> dialogs;
};

}  // namespace

TEST_F(StageDialogPresenterTest, ShowsTitleMessageAndButtonsAndReportsTheButtonPressed) {
    auto result = show({"Error", "Something went wrong with the game", {}, {"Retry", "Cancel"}});
    const auto shown = texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Error"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Something went wrong with the game"), shown.end());
    EXPECT_EQ(shown[0], "Cancel");  // topmost first
    tapText("Cancel");
    ASSERT_TRUE(result->has_value());
    // Buttons are numbered from 1 in the order given, so "Cancel", the second, reports 2.
    EXPECT_EQ((*result)->button, 2);
    EXPECT_TRUE((*result)->texts.empty());
    EXPECT_EQ(dialogs->openCount(), 0u);
    EXPECT_TRUE(texts().empty());
}

TEST_F(StageDialogPresenterTest, DialogsStackNewestOnTopAndBlockEverythingBelow) {
    int cpressed = 0;
    // The button covers the whole 400 x 640 stage, so a tap that slips past a dialog anywhere
    // would raise the counter.
    auto below = plat::Button::fromQuad(400, 640, 0x00FF00);
    below->addEventListener(plat::events::kTriggered, [&](plat::Event&) { ++cpressed; });
    engine->stage().addChild(below);  // added after the layer: the layer stays on top
    EXPECT_EQ(engine->stage().getChildAt(engine->stage().numChildren() - 1), dialogs->layer());

    auto first = show({"First", "", {}, {"One"}});
    const auto firstButton = plat::inspect::findTouchableWithText(engine->stage(), "One");
    ASSERT_TRUE(firstButton);
    // A longer message moves the newer dialog's button away from the older one's.
    auto second = show({"Second", "A message long enough to fill several lines of the panel, so that the button of "
                                  "this dialog sits well below where the older dialog has its own.",
                        {}, {"Two"}});
    const auto secondButton = plat::inspect::findTouchableWithText(engine->stage(), "Two");
    ASSERT_TRUE(secondButton);
    // The test rests on this gap: if the buttons overlapped, a tap meant for "One" could land on
    // "Two" and prove nothing about the overlay.
    ASSERT_GT(secondButton->getGlobalBounds().top(), firstButton->getGlobalBounds().bottom());
    EXPECT_EQ(texts()[0], "Two");

    // The newest dialog's overlay takes the tap meant for the older one's button.
    tapCentre(*firstButton);
    EXPECT_FALSE(first->has_value());
    engine->tap({5, 5});
    EXPECT_EQ(cpressed, 0);

    tapText("Two");
    ASSERT_TRUE(second->has_value());
    EXPECT_EQ((*second)->button, 1);
    EXPECT_FALSE(first->has_value());
    // With the newer dialog closed, the older one is on top again and its button can be reached.
    tapText("One");
    ASSERT_TRUE(first->has_value());
    EXPECT_EQ((*first)->button, 1);

    // The same corner tap that was swallowed before now gets through, which shows that it was the
    // dialogs that blocked it.
    engine->tap({5, 5});
    EXPECT_EQ(cpressed, 1);
}

TEST_F(StageDialogPresenterTest, TypingFillsTheFocusedFieldAndSecureFieldsAreMasked) {
    // The flag beside each label marks a secure field. The label itself shows as placeholder while
    // the field is empty.
    auto result = show({"Log In", "", {{"Email", false}, {"Password", true}}, {"OK", "Cancel"}});
    auto shown = texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Email"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Password"), shown.end());

    // No tap is needed first, because the first field has the focus from the start. The wrong last
    // letter is then erased and typed again.
    type("ann@example.cox");
    press(SDLK_BACKSPACE);
    type("m");
    press(SDLK_TAB);
    type("pässwörd");
    shown = texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "ann@example.com"), shown.end());
    // The mask has one star for each character, not each byte: the password has 8 characters but
    // takes 10 bytes in UTF-8.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "********"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "pässwörd"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Password"), shown.end());

    // A tap on a field focuses it; erasing it brings back its placeholder.
    tapText("ann@example.com");
    // The address has 15 characters, so 15 presses empty the field exactly.
    for (int i = 0; i < 15; ++i) press(SDLK_BACKSPACE);
    shown = texts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Email"), shown.end());
    type("bob");
    press(SDLK_TAB);
    press(SDLK_BACKSPACE);  // one character, even of two bytes

    tapText("OK");
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->button, 1);
    // The results come in field order and carry the real text of the secure field, not its mask.
    EXPECT_EQ((*result)->texts, (std::vector<std::string>{"bob", "pässwör"}));
}

TEST_F(StageDialogPresenterTest, OnlyTheNewestDialogTakesTyping) {
    auto older = show({"Older", "", {{"Name", false}}, {"OK"}});
    auto newer = show({"Newer", "", {{"Code", false}}, {"OK"}});
    type("abc");
    // Both dialogs have an "OK", and the helper picks the newer one. Its text shows that "abc"
    // went there.
    tapText("OK");
    ASSERT_TRUE(newer->has_value());
    EXPECT_EQ((*newer)->texts, std::vector<std::string>{"abc"});
    // The older dialog takes typing again once the newer is closed. Its result is "x" alone, so
    // none of "abc" reached it earlier.
    type("x");
    tapText("OK");
    ASSERT_TRUE(older->has_value());
    EXPECT_EQ((*older)->texts, std::vector<std::string>{"x"});
}

TEST_F(StageDialogPresenterTest, ThePanelKeepsItsShapeOnAStretchedStage) {
    show({"Shape", "", {}, {"OK"}});
    // 1.35 pixels a unit across, 1.5 down: the layer squeezes its height by 0.9.
    EXPECT_DOUBLE_EQ(dialogs->layer()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(dialogs->layer()->scaleY(), 0.9);
    // The overlay must still cover the full stage although its layer is squeezed. To appear 640
    // high it has to measure 640 / 0.9, about 711, in the layer's own units.
    const auto overlay = dialogs->layer()->getChildAt(0);
    const plat::Rect covered = overlay->getGlobalBounds();
    EXPECT_NEAR(covered.width, 400, 1e-9);
    EXPECT_NEAR(covered.height, 640, 1e-9);
}
