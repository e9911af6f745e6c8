/*
 * Drives the scratch-card dialog with made-up touches and button presses, then checks the dialog,
 * the phase that stores the picks, the player's gems and the save. Cards and picks live in build
 * phases shared by the whole process, so the fixture seeds the random source and resets those
 * phases before each test and cleans up after it. A typical test finishes a building, opens the
 * card of one level, rubs a tile in each row and advances the world so that sweeps, fades and
 * delays run. Tests that need a card already played set both picks on the phase before opening.
 * Two parameterised suites cover the price of a redraw and the payment of reward times multiplier.
 */
#include "view/dialog/DlgScratchCasino.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "view/OpenDialogs.h"
#include "support/GuestSaveStore.h"
#include "support/ShippedLanguage.h"
#include "view/WidgetWorld.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrB.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRes.h"
#include "data/building/BuildPhaseScratchCard.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/stones/Kstone.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/PlatHelper.h"
#include "platform/display/Button.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchProcessor.h"
#include "platform/ui/CheckBox.h"
#include "support/ExpectClose.h"
#include "support/TempDir.h"
#include "view/building_ui/ScratchImage.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"
#include "view/dialog/SpriteSelector.h"

namespace {

class DlgScratchCasinoTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        // Seeding has to come before the init and the reset below, or their draws would depend on
        // the tests that ran earlier.
        plat::RandomSource::seed(1234);
        Kbuilding::init();
        // The cards as drawn from this seed, not the ones an earlier test left, which a redraw
        // from the same seed could draw again.
        Kbuildable::resetBuildPhase(true);
        // A phone's finger rubs the covers; the desktop's click is tried where it says so.
        PlatHelper::setMobile(true);
    }
    // Undoes the changes to process-wide state. Dialogs close before the buildings are destroyed,
    // because an open card still works on the building it was given: collecting marks that
    // building as collected.
    void TearDown() override {
        PlatHelper::setMobile(false);
        closeOpenDialogs();
        SaveHelper::clearForTests();
        Player::inst().rgbuilding.clear();
        buildings.clear();
        // The redo tests set this mark straight on the shared phases, so it is taken back on each
        // of the original levels.
        for (int i = 0; i < BuildPhaseScratchCard::lengthOriginal; ++i) level(i).setFFreeUsed(false);
        Kbuildable::resetBuildPhase(true);
        KartifactPower::Dice.reset();
        WidgetTest::TearDown();
    }

    // The reference is to the shared phase itself, so a pick set through it is what the next
    // opened dialog finds. A bad index or a phase of another kind throws, from at() or from the
    // cast, and so fails the test at once.
    static BuildPhaseScratchCard& level(int i) {
        return dynamic_cast<BuildPhaseScratchCard&>(*Kbuilding::Casino->getRgbuildPhase().at(static_cast<std::size_t>(i)));
    }
    // Each Building sits behind a unique_ptr, so the returned reference stays good when the vector
    // grows, until TearDown clears it.
    Building& finishedCasino(int ilevel) {
        buildings.push_back(std::make_unique<Building>(*Kbuilding::Casino, ilevel));
        buildings.back()->finishBuild();
        return *buildings.back();
    }
    // The result is null if show() gave no dialog of this type, which the callers' first check or
    // use of it brings out.
    std::shared_ptr<DlgScratchCasino> open(int ilevel, Building& building) {
        auto dlg = std::dynamic_pointer_cast<DlgScratchCasino>(DlgScratchCasino::show(level(ilevel), building));
        hud.world.advance(0.5);  // the dialog has grown to its size
        return dlg;
    }
    // Searches from the last child down, so the dialog added last wins when two of a type are
    // open, as a new card over the old one could be. Null means that none is open.
    template <class T>
    static std::shared_ptr<T> shown() {
        auto& root = PopupManMine::inst()->root();
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<T>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    // Sends the event straight to the button. No touch or hit test is involved, so a button can be
    // pressed even after its dialog has closed, which the collect test uses for its second press.
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }

    // A finger across the tile's cover, along the k-th of cLines lines from the top.
    static void stroke(const DlgScratchCasino::Item& item, int k, int cLines = 4) {
        plat::DisplayObject& target = *item.cover->getChildAt(0);
        // The picture's own bounds: dust that flew off widens the layer's.
        const plat::Rect b = target.getBounds(nullptr);
        // Aims at the middle of the k-th strip. With a picture 80 high and 4 lines, k = 0 rubs 10
        // below the top and k = 3 rubs 70 below it.
        const double y = b.y + b.height * (k + 0.5) / cLines;
        // One unit inside either edge, so both ends of the stroke lie on the picture.
        const plat::Point from{b.x + 1, y}, to{b.x + b.width - 1, y};
        // The Moved step carries the start as its previous point, which makes it a rub across the
        // full width. Began and Ended have equal points and so add no distance.
        for (auto [phase, at, before] : {std::tuple{plat::TouchPhase::Began, from, from},
                                         std::tuple{plat::TouchPhase::Moved, to, from},
                                         std::tuple{plat::TouchPhase::Ended, to, to}}) {
            plat::TouchEvent event(plat::Touch{.id = 1, .phase = phase, .global = at, .previousGlobal = before, .target = &target});
            target.dispatchEvent(event);
        }
    }
    // Rubs until the cover clears itself, then lets the sweep run.
    void scratchOpen(const DlgScratchCasino::Item& item) {
        // Twelve thin lines cover the picture from top to bottom. The loop stops as soon as the
        // cover counts as completed, and a cover that is already completed gets no stroke.
        for (int k = 0; k < 12 && !item.cover->fCompleted(); ++k) stroke(item, k, 12);
        // A failed ASSERT leaves this helper only; the calling test goes on to its own checks.
        ASSERT_TRUE(item.cover->fCompleted());
        hud.world.advance(0.2);
    }
    // Puts the reward texts and then the multipliers in one list, so two cards compare equal only
    // if they offer the same things in the same order.
    static std::vector<std::string> offers(const DlgScratchCasino& dlg) {
        std::vector<std::string> list;
        for (const auto& attrb : dlg.card().rgattrbReward) list.push_back(attrb->getStDescriptor());
        for (int m : dlg.card().rgmultiplier) list.push_back(std::to_string(m));
        return list;
    }
    // Checks a row whose choice is made: each tile lies open, the chosen one at full alpha, the
    // others faded and deaf to touch. The fade takes time, so callers advance the world first or
    // the alpha is still on its way.
    static void expectSubdued(const DlgScratchCasino::Row& row, int iChosen) {
        for (std::size_t j = 0; j < row.rgitem.size(); ++j) {
            SCOPED_TRACE(j);
            const auto& item = row.rgitem[j];
            EXPECT_TRUE(item.content->visible());
            EXPECT_TRUE(item.cover->fCompleted());
            const bool fChosen = static_cast<int>(j) == iChosen;
            EXPECT_NEAR(item.sprite->alpha(), fChosen ? 1 : DlgScratchCasino::alphaSubdued, 1e-9);
            if (!fChosen) {
                EXPECT_FALSE(item.sprite->touchable());
            }
        }
    }

    ShippedLanguage language;
    testsupport::TempDir tempDir;
    std::vector<std::unique_ptr<Building>> buildings;
};

