/*
 * Presses the cheat panel's buttons by their captions and checks what they leave behind in the
 * game's global state: the player, the static resources and stones, the HUD and the open dialogs.
 * A second group of tests skips the panel and calls NewGameBuild::buildRound() directly, comparing
 * the player's buildings and ships before and after. Because that state is shared, tests that loop
 * over cases call fresh() or close the dialogs between rounds, and the fixture clears what the
 * panel's helpers remember. Baselines such as counts and experience are read after the setup and
 * before the step under test.
 */
#include "view/dialog/DlgCheat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "CheatWorld.h"
#include "app/DialogNotices.h"
#include "data/KgenStat.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/NewGameBuild.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/Kartifact.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/PlaceBuilding.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneTime.h"
#include "data/treasure/Ktreasure.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgDob.h"
#include "view/dialog/DlgStoneTutorial.h"
#include "view/effects/SpriteNumberFlipper.h"

namespace {

// Clears the statics these tests touch before the base teardown runs, so a later test does not
// start with a chosen workable, a collected clicker or stones already marked as explained.
class DlgCheatTest : public CheatTest {
protected:
    void TearDown() override {
        // A plain pointer that tests aim at a local building, a ship or a static resource; it must
        // not outlive them.
        SpriteUI::workableCurrent = nullptr;
        ArtifactAutoClicker::AutoClick.reset();
        DlgStoneTutorial::rgshown().clear();
        DlgStoneTutorial::rgqueued().clear();
        CheatTest::TearDown();
    }

    // Sends the triggered event straight to the button, so no touch or frame is needed. Labels are
    // upper-cased before comparing, so "Hide UI" finds the caption "HIDE UI". An unknown label
    // fails the test, but FAIL() returns from this helper alone and the calling test runs on.
    static void press(const DlgCheat& dlg, const std::string& label) {
        std::string caption = label;
        // The unsigned char parameter matters: std::toupper is undefined for negative char values.
        std::transform(caption.begin(), caption.end(), caption.begin(), [](unsigned char c) { return std::toupper(c); });
        for (const auto& button : dlg.rgbutton())
            if (button->caption() == caption) {
                button->dispatchEventWith(plat::events::kTriggered, true);
                return;
            }
        FAIL() << "no button " << label;
    }

    template <class T>
    static T* topDialog() {
        // The last child is drawn on top, so it is the dialog opened latest. The result is null
        // when nothing is open or the top dialog is of another type, and it does not own the
        // dialog.
        auto& root = PopupManMine::inst()->root();
        if (root.numChildren() == 0) return nullptr;
        return dynamic_cast<T*>(root.getChildAt(root.numChildren() - 1).get());
    }

    // Every building level of the current tier that the routine builds, with whether it ends
    // finished: research levels stay unfinished.
    static void expectTierBuilt() {
        Player& player = Player::inst();
        const int iNGP = player.iNewGamePlus();
        for (Kbuilding* kbuilding : Kbuilding::rg()) {
            const Kbuildable* original = kbuilding->getKbuildableOriginal();
            // The exclusions compare the original building, so copies of WholeCity and PaperMill
            // in higher tiers are left out as well.
            if (kbuilding->iPlus() != iNGP || original == Kbuilding::WholeCity || original == Kbuilding::PaperMill) continue;
            for (int i = 0; i < kbuilding->levelMax; ++i) {
                SCOPED_TRACE(kbuilding->getName() + " level " + std::to_string(i));
                // For a research level it is enough that the building exists; the others must be
                // complete at least once.
                if (dynamic_cast<BuildPhaseResearch*>(kbuilding->getBuildPhaseAt(i))) {
                    EXPECT_NE(player.findBuilding(*kbuilding, i), nullptr);
                } else {
                    EXPECT_GE(player.cKbuildableComplete(*kbuilding, i), 1);
                }
            }
        }
        for (Kship* kship : Kship::rg()) EXPECT_FALSE(player.findShips(*kship).empty()) << kship->getName();
        for (Building* ship : player.rgship) {
            // Ship levels run on across tiers and count from zero: with a levelMax of 10, tier 0
            // ends at level 9 and tier 2 at 3 * 10 - 1 = 29.
            EXPECT_EQ(ship->level(), (iNGP + 1) * ship->getKbuildable().levelMax - 1) << ship->getNameFull();
            EXPECT_TRUE(ship->fPhaseFinished());
        }
    }
};

// One button of the panel and what pressing it (twice, where a second press must not spoil the
// first) leaves behind.
struct ButtonCase {
    const char* label;
    int cPress;
    // Runs after the last press, while the panel is still open.
    std::function<void()> expect;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.label; }

double value(const Kresource& kresource) { return kresource.getValue(); }

}  // namespace

