/*
 * Exercises the native-style dialog boxes on a bare stage: the registration form's checks, the
 * message box that reports a fault, and the layer that covers the game while boxes are open. That
 * layer is static state: it exists while a box is shown and is null once the last one closes, so
 * the fixture closes leftovers after each test. The tests press buttons by dispatching their
 * triggered event and then look at which boxes remain on the layer.
 */
#include "view/dlgNative/DlgNativeRegister.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/StageWorld.h"
#include "data/Kfont.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/TextInput.h"
#include "view/dlgNative/DlgNativeOkay.h"

namespace {

class DlgNativeTest : public testing::Test {
protected:
    // The attributes are static and are set before a test shows its first box. The world is a
    // member, so its stage already exists at this point.
    void SetUp() override { DlgNative::setupAttributes(Kfont::Myriad, 800, 360); }
    void TearDown() override {
        // Closes the topmost box until the layer itself is gone, which relies on close() taking
        // the box off the layer. The break prevents an endless loop if the top child is something
        // else.
        while (auto layer = DlgNative::layer()) {
            auto top = std::dynamic_pointer_cast<DlgNative>(layer->getChildAt(layer->numChildren() - 1));
            if (!top) break;
            top->close();
        }
    }
    // ASSERT in a helper leaves the helper and not the test, so a missing button is reported and
    // the test carries on.
    static void press(plat::DisplayObjectContainer& dlg, const std::string& name) {
        auto button = std::dynamic_pointer_cast<plat::Button>(dlg.getChildByName(name));
        ASSERT_TRUE(button) << name;
        button->dispatchEventWith(plat::events::kTriggered, true);
    }
    // The boxes shown, oldest first.
    static std::vector<std::shared_ptr<DlgNative>> shown() {
        // Children are read in index order, and newer boxes lie on top, hence oldest first.
        // Without a layer the list is empty.
        std::vector<std::shared_ptr<DlgNative>> boxes;
        if (auto layer = DlgNative::layer())
            for (int i = 0; i < layer->numChildren(); ++i)
                if (auto box = std::dynamic_pointer_cast<DlgNative>(layer->getChildAt(i))) boxes.push_back(box);
        return boxes;
    }
    static std::string textOf(const DlgNative& box) {
        auto text = std::dynamic_pointer_cast<plat::TextField>(box.getChildByName("nativeText"));
        return text ? text->text() : "";
    }
    StageWorld world{400, 640};
};

}  // namespace

// An empty result means no fault. The address is checked first: "nobody" with "ab" and "cd" breaks
// all three rules and still reports the email. Passwords are compared without regard to case, so
// "Secret1" and "sECRET1" match. Five characters are one too few.
TEST_F(DlgNativeTest, TheRegistrationCheckNamesTheFirstFault) {
    struct Case {
        const char* what;
        const char* email;
        const char* password;
        const char* confirm;
        const char* fault;
    };
    const Case cases[] = {
        {"not an address", "player.example.com", "secret1", "secret1", "Invalid Email"},
        {"an address in capitals", "Player@Example.COM", "secret1", "secret1", ""},
        {"passwords that differ", "player@example.com", "secret1", "secret2", "Your passwords did not match"},
        {"passwords that differ in case only", "player@example.com", "Secret1", "sECRET1", ""},
        {"a five-character password", "player@example.com", "abcde", "abcde", "Your password must be at least 6 characters"},
        {"a bad address before short passwords", "nobody", "ab", "cd", "Invalid Email"},
    };
    for (const auto& c : cases) EXPECT_EQ(DlgNativeRegister::stFault(c.email, c.password, c.confirm), c.fault) << c.what;
}