// Follows the two stages of a pick. The first stroke stores the index in the phase and locks the
// row's other tiles; iChosen follows when the cover has cleared. The end buttons wait until both
// rows are chosen.
TEST_F(DlgScratchCasinoTest, ScratchingPicksATileAtOnceAndBothRowsOpenTheCard) {
    Building& building = finishedCasino(0);
    auto dlg = open(0, building);
    ASSERT_TRUE(dlg);
    for (const auto* row : {&dlg->rowReward(), &dlg->rowMult()}) {
        ASSERT_EQ(row->rgitem.size(), 4u);
        for (const auto& item : row->rgitem) EXPECT_FALSE(item.content->visible());
    }
    EXPECT_FALSE(dlg->buttonCollect()->visible());
    EXPECT_FALSE(dlg->buttonRedo()->visible());

    // One line of four uncovers too little to complete the cover, which leaves the row between
    // stored and chosen for the checks below.
    stroke(dlg->rowReward().rgitem[2], 0);
    EXPECT_TRUE(dlg->rowReward().rgitem[2].content->visible());
    EXPECT_EQ(level(0).iRewardScratch(), 2) << "stored with the first stroke";
    EXPECT_EQ(dlg->rowReward().iChosen, -1) << "chosen only once scratched open";
    EXPECT_FALSE(dlg->rowReward().rgitem[0].sprite->touchable());
    EXPECT_TRUE(dlg->rowMult().rgitem[0].sprite->touchable()) << "the other row is still open";

    scratchOpen(dlg->rowReward().rgitem[2]);
    EXPECT_EQ(dlg->rowReward().iChosen, 2);
    scratchOpen(dlg->rowMult().rgitem[1]);
    EXPECT_EQ(level(0).iMultScratch(), 1);
    EXPECT_FALSE(dlg->buttonCollect()->visible()) << "a moment to look first";
    hud.world.advance(DlgScratchCasino::secondsEnd + 0.1);
    EXPECT_TRUE(dlg->buttonCollect()->visible());
    EXPECT_TRUE(dlg->buttonRedo()->visible());
    // Long enough for the fades to end, as expectSubdued compares alpha to within 1e-9.
    hud.world.advance(5);
    expectSubdued(dlg->rowReward(), 2);
    expectSubdued(dlg->rowMult(), 1);
}

