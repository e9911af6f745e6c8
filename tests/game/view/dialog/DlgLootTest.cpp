/*
 * Checks that the loot reveal is presentation only: showing it collects and saves the items, and
 * the taps that follow just take them out of the container on screen. A one-by-one reveal gives up
 * one item per tap and fades out by itself, while a combined one empties in timed steps after a
 * tap, fills a tally by name and ends with an okay button. The tests advance a simulated clock
 * between taps and read the items left, the finished flag and the tally rows. Dialogs caused by
 * the loot, for artifacts and stones, have to wait until the reveal has closed.
 */
#include "view/dialog/DlgLoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LootRevealFixture.h"
#include "app/DialogNotices.h"
#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/LootBlueprint.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/artifacts/KartifactTime.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/LootArtifact.h"
#include "data/treasure/LootResource.h"
#include "data/treasure/LootStoneMany.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "view/helpers/PopupH.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/SaveHelper.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "support/TempDir.h"
#include "view/dialog/DlgStoneTutorial.h"
#include "view/dialog/DlgUnlockArtifact.h"
#include "view/dialog/PowerStoneHold.h"
#include "view/effects/LootFloat.h"

TEST_F(DlgLootTest, TheLootIsGrantedAndSavedBeforeAnythingShows) {
    Player& player = Player::inst();
    bool fAskedForPicture = false;
    bool fStoredWhenAdded = false;
    DlgLoot::Options options;
    options.callbackAdded = [&] {
        // Checked inside the hook because the order matters: the items are granted and stored,
        // then the hook runs, and after that the picture is requested. Once show has returned,
        // these states could no longer be told apart.
        EXPECT_FALSE(fAskedForPicture) << "the purchase hook comes before the show";
        EXPECT_DOUBLE_EQ(player.mpkstone_value[&KstoneOther::Gem], 5);
        fStoredWhenAdded = SaveHelper::getObjectSave().has_value();
    };
    ASSERT_FALSE(SaveHelper::getObjectSave()) << "a new store";
    // The picture never arrives: the player keeps the loot all the same.
    auto dlg = DlgLoot::show([&](DlgLoot::DobCallback) { fAskedForPicture = true; },
                             {std::make_shared<LootStoneMany>(KstoneOther::Gem, 5),
                              std::make_shared<LootResource>(ResVal(Kresource::Stone.getName(), 30))},
                             options);
    EXPECT_TRUE(fAskedForPicture);
    EXPECT_TRUE(fStoredWhenAdded) << "the store held a save when the hook ran";

    // The application stops here; a fresh start loads what the store holds.
    player.mpkstone_value.clear();
    Kresource::Stone.setValue(0);
    connectGuestSaves(tempDir.path() / "store.sqlite");
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    const auto stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    SaveHelper::load(*stored);
    EXPECT_DOUBLE_EQ(player.mpkstone_value[&KstoneOther::Gem], 5);
    EXPECT_DOUBLE_EQ(Kresource::Stone.getValue(), 30);
}

TEST_F(DlgLootTest, OpeningCollectsEveryItemOnceAndShowsTheRevealFullScreen) {
    // Two separate items share one name, to show that collecting works per item: merging by name
    // would leave one of the counters at 0.
    auto a = std::make_shared<MarkedLoot>("Ruby", 1);
    auto b = std::make_shared<MarkedLoot>("Ruby", 1);
    auto dlg = DlgLoot::show(container(), {a, b}, {});
    EXPECT_EQ(a->cCollected, 1);
    EXPECT_EQ(b->cCollected, 1);
    EXPECT_TRUE(dlg->fShowingModal());
    EXPECT_GT(PowerStoneHold::cHeld(), 0) << "the power stone waits";
    EXPECT_EQ(dlg->textfieldTitle()->text(), "Congrats!\nLet's see what you got...");
    // Measured in the dialog's own coordinates, the space in which its panel width is given. The
    // vertical target is half the stage height plus the offset, which is divided by the asset
    // scale first.
    const plat::Rect bounds = dlg->dobMain()->getBounds(dlg.get());
    EXPECT_NEAR(bounds.x + bounds.width / 2, dlg->dxPanel() / 2, 1);
    EXPECT_NEAR(bounds.y + bounds.height / 2, StageHelper::stageHeight() / 2 + DlgLoot::dyCombinedBelow / AssetScale::scale(), 1)
        << "a combined reveal sits lower, under its tally";
}

