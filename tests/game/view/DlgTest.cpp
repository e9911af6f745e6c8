/*
 * Covers the base dialog and the stock dialogs built on it: layout, growth and scaling, stacking
 * over overlays, closing, callbacks and the messages raised for errors. The fixture joins a player
 * with a headless HUD whose clock the tests move by hand, and open dialogs live in the shared
 * PopupManMine. Sizes are written as a design value divided by AssetScale::scale(), so the checks
 * hold at whatever scale is in force. Buttons are pressed either by sending their event directly
 * or by a tap through the engine, which also tests whether the button can be reached.
 */
#include "view/dialog/Dlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "OpenDialogs.h"
#include "data/PlayerFixture.h"
#include "app/DialogNotices.h"
#include "HudWorld.h"
#include "assets/AssetScale.h"
#include "data/stones/KstonePower.h"
#include "helpers/ErrorEdge.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupManMine.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgDob.h"
#include "view/dialog/DlgGo.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"

namespace {

class DlgTest : public PlayerTest {
protected:
    void TearDown() override {
        // Closing a stock dialog lets the player's power stone countdown run again, so the dialogs
        // go while the player fixture is still up.
        closeOpenDialogs();
        PlayerTest::TearDown();
    }
    static double s() { return AssetScale::scale(); }
    // Goes straight to the button's listeners, with no touch and no hit test. Use tapOn where a
    // lock or something lying over the button matters.
    static void tapButton(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // Taps the middle of the object on the stage, as a finger would.
    void tapOn(const plat::DisplayObject& dob) {
        // Bounds with a null target are used as stage coordinates, which is what the engine's tap
        // expects.
        const plat::Rect bounds = dob.getBounds(nullptr);
        hud.world.engine->tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }

    HudWorld hud;
};

// Stands in for content. The width of 100 is fixed, as the layouts tested here depend on the
// height or on the centre.
std::shared_ptr<plat::Quad> block(double height) { return std::make_shared<plat::Quad>(100, height); }

}  // namespace

TEST_F(DlgTest, ContentStartsBelowTheMessageAndStacksDownTheMargin) {
    const struct Case {
        const char* name;
        // No value means no message field at all, which has its own layout rule: content then
        // starts at a share of the panel's height.
        std::optional<std::string> message;
    } cases[] = {
        {"none", std::nullopt},
        {"one line", "Short"},
        {"three lines", "A message long enough to wrap over more than one line of the dialog, and indeed over a "
                        "third line, because it keeps going for quite a while longer than that"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dlg dlg(-1, c.message);
        const double dyPanel = dlg.dyPanel();
        // The tolerance is a whole unit here, because the height comes from a picture and may be
        // rounded.
        EXPECT_NEAR(dyPanel, 563 / s(), 1) << "the picture's own height";
        EXPECT_NEAR(dlg.dxPanel(), StageHelper::getWidthDlg(), 1e-9);
        if (!c.message) {
            EXPECT_NEAR(dlg.dyHeightTextField, 0.07 * dyPanel, 1e-9);
        } else {
            // The message is the second child of the dialog, at index 1. The cast gives null if
            // that order ever changes, and the assertion stops the case before the field is read.
            auto* message = dynamic_cast<plat::TextField*>(dlg.getChildAt(1).get());
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->text(), *c.message);
            // With a message, content starts 20 design units below the text's lower edge, so a
            // message that wraps over more lines pushes everything down.
            EXPECT_NEAR(dlg.dyHeightTextField, message->y() + message->height() + 20 / s(), 1e-9);
            EXPECT_NEAR(message->y(), 60 / s(), 1e-9);
        }
        std::vector<std::shared_ptr<plat::Quad>> added{block(30), block(45), block(25)};
        for (const auto& dob : added) dlg.addDob(dob);
        // Positions are cut to whole units. At scale 1 with a panel of 563 and no message, the
        // start is 0.07 * 563 = 39.41, so the first block stands at 39, the second at 39 + 30 + 20
        // = 89 and the third at 89 + 45 + 20 = 154.
        EXPECT_NEAR(added[0]->y(), std::trunc(dlg.dyHeightTextField), 1e-9);
        for (std::size_t i = 1; i < added.size(); ++i) {
            // The gap is cut to a whole number after scaling, not before: at a scale of 1.5 it is
            // 13, not 13.33.
            EXPECT_NEAR(added[i]->y(), added[i - 1]->y() + added[i - 1]->height() + std::trunc(20 / s()), 1e-9) << i;
            EXPECT_NEAR(added[i]->x(), 0.085 * StageHelper::getWidthDlg(), 1e-9);
        }
    }
}

TEST_F(DlgTest, ThePanelGrowsToHoldTheContentAndNeverShrinks) {
    const struct Case {
        const char* name;
        double dyContentBottom;  // as a share of the panel's own height
        // Added only when the panel has to grow. The second case passes 40 with content well
        // inside and expects no change.
        double dyExtra;
        bool fGrows;
    } cases[] = {
        {"well inside", 0.5, 0, false},
        {"inside, extra ignored", 0.5, 40, false},
        {"below", 1.5, 0, true},
        {"below with extra", 1.5, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dlg dlg;
        const double dyBefore = dlg.dyPanel();
        const double dyBottom = c.dyContentBottom * dyBefore;
        auto dob = block(10);
        // The last argument fixes the block's top edge instead of stacking it. Ten is taken off
        // because the block is 10 high, so its lower edge lands at the wanted height, cut to a
        // whole unit.
        dlg.addDob(dob, 20, -1, static_cast<int>(dyBottom - 10));
        dlg.updateHeight(c.dyExtra);
        // Repeats the cut made above, so the expected values do not drift by a fraction. At scale
        // 1 with a panel of 563, the factor 1.5 gives 844.5, a top edge of 834 and a content
        // bottom of 844.
        const double dyContent = static_cast<int>(dyBottom - 10) + 10.0;
        // The true height follows the content alone and takes no notice of the extra or of the
        // panel: 844 + 60 = 904 in that example, and 341 when the content ends at 281.
        EXPECT_NEAR(dlg.getHeightTrue(), dyContent + 60 / s(), 1e-9);
        // Growing leaves 140 design units below the content, plus the extra: 844 + 140 = 984 in
        // that example, or 1024 with 40 extra.
        if (c.fGrows) EXPECT_NEAR(dlg.dyPanel(), dyContent + 140 / s() + c.dyExtra, 1e-9);
        else EXPECT_NEAR(dlg.dyPanel(), dyBefore, 1e-9);
    }
}

TEST_F(DlgTest, ModalDialogsStackEachOverItsOwnOverlayAndTheLowerOneReturns) {
    // Set before either dialog is shown, because an overlay takes its opacity when its dialog
    // opens.
    PopupH::setPopupAlpha(0.9);
    auto first = DlgOkay::show("First");
    auto second = DlgOkay::show("Second");
    PopupManMine& popups = *PopupManMine::inst();
    ASSERT_TRUE(first->fShowingModal());
    ASSERT_TRUE(second->fShowingModal());
    auto* overlayFirst = dynamic_cast<plat::Quad*>(popups.overlayOf(first.get()));
    auto* overlaySecond = dynamic_cast<plat::Quad*>(popups.overlayOf(second.get()));
    ASSERT_TRUE(overlayFirst && overlaySecond);
    EXPECT_NE(overlayFirst, overlaySecond);
    EXPECT_NEAR(overlaySecond->alpha(), 0.9, 1e-9) << "the opacity set before it was shown";
    const auto& root = popups.root();
    // A higher child index is drawn later. The order must be first overlay, first dialog, second
    // overlay, second dialog, so that the upper overlay also dims and covers the lower dialog.
    EXPECT_LT(root.getChildIndex(overlayFirst), root.getChildIndex(first.get()));
    EXPECT_LT(root.getChildIndex(first.get()), root.getChildIndex(overlaySecond));
    EXPECT_LT(root.getChildIndex(overlaySecond), root.getChildIndex(second.get()));
    EXPECT_FALSE(popups.isTopLevelPopUp(first.get())) << "the upper overlay covers it";

    tapButton(*second->buttonOkay());
    EXPECT_FALSE(second->fShowingModal());
    EXPECT_TRUE(first->fShowingModal());
    EXPECT_TRUE(popups.isTopLevelPopUp(first.get()));
    // The lower dialog keeps the overlay it was opened with; closing the upper one neither removes
    // nor rebuilds it.
    EXPECT_EQ(popups.overlayOf(first.get()), overlayFirst);
    // A special opacity lasts only until a dialog closes. Anyone who wants it for a later dialog
    // has to set it again.
    EXPECT_NEAR(PopupH::popupAlpha(), 0.4, 1e-9) << "a close sets it back for later dialogs";
    auto third = DlgOkay::show("Third");
    EXPECT_NEAR(popups.overlayOf(third.get())->alpha(), 0.4, 1e-9);
}

TEST_F(DlgTest, ACloseListenerAddedBeforeShowingIsStrippedOneAddedAfterFiresOnce) {
    auto dlg = std::make_shared<Dlg>(-1, std::string("Hello"), true);
    int cBefore = 0, cAfter = 0;
    bool fShownWhenHeard = false;
    // Showing the dialog clears close listeners added earlier, so this one must stay silent. Code
    // that wants to hear the close has to register after showModal or show.
    dlg->addEventListener("close", [&](plat::Event&) { ++cBefore; });
    dlg->showModal();
    dlg->addEventListener("close", [&](plat::Event&) {
        ++cAfter;
        // Records the state from inside the listener, which shows that the event goes out before
        // the dialog is taken off the screen.
        fShownWhenHeard = dlg->fShowingModal();
    });
    tapButton(*dlg->buttonClose());
    EXPECT_EQ(cBefore, 0);
    EXPECT_EQ(cAfter, 1);
    EXPECT_TRUE(fShownWhenHeard) << "heard while still on screen";
    EXPECT_FALSE(dlg->fShowingModal());
    // The dialog is disposed by closing. Only the local shared pointer keeps the object there to
    // be asked.
    EXPECT_TRUE(dlg->isDisposed());
}

TEST_F(DlgTest, ADialogTallerThanTheStageIsScaledToFitItKeepingItsProportions) {
    const double dyStage = StageHelper::stageHeight();
    const struct Case {
        const char* name;
        // Values up to 10 are multiples of the stage height, larger ones are plain units: 1.1
        // means slightly taller than the stage, 100 means 100 units.
        double dyContent;
    } cases[] = {{"short", 100}, {"just taller", 1.1}, {"twice as tall", 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double dyDob = c.dyContent > 10 ? c.dyContent : c.dyContent * dyStage;
        auto dlg = std::make_shared<DlgDob>(block(dyDob), StageHelper::getWidthDlg());
        // The panel has to fit its content before it is shown, since the scale is worked out from
        // the height at that point.
        dlg->updateHeight();
        dlg->showModal(true, false);
        const double dyShown = dlg->getBounds(nullptr).height;
        EXPECT_NEAR(dlg->scaleX(), dlg->scaleY(), 1e-9);
        // The taller of panel and content decides. A dialog twice the height of the stage comes
        // out at half scale in both directions, while one that fits keeps a scale of 1.
        if (std::max(dlg->dyPanel(), dlg->getHeightTrue()) > dyStage) EXPECT_NEAR(dyShown, dyStage, 0.5);
        else EXPECT_NEAR(dlg->scaleY(), 1, 1e-9);
        // Closed within the loop, so the next size is shown on its own.
        dlg->close();
    }
}

TEST_F(DlgTest, TheCloseDelayLocksTheCloseButtonAndCountsDown) {
    auto dlg = std::make_shared<Dlg>(-1, std::string("Wait for it"), true);
    dlg->showModal(true, false);
    dlg->addCloseDelay(3);
    const auto& button = *dlg->buttonClose();
    // Reads the countdown from the first text field in the button. An empty string covers both a
    // field that was removed and one that was emptied.
    const auto count = [&] {
        for (int i = 0; i < button.numChildren(); ++i)
            if (auto* field = dynamic_cast<plat::TextField*>(button.getChildAt(i).get())) return field->text();
        return std::string();
    };
    EXPECT_EQ(count(), "3");
    const std::vector<std::string> expected{"2", "1", ""};
    for (const std::string& shown : expected) {
        // Tapped through the engine, because an event sent directly would go past the lock. The
        // three passes tap at about 0, 1 and 2 seconds, all before the delay of 3 is over.
        tapOn(button);
        ASSERT_TRUE(dlg->fShowingModal()) << "locked while " << count();
        // A little more than a second, so that rounding cannot leave the tick just short. The
        // surplus adds up to only 0.003 over the three passes.
        hud.world.advance(1.0 + 1e-3);
        EXPECT_EQ(count(), shown);
    }
    tapOn(button);
    EXPECT_FALSE(dlg->fShowingModal()) << "free after 3 s";
}

TEST_F(DlgTest, OpenStockDialogsHoldThePowerStoneCountdownUntilTheLastCloses) {
    Player::inst().setKstonePower(KstonePower::RarePower);
    const auto fPaused = [] { return Player::inst().fPowerStonePaused(); };
    auto okay = DlgOkay::show("One");
    EXPECT_TRUE(fPaused());
    auto question = DlgYesNo::show("Two?", [] {});
    // Two dialogs hold the countdown, and closing one must leave the other's hold in place.
    tapButton(*okay->buttonOkay());
    EXPECT_TRUE(fPaused()) << "the question is still open";
    tapButton(*question->buttonNo());
    EXPECT_FALSE(fPaused());
    // Already closed by its button. A repeated close must not release a hold a second time, or it
    // would cancel one that belongs to another dialog.
    okay->close();
    EXPECT_FALSE(fPaused()) << "a second close releases nothing more";
    {
        // The hold is taken on construction, not on showing, and the destructor at the end of this
        // block gives it back.
        DlgOkay built("Never shown");
        EXPECT_TRUE(fPaused());
    }
    EXPECT_FALSE(fPaused()) << "a dialog that goes without closing lets the countdown run";
}

TEST_F(DlgTest, EachButtonClosesFirstThenRunsItsOwnCallbackAndTheCloseButtonRunsNone) {
    Player::inst().setKstonePower(KstonePower::RarePower);
    enum class Kind { Okay, YesNo };
    const struct Case {
        const char* name;
        Kind kind;
        // Index into the buttons array filled below. The slot for No stays null for an okay
        // dialog, and no case asks for it.
        int button;  // 0 close, 1 Okay or Yes, 2 No
        const char* heard;
    } cases[] = {
        {"okay", Kind::Okay, 1, "closed okay"},    {"okay's close button", Kind::Okay, 0, "closed"},
        {"yes", Kind::YesNo, 1, "closed yes"},     {"no", Kind::YesNo, 2, "closed no"},
        {"question's close button", Kind::YesNo, 0, "closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string heard;
        std::shared_ptr<Dlg> dlg;
        // Takes dlg by reference, since it is assigned only after show has returned, and the
        // callback needs the final value when it runs later. The word is a string literal, so
        // copying the pointer is enough.
        const auto answer = [&](const char* word) {
            return [&heard, &dlg, word] {
                // The leading space shows the order: the close listener writes "closed" first and
                // the callback then adds " okay", giving "closed okay". The other way round would
                // read " okayclosed".
                heard += std::string(" ") + word;
                EXPECT_FALSE(dlg->fShowingModal()) << "closed before the callback";
                EXPECT_FALSE(Player::inst().fPowerStonePaused()) << "the countdown runs again first";
            };
        };
        std::shared_ptr<plat::Button> buttons[3];
        if (c.kind == Kind::Okay) {
            auto okay = DlgOkay::show("Message", answer("okay"), true);
            buttons[1] = okay->buttonOkay();
            dlg = okay;
        } else {
            auto question = DlgYesNo::show("Question?", answer("yes"), answer("no"));
            buttons[1] = question->buttonYes();
            buttons[2] = question->buttonNo();
            dlg = question;
        }
        buttons[0] = dlg->buttonClose();
        ASSERT_TRUE(buttons[c.button]);
        // Added after the dialog is shown, because showing strips earlier close listeners.
        dlg->addEventListener("close", [&](plat::Event&) { heard += "closed"; });
        tapButton(*buttons[c.button]);
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(Player::inst().fPowerStonePaused());
    }
}

TEST_F(DlgTest, StockDialogsPlaceTheirPartsAsTheirLayoutSays) {
    auto okay = DlgOkay::show("Plain");
    const auto& buttonOkay = *okay->buttonOkay();
    EXPECT_EQ(buttonOkay.caption(), "OKAY");
    EXPECT_NEAR(buttonOkay.x() + buttonOkay.width() / 2, okay->dxPanel() / 2, 1e-6);
    // The button stands its own height plus 106 design units below the start of the content, so it
    // moves down with a longer message.
    EXPECT_NEAR(buttonOkay.y(), okay->dyHeightTextField + buttonOkay.height() + 106 / s(), 1e-6);
    EXPECT_GE(okay->dyPanel(), buttonOkay.y() + buttonOkay.height());
    // The caption given replaces the default without being turned into capitals.
    okay->setOkayText("reset");
    EXPECT_EQ(buttonOkay.caption(), "reset") << "as given, lower case kept";

    auto question = DlgYesNo::show("Sure?", [] {});
    // The centres of Yes and No stand at one and two thirds of the panel: at 300 and 600 for a
    // panel 900 wide.
    EXPECT_NEAR(question->buttonYes()->x() + question->buttonYes()->width() / 2, question->dxPanel() / 3, 1e-6);
    EXPECT_NEAR(question->buttonNo()->x() + question->buttonNo()->width() / 2, question->dxPanel() * 2 / 3, 1e-6);
    EXPECT_NEAR(question->buttonYes()->y(), question->buttonNo()->y(), 1e-9);

    // Twice the usual width, so that centring on the width given and centring on the panel would
    // put the block in different places.
    const double dxWide = 2 * StageHelper::getWidthDlg();
    auto dob = block(40);
    DlgDob holder(dob, dxWide, 300);
    EXPECT_NEAR(dob->x() + dob->width() / 2, dxWide / 2, 1e-9) << "centred on the width given, not the panel";
    // The top margin is a plain 30, not divided by the scale as the other distances are.
    EXPECT_NEAR(dob->y(), 30, 1e-9);
    EXPECT_NEAR(holder.dyPanel(), 300, 1e-9);
    EXPECT_TRUE(holder.buttonClose());

    // Built but not shown, so the label's place can be read without a popup.
    DlgLabel label("Saved!");
    ASSERT_TRUE(label.label());
    EXPECT_EQ(label.label()->text(), "Saved!");
    EXPECT_NEAR(label.label()->x(), 0.1 * label.dxPanel(), 1e-9);
    EXPECT_NEAR(label.label()->y(), 0.08 * label.dyPanel(), 1e-9);
    EXPECT_FALSE(label.buttonClose());
    EXPECT_FALSE(label.fShowingModal()) << "toasts never show themselves";
}

TEST_F(DlgTest, TheGoButtonWorksOnce) {
    int cGo = 0;
    // The dialog is never shown; its button works from the moment it is built.
    DlgGo go("Your ship is back!", [&] { ++cGo; });
    EXPECT_EQ(go.stmessageGo, "Your ship is back!");
    ASSERT_TRUE(go.buttonGo());
    EXPECT_EQ(go.buttonGo()->caption(), "GO");
    tapButton(*go.buttonGo());
    // Sent directly, so it goes out although the first press has disabled the button. The callback
    // must still run only once.
    tapButton(*go.buttonGo());
    EXPECT_EQ(cGo, 1);
    EXPECT_FALSE(go.buttonGo()->enabled());
}

TEST_F(DlgTest, UnderTheSkipFlagNothingShows) {
    DlgCheat::fSkipDlg = true;
    int cCalled = 0;
    // A dialog object is still returned, so callers can go on using the result, but it never opens
    // and its callback is not run.
    auto okay = DlgOkay::show("Hidden", [&] { ++cCalled; });
    EXPECT_FALSE(okay->fShowingModal());
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0u);
    EXPECT_EQ(cCalled, 0);
}

TEST_F(DlgTest, AMessageRaisedBeforeTheHudIsReadyOpensOnceItIs) {
    // Holds messages back as long as the HUD's pictures are missing. The two seconds below give a
    // queued message plenty of time to open too early.
    SpriteUI::fLoaded = false;
    DialogNotices notices;
    int cClosed = 0;
    notices.message("Server says hello", [&] { ++cClosed; });
    hud.world.advance(2);
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0u) << "waits for the menu pictures";
    SpriteUI::fLoaded = true;
    // A waiting message need not open in the same frame, but it must be there within 0.6 seconds
    // of the HUD becoming ready.
    hud.world.advance(0.6);
    ASSERT_EQ(PopupManMine::inst()->popUpCount(), 1u);
    // The last child is the topmost. With one dialog open, its overlay lies beneath it, so the
    // first child would be the wrong one.
    auto* okay = dynamic_cast<DlgOkay*>(PopupManMine::inst()->root().getChildAt(-1 + PopupManMine::inst()->root().numChildren()).get());
    ASSERT_NE(okay, nullptr);
    auto* message = dynamic_cast<plat::TextField*>(okay->getChildAt(1).get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Server says hello");
    tapButton(*okay->buttonOkay());
    EXPECT_EQ(cClosed, 1);
}

// Escape takes the top dialog as its close button would, or as Okay when a message has no close
// button; a dialog that waits for a choice, without a close button, stays.
TEST_F(DlgTest, EscapeGoesAsTheCloseButtonOrTheOnlyButtonAndLeavesADialogThatWaitsForAChoice) {
    const struct Case {
        const char* name;
        // Opens the dialog and returns it as the base type. The string passed in collects the
        // words of the callbacks and has to outlive the dialog.
        std::function<std::shared_ptr<Dlg>(std::string& heard)> open;
        bool fGone;
        const char* heard;
    } cases[] = {
        {"message", [](std::string& heard) { return DlgOkay::show("Message", [&heard] { heard += "okay"; }); }, true, "okay"},
        {"message with a close button",
         [](std::string& heard) { return DlgOkay::show("Message", [&heard] { heard += "okay"; }, true); }, true, ""},
        {"question",
         [](std::string& heard) {
             return DlgYesNo::show("Question?", [&heard] { heard += "yes"; }, [&heard] { heard += "no"; });
         },
         true, ""},
        {"a choice to make",
         [](std::string&) {
             auto dlg = std::make_shared<Dlg>(-1, std::string("Pick one"));
             dlg->showModal();
             return dlg;
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string heard;
        auto dlg = c.open(heard);
        ASSERT_TRUE(dlg->fShowingModal());
        // The return value tells whether the dialog went, so a caller can tell a handled Escape
        // from one that changed nothing.
        EXPECT_EQ(dlg->dismiss(), c.fGone);
        EXPECT_EQ(dlg->fShowingModal(), !c.fGone);
        // An empty string with a dialog that is gone means it left by its close button, which runs
        // no callback. A message without that button runs the Okay callback.
        EXPECT_EQ(heard, c.heard);
        // The dialog waiting for a choice is still open here and would otherwise lie under the
        // next case.
        if (dlg->fShowingModal()) dlg->close();
    }
}

// An error that escapes play is told in the game's own message; more errors while it is open
// pile up no further messages, and once it is read the next error is told again.
TEST_F(DlgTest, AnErrorIsToldInOneMessageAtATime) {
    // Real dialogs take the place of the recording notices for this test, so that the messages can
    // be counted as popups.
    PlayerNotices::install(std::make_shared<DialogNotices>());
    ErrorEdge::resetForTests();
    // run catches what the action throws and reports it, returning false; an action that ends
    // normally gives true.
    EXPECT_FALSE(ErrorEdge::run([] { throw std::runtime_error("City does not have coin for resource"); }));
    EXPECT_TRUE(ErrorEdge::run([] {}));
    // Reported while the first message is still open, so the count stays at one and the text
    // checked below is that of the first error.
    ErrorEdge::report("a second failure");
    ASSERT_EQ(PopupManMine::inst()->popUpCount(), 1u);
    auto* okay = dynamic_cast<DlgOkay*>(PopupManMine::inst()->root().getChildAt(-1 + PopupManMine::inst()->root().numChildren()).get());
    ASSERT_NE(okay, nullptr);
    auto* message = dynamic_cast<plat::TextField*>(okay->getChildAt(1).get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), ErrorEdge::text("City does not have coin for resource"));
    // Reading the message is what allows the next error to open one. Without this press the third
    // would be dropped like the second.
    tapButton(*okay->buttonOkay());
    ErrorEdge::report("a third failure");
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 1u);
    closeOpenDialogs();
    ErrorEdge::resetForTests();
    // Puts the recording notices back and keeps the new recorder in the fixture's member.
    told = RecordedNotices::install();
}

// A dialog laid inside a panel as a card, its frame hidden, may stand over the HUD's buttons: its
// message box, wider than its words, leaves them their taps.
TEST_F(DlgTest, AMessageLetsTheTapsOfAButtonBeneathThrough) {
    auto button = DisplayH::makeButton("Home");
    bool fPressed = false;
    button->addEventListener(plat::events::kTriggered, [&](plat::Event&) { fPressed = true; });
    hud.world.stage().addChild(button);
    // Added after the button and therefore above it, so a tap can reach the button only if the
    // card lets it through.
    auto card = std::make_shared<Dlg>(-1, "You've discovered a new Mine!");
    card->removeBackground();
    hud.world.stage().addChild(card);
    const plat::TextField* message = nullptr;
    for (const auto& child : card->children())
        if (auto* text = dynamic_cast<const plat::TextField*>(child.get())) message = text;
    ASSERT_TRUE(message);
    // The button under the far end of the message box, past the words.
    const plat::Rect box = message->getBounds(nullptr);
    // Lines up the right edges of button and message box: a box ending at 550 and a button 120
    // wide put the button at x 430. The message has to be short enough for its words to end before
    // that.
    button->setPosition(box.right() - button->width(), box.y);
    // Needs the tap through the engine, since the hit test is the very thing being checked.
    tapOn(*button);
    EXPECT_TRUE(fPressed) << "the button beneath takes its tap";
    // Both were put on the stage by hand and are taken off by hand. The button's listener refers
    // to a local of this test, so it must not stay behind.
    card->removeFromParent(true);
    button->removeFromParent(true);
}
