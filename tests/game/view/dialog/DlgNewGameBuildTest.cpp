/*
 * Drives the new-game-build dialog from outside: stock the charged resources, add its stones, open
 * the dialog, press Yes, then compare resources, level, stones, buildings and messages with what
 * they were. The expected price is worked out separately and then reused through
 * NewGameBuild::price(), so the payment tests scale their amounts from it. Refusals are checked by
 * taking a snapshot before the press and requiring an identical one after it. Player, NewGamePlus
 * and the resources are shared global state, so a case has to set its level and amounts before it
 * asks for a price or opens the dialog.
 */
#include "view/dialog/DlgNewGameBuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "CheatWorld.h"
#include "app/LangH.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/stones/Kstone.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/Inspection.h"

namespace {

// Supplies the shared steps of these tests: stock up and open, snapshot the amounts, read the top
// dialog and press Yes.
class DlgNewGameBuildTest : public CheatTest {
protected:
    // Sound is switched back on here as well, so a test that stops while the build has it muted
    // doesn't leave later tests silent.
    void TearDown() override {
        Ksound::setFMuteSound(false);
        CheatTest::TearDown();
    }

    // Every charged resource at the amount, one stone held; the dialog opened.
    std::shared_ptr<DlgNewGameBuild> openWith(double amount) {
        for (Kresource* kresource : NewGameBuild::rgkresourceCharged()) kresource->setValue(amount);
        // Two stones rather than one let a test tell a stone used (1 left) from a stone kept (2
        // left), without the count reaching zero.
        Player::inst().addStone(KstoneOther::NewGameBuild, 2, false);
        return DlgNewGameBuild::show();
    }

    // Values come in the order of the charged list, so two snapshots compare element by element
    // with plain vector equality.
    static std::vector<double> amounts() {
        std::vector<double> list;
        for (Kresource* kresource : NewGameBuild::rgkresourceCharged()) list.push_back(kresource->getValue());
        return list;
    }

    // What the top dialog shows once its opening animation has run.
    std::vector<std::string> topTexts() {
        hud.world.advance(1);
        auto& root = PopupManMine::inst()->root();
        std::vector<std::string> texts;
        // With no dialog open the list is empty, so a search for a text fails in the test instead
        // of reading child -1.
        if (!root.numChildren()) return texts;
        // The last child of the popup root is the dialog in front, so texts of dialogs behind it
        // are left out.
        for (const auto& shown : plat::inspect::visibleTexts(*root.getChildAt(root.numChildren() - 1)))
            texts.push_back(shown.text);
        return texts;
    }

    // Fires the button's own trigger event, so the handler runs within this call and the results
    // can be read right after it.
    static void yes(DlgNewGameBuild& dlg) { dlg.buttonYes()->dispatchEventWith(plat::events::kTriggered, true); }
};

struct RefusalCase {
    const char* name;
    std::vector<Kresource*> rgshort;  // held at the price or below
    double fraction;                  // what they hold, of the price
    Kresource* named;                 // the first of them checked
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_F(DlgNewGameBuildTest, ChargesElevenResourcesWithoutInnCoinsOrCoin) {
    // The order matters as much as the members: the refusal message names the first short resource
    // in this order.
    const std::vector<Kresource*> expected = {&KresourceSupply::Lumber, &KresourceConfined::Wool, &KresourceRefined::Cloth,
                                              &KresourceRefined::Paper, &Kresource::Stone,         &Kresource::Coal,
                                              &KresourceRefined::Oil,   &Kresource::Clay,          &Kresource::Iron,
                                              &Kresource::Gold,         &Kresource::Marble};
    EXPECT_EQ(NewGameBuild::rgkresourceCharged(), expected);
}

TEST_F(DlgNewGameBuildTest, ThePriceGrowsByTwentySixHundredPerLevelAboveTheDivisorAndStaysFinite) {
    struct Case {
        const char* name;
        int iNGP, cDivisor;
        double expected;
    };
    Player& player = Player::inst();
    // The exponent is 2 plus the level less the divisor: level 0 gives 1e8 * 2600^2 = 6.76e14, and
    // level 5 with divisor 3 gives 1e8 * 2600^4. At kLevelMax the power would overflow a double,
    // so the price is expected to stop at the largest finite one.
    const Case cases[] = {
        {"first tier", 0, 0, 1e8 * 2600.0 * 2600.0},
        {"three levels divided", 5, 3, 1e8 * std::pow(2600.0, 4)},
        {"the highest level a save holds", NewGamePlus::kLevelMax, 0, std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewGamePlus::iNewGamePlus = c.iNGP;
        player.setCDivisor(c.cDivisor);
        const double price = NewGameBuild::price();
        EXPECT_TRUE(std::isfinite(price));
        // Compared as a ratio, because the expected values run from about 1e14 to 1e308 and no
        // absolute tolerance would suit them all.
        EXPECT_NEAR(price / c.expected, 1, 1e-12);
        auto dlg = DlgNewGameBuild::show();
        EXPECT_DOUBLE_EQ(dlg->cost(), price);
        const auto texts = topTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), Kfont::formatInteger(price)), texts.end());
        closeOpenDialogs();
    }
    // Both values live outside this test's own variables, so they go back to zero for whatever
    // runs next.
    NewGamePlus::iNewGamePlus = 0;
    player.setCDivisor(0);
}