TEST_F(DlgLootTest, OneByOneEachTapRevealsOneNamesItAndFliesItToItsPlace) {
    // A target given as fractions of the stage: on a stage 1000 wide and 800 high it lies at x
    // 900, y 80.
    const LootPoint end{0.9, 0.1};
    auto dlg = DlgLoot::show(container(),
                             {std::make_shared<MarkedLoot>("Amber", 1, end), std::make_shared<MarkedLoot>("Jade", 2, end)},
                             oneByOne());
    ASSERT_TRUE(dlg->dobMain());
    EXPECT_TRUE(child(*dlg, "arrow"));

    tapAndSettle(*dlg);
    ASSERT_EQ(dlg->rglootLeft().size(), 1u);
    // The test does not assume which item comes out first. If Jade is the one left, Amber was
    // taken, and the sprite to follow is "stone1", after the number Amber was made with.
    const bool fAmberFirst = dlg->rglootLeft().front()->getName() == "Jade";
    const std::string stfirst = fAmberFirst ? "stone1" : "stone2";
    auto flying = child(*dlg, stfirst);
    ASSERT_TRUE(flying) << "the item leaves the container";
    hud.world.advance(DlgLoot::secondsRise + 0.35);
    ASSERT_TRUE(dlg->textfieldName());
    EXPECT_EQ(dlg->textfieldName()->text(), fAmberFirst ? "Amber" : "Jade");
    EXPECT_TRUE(child(*dlg, "arrow")) << "one by one, the arrow stays";

    // It bobs three legs, then flies to its place and is gone.
    hud.world.advance(DlgLoot::cFloatLegs * LootFloat::secondsFloatLeg + LootFloat::secondsFly - 0.8);
    ASSERT_EQ(flying->parent(), dlg.get()) << "still on its way";
    const plat::Rect at = flying->getBounds(nullptr);
    EXPECT_NEAR(at.x, end.xOfWidth * StageHelper::stageWidth(), 40);
    EXPECT_NEAR(at.y, end.yOfHeight * StageHelper::stageHeight(), 40);
    hud.world.advance(0.5);
    EXPECT_EQ(flying->parent(), nullptr);
    EXPECT_FALSE(dlg->fFinished());

    tapAndSettle(*dlg);
    EXPECT_TRUE(dlg->rglootLeft().empty());
    EXPECT_TRUE(dlg->fFinished()) << "the last tap ends the reveal";
    // Samples the reveal partway through its fade, when the newest name is up and the dialog is
    // still modal. Waiting a full fade length from here takes it past the close.
    hud.world.advance(0.9);
    EXPECT_EQ(dlg->textfieldName()->text(), fAmberFirst ? "Jade" : "Amber") << "the label names the newest item";
    EXPECT_LT(dlg->alpha(), 1) << "the reveal fades";
    EXPECT_TRUE(dlg->fShowingModal());
    hud.world.advance(DlgLoot::secondsFadeOut);
    EXPECT_FALSE(dlg->fShowingModal()) << "then it closes";
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);
    // This value is read from PopupH rather than from the dialog, so one left over from the reveal
    // would outlast it.
    EXPECT_NEAR(PopupH::popupAlpha(), 0.4, 1e-9);
}

TEST_F(DlgLootTest, ATapDuringTheBounceIsIgnored) {
    auto dlg = DlgLoot::show(container(), {std::make_shared<MarkedLoot>("Amber", 1), std::make_shared<MarkedLoot>("Jade", 2)},
                             oneByOne());
    tap(*dlg);
    // The second tap comes 0.2 s after the first, while the container still bounces. Had it
    // counted, both items would be gone at the end instead of one being left.
    hud.world.advance(0.2);
    tap(*dlg);
    hud.world.advance(1.2);
    EXPECT_EQ(dlg->rglootLeft().size(), 1u);
}