TEST_F(DlgNativeTest, ARegistrationHandsOnTheEmailInLowerCaseAndThePasswordAsTyped) {
    // Stays empty unless the callback runs, so the later comparison also proves that it was
    // called.
    std::vector<std::string> got;
    auto form = DlgNativeRegister::show([&got](const std::string& email, const std::string& password) {
        got = {email, password};
    });
    // The inputs have no names of their own. They are found through the groups called
    // "nativeInput", as the second child of each, in the form's order: email, password,
    // confirmation.
    std::vector<std::shared_ptr<plat::TextInput>> inputs;
    for (int i = 0; i < form->numChildren(); ++i)
        if (auto group = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(form->getChildAt(i)); group && group->name() == "nativeInput")
            inputs.push_back(std::dynamic_pointer_cast<plat::TextInput>(group->getChildAt(1)));
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_FALSE(inputs[0]->displayAsPassword());
    EXPECT_TRUE(inputs[1]->displayAsPassword() && inputs[2]->displayAsPassword()) << "the passwords are hidden";
    inputs[0]->setText("Player@Example.COM");
    inputs[1]->setText("Secret1");
    // Differs from the first password in case alone, which passes the check and lets the result
    // show which of the two is handed on.
    inputs[2]->setText("sECRET1");
    press(*form, "nativeOkay");
    EXPECT_EQ(got, (std::vector<std::string>{"player@example.com", "Secret1"}));
    EXPECT_TRUE(shown().empty()) << "the form has closed and no fault is told";
    EXPECT_EQ(DlgNative::layer(), nullptr) << "the game takes touches again";
}

TEST_F(DlgNativeTest, AFaultIsToldInAMessageBoxAndTheFormIsGone) {
    int cCalled = 0;
    auto form = DlgNativeRegister::show([&cCalled](const std::string&, const std::string&) { ++cCalled; });
    // The form is submitted without anything typed, so the first check, the one on the address, is
    // the one that reports.
    press(*form, "nativeOkay");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front()->typeName(), "DlgNativeOkay");
    EXPECT_EQ(textOf(*shown().front()), "Invalid Email");
    EXPECT_EQ(cCalled, 0);
    // The temporary list holds a reference to the box until the statement ends, so the box stays
    // alive while its own button closes it.
    press(*shown().front(), "nativeOkay");
    EXPECT_TRUE(shown().empty());

    // A second form shows that closing skips the checks: its fields are just as untouched, yet no
    // message appears.
    auto closed = DlgNativeRegister::show([&cCalled](const std::string&, const std::string&) { ++cCalled; });
    press(*closed, "nativeClose");
    EXPECT_TRUE(shown().empty()) << "the close button only closes";
    EXPECT_EQ(cCalled, 0);
}

TEST_F(DlgNativeTest, AMessageBoxCoversTheGameAndFitsTheWindow) {
    int cCalled = 0;
    auto okay = DlgNativeOkay::show("Error\nsomething", [&cCalled] { ++cCalled; }, false);
    EXPECT_EQ(okay->getChildByName("nativeClose"), nullptr) << "without fClose only Okay";
    auto layer = DlgNative::layer();
    ASSERT_TRUE(layer);
    // The last child of the stage is drawn on top and is the first to be offered a touch.
    EXPECT_EQ(world.stage().getChildIndex(layer.get()), world.stage().numChildren() - 1) << "above the whole game";
    const plat::Rect onStage = okay->getBounds(&world.stage());
    EXPECT_NEAR(onStage.x + onStage.width / 2, world.stage().stageWidth() / 2, 1) << "centred";
    EXPECT_NE(world.stage().hitTest({5, 5}), nullptr) << "a touch beside the box lands on the cover";
    press(*okay, "nativeOkay");
    // The local pointer keeps the closed box and its button alive, so the second press reaches a
    // real button and must have no effect.
    press(*okay, "nativeOkay");
    EXPECT_EQ(cCalled, 1) << "Okay answers one click";

    std::string tall;
    // Sixty lines are meant to exceed the 640-unit stage, so the box has to be scaled down. Its
    // bounds are taken in stage coordinates and therefore include that scale.
    for (int i = 0; i < 60; ++i) tall += "line\n";
    auto shrunk = DlgNativeOkay::show(tall);
    const plat::Rect bounds = shrunk->getBounds(&world.stage());
    EXPECT_LE(bounds.height, world.stage().stageHeight() + 1) << "a box taller than the window is shrunk to its height";
    EXPECT_NEAR(bounds.y + bounds.height / 2, world.stage().stageHeight() / 2, 1);
}