TEST_F(DlgScratchCasinoTest, OnTheDesktopAClickOnATileOfEachRowOpensTheCard) {
    PlatHelper::setMobile(false);
    Building& building = finishedCasino(0);
    auto dlg = open(0, building);
    ASSERT_TRUE(dlg);
    // The same single stroke that leaves a cover unfinished on a phone is enough here, since on
    // the desktop the cover completes by itself after a delay.
    stroke(dlg->rowReward().rgitem[2], 0);
    hud.world.advance(0.2);
    EXPECT_TRUE(dlg->rowReward().rgitem[2].content->visible());
    EXPECT_EQ(level(0).iRewardScratch(), 2);
    EXPECT_FALSE(dlg->rowReward().rgitem[0].sprite->touchable());
    // Together with the 0.2 seconds above, this passes the delay counted from the click.
    hud.world.advance(ScratchImage::secondsCompleteAfterTap);
    EXPECT_EQ(dlg->rowReward().iChosen, 2) << "chosen half a second after the click";
    stroke(dlg->rowMult().rgitem[1], 0);
    hud.world.advance(ScratchImage::secondsCompleteAfterTap + 0.1);
    EXPECT_EQ(dlg->rowMult().iChosen, 1);
    hud.world.advance(DlgScratchCasino::secondsEnd + 0.1);
    EXPECT_TRUE(dlg->buttonCollect()->visible());
    hud.world.advance(5);
    expectSubdued(dlg->rowReward(), 2);
    expectSubdued(dlg->rowMult(), 1);
}