TEST_F(DlgNewGameBuildTest, AResourceAtOrBelowThePriceIsNamedAndNothingIsPaid) {
    // Holding exactly the price is refused too, so an amount must be strictly above it. In the
    // last case Gold and Cloth both hold a quarter of the price; Cloth is third in the charged
    // list and Gold tenth, so Cloth is named although the case lists Gold first.
    const RefusalCase cases[] = {
        {"lumber exactly the price", {&KresourceSupply::Lumber}, 1, &KresourceSupply::Lumber},
        {"marble short", {&Kresource::Marble}, 0.5, &Kresource::Marble},
        {"the first short is named", {&Kresource::Gold, &KresourceRefined::Cloth}, 0.25, &KresourceRefined::Cloth},
    };
    const double price = NewGameBuild::price();
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        fresh();
        auto dlg = openWith(2 * price);
        // The shortage is made after the dialog has opened, so the refusal must come from amounts
        // read at the press, not at opening.
        for (Kresource* kresource : c.rgshort) kresource->setValue(c.fraction * price);
        const std::vector<double> before = amounts();
        // Cleared just before the press, because the whole message list is compared below and must
        // hold this one refusal alone.
        told->messages.clear();
        yes(*dlg);
        EXPECT_EQ(amounts(), before);
        EXPECT_EQ(NewGamePlus::iNewGamePlus, 0);
        EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::NewGameBuild), 2);
        EXPECT_TRUE(Player::inst().rgbuilding.empty());
        const std::string message = "Sorry, you don't currently have enough " + c.named->getNameDisplay();
        EXPECT_EQ(told->messages, std::vector<std::string>{message}) << "the player is told in a message";
        closeOpenDialogs();
    }
}

TEST_F(DlgNewGameBuildTest, YesPaysBuildsTheTierAndUsesTheStoneWhenTheNextLevelStarts) {
    const double price = NewGameBuild::price();
    auto dlg = openWith(3 * price);
    yes(*dlg);
    // Three prices held less one paid leaves two. The tolerance is a billionth of the price, since
    // subtraction at this size isn't exact to the unit.
    for (double amount : amounts()) EXPECT_NEAR(amount, 2 * price, 1e-9 * price);
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 1);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::NewGameBuild), 1);
    EXPECT_GE(Player::inst().cKbuildableComplete(*Kbuilding::LumberYard, 0), 1);
    for (Building* ship : Player::inst().rgship) EXPECT_EQ(ship->level(), ship->getKbuildable().levelMax - 1);
    EXPECT_FALSE(Ksound::fMuteSound()) << "sound comes back as it was";
}

// Refused before anything is taken: with ten cities open, or with the stone gone meanwhile.
TEST_F(DlgNewGameBuildTest, ARefusedNextLevelTakesNothingBuildsNothingAndKeepsTheStone) {
    struct Case {
        const char* name;
        int iNGP;
        bool fStoneGone;
        std::string message;
    };
    const Case cases[] = {
        {"ten cities open", 10, false, LS("ngp.window_full")},
        {"the stone gone meanwhile", 0, true, "Error: Trying to use a stone you don't have"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Has to come before price(), which depends on the level; the amounts held are then twice
        // what this level costs, so lack of resources can't be the cause of the refusal.
        NewGamePlus::initNewGamePlus(c.iNGP);
        const double price = NewGameBuild::price();
        auto dlg = openWith(2 * price);
        if (c.fStoneGone)
            Player::inst().removeStone(KstoneOther::NewGameBuild, Player::inst().getStoneValue(KstoneOther::NewGameBuild));
        // Read after the removal, so the expected count is 0 in the case with the stone gone and 2
        // in the other.
        const double cStone = Player::inst().getStoneValue(KstoneOther::NewGameBuild);
        const std::vector<double> before = amounts();
        told->messages.clear();
        yes(*dlg);
        EXPECT_EQ(amounts(), before);
        EXPECT_EQ(NewGamePlus::iNewGamePlus, c.iNGP);
        EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::NewGameBuild), cStone);
        EXPECT_TRUE(Player::inst().rgbuilding.empty()) << "nothing built";
        EXPECT_FALSE(Player::inst().fNewGameStuck) << "nothing paid waits for a sale";
        // Searches the list instead of comparing all of it, so further messages beside the
        // expected one are allowed.
        EXPECT_NE(std::find(told->messages.begin(), told->messages.end(), c.message), told->messages.end());
        closeOpenDialogs();
    }
}