TEST_F(DlgLootTest, CombinedOneTapFillsTheTallyByNameAndOkayEnds) {
    // Sets the text that gives the blueprint its name. The row is looked up by the singular, while
    // its label shows the plural.
    LangH::mpkey_st["loot.blueprint"] = "Blueprint";
    auto gems = std::make_shared<LootStoneMany>(KstoneOther::Sheep, 25);
    // Four items make three rows, placed in order of first appearance: the second gem joins the
    // first gem's row, the blueprint sits to its right, and the sheep get a centred row below.
    auto dlg = DlgLoot::show(container(),
                             {ofStatic(KstoneOther::Gem), std::make_shared<LootBlueprint>(), gems, ofStatic(KstoneOther::Gem)},
                             {});
    const std::string gem = KstoneOther::Gem.getName(), sheep = KstoneOther::Sheep.getName();
    ASSERT_TRUE(dlg->row(gem) && dlg->row(sheep) && dlg->row("Blueprint"));
    EXPECT_FALSE(dlg->row(gem)->visible()) << "rows wait for their first credit";
    EXPECT_EQ(dlg->row(gem)->textfieldCount()->text(), "x0");
    EXPECT_EQ(dlg->row("Blueprint")->textfieldName()->text(), "Blueprints");
    const double yFirst = dlg->row(gem)->y();
    EXPECT_NEAR(dlg->row("Blueprint")->y(), yFirst, 1e-9) << "the second row pairs with the first";
    EXPECT_LT(dlg->row(gem)->x(), dlg->row("Blueprint")->x()) << "first left, second right";
    EXPECT_NEAR(dlg->row(sheep)->y() - yFirst, SpriteLootLabel::dyRow / AssetScale::scale(), 1e-9);
    EXPECT_GT(dlg->row(sheep)->x(), dlg->row(gem)->x()) << "an odd last row is centred";
    EXPECT_LT(dlg->row(sheep)->x(), dlg->row("Blueprint")->x());

    tapAndSettle(*dlg);
    EXPECT_FALSE(child(*dlg, "arrow")) << "the run takes the arrow away";
    EXPECT_FALSE(dlg->buttonOkay());
    // Four items without grouping take four steps, one from the tap and three from the timer at
    // 0.4 s intervals, so the list is empty after this wait.
    hud.world.advance(3 * 0.4);
    EXPECT_TRUE(dlg->rglootLeft().empty());
    ASSERT_TRUE(dlg->buttonOkay()) << "the last step finishes";
    // An item leaves the list before it is credited. The counts are right only after the last one
    // has risen and its credit has arrived.
    hud.world.advance(DlgLoot::secondsRise + DlgLoot::secondsCredit + 0.1);
    EXPECT_EQ(dlg->row(gem)->count(), 2);
    EXPECT_EQ(dlg->row(gem)->textfieldCount()->text(), "x2");
    EXPECT_EQ(dlg->row(sheep)->count(), 25) << "many stones count their number";
    EXPECT_EQ(dlg->row("Blueprint")->count(), 1);
    EXPECT_TRUE(dlg->row(gem)->visible());

    // An extra tap on the finished reveal must not disturb it: the okay button still closes it and
    // releases the power stone.
    tap(*dlg);
    hud.world.advance(1);
    press(*dlg->buttonOkay());
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);
}

namespace {

struct GroupCase {
    const char* name;
    int cItem;
    // The most items taken in one step; the last step takes whatever remains.
    int cGroup;
    // The items left after the tap's step and after each timer step.
    std::vector<std::size_t> rgcLeft;
    // Time between timer steps, which the test also uses to place its samples between them.
    double secondsInterval;
};
// GoogleTest finds this overload by argument type and prints the case's name instead of the
// struct's bytes.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// Lists the counts from the given number down to 0, both included.
std::vector<std::size_t> countdown(std::size_t from) {
    std::vector<std::size_t> list;
    // Testing before decrementing keeps the unsigned counter from wrapping below zero. With from =
    // 2, c starts at 3, the body sees 2, 1 and 0, and the next test fails.
    for (std::size_t c = from + 1; c-- > 0;) list.push_back(c);
    return list;
}

class DlgLootGroupTest : public DlgLootTest, public ::testing::WithParamInterface<GroupCase> {};

}  // namespace