TEST_F(DlgScratchCasinoTest, UnderEachCoverIsATileOfItsOfferThatOnlyShows) {
    // A card with an XP multiplier among its rewards: that tile tells it by its text alone.
    BuildPhaseScratchCard& phase = level(0);
    // cItems is one past the last index and stands for "not found" until a card with such a reward
    // turns up.
    std::size_t iXp = BuildPhaseScratchCard::cItems;
    for (int seed = 1; seed < 500 && iXp == BuildPhaseScratchCard::cItems; ++seed) {
        // Loading a record with just a seed sets which card the phase draws. The loop ends at the
        // first seed that fits, so the phase keeps that seed and the dialog opened below draws the
        // same card.
        phase.load({{"seed", seed}});
        const ScratchCard card = ScratchCard::draw(phase);
        for (std::size_t i = 0; i < card.rgattrbReward.size(); ++i)
            if (dynamic_cast<const AttrBMultiplierXP*>(card.rgattrbReward[i].get())) iXp = i;
    }
    ASSERT_LT(iXp, static_cast<std::size_t>(BuildPhaseScratchCard::cItems)) << "no seed of 500 drew one";
    Building& building = finishedCasino(0);
    auto dlg = open(0, building);
    for (std::size_t i = 0; i < dlg->rowReward().rgitem.size(); ++i) {
        SCOPED_TRACE(i);
        const SpriteSelector& tile = *dlg->rowReward().rgitem[i].content;
        EXPECT_EQ(tile.label()->text(), dlg->card().rgattrbReward[i]->getStDescriptor());
        // A text standing alone has its label at a fifth of the tile's height: y = 20 on a tile
        // 100 high.
        const bool fMiddle = std::abs(tile.label()->y() - 0.2 * tile.dyTile()) < 1e-6;
        const bool fTextAlone = dynamic_cast<const AttrBMultiplierXP*>(dlg->card().rgattrbReward[i].get()) != nullptr;
        EXPECT_EQ(fMiddle, fTextAlone) << "only the XP multiplier shows its text alone";
        // Ties the dialog's card to the one drawn in the search: the tile at iXp has to be the XP
        // multiplier, while other tiles may or may not be.
        EXPECT_TRUE(fTextAlone || i != iXp);
    }
    for (std::size_t i = 0; i < dlg->rowMult().rgitem.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dlg->rowMult().rgitem[i].content->label()->text(), std::to_string(dlg->card().rgmultiplier[i]) + "x");
    }
    for (const auto* row : {&dlg->rowReward(), &dlg->rowMult()}) {
        for (const auto& item : row->rgitem) {
            // Both bounds are taken in the dialog's coordinates, so that tile and cover can be
            // compared with each other and with the panel's width.
            const plat::Rect tile = item.content->getBounds(dlg.get());
            const plat::Rect cover = item.cover->getChildAt(0)->getBounds(dlg.get());
            EXPECT_NEAR(cover.width, tile.width, 1.5) << "the cover is the tile's size";
            EXPECT_NEAR(cover.height, tile.height, 1.5);
            EXPECT_LE(tile.x + tile.width, dlg->dxPanel() + 1e-6) << "four fit the panel";
        }
    }

    // Scratched open, the tile under the finger still picks nothing of its own.
    scratchOpen(dlg->rowReward().rgitem[1]);
    const DlgScratchCasino::Item& open = dlg->rowReward().rgitem[1];
    EXPECT_FALSE(open.content->touchable());
    const plat::Rect b = open.content->getBounds(nullptr);
    const plat::Point middle{b.x + b.width / 2, b.y + b.height / 2};
    // This tap goes to the touch processor by position instead of to a chosen target, so hit
    // testing decides who receives it. Finger 2 keeps it apart from the strokes, which use finger
    // 1.
    hud.world.engine->touches().began(2, middle, 10);
    hud.world.engine->touches().ended(2, middle, 10.1);
    EXPECT_FALSE(open.content->radio()->isSelected());
}

TEST_F(DlgScratchCasinoTest, AHalfScratchedCardComesBackAfterARestartWithoutAReroll) {
    // Day 20000 in milliseconds: 20000 times 86,400,000 is 1.728e12.
    TimeHelper::setDateServer(20000 * 86'400'000.0);  // saves are dated
    connectGuestSaves(tempDir.path() / "store.sqlite");
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    Building& building = finishedCasino(1);
    auto dlg = open(1, building);
    const std::vector<std::string> before = offers(*dlg);
    stroke(dlg->rowReward().rgitem[3], 0);
    dlg->close();

    // The game ends with no autosave after the stroke: the store already holds the pick.
    SaveHelper::flush();
    const auto stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    // Plays the restart: the reset wipes the pick from memory, and the check after it proves that
    // the 3 found later can only come from the loaded save.
    Kbuildable::resetBuildPhase(true);
    ASSERT_EQ(level(1).iRewardScratch(), BuildPhaseScratchCard::iNone);
    SaveHelper::load(*stored);
    ASSERT_EQ(level(1).iRewardScratch(), 3);
    auto again = open(1, building);
    EXPECT_EQ(offers(*again), before);
    EXPECT_EQ(again->rowReward().iChosen, 3);
    hud.world.advance(2);
    expectSubdued(again->rowReward(), 3);
    for (const auto& item : again->rowMult().rgitem) {
        EXPECT_FALSE(item.content->visible());
        EXPECT_TRUE(item.sprite->touchable());
    }
    EXPECT_FALSE(again->buttonCollect()->visible());

    // Closed again before the end delay has run, so the buttons seen after reopening come from the
    // stored picks alone.
    scratchOpen(again->rowMult().rgitem[0]);
    again->close();
    auto ended = open(1, building);
    EXPECT_EQ(offers(*ended), before);
    hud.world.advance(DlgScratchCasino::secondsEnd + 0.1);
    EXPECT_TRUE(ended->buttonCollect()->visible()) << "a card scratched in full opens ended";
    expectSubdued(ended->rowMult(), 0);
}

