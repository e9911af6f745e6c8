// The event's debug panel: only the debug switches show its Cheat button on the event HUD, which
// opens the base panel with the event's buttons after it, and each button changes the event's
// state at once, leaving the panel open.
#include "HalloweenHudWorld.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "helpers/DebugMode.h"
#include "platform/display/Button.h"
#include "special/halloween/FighterRoster.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/KstoneSpecial.h"
#include "view/special/halloween/DlgCheatHalloween.h"

namespace {

class CheatPanelHalloweenTest : public HalloweenHudTest {
protected:
    // The debug switches are static and would stay on for later tests, so they are put back here
    // along with the event's progress, before the base fixture takes down what it set up.
    void TearDown() override {
        DebugMode::fEnabled = false;
        DebugMode::Set::fShowCheat = false;
        data().resetProgress(true);
        HalloweenHudTest::TearDown();
    }

    // The cast gives null both when no child has this name and when the child is not a button, so
    // a null answer means there is nothing to tap.
    std::shared_ptr<plat::Button> buttonCheat() {
        const auto& top = hudEvent->spriteTop();
        return std::dynamic_pointer_cast<plat::Button>(top->getChildByName("cheat"));
    }
    // Both switches must be on before the HUD starts, because the button is added while the HUD is
    // built. Null comes back if the HUD does not start, the button is missing or no panel opens,
    // so callers assert on the result before using it.
    DlgCheatHalloween* openPanel() {
        DebugMode::fEnabled = true;
        DebugMode::Set::fShowCheat = true;
        if (!startHud()) return nullptr;
        const auto button = buttonCheat();
        if (!button) return nullptr;
        tap(*button);
        return openDialog<DlgCheatHalloween>();
    }
    // Captions are upper case, so the label is converted and then compared whole: "Add Levelup"
    // cannot hit "ADD SPECIAL LEVELUP". The search ends at the first match, so the button list is
    // not read again after the tap. An unknown label records a failure but lets the test go on.
    void press(DlgCheatHalloween& dlg, const std::string& label) {
        std::string caption = label;
        std::transform(caption.begin(), caption.end(), caption.begin(), [](unsigned char c) { return std::toupper(c); });
        for (const auto& button : dlg.rgbutton())
            if (button->caption() == caption) {
                tap(*button);
                return;
            }
        ADD_FAILURE() << "no button " << label;
    }
    // Sums over every candy, so a case need not know which kinds a button hands out. Being static,
    // it can be stored directly as a measure.
    static double candies() {
        double c = 0;
        for (KstoneSpecial* candy : data().rgcandy()) c += hplayer().getStoneValue(*candy);
        return c;
    }
};

TEST_F(CheatPanelHalloweenTest, OnlyTheDebugSwitchesShowTheCheatButton) {
    ASSERT_TRUE(startHud());
    EXPECT_EQ(buttonCheat(), nullptr) << "a player's HUD has none";
    DebugMode::Set::fShowCheat = true;
    // The switches are read when the buttons are built, so a changed switch shows only after this
    // call.
    hudEvent->addButtonHome();
    EXPECT_EQ(buttonCheat(), nullptr) << "the switch alone does nothing without the master switch";
    DebugMode::fEnabled = true;
    hudEvent->addButtonHome();
    ASSERT_NE(buttonCheat(), nullptr);
    EXPECT_EQ(buttonCheat()->alpha(), 0) << "unseen";
    hudEvent->addButtonHome();
    int cCheat = 0;
    // Counting by name finds a duplicate, which a lookup of a single child by name would hide.
    for (int i = 0; i < hudEvent->spriteTop()->numChildren(); ++i) cCheat += hudEvent->spriteTop()->getChildAt(i)->name() == "cheat";
    EXPECT_EQ(cCheat, 1) << "the HUD built again has one button";
}

TEST_F(CheatPanelHalloweenTest, TheEventsButtonsFollowTheBasePanelsInOrder) {
    DlgCheatHalloween* dlg = openPanel();
    ASSERT_NE(dlg, nullptr);
    const std::vector<std::string> event = {
        "Enter Ghost", "Kill Monster", "Dialog Trade", "Add New Game", "Lots of Experience", "Add New World",
        "Collect Cthulhu", "Collect Cthulhu Prime", "Collect Cthulhu Shadow", "Unlock Base Monsters",
        "Unlock Monsters", "Infinite Mult Special", "Power Workers", "Add Levelup", "Add Special Levelup",
        "Add Max Fighters", "Add 100k Bones", "Add Stones", "Add Stones Bought", "Test Odds"};
    const auto& buttons = dlg->rgbutton();
    // Strictly more buttons than event labels proves that base buttons come first, and keeps the
    // unsigned subtraction below from wrapping.
    ASSERT_GT(buttons.size(), event.size());
    EXPECT_EQ(buttons.front()->caption(), "ADD INFINITE RES") << "the base panel's first";
    for (std::size_t i = 0; i < event.size(); ++i) {
        std::string caption = event[i];
        std::transform(caption.begin(), caption.end(), caption.begin(), [](unsigned char c) { return std::toupper(c); });
        // The labels are lined up with the end of the list: with 25 buttons and these 20 labels,
        // label 0 is compared with button 5.
        EXPECT_EQ(buttons[buttons.size() - event.size() + i]->caption(), caption);
    }
}

TEST_F(CheatPanelHalloweenTest, EachButtonChangesTheEventAtOnceAndLeavesThePanelOpen) {
    // A case holds the expected difference, not an end value, so it does not depend on what the
    // earlier cases left behind.
    struct Case {
        std::string label;
        std::function<double()> measure;
        double change;
    };
    // The cases run in this order on one player. The vampire must still be locked when its case
    // begins, or the measure could not rise from 0 to 1.
    const std::vector<Case> cases = {
        {"Add New Game", [] { return hplayer().iNewGame; }, 1},
        {"Add Special Levelup", [] { return static_cast<double>(hplayer().rglevelbonusSpecial.size()); }, 3},
        {"Add Levelup", [] { return static_cast<double>(hplayer().rglevelbonus.size()); }, 10},
        {"Add 100k Bones", [] { return data().resources.kresourceBones.getValue(); }, 100'000},
        {"Add Stones", candies, 7},
        {"Add Stones Bought", candies, 7},
        {"Unlock Base Monsters", [] { return static_cast<double>(!Kmonster::Vampire().fLocked()); }, 1},
    };
    DlgCheatHalloween* dlg = openPanel();
    ASSERT_NE(dlg, nullptr);
    for (const Case& c : cases) {
        const double before = c.measure();
        press(*dlg, c.label);
        EXPECT_DOUBLE_EQ(c.measure() - before, c.change) << c.label;
        EXPECT_EQ(openDialog<DlgCheatHalloween>(), dlg) << c.label << " leaves the panel open";
    }
    EXPECT_TRUE(KmonsterSolo::Trex().fLocked()) << "the bosses stay locked with the base monsters";
    press(*dlg, "Unlock Monsters");
    EXPECT_FALSE(KmonsterSolo::Trex().fLocked());

    // The ghost is reset first so that the button alone can account for it showing.
    hplayer().resetGhost();
    ASSERT_FALSE(hplayer().fShowGhost());
    press(*dlg, "Enter Ghost");
    EXPECT_TRUE(hplayer().fShowGhost()) << "the trap is ready at once";

    press(*dlg, "Power Workers");
    EXPECT_EQ(hplayer().percentWorkBoostPermanent, 1000);
    press(*dlg, "Infinite Mult Special");
    // Dividing out the two click boosts leaves the rest of the multiplier. The exact match also
    // shows that the product did not overflow, since infinity divided by a finite boost stays
    // infinite.
    EXPECT_EQ(hplayer().getMultiplier() / (hplayer().percentClickBoost * hplayer().percentClickBoostPermanent),
              std::numeric_limits<double>::max());
}

TEST_F(CheatPanelHalloweenTest, MaxFightersStopsWhereASaveStillLoads) {
    DlgCheatHalloween* dlg = openPanel();
    ASSERT_NE(dlg, nullptr);
    press(*dlg, "Add Max Fighters");
    // The second press meets a full roster and must add nobody.
    press(*dlg, "Add Max Fighters");
    EXPECT_EQ(hplayer().getRgWorkertype().size(), FighterRoster::cFighterMaxWard);
    const SaveObject record = hplayer().getObjectSave();
    // An empty string is the check's answer for an acceptable record.
    EXPECT_EQ(SpecialPlayerHalloween::checkObject(record), "") << "the record with every fighter loads again";
}

}  // namespace
