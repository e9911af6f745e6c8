// The event's home panel: "Reset Game" asks its question and on yes starts the event over; the
// code button asks for a code in the device's dialog and redeems it once, letter for letter.
#include "view/special/SpriteJobInfoHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventViewWorld.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "view/dialog/DlgYesNo.h"
#include "view/support/ScriptedDialogs.h"

namespace {

// Each test taps a button of the panel on the event's HUD, answers the dialog that opens and then
// reads the currency balance or the collected messages. The reset question is one of the game's
// own dialogs, reached through topYesNo(), while the code entry is a device dialog that
// ScriptedDialogs holds in its open list until the test answers it.
constexpr const char* kQuestion = "This will reset ALL your Test progress.  Are you sure you want to do this?";

class SpriteJobInfoHomeTest : public EventViewTest {
protected:
    void SetUp() override {
        EventViewTest::SetUp();
        dialogs = ScriptedDialogs::install();
        // Built after the base SetUp, which makes the context, the event's data and the HUD that
        // the panel needs.
        panel = std::make_shared<SpriteJobInfoHome>(context, 900, data(), kQuestion);
        hudEvent->addSpriteJob(panel);
    }
    void TearDown() override {
        ScriptedDialogs::uninstall();
        EventViewTest::TearDown();
    }
    // Taps the code button and types the text into the dialog it opens.
    void typeCode(const std::string& text, int button = 1) {
        // Cleared for each code, so an empty list afterwards means that this code drew no message
        // at all.
        told->messages.clear();
        panel->buttonCode()->dispatchEventWith(plat::events::kTriggered);
        // Exactly one open dialog is expected on every call, so an answered dialog has to leave
        // the list before the next code is typed.
        ASSERT_EQ(dialogs->open.size(), 1u);
        dialogs->answer(button, {text});
    }

    std::shared_ptr<ScriptedDialogs> dialogs;
    std::shared_ptr<SpriteJobInfoHome> panel;
};

TEST_F(SpriteJobInfoHomeTest, ItShowsResetGameAndTheEventsCodeButtonClearOfEachOther) {
    std::vector<std::string> shown;
    for (const auto& text : plat::inspect::visibleTexts(*panel)) shown.push_back(text.text);
    // Button captions are written in capitals.
    for (const char* label : {"RESET GAME", "SPARK CODE"})
        EXPECT_EQ(std::ranges::count(shown, std::string(label)), 1) << label;
    EXPECT_EQ(layoutFaults(*panel, "event-home"), "");
}

TEST_F(SpriteJobInfoHomeTest, ResetGameStartsTheEventOverOnlyOnYesKeepingWhatWasBought) {
    // 40 earned and 13 bought, which the true flag marks, give the 53 read after No. After Yes the
    // earned part is 0 and the 13 remain.
    sparks().add(40);
    sparks().add(13, true);
    panel->buttonReset()->dispatchEventWith(plat::events::kTriggered);
    DlgYesNo* question = topYesNo();
    ASSERT_NE(question, nullptr);
    hud.world.advance(1);
    EXPECT_EQ(std::ranges::count(openDialogTexts(), std::string(kQuestion)), 1);
    question->buttonNo()->dispatchEventWith(plat::events::kTriggered);
    EXPECT_EQ(sparks().value(), 53) << "No changes nothing";

    panel->buttonReset()->dispatchEventWith(plat::events::kTriggered);
    ASSERT_NE(topYesNo(), nullptr);
    // Fetched anew, because question points to the first dialog, which has already been answered
    // with No.
    topYesNo()->buttonYes()->dispatchEventWith(plat::events::kTriggered);
    EXPECT_EQ(sparks().getValueEarned(), 0);
    EXPECT_EQ(sparks().getValueBought(), 13);
}

TEST_F(SpriteJobInfoHomeTest, ACodeIsAskedForWithTheEventsTitleAndRedeemedOnce) {
    panel->buttonCode()->dispatchEventWith(plat::events::kTriggered);
    ASSERT_EQ(dialogs->open.size(), 1u);
    const plat::NativeDialogSpec& asked = dialogs->open.front().desc;
    EXPECT_EQ(asked.title, "Enter Code:");
    EXPECT_EQ(asked.message, "Enter Spark Code here:");
    ASSERT_EQ(asked.fields.size(), 1u);
    EXPECT_EQ(asked.fields.front().placeholder, "Code");
    // The cancel button comes with a valid code in the field, so the zero balance shows that the
    // button decides, not an empty text.
    dialogs->answer(2, {"SPARKLE"});
    EXPECT_EQ(sparks().value(), 0) << "a cancelled dialog redeems nothing";

    struct Case {
        const char* typed;
        std::vector<std::string> told;
        // The running balance after this code, not the amount the code gives.
        double sparks;
    };
    // The order matters, as all cases share one event: SPARKLE lifts 0 to 5, its repeat is
    // refused, Sparkle differs in case and matches nothing, and Glow lifts 5 to 10.
    const Case rgcase[] = {
        {"SPARKLE", {"You earned 5 Sparks! Cool!"}, 5},
        {"SPARKLE", {"Sorry, you've already used this code."}, 5},
        {"Sparkle", {}, 5},
        {"Glow", {"You earned 5 Sparks! Cool!"}, 10},
    };
    for (const Case& c : rgcase) {
        SCOPED_TRACE(c.typed);
        typeCode(c.typed);
        EXPECT_EQ(told->messages, c.told);
        EXPECT_EQ(sparks().value(), c.sparks);
    }
}

}  // namespace