// One answer to the redraw question and its outcome. fYes without fNewCard is the refusal for want
// of gems; a No also leaves fNewCard false, but without a message.
struct RedoCase {
    const char* name;
    bool fDice;
    bool fFreeUsed;
    int cGem;
    bool fYes;
    const char* stCost;  // on the redo button
    bool fNewCard;
    int cGemAfter;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const RedoCase& c, std::ostream* os) { *os << c.name; }

class DlgScratchCasinoRedoTest : public DlgScratchCasinoTest, public ::testing::WithParamInterface<RedoCase> {};

TEST_P(DlgScratchCasinoRedoTest, ARedrawCostsThreeGemsUnlessTheDiceMakeTheFirstFree) {
    const RedoCase& c = GetParam();
    Player& player = Player::inst();
    if (c.fDice) KartifactPower::Dice.setCollected();
    level(0).setFFreeUsed(c.fFreeUsed);
    // Adds the difference to what the player holds, so the test starts from cGem whatever came
    // before: holding 2 and wanting 5 adds 3, holding 7 adds -2.
    player.addStone(KstoneOther::Gem, c.cGem - player.getStoneValue(KstoneOther::Gem), false, false);
    // With both picks stored before opening, the dialog treats the card as scratched in full and
    // offers the redo button after its delay.
    ASSERT_TRUE(level(0).setIRewardScratch(1));
    ASSERT_TRUE(level(0).setIMultScratch(2));
    // The seed identifies the card, so a changed seed is the sign of a redraw.
    const double seed = level(0).seed();
    Building& building = finishedCasino(0);
    auto dlg = open(0, building);
    hud.world.advance(DlgScratchCasino::secondsEnd);
    ASSERT_TRUE(dlg->buttonRedo()->visible());
    EXPECT_NE(dlg->buttonRedo()->textContent().find(c.stCost), std::string::npos) << dlg->buttonRedo()->textContent();

    press(*dlg->buttonRedo());
    auto question = shown<DlgYesNo>();
    ASSERT_TRUE(question);
    press(c.fYes ? *question->buttonYes() : *question->buttonNo());
    hud.world.advance(0.5);

    EXPECT_EQ(player.getStoneValue(KstoneOther::Gem), c.cGemAfter);
    EXPECT_EQ(level(0).seed() != seed, c.fNewCard);
    // Any redraw leaves the mark set, a paid one without the Dice included; without a redraw it
    // stays as it was.
    EXPECT_EQ(level(0).fFreeUsed(), c.fNewCard || c.fFreeUsed);
    EXPECT_EQ(level(0).iRewardScratch(), c.fNewCard ? BuildPhaseScratchCard::iNone : 1);
    auto card = shown<DlgScratchCasino>();
    ASSERT_TRUE(card) << "a card is open after the answer";
    // A redraw opens a new dialog, while a No or a refusal leaves the old one in place.
    EXPECT_EQ(card != dlg, c.fNewCard);
    EXPECT_EQ(card->rowReward().iChosen, c.fNewCard ? -1 : 1);
    const bool fShort = c.fYes && !c.fNewCard;
    auto okay = shown<DlgOkay>();
    EXPECT_EQ(static_cast<bool>(okay), fShort);
    if (okay) {
        press(*okay->buttonOkay());
        EXPECT_FALSE(dlg->fShowingModal()) << "the shop takes over";
        EXPECT_EQ(level(0).iMultScratch(), 2) << "the card is kept for the next visit";
    }
}