TEST_F(DlgCheatTest, EachGrantButtonGivesWhatItSays) {
    Player& player = Player::inst();
    const ButtonCase cases[] = {
        {"Add 100 Gems", 1, [&] { EXPECT_EQ(player.cGem(), 100); }},
        {"Add Treasure", 1,
         [&] {
             ASSERT_EQ(player.rgtreasure.size(), 1u);
             EXPECT_EQ(&player.rgtreasure[0]->ktreasure, &Ktreasure::Platinum);
             EXPECT_EQ(player.getStoneValue(KstoneOther::Treasure), 1);
         }},
        {"Add Time Stone", 1,
         [&] {
             for (KstoneTime* kstone : {&KstoneTime::Common, &KstoneTime::Rare, &KstoneTime::Majestic})
                 EXPECT_EQ(player.getStoneValue(*kstone), 3) << kstone->getName();
         }},
        {"Add 100 Population", 1, [] { EXPECT_DOUBLE_EQ(KgenStat::Population.getValueTotal(), 100); }},
        {"Add 100,000 Coin", 1, [] { EXPECT_DOUBLE_EQ(value(KresourceRefined::Coin), 100'000); }},
        {"Add 100m Res", 1,
         [] {
             EXPECT_DOUBLE_EQ(value(KresourceSupply::Lumber), 100'000'000);
             EXPECT_DOUBLE_EQ(value(Kresource::Marble), 100'000'000);
             EXPECT_DOUBLE_EQ(value(KresourceRefined::Coin), 0) << "Coin has its own button";
         }},
        {"Add Infinite Res", 2,
         [] {
             EXPECT_EQ(value(KresourceSupply::Lumber), std::numeric_limits<double>::max()) << "a second press stays finite";
             EXPECT_EQ(value(Kresource::Gold), std::numeric_limits<double>::max());
             EXPECT_DOUBLE_EQ(value(KresourceRefined::Coin), 0);
         }},
        {"Upgrade Auto Clicker", 1, [] { EXPECT_TRUE(ArtifactAutoClicker::AutoClick.fCollected()); }},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        fresh();
        newGame();
        // Population left from the new game is taken off again, so the population button can be
        // checked for exactly 100 instead of a difference.
        const double populationBefore = KgenStat::Population.getValueTotal();
        KgenStat::Population.addValueTotal(-populationBefore);
        auto dlg = DlgCheat::show();
        // Two presses matter for the infinite grant: adding the largest double to itself would
        // overflow to infinity, and the check asks for the largest finite value.
        for (int i = 0; i < c.cPress; ++i) press(*dlg, c.label);
        c.expect();
        EXPECT_TRUE(dlg->fShowingModal()) << "the panel stays open";
        // Each round shows a panel of its own, so the old one has to go first.
        closeOpenDialogs();
    }
}

TEST_F(DlgCheatTest, FinishCurrentBuildingFinishesOnlyAnUnfinishedJob) {
    // Owned by the test and not placed with the player, so the button can reach it through
    // workableCurrent alone.
    auto unfinished = std::make_unique<Building>(*Kbuilding::LumberYard, 0);
    SpriteUI::workableCurrent = unfinished.get();
    auto dlg = DlgCheat::show();
    press(*dlg, "Finish Current Building");
    EXPECT_TRUE(unfinished->fPhaseFinished());
    EXPECT_DOUBLE_EQ(value(KresourceSupply::Lumber), 0) << "the fill takes nothing from the stock";

    // A resource is also a workable but no building; the press must cope with that type and leave
    // the panel open.
    SpriteUI::workableCurrent = &KresourceSupply::Lumber;
    press(*dlg, "Finish Current Building");
    EXPECT_TRUE(dlg->fShowingModal());
}

TEST_F(DlgCheatTest, FinishCurrentTripLeavesARestingShipAlone) {
    // A finished ship rests and has no trip under way, so the button has nothing to complete and
    // must not start or advance one.
    Ship& ship = finishedShip(*Kship::Knarr);
    SpriteUI::workableCurrent = &ship;
    auto dlg = DlgCheat::show();
    press(*dlg, "Finish Current Trip");
    EXPECT_DOUBLE_EQ(ship.getMetersCurrentTravel(), 0);
    EXPECT_TRUE(ship.fResting());
}

TEST_F(DlgCheatTest, HideUITurnsTheHudTransparentAndBack) {
    auto part = std::make_shared<plat::Quad>(10, 10);
    // The test reads the alpha of this child and not of the HUD itself, so the button has to reach
    // the HUD's parts.
    hud.hud->addChild(part);
    auto dlg = DlgCheat::show();
    press(*dlg, "Hide UI");
    EXPECT_DOUBLE_EQ(part->alpha(), 0);
    press(*dlg, "Hide UI");
    EXPECT_DOUBLE_EQ(part->alpha(), 1);
}

TEST_F(DlgCheatTest, SetMultiplierTakesTheChosenNumberWhenItsChooserCloses) {
    struct Case {
        const char* name;
        double chosen;  // negative: the chooser is closed untouched
    };
    for (const Case& c : {Case{"untouched", -1}, Case{"chosen", 250'000}}) {
        SCOPED_TRACE(c.name);
        // Starts at a value that neither case expects: an untouched chooser must write 0 and not
        // leave the 7 standing.
        Player::inst().setMultiplierBuilding(7);
        auto dlg = DlgCheat::show();
        press(*dlg, "Set multiplier");
        // Valid while the chooser is open; it is not used after the close event below, which may
        // release it.
        auto* chooser = topDialog<DlgDob>();
        ASSERT_NE(chooser, nullptr);
        auto flipper = std::dynamic_pointer_cast<SpriteNumberFlipper>(chooser->dob());
        ASSERT_TRUE(flipper);
        if (c.chosen >= 0) flipper->setValue(c.chosen);
        chooser->buttonClose()->dispatchEventWith(plat::events::kTriggered, true);
        // The -1 marker becomes max(0, -1) = 0, while the chosen 250000 passes through unchanged.
        EXPECT_DOUBLE_EQ(Player::inst().multiplierBuildingTrue(), std::max(0.0, c.chosen));
        closeOpenDialogs();
    }
}

TEST_F(DlgCheatTest, ButtonsFormColumnsOnceTheyReachSeventyPercentOfTheStage) {
    auto dlg = DlgCheat::show();
    const double yLimit = 0.7 * stage().stageHeight();
    double xFirst = dlg->rgbutton().front()->x();
    bool fSecondColumn = false;
    for (const auto& button : dlg->rgbutton()) {
        // A column breaks after the limit is reached, so a button may pass it by up to its own
        // height: on a stage 1000 high, a button of 80 may start as low as 780.
        EXPECT_LE(button->y(), yLimit + button->height()) << button->caption();
        // One button to the right of the first proves a second column.
        fSecondColumn = fSecondColumn || button->x() > xFirst;
    }
    EXPECT_EQ(dlg->rgbutton().size(), 16u);
    EXPECT_TRUE(fSecondColumn);
    EXPECT_LE(dlg->rgbutton().back()->x() + dlg->rgbutton().back()->width(), dlg->dxPanel());
}

TEST_F(DlgCheatTest, AddNewGamePlusBuildsTheTierAndMovesOnWithoutADialog) {
    // With the real dialog notices installed, a notice raised during the batch would open or queue
    // a dialog and show up in the checks below.
    PlayerNotices::install(std::make_shared<DialogNotices>());
    auto dlg = DlgCheat::show();
    // Includes the cheat panel itself, so the comparison is against the open panel and not against
    // zero.
    const auto cOpen = PopupManMine::inst()->popUpCount();
    press(*dlg, "Add New Game Plus");
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 1);
    // The batch has to put the flag back, or later notices would stay silent.
    EXPECT_FALSE(DlgCheat::fSkipDlg);
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), cOpen) << "no dialog showed during the batch";
    EXPECT_TRUE(DlgStoneTutorial::rgshown().empty());
    EXPECT_TRUE(DlgStoneTutorial::rgqueued().empty());

    // Afterwards a first stone is explained again.
    Player::inst().addStone(KstoneOther::Sheep, 1, true, true);
    EXPECT_EQ(DlgStoneTutorial::rgshown(), std::vector<const Kstone*>{&KstoneOther::Sheep});
}

TEST_F(DlgCheatTest, UnderTheSkipFlagAFirstStoneWaitsForALaterOne) {
    PlayerNotices::install(std::make_shared<DialogNotices>());
    DlgCheat::fSkipDlg = true;
    Player::inst().addStone(KstoneOther::City, 1, true, false);
    // The stone is neither queued nor remembered as explained, which is why the next one of its
    // kind, with the flag down, is queued although the player already holds one.
    EXPECT_TRUE(DlgStoneTutorial::rgqueued().empty());
    DlgCheat::fSkipDlg = false;
    Player::inst().addStone(KstoneOther::City, 1, true, false);
    EXPECT_EQ(DlgStoneTutorial::rgqueued(), std::vector<const Kstone*>{&KstoneOther::City});
}

TEST_F(DlgCheatTest, AddBuildingsBuildsEveryUnbuiltLevelOfTheTierAndUpgradesEveryShip) {
    struct Case {
        const char* name;
        int iNGP;
    };
    for (const Case& c : {Case{"first tier", 0}, Case{"a copied tier", 2}}) {
        SCOPED_TRACE(c.name);
        fresh();
        // Both cases begin from tier 0, so tier 2 is entered from a known base.
        NewGamePlus::initNewGamePlus(0);
        NewGamePlus::initNewGamePlus(c.iNGP);
        NewGameBuild::buildRound();
        expectTierBuilt();
        for (Building* building : Player::inst().rgbuilding)
            EXPECT_EQ(building->iPlus(), c.iNGP) << "only the current tier is built: " << building->getNameFull();
    }
}

TEST_F(DlgCheatTest, AddBuildingsAgainBuildsNothingMoreAndStillRaisesTheShips) {
    Player& player = Player::inst();
    NewGameBuild::buildRound();
    // The first round has built everything, so growth from here on comes from the second round or
    // from the Galley added by hand.
    const auto cBuilding = player.rgbuilding.size();
    const auto cShip = player.rgship.size();
    // A second Galley, finished at its first level, is no reason for a third.
    Ship& late = finishedShip(*Kship::Galley);
    NewGameBuild::buildRound();
    EXPECT_EQ(player.rgbuilding.size(), cBuilding);
    // The one extra ship is the late Galley; a round that built by level instead of by kind would
    // add more.
    EXPECT_EQ(player.rgship.size(), cShip + 1);
    EXPECT_EQ(late.level(), Kship::Galley->levelMax - 1);
    expectTierBuilt();
}

TEST_F(DlgCheatTest, ABuildingAlreadyBegunIsFinishedInsteadOfJoinedByAnother) {
    Player& player = Player::inst();
    Building& begun = placeBuilding(*Kbuilding::LumberYard, 0);
    NewGameBuild::buildRound();
    EXPECT_TRUE(begun.fPhaseFinished());
    // Counts first-level lumber yards, finished or not; each match adds true, that is 1. A second
    // yard placed beside the begun one would make it 2.
    int cHeld = 0;
    for (const Building* building : player.rgbuilding)
        cHeld += &building->getKbuildable() == Kbuilding::LumberYard && building->level() == 0;
    EXPECT_EQ(cHeld, 1);
}

TEST_F(DlgCheatTest, AShipKindAlreadyHeldGetsNoSecondShipAndEveryHeldShipIsRaised) {
    Player& player = Player::inst();
    Ship& first = finishedShip(*Kship::Knarr);
    Ship& second = finishedShip(*Kship::Knarr);
    NewGameBuild::buildRound();
    ASSERT_EQ(player.findShips(*Kship::Knarr).size(), 2u);
    // Both ships must be raised, so stopping at the first ship of a kind would fail here.
    for (const Ship* ship : {&first, &second}) EXPECT_EQ(ship->level(), Kship::Knarr->levelMax - 1);
}

TEST_F(DlgCheatTest, AddBuildingsGivesExperienceOnlyOnTheNewLevelSystem) {
    struct Case {
        const char* name;
        bool fNewLevelSystem;
    };
    for (const Case& c : {Case{"new level system", true}, Case{"old level system", false}}) {
        SCOPED_TRACE(c.name);
        fresh();
        // Every kind finished already, so only the routine's own experience can count.
        NewGameBuild::buildRound();
        // Set after the first round, so that round's gains cannot depend on the case; the baseline
        // follows for the same reason.
        Player::inst().fNewLevelSystem = c.fNewLevelSystem;
        const double before = Kresource::Experience.getValue();
        NewGameBuild::buildRound();
        EXPECT_EQ(Kresource::Experience.getValue() > before, c.fNewLevelSystem);
    }
}