TEST_P(DlgLootGroupTest, ARunStepsThroughTheListInGroupsWithinAboutFourSeconds) {
    const GroupCase& c = GetParam();
    DlgLoot::RgLoot rgloot;
    // One shared name puts every item in a single row, so the final count can be compared with the
    // number of items.
    for (int i = 0; i < c.cItem; ++i) rgloot.push_back(std::make_shared<MarkedLoot>("Amber", 1));
    DlgLoot::Options options;
    options.valueGrouped = c.cGroup;
    auto dlg = DlgLoot::show(container(), rgloot, options);
    tap(*dlg);
    // The first step falls 0.6 s after the tap. Half an interval more puts each sample midway
    // between two steps: twelve items in fives are read at 0.8, 1.2 and 1.6 s as 7, 2 and 0 left.
    hud.world.advance(0.6 + c.secondsInterval / 2);
    for (std::size_t i = 0; i < c.rgcLeft.size(); ++i) {
        EXPECT_EQ(dlg->rglootLeft().size(), c.rgcLeft[i]) << "step " << i;
        EXPECT_EQ(dlg->fFinished(), c.rgcLeft[i] == 0) << "step " << i;
        hud.world.advance(c.secondsInterval);
    }
    hud.world.advance(DlgLoot::secondsRise + DlgLoot::secondsCredit + 0.2);
    EXPECT_EQ(dlg->row("Amber")->count(), c.cItem) << "every item taken is credited";
}