// The gems trace the price of three: 5 - 3 = 2 and 3 - 3 = 0 when paid, 0 stays 0 when free, and 2
// is too few, so nothing is taken. The third case has the Dice but pays, because its free redraw
// is used up.
INSTANTIATE_TEST_SUITE_P(
    Redraws, DlgScratchCasinoRedoTest,
    ::testing::Values(RedoCase{"FreeWithTheDice", true, false, 0, true, "0 :", true, 0},
                      RedoCase{"PaidWithoutTheDice", false, false, 5, true, "3 :", true, 2},
                      RedoCase{"PaidOnceTheFreeOneIsUsed", true, true, 3, true, "3 :", true, 0},
                      RedoCase{"RefusedShortOfGems", false, false, 2, true, "3 :", false, 2},
                      RedoCase{"NoKeepsTheCard", false, false, 5, false, "3 :", false, 5}),
    [](const auto& each) { return std::string(each.param.name); });

// ilevel counts from zero, so the third level is 2. fDice says whether the Dice are collected
// after the payout at that level.
struct CollectCase {
    const char* name;
    int ilevel;
    bool fDice;
};
void PrintTo(const CollectCase& c, std::ostream* os) { *os << c.name; }

class DlgScratchCasinoCollectTest : public DlgScratchCasinoTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(DlgScratchCasinoCollectTest, CollectingPaysTheRewardTimesTheMultiplierOnce) {
    const CollectCase& c = GetParam();
    BuildPhaseScratchCard& phase = level(c.ilevel);
    // A card whose first reward is a plain amount, so its payment can be counted.
    ScratchCard card;
    // Points into card, which is why card is declared outside the loop and is not drawn again once
    // a reward is found.
    const AttrBRes* reward = nullptr;
    for (int seed = 1; seed < 500 && !reward; ++seed) {
        phase.load({{"seed", seed}});
        card = ScratchCard::draw(phase);
        reward = dynamic_cast<const AttrBRes*>(card.rgattrbReward[0].get());
    }
    ASSERT_TRUE(reward);
    Kresource& kresource = reward->kresource;
    const double value = reward->value;
    ASSERT_TRUE(phase.setIRewardScratch(0));
    ASSERT_TRUE(phase.setIMultScratch(3));
    Building& building = finishedCasino(c.ilevel);
    auto dlg = open(c.ilevel, building);
    const int multiplier = dlg->card().rgmultiplier[3];
    hud.world.advance(DlgScratchCasino::secondsEnd);
    // Read just before the press, so that the checks below measure the payout alone.
    const double amount = kresource.getValue();

    press(*dlg->buttonCollect());
    EXPECT_FALSE(dlg->fShowingModal());
    auto collect = shown<DlgAttrBCollect>();
    ASSERT_TRUE(collect);
    EXPECT_CLOSE(kresource.getValue(), amount) << "nothing before the collect screen is confirmed";
    // The screen's Ok button gets its delay first; the press comes just after it.
    hud.world.advance(DlgAttrBCollect::secondsOkDelay + 0.1);
    press(*collect->buttonOk());
    hud.world.advance(5);
    // With a reward of 50 and a multiplier of 4, the resource grows by 200.
    EXPECT_CLOSE(kresource.getValue(), amount + multiplier * value);
    EXPECT_TRUE(building.fAttrbCollected());
    EXPECT_EQ(KartifactPower::Dice.fCollected(), c.fDice);

    // Presses the same button once more after the payout; the amount must not move again.
    press(*collect->buttonOk());
    hud.world.advance(5);
    EXPECT_CLOSE(kresource.getValue(), amount + multiplier * value) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Levels, DlgScratchCasinoCollectTest,
                         ::testing::Values(CollectCase{"FirstLevelNoDice", 0, false},
                                           CollectCase{"ThirdLevelBringsTheDice", 2, true}),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
