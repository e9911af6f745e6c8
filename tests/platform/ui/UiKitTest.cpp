/*
 * Drives pop-ups, callouts, check boxes and text inputs on a headless 400 x 640 stage and checks
 * the resulting positions, counters and text. Taps go through the engine at stage coordinates, so
 * hit testing and overlays take part in the result. Typing, key presses and stage resizes are
 * dispatched as events on the stage, which leaves it to the controls and the pop-up manager to
 * pick them up. Expected coordinates are worked out from the stage size, so changing the fixture's
 * 400 x 640 changes most of the numbers here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiStageFixture.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/input/KeyInfo.h"
#include "platform/ui/Callout.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TextInput.h"

namespace {

class UiKitTest : public UiStageFixture {
protected:
    // The listener keeps a reference to the caller's counter, so the counter has to live for as
    // long as the button can still be tapped.
    std::shared_ptr<plat::Button> button(double w, double h, int& count) {
        auto b = plat::Button::fromQuad(w, h, 0x336699);
        b->addEventListener(plat::events::kTriggered, [&count](plat::Event&) { ++count; });
        return b;
    }

};

}  // namespace

TEST_F(UiKitTest, StackedModalPopUpsEachBlockWhatLiesBelowUntilTheTopOneGoes) {
    plat::PopUpManager manager(engine->stage());
    int cbelow = 0, cfirst = 0, csecond = 0;
    // This button covers the whole stage, so a tap that no overlay or pop-up stops raises cbelow,
    // wherever it lands.
    engine->stage().addChild(button(400, 640, cbelow));
    auto first = button(100, 50, cfirst);
    auto second = button(60, 40, csecond);
    manager.addPopUp(first);
    manager.addPopUp(second);
    ASSERT_NE(manager.overlayOf(first.get()), nullptr);
    ASSERT_NE(manager.overlayOf(second.get()), nullptr);
    EXPECT_NE(manager.overlayOf(first.get()), manager.overlayOf(second.get()));
    // The second pop-up was added later and lies on top, so the first loses its top-level place
    // until the second is removed.
    EXPECT_FALSE(manager.isTopLevelPopUp(first.get()));
    // Both centred: the first's centre lies outside the second, so only the second's overlay is hit.
    EXPECT_DOUBLE_EQ(first->x(), 150);
    // Centring gives (400 - 100) / 2 = 150 for the first's x and (640 - 40) / 2 = 300 for the
    // second's y.
    EXPECT_DOUBLE_EQ(second->y(), 300);
    // The first covers x 150 to 250 and the second x 170 to 230, so x 160 is on the first but
    // beside the second. The tap at (10, 10) is outside both and would reach the full-stage button
    // if nothing blocked it.
    engine->tap({160, 305});
    engine->tap({10, 10});
    EXPECT_EQ(cfirst + cbelow, 0);
    engine->tap({200, 320});
    EXPECT_EQ(csecond, 1);

    manager.removePopUp(second.get(), true);
    EXPECT_FALSE(manager.isPopUp(second.get()));
    EXPECT_TRUE(manager.isTopLevelPopUp(first.get()));
    // The same point that was blocked before now reaches the first pop-up, since the second took
    // its own overlay with it.
    engine->tap({160, 305});
    EXPECT_EQ(cfirst, 1);
    engine->tap({10, 10});
    EXPECT_EQ(cbelow, 0) << "the first pop-up's overlay is still there";

    // Leaving the stage by any other way also takes the overlay with it.
    first->removeFromParent();
    EXPECT_EQ(manager.popUpCount(), 0u);
    engine->tap({10, 10});
    EXPECT_EQ(cbelow, 1);
}

TEST_F(UiKitTest, CentredPopUpsFollowTheStageAndTheirOwnSize) {
    // The manager has to notice two kinds of resize: one sent on the stage and one sent on a
    // pop-up itself. The corner pop-up is added uncentred and serves as the control that must not
    // move.
    plat::PopUpManager manager(engine->stage());
    auto popUp = std::make_shared<plat::Quad>(100, 100);
    auto corner = std::make_shared<plat::Quad>(10, 10);
    manager.addPopUp(popUp, false);
    manager.addPopUp(corner, false, false);
    EXPECT_EQ(manager.overlayOf(popUp.get()), nullptr);
    engine->stage().setStageSize(600, 640);
    // The new size is set first and announced second, so a listener that reads the stage finds 600
    // already there: (600 - 100) / 2 = 250.
    engine->stage().dispatchEventWith(plat::events::kResize, false, plat::ResizeInfo{600, 640});
    EXPECT_DOUBLE_EQ(popUp->x(), 250);
    EXPECT_DOUBLE_EQ(corner->x(), 0);
    popUp->setQuadSize(200, 100);
    // Here the pop-up announces its own new width, and the expected x becomes (600 - 200) / 2 =
    // 200.
    popUp->dispatchEventWith(plat::events::kResize);
    EXPECT_DOUBLE_EQ(popUp->x(), 200);
}

TEST_F(UiKitTest, CalloutSitsBesideItsOriginInsideTheStageAndClosesOnATouchOutside) {
    plat::PopUpManager manager(engine->stage());
    auto origin = std::make_shared<plat::Quad>(40, 40);
    origin->setPosition(380, 100);  // hard by the right edge
    engine->stage().addChild(origin);

    auto callout = std::make_shared<plat::Callout>();
    // The skin starts at 1 x 1, so the 120 measured below comes from the content and its padding:
    // 100 + 10 + 10.
    callout->setBackgroundSkin(std::make_shared<plat::Quad>(1, 1));
    callout->setContent(std::make_shared<plat::Quad>(100, 30));
    callout->setPaddingSides(10, 10);
    callout->show(manager, *origin, plat::CalloutDirection::Bottom, false);
    ASSERT_TRUE(callout->isOpen());
    const plat::Rect at = callout->getGlobalBounds();
    EXPECT_DOUBLE_EQ(at.width, 120);
    // The origin's bottom edge is at 100 + 40 = 140, which is where the callout starts. With its
    // right edge held at 400, its left edge is at 280.
    EXPECT_DOUBLE_EQ(at.y, 140);
    EXPECT_DOUBLE_EQ(at.right(), 400) << "pushed back inside the stage";

    // x 200 is left of the callout's edge at 280, so this counts as a touch outside.
    engine->tap({200, 500});
    EXPECT_FALSE(callout->isOpen());

    // Modal: the same touch leaves it open; the direction "any" takes the side with most room.
    auto modal = std::make_shared<plat::Callout>();
    modal->setContent(std::make_shared<plat::Quad>(50, 50));
    modal->show(manager, *origin, plat::CalloutDirection::Any, true);
    // Below the origin there are 640 - 140 = 500 units, to the left 380, above 100 and to the
    // right none, so Bottom wins.
    EXPECT_EQ(modal->directionShown(), plat::CalloutDirection::Bottom);
    engine->tap({200, 500});
    EXPECT_TRUE(modal->isOpen());
    modal->close(true);
    // The count covers both callouts, so it also shows that the one closed by the touch was taken
    // off the manager.
    EXPECT_EQ(manager.popUpCount(), 0u);
}

TEST_F(UiKitTest, CheckBoxFlipsOnATapAndSaysSoEvenWithoutItsOwnListeners) {
    auto box = std::make_shared<plat::CheckBox>(std::make_shared<plat::Quad>(40, 40, 0x999999),
                                                std::make_shared<plat::Quad>(40, 40, 0x00AA00));
    box->setLabel(std::make_shared<plat::Quad>(100, 20), 10);
    engine->stage().addChild(box);
    // The label starts after the 40 wide box and the gap of 10, and is centred on its height: (40
    // - 20) / 2 = 10.
    EXPECT_DOUBLE_EQ(box->label()->x(), 50);
    EXPECT_DOUBLE_EQ(box->label()->y(), 10);
    int cchange = 0;
    box->addEventListener(plat::events::kChange, [&](plat::Event&) { ++cchange; });
    engine->tap({20, 20});
    EXPECT_TRUE(box->isSelected());
    engine->tap({100, 20});  // on the label
    EXPECT_FALSE(box->isSelected());
    box->setSelected(false);
    EXPECT_EQ(cchange, 2) << "setting the state it has is no change";
    // This strips the listeners from the box, and the tap must still flip it. The flip therefore
    // cannot depend on a listener that this call removes.
    box->removeEventListeners();
    engine->tap({20, 20});
    EXPECT_TRUE(box->isSelected());
}

TEST_F(UiKitTest, TextInputEditsAtItsCaretAndOnlyTheFocusedOneTakesTyping) {
    plat::TextFormat format;
    format.size = 20;
    auto first = std::make_shared<plat::TextInput>(engine->fonts(), 300, 40, format);
    auto second = std::make_shared<plat::TextInput>(engine->fonts(), 300, 40, format);
    second->setY(100);
    first->setPlaceholder("Email");
    engine->stage().addChild(first);
    engine->stage().addChild(second);
    // Both helpers send to the stage and name no input; which one reacts is decided by focus
    // alone.
    auto type = [&](const std::string& text) { engine->stage().dispatchEventWith(plat::events::kTextInput, false, text); };
    auto press = [&](SDL_Keycode key) {
        engine->stage().dispatchEventWith(plat::events::kKeyDown, false, plat::KeyInfo{key, 0, false});
    };

    EXPECT_EQ(first->shownText(), "Email");
    type("lost");
    EXPECT_EQ(first->text(), "") << "nothing is focused";
    engine->tap({150, 20});
    ASSERT_TRUE(first->isFocused());
    // Step by step: "bé", then "abé" after Home and "a". End and Left put the caret between "b"
    // and "é", Backspace leaves "aé" and Delete leaves "a". The last typing adds "c" and "d", so
    // the caret ends at 3.
    type("bé");
    press(SDLK_HOME);
    type("a");
    press(SDLK_END);
    press(SDLK_LEFT);
    press(SDLK_BACKSPACE);  // the "b" before the caret
    press(SDLK_DELETE);     // the two-byte "é" after it
    type("c\n\td");         // control characters never reach one line
    EXPECT_EQ(first->text(), "acd");
    EXPECT_EQ(first->caret(), 3u);

    int center = 0;
    first->addEventListener(plat::events::kEnter, [&](plat::Event&) { ++center; });
    press(SDLK_RETURN);
    EXPECT_EQ(center, 1);

    // The second input covers y 100 to 140, so this tap moves the focus from one input to the
    // other.
    engine->tap({150, 120});
    EXPECT_FALSE(first->isFocused());
    EXPECT_TRUE(second->isFocused());
    second->setDisplayAsPassword(true);
    second->setMaxChars(4);
    type("sécret");
    // The limit counts characters, not bytes: "sécr" is four characters but five bytes. The mask
    // likewise shows one star for each character.
    EXPECT_EQ(second->text(), "sécr");
    EXPECT_EQ(second->shownText(), "****");
    EXPECT_EQ(first->text(), "acd");
    second->clearText();
    EXPECT_EQ(second->text(), "");

    second->removeFromParent();
    // The focus is held once for the whole class, so an input that leaves the stage has to clear
    // it or later typing would still be meant for it.
    EXPECT_EQ(plat::TextInput::focused(), nullptr) << "leaving the stage ends the focus";
}

TEST_F(UiKitTest, LongTextScrollsSoTheCaretStaysInTheBox) {
    plat::TextFormat format;
    format.size = 20;
    auto input = std::make_shared<plat::TextInput>(engine->fonts(), 100, 40, format);
    engine->stage().addChild(input);
    input->setText(std::string(60, 'w'));
    EXPECT_EQ(input->text().size(), 60u);
    // The inner text field is reached by its place in the child list, so adding or reordering the
    // input's children breaks this lookup. The null check reports that plainly.
    const auto* field = dynamic_cast<plat::TextField*>(input->getChildAt(1).get());
    ASSERT_NE(field, nullptr);
    // The input keeps all 60 characters, while the inner field holds only the part that fits, with
    // one unit of slack for the measured width.
    EXPECT_LT(field->text().size(), 60u);
    EXPECT_LE(field->textBounds().width, field->boxWidth() + 1);
}