// The 21 singles show the faster pace: one item goes at the first step and 20 more at 0.2 s each,
// which makes 4 s. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Runs, DlgLootGroupTest,
    ::testing::Values(GroupCase{"OneItemGoesInOneStep", 1, 1, {0}, 0.4},
                      GroupCase{"NoMoreThanAGroupGoesInOneStep", 5, 5, {0}, 0.4},
                      GroupCase{"TwelveInFivesTakeThreeSteps", 12, 5, {7, 2, 0}, 0.4},
                      GroupCase{"TwentyOneSinglesStepEveryFifthOfASecond", 21, 1, countdown(20), 0.2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(DlgLootTest, AHundredAndSixItemsEmptyInAboutFourSeconds) {
    DlgLoot::RgLoot rgloot;
    for (int i = 0; i < 106; ++i) rgloot.push_back(std::make_shared<MarkedLoot>("Amber", 1));
    auto dlg = DlgLoot::show(container(), rgloot, {});
    tapAndSettle(*dlg);
    // Bounds the run from both sides: items are still left after 3.5 s, and none 0.4 s later. With
    // no group size set, the dialog has to choose its own pace for this many.
    hud.world.advance(3.5);
    EXPECT_FALSE(dlg->rglootLeft().empty());
    hud.world.advance(0.4);
    EXPECT_TRUE(dlg->rglootLeft().empty());
}

TEST_F(DlgLootTest, TapsAfterTheFirstAreIgnoredOnlyWhenAsked) {
    for (const bool fDisable : {true, false}) {
        DlgLoot::RgLoot rgloot;
        for (int i = 0; i < 10; ++i) rgloot.push_back(std::make_shared<MarkedLoot>("Amber", 1));
        DlgLoot::Options options;
        options.fDisableClickAfterOnce = fDisable;
        auto dlg = DlgLoot::show(container(), rgloot, options);
        // The first run steps at 0.6 s and then every 0.4 s; a second tap after the bounce
        // starts another run at 1.55 s.
        tap(*dlg);
        hud.world.advance(0.95);
        tap(*dlg);
        // Reads at 1.6 s. The first run has stepped at 0.6, 1.0 and 1.4 s, leaving 7 of 10; where
        // further taps count, the second run's step at 1.55 s makes it 6.
        hud.world.advance(0.65);
        EXPECT_EQ(dlg->rglootLeft().size(), fDisable ? 7u : 6u) << fDisable;
        dlg->close();
    }
}

TEST_F(DlgLootTest, AChestInTheLootIsAnnouncedWhenRevealed) {
    int cAnnounced = 0;
    // The returned listener must stay in scope for the announcements to be counted.
    auto listening = Dispatcher::listen(hub::treasureInTreasure, [&](const EventData&) { ++cAnnounced; });
    auto dlg = DlgLoot::show(container(), {std::make_shared<Treasure>(Ktreasure::Silver), std::make_shared<MarkedLoot>("Amber", 1)},
                             oneByOne());
    EXPECT_EQ(cAnnounced, 0) << "not when collected";
    // Both items are tapped out, so the chest is revealed whichever comes first, and the count
    // must be exactly 1.
    tapAndSettle(*dlg);
    tapAndSettle(*dlg);
    EXPECT_EQ(cAnnounced, 1);
}

TEST_F(DlgLootTest, ArtifactDialogsOpenAfterTheRevealClosesInListOrder) {
    // The gem between the two artifacts has no artifact dialog, so the two that open must keep the
    // order of the artifacts around it.
    auto dlg = DlgLoot::show(container(),
                             {std::make_shared<LootArtifact>(KartifactTime::Beads), ofStatic(KstoneOther::Gem),
                              std::make_shared<LootArtifact>(KartifactPower::Sapphire)},
                             {});
    EXPECT_TRUE(KartifactTime::Beads.fCollected());
    EXPECT_TRUE(KartifactPower::Sapphire.fCollected());
    EXPECT_TRUE(artifactDialogs().empty()) << "collected without their dialogs";
    tapAndSettle(*dlg);
    hud.world.advance(1);
    ASSERT_TRUE(dlg->buttonOkay());
    press(*dlg->buttonOkay());
    // Each dialog shows once its picture is in.
    hud.world.advance(1);
    const auto dialogs = artifactDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(&dialogs[0]->kartifact(), &KartifactTime::Beads);
    EXPECT_EQ(&dialogs[1]->kartifact(), &KartifactPower::Sapphire);
}

TEST_F(DlgLootTest, WaitingStoneExplanationsStartOnlyOnceTheRevealHasClosed) {
    DlgStoneTutorial::addToQueue(KstoneOther::Sheep);
    DlgStoneTutorial::addToQueue(KstoneOther::City);
    auto dlg = DlgLoot::show(container(), {ofStatic(KstoneOther::Gem)}, {});
    tapAndSettle(*dlg);
    ASSERT_TRUE(dlg->buttonOkay()) << "one item finishes at once";
    EXPECT_TRUE(DlgStoneTutorial::rgshown().empty());
    press(*dlg->buttonOkay());
    EXPECT_EQ(DlgStoneTutorial::rgshown(), std::vector<const Kstone*>{&KstoneOther::Sheep}) << "one at a time";
    // The queue is already empty although City has not been shown: starting the explanations takes
    // all waiting stones at once, and City opens when Sheep closes. The shown list is cumulative,
    // so it still holds Sheep at the end.
    EXPECT_TRUE(DlgStoneTutorial::rgqueued().empty());
    closeOpenDialogs();
    EXPECT_EQ(DlgStoneTutorial::rgshown(), (std::vector<const Kstone*>{&KstoneOther::Sheep, &KstoneOther::City}));
}

TEST_F(DlgLootTest, AStoneExplainedDuringTheRevealWaitsForItsClose) {
    // A stone a tap found just before the chest opened is explained a moment later.
    DialogNotices notices;
    auto dlg = DlgLoot::show(container(), {ofStatic(KstoneOther::Gem)}, {});
    // Unlike a stone queued beforehand, this one is reported while the reveal is open, so the
    // notice itself has to hold back.
    notices.explainStone(KstoneOther::Sheep);
    EXPECT_TRUE(DlgStoneTutorial::rgshown().empty()) << "nothing covers the reveal";
    tapAndSettle(*dlg);
    ASSERT_TRUE(dlg->buttonOkay());
    press(*dlg->buttonOkay());
    EXPECT_EQ(DlgStoneTutorial::rgshown(), std::vector<const Kstone*>{&KstoneOther::Sheep});
    closeOpenDialogs();
    notices.explainStone(KstoneOther::City);
    EXPECT_EQ(DlgStoneTutorial::rgshown(), (std::vector<const Kstone*>{&KstoneOther::Sheep, &KstoneOther::City}))
        << "with no reveal open, at once";
}

// An empty list does not finish on being shown. The reveal still waits for a tap, which then finds
// nothing to take and ends it.
TEST_F(DlgLootTest, AnEmptyListFinishesAtTheFirstTap) {
    auto dlg = DlgLoot::show(container(), {}, oneByOne());
    EXPECT_FALSE(dlg->fFinished());
    tapAndSettle(*dlg);
    EXPECT_TRUE(dlg->fFinished());
}
