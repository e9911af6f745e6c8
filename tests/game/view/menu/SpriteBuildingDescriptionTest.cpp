/*
 * Checks the panel that describes one level of a building or ship kind, and the page that combines
 * such a panel with a list of levels. A test prepares a kind and what the player has placed, puts
 * the panel on the stage and reads its blocks by child name or text. Presses are dispatched
 * straight to a button, after which the player's lists, the screen shown and cClose tell where
 * they led. Player, screens, resources and catalogue kinds are shared between tests, so changes to
 * them are undone, and a panel is taken off before the buildings it may point to are destroyed.
 */
#include "view/menu/SpriteBuildingDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BuildingPageFixture.h"
#include "support/ShippedLanguage.h"
#include "app/LangH.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/AttrCStones.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/SpriteAttrCRes.h"
#include "view/SpriteFillbar.h"
#include "view/TextFieldVH.h"
#include "view/dialog/DlgYesNo.h"
#include "view/menu/SpriteBuildingData.h"
#include "view/menu/ListBuildingLevel.h"

namespace {

class SpriteBuildingDescriptionTest : public BuildingPageTest {
protected:
    // A ship of that kind at its first level, finished and on the player's list of ships.
    static std::unique_ptr<Building> finishedShip(Kship& kship) {
        // A plain Building of a ship kind, which is enough for showing and upgrading. Tests that
        // load cargo or sail make a Ship instead.
        auto ship = std::make_unique<Building>(kship, 0, false);
        // The player's list gets a raw pointer while the caller owns the ship, so the caller must
        // erase the entry before the ship is destroyed.
        Player::inst().rgship.push_back(ship.get());
        ship->autoComplete(1, true);
        return ship;
    }
    // With building left null the panel itself picks the building to show, if there is one. The
    // size of 700 by 900 is what the layout checks below calculate with.
    std::shared_ptr<SpriteBuildingDescription> makePanel(Kbuildable& kind, int level, Building* building = nullptr) {
        auto panel = std::make_shared<SpriteBuildingDescription>(assetman, hud.context, kind, level, 700, 900, [this] { ++cClose; },
                                                                 building);
        hud.world.stage().addChild(panel);
        return panel;
    }
    // Reads direct children only, in child order. A missing block gives an empty vector, so it
    // compares equal to a case that expects no text.
    static std::vector<std::string> texts(const plat::Sprite* block) {
        std::vector<std::string> found;
        if (!block) return found;
        for (const auto& child : block->children())
            if (auto* field = dynamic_cast<plat::TextField*>(child.get())) found.push_back(field->text());
        return found;
    }
    // A missing block counts as 0, like a block without such a child.
    static int count(const plat::Sprite* block, const std::string& name) {
        int c = 0;
        if (block)
            for (const auto& child : block->children()) c += child->name() == name;
        return c;
    }
    // Sends the event to the button itself, without a touch, so neither position nor hit testing
    // plays a part. A null button ends only this helper and marks the test as failed; the test
    // itself goes on.
    static void press(const std::shared_ptr<plat::Button>& button) {
        ASSERT_NE(button, nullptr);
        button->dispatchEventWith(plat::events::kTriggered, true);
    }
    // Looks at the topmost popup only, and gives null when there is none or when it is another
    // kind of dialog.
    static DlgYesNo* question() {
        auto& root = PopupManMine::inst()->root();
        return root.numChildren() ? dynamic_cast<DlgYesNo*>(root.getChildAt(root.numChildren() - 1).get()) : nullptr;
    }

    // Counts the calls of the panel's close callback. Tests that loop over cases set it back
    // themselves.
    int cClose = 0;
};

TEST_F(SpriteBuildingDescriptionTest, EachStateShowsItsPictureLowerAreaBenefitsAndButton) {
    const std::string completed = LS("buildingdesc.completed");
    const std::string maxBuilt = LS("buildingdesc.max_built");
    // What is shown depends on the copies placed and on the limit. With one collected copy of five
    // allowed, the panel turns to the next copy and shows silhouette and costs. If that copy still
    // has benefits waiting, it is shown itself with Use. At two of two nothing more can be built,
    // so the silhouette comes with the max text and Use.
    const struct Case {
        const char* name;
        int maxCanBuild;
        std::vector<Placed> placed;  // at level 1
        bool fPanelBuilding;
        bool fSilhouette;
        bool fUse;
        bool fCost;
        std::vector<std::string> info;  // none: no info block
        bool fBenefits;
    } cases[] = {
        {"nothing placed", 1, {}, false, true, false, true, {}, true},
        {"under construction", 1, {Placed::Unfinished}, true, false, false, true, {}, true},
        {"single kind, finished", 1, {Placed::Collected}, true, false, true, false, {completed}, true},
        {"stackable, collected: one more can be built", 5, {Placed::Collected}, false, true, false, true, {}, true},
        {"stackable, benefits waiting", 5, {Placed::Finished}, true, false, true, false, {completed}, true},
        {"max built", 2, {Placed::Collected, Placed::Collected}, false, true, true, false, {maxBuilt, "(2/2)"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two levels are needed, because the cases place and show level 1.
        Kbuilding& kind = makeKind({{}, {}}, {.maxCanBuild = c.maxCanBuild});
        for (Placed placed : c.placed) place(kind, 1, placed);
        auto panel = makePanel(kind, 1);
        EXPECT_EQ(panel->building() != nullptr, c.fPanelBuilding);
        EXPECT_EQ(panel->fSilhouette(), c.fSilhouette);
        EXPECT_NE(panel->picture(), nullptr);
        ASSERT_NE(panel->buttonSingle(), nullptr);
        EXPECT_EQ(panel->fButtonUse(), c.fUse);
        EXPECT_EQ(panel->spriteCost() != nullptr, c.fCost);
        if (c.fCost) {
            EXPECT_EQ(count(panel->spriteCost().get(), "costRow"), 2);
        }
        // Compares the texts in order, so the count "(2/2)" must follow the max text as a field of
        // its own.
        EXPECT_EQ(texts(panel->spriteInfo().get()), c.info);
        EXPECT_EQ(count(panel->spriteBenefits().get(), "benefit"), c.fBenefits ? 1 : 0)
            << "a benefit with nothing to say adds no line";
        EXPECT_EQ(panel->labelName()->text(), kind.getNameFull(1));
        // The panel goes first because it can hold a pointer to one of the buildings cleared on
        // the next line.
        panel->removeFromParent(true);
        buildings.clear();
    }
}

TEST_F(SpriteBuildingDescriptionTest, ACostRowUnderConstructionFollowsThePayments) {
    Kbuilding& kind = makeKind({{}});
    Building* building = place(kind, 0, Placed::Unfinished);
    auto panel = makePanel(kind, 0);
    // No building was passed in, so the panel has found the unfinished one by itself.
    ASSERT_EQ(panel->building(), building);
    auto* row = dynamic_cast<SpriteAttrCRes*>(panel->spriteCost()->getChildByName("costRow").get());
    ASSERT_NE(row, nullptr);
    const std::string before = row->label()->text();
    // Puts lumber in stock for the payment that follows.
    KresourceSupply::Lumber.setValue(100);
    building->addBuildProgress(4, true, &KresourceSupply::Lumber);
    // The panel is not updated in between, so the row must have followed the building's progress
    // by itself.
    EXPECT_NE(row->label()->text(), before);
}

TEST_F(SpriteBuildingDescriptionTest, CostsStackInColumnsOfFiveAndStonesWinOverAMultiplier) {
    // Six different resources, so that every cost gets a row of its own. A case takes the first
    // cResource of them.
    Kresource* const rgkresource[] = {&KresourceSupply::Lumber, &KresourceConfined::Wool, &Kresource::Stone,
                                      &Kresource::Clay,         &Kresource::Iron,         &Kresource::Marble};
    const struct Case {
        const char* name;
        int cResource;
        bool fStones, fMultiplier;
        bool fSecondColumn, fStoneBar, fMultiplierText;
    } cases[] = {
        {"five costs, one column", 5, false, false, false, false, false},
        {"six costs, two columns", 6, false, false, true, false, false},
        {"a multiplier cost", 1, false, true, false, false, true},
        {"stones and a multiplier: only the stones", 1, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<AttrC>> costs;
        for (int i = 0; i < c.cResource; ++i) costs.push_back(std::make_shared<AttrCRes>(*rgkresource[i], 10));
        // Stones go in before the multiplier. The last case has both and expects the stone bar
        // alone.
        if (c.fStones) costs.push_back(std::make_shared<AttrCStones>(3));
        if (c.fMultiplier) costs.push_back(std::make_shared<AttrCMultiplier>(0.5));
        auto panel = makePanel(makeKindCosts(std::move(costs)), 0);
        const auto& block = panel->spriteCost();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(count(block.get(), "costRow"), c.cResource);
        // The first column stands at x = 0, so any row further right belongs to a second one. Five
        // rows leave this at 0, and the sixth moves it.
        double xMax = 0;
        for (const auto& child : block->children())
            if (child->name() == "costRow") xMax = std::max(xMax, child->x());
        EXPECT_EQ(xMax > 0, c.fSecondColumn);
        EXPECT_EQ(block->getChildByName("stones") != nullptr, c.fStoneBar);
        EXPECT_EQ(block->getChildByName("multiplier") != nullptr, c.fMultiplierText);
        // The costs may take 0.3 of the panel's height, which is 270 of 900, however many rows
        // there are.
        EXPECT_LE(block->getBounds(panel.get()).height, 0.3 * 900 + 1e-6) << "the block fits its share of the panel";
        panel->removeFromParent(true);
    }
}

TEST_F(SpriteBuildingDescriptionTest, TheStoneBarCountsTheStonesReceived) {
    Kbuilding& kind = makeKindCosts({std::make_shared<AttrCStones>(3)});
    // Left unfinished, so the building can still receive stones.
    Building* building = place(kind, 0, Placed::Unfinished);
    auto panel = makePanel(kind, 0);
    auto stones = std::dynamic_pointer_cast<plat::Sprite>(panel->spriteCost()->getChildByName("stones"));
    ASSERT_NE(stones, nullptr);
    auto bar = std::dynamic_pointer_cast<SpriteFillbar>(stones->getChildByName("stoneBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->getDxCurrent(), 0);
    // The gem is given to the player first and then put into the building.
    Player::inst().addStone(KstoneOther::Gem, 1, false, false);
    building->addBuildStoneProgress(KstoneOther::Gem);
    // One of three stones fills a third of the bar, so a bar 90 wide stands at 30.
    EXPECT_NEAR(bar->getDxCurrent(), bar->getWidth() / 3, 1e-6);

    // Even for the same kind and level, update replaces the cost block. The local pointer keeps
    // the old bar alive, which lets the test see that the second stone does not move it on to two
    // thirds.
    panel->update(kind, 0, nullptr);
    Player::inst().addStone(KstoneOther::Gem, 1, false, false);
    building->addBuildStoneProgress(KstoneOther::Gem);
    EXPECT_NEAR(bar->getDxCurrent(), bar->getWidth() / 3, 1e-6) << "a replaced bar stops following";
}

TEST_F(SpriteBuildingDescriptionTest, TheAltarsTellWhetherTodaysBenefitsWait) {
    // Builds the catalogue. The pointers to its kinds, such as the altar, are checked after this
    // call.
    Kbuildable::rg();
    ASSERT_NE(Kbuilding::Altar, nullptr);
    const struct Case {
        const char* name;
        Placed placed;
        std::vector<std::string> info;
    } cases[] = {
        {"waiting", Placed::Finished, {LS("buildingdesc.ready_collect")}},
        {"collected", Placed::Collected, {LS("buildingdesc.already_collected"), LS("buildingdesc.today")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Building* altar = place(*Kbuilding::Altar, 0, c.placed);
        auto panel = makePanel(*Kbuilding::Altar, 0, altar);
        EXPECT_EQ(texts(panel->spriteInfo().get()), c.info);
        // Use is offered in both states. Only the text tells whether the benefits have been
        // collected.
        EXPECT_TRUE(panel->fButtonUse());
        panel->removeFromParent(true);
        buildings.clear();
    }
}

TEST_F(SpriteBuildingDescriptionTest, BuildAndUseCloseTheMenuThenLeadToTheRightScreen) {
    const struct Case {
        const char* name;
        int maxCanBuild;
        std::vector<Placed> placed;  // at level 1
        // How many buildings the press must add to the player's list: 1 where the panel offers a
        // new copy, 0 where it leads to one already there.
        int cNewBuildings;
        const char* panel;
    } cases[] = {
        {"nothing placed: one new building", 1, {}, 1, "SpriteJobInfoBuild"},
        {"under construction: that building", 1, {Placed::Unfinished}, 0, "SpriteJobInfoBuild"},
        {"finished: its finished screen", 1, {Placed::Collected}, 0, "SpriteJobInfoBuildFinished"},
        {"stackable collected: one more copy", 5, {Placed::Collected}, 1, "SpriteJobInfoBuild"},
        {"max built: the stack's original", 2, {Placed::Collected, Placed::Collected}, 0, "SpriteJobInfoBuildFinished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kbuilding& kind = makeKind({{}, {}}, {.maxCanBuild = c.maxCanBuild});
        for (Placed placed : c.placed) place(kind, 1, placed);
        const std::size_t cBefore = Player::inst().rgbuilding.size();
        // The building the screen should open for. With a full stack this is the first one placed,
        // and where a copy is built the new building takes its place below.
        Building* expected = c.placed.empty() ? nullptr : buildings.front().get();
        auto panel = makePanel(kind, 1);
        cClose = 0;
        pending.clear();
        press(panel->buttonSingle());
        EXPECT_EQ(cClose, 1);
        EXPECT_EQ(Player::inst().rgbuilding.size(), cBefore + c.cNewBuildings);
        if (c.cNewBuildings) {
            // A new building is appended, so it is the last one in the player's list.
            expected = Player::inst().rgbuilding.back();
            EXPECT_EQ(&expected->getKbuildable(), &kind);
            EXPECT_EQ(expected->level(), 1);
            EXPECT_FALSE(expected->fPhaseFinished());
            EXPECT_DOUBLE_EQ(expected->getValueResBuilt(), 0) << "nothing is paid yet";
        }
        EXPECT_EQ(panelShown(), c.panel);
        EXPECT_EQ(SpriteUI::workableCurrent, expected);
        panel->removeFromParent(true);
        // The screens opened by the press go before the player's lists and the buildings, because
        // they can still refer to the building just shown.
        ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
        dropScreens();
        Player::inst().clearOut();
        buildings.clear();
    }
}

// A ship made as a plain building could never load cargo nor sail once finished.
TEST_F(SpriteBuildingDescriptionTest, BuildingAShipMakesASailableShipAtItsFirstLevelWhateverLevelWasShown) {
    Kbuildable::rg();
    ASSERT_NE(Kship::Knarr, nullptr);
    Kship& kship = *Kship::Knarr;
    const std::size_t cBuildingsBefore = Player::inst().rgbuilding.size();
    // Shows level 1 on purpose. A new ship has to start at level 0 all the same, since level 1 is
    // reached by upgrading.
    auto panel = makePanel(kship, 1);
    pending.clear();
    press(panel->buttonSingle());
    // Exactly one ship, so the front entry below is the one the press made.
    ASSERT_EQ(Player::inst().rgship.size(), 1u);
    auto* ship = dynamic_cast<Ship*>(Player::inst().rgship.front());
    ASSERT_NE(ship, nullptr) << "a ship kind makes a Ship";
    EXPECT_EQ(ship->level(), 0);
    EXPECT_FALSE(ship->fPhaseFinished());
    // A ship counts as resting as soon as it exists, even while its construction is unfinished.
    EXPECT_TRUE(ship->fResting());
    EXPECT_EQ(Player::inst().rgbuilding.size(), cBuildingsBefore) << "a ship is not among the buildings";
    EXPECT_EQ(panelShown(), "SpriteJobInfoBuild");
    EXPECT_EQ(SpriteUI::workableCurrent, ship);
    panel->removeFromParent(true);
    ScreenMan::current = std::make_unique<ScreenMan>(hud.context);
    dropScreens();
    Player::inst().clearOut();
}

TEST_F(SpriteBuildingDescriptionTest, ALockedLevelIsShownButNeverBuilt) {
    // Only level 1 is locked, so level 0 of the same kind can serve as the counterpart at the end.
    Kbuilding& kind = makeKind({{}, {.fBlueprintLocked = true}});
    auto panel = makePanel(kind, 1);
    ASSERT_NE(panel->buttonSingle(), nullptr);
    EXPECT_FALSE(panel->buttonSingle()->enabled());
    const std::size_t cBefore = Player::inst().rgbuilding.size();
    // The event is sent although the button is disabled. It still must not add a building, close
    // the menu or switch the screen.
    press(panel->buttonSingle());
    EXPECT_EQ(Player::inst().rgbuilding.size(), cBefore);
    EXPECT_EQ(cClose, 0);
    EXPECT_EQ(panelShown(), "no switch");

    // The same panel is pointed at the open level, and its button has to become usable again.
    panel->update(kind, 0);
    EXPECT_TRUE(panel->buttonSingle()->enabled());
}

TEST_F(SpriteBuildingDescriptionTest, AFinishedShipUpgradesOnlyAfterYes) {
    Kbuildable::rg();  // builds the catalogues
    ASSERT_NE(Kship::Knarr, nullptr);
    Kship& kship = *Kship::Knarr;
    auto ship = finishedShip(kship);
    // Without a next level to go to there would be no upgrade button to press.
    ASSERT_TRUE(ship->fCanUpgrade());
    auto panel = makePanel(kship, 0, ship.get());
    EXPECT_EQ(panel->buttonSingle(), nullptr) << "Use and Upgrade stand instead";
    ASSERT_NE(panel->buttonUpgrade(), nullptr);

    press(panel->buttonUpgrade());
    ASSERT_NE(question(), nullptr);
    // No must leave both the ship's level and the menu as they were.
    press(question()->buttonNo());
    EXPECT_EQ(ship->level(), 0);
    EXPECT_EQ(cClose, 0) << "the menu stays open";

    // The first dialog has been answered, so the question has to be asked anew and fetched again.
    press(panel->buttonUpgrade());
    ASSERT_NE(question(), nullptr);
    pending.clear();
    press(question()->buttonYes());
    // The level rises at Yes, not when the work is done: the ship is at level 1 at once but
    // unfinished, and the construction screen opens for it.
    EXPECT_EQ(ship->level(), 1);
    EXPECT_FALSE(ship->fPhaseFinished());
    EXPECT_EQ(cClose, 1);
    EXPECT_EQ(panelShown(), "SpriteJobInfoBuild");
    panel->removeFromParent(true);
    // The player's list holds a raw pointer, and the ship is destroyed when the test ends.
    std::erase(Player::inst().rgship, ship.get());
}

TEST_F(SpriteBuildingDescriptionTest, UpgradingASailingShipWarnsThatItsTripEndsAndBringsTheCargoHome) {
    // The question is compared word for word below, so the shipped texts have to be loaded first.
    ShippedLanguage language;
    ASSERT_EQ(language.load(), "");
    Kbuildable::rg();
    ASSERT_NE(Kship::Knarr, nullptr);
    // The city is made by way of a save record, which allows its id and its stock to be set
    // directly.
    SaveObject record = City(Kcity::Basic, 100'000).getObjectSave();
    record["id"] = City::idCurrent;
    record["rgresval"] = SaveObject::array({{{"kresource", "Lumber"}, {"value", 9}}});
    Player::inst().rgcity.push_back(City::createFromObject(record));
    auto ship = std::make_unique<Ship>(*Kship::Knarr, 0, false);
    Player::inst().rgship.push_back(ship.get());
    // The ship has to be finished before it can take cargo, and the cargo has to be on board
    // before it sails.
    ship->autoComplete(1, true);
    KresourceSupply::Lumber.setValue(50);
    ship->addCargo(KresourceSupply::Lumber, 10);
    ASSERT_TRUE(ship->setSail(*Player::inst().rgcity.back()).fDone);
    // 10 of the 50 lumber are on board, so 40 are left. The 50 expected after Yes show that the
    // whole load came back.
    ASSERT_EQ(KresourceSupply::Lumber.getValue(), 40);
    auto panel = makePanel(*Kship::Knarr, 0, ship.get());

    press(panel->buttonUpgrade());
    ASSERT_NE(question(), nullptr);
    // Lets the world run for a second before the texts of the open dialog are read.
    hud.world.advance(1);
    EXPECT_TRUE(std::ranges::count(openDialogTexts(),
                                   "This Ship is sailing.  Do you want to Cancel this trip and start the upgrade?  "
                                   "This Ship cannot sail while being upgraded.  Continue?"))
        << testing::PrintToString(openDialogTexts());
    press(question()->buttonNo());
    // Asking must not end the trip. Only Yes does.
    EXPECT_TRUE(ship->fShipping()) << "No leaves the ship at sea";

    press(panel->buttonUpgrade());
    ASSERT_NE(question(), nullptr);
    pending.clear();
    press(question()->buttonYes());
    EXPECT_TRUE(ship->fResting()) << "the trip is over";
    EXPECT_EQ(KresourceSupply::Lumber.getValue(), 50) << "and its cargo is back";
    EXPECT_EQ(ship->level(), 1);
    EXPECT_EQ(panelShown(), "SpriteJobInfoBuild");
    panel->removeFromParent(true);
    std::erase(Player::inst().rgship, ship.get());
}

TEST_F(SpriteBuildingDescriptionTest, AShipAtHomeIsAskedOnlyWhetherToUpgrade) {
    ShippedLanguage language;
    ASSERT_EQ(language.load(), "");
    Kbuildable::rg();
    // A real Ship, finished but never sent out, so there is no trip to cancel and the question
    // lacks the sentences about sailing.
    auto ship = std::make_unique<Ship>(*Kship::Knarr, 0, false);
    Player::inst().rgship.push_back(ship.get());
    ship->autoComplete(1, true);
    auto panel = makePanel(*Kship::Knarr, 0, ship.get());
    press(panel->buttonUpgrade());
    ASSERT_NE(question(), nullptr);
    hud.world.advance(1);
    EXPECT_TRUE(std::ranges::count(openDialogTexts(), "This Ship cannot sail while being upgraded.  Continue?"))
        << testing::PrintToString(openDialogTexts());
    press(question()->buttonNo());
    panel->removeFromParent(true);
    std::erase(Player::inst().rgship, ship.get());
}

TEST_F(SpriteBuildingDescriptionTest, TheUpgradeTakesNoTouchWhileTheNextLevelNeedsItsBlueprint) {
    Kbuildable::rg();  // builds the catalogues
    ASSERT_NE(Kship::Knarr, nullptr);
    Kship& kship = *Kship::Knarr;
    auto ship = finishedShip(kship);
    // The next phase belongs to the ship kind's catalogue entry and not to this ship, so its lock
    // is shared and is put back at the end.
    BuildPhase& next = *ship->getBuildPhaseNext();
    const bool fLockedBefore = next.fBlueprintLocked();
    // Locked before the panel is made, so the panel is built with the lock in place.
    next.setBlueprintLockedNow(true);
    auto panel = makePanel(kship, 0, ship.get());
    ASSERT_NE(panel->buttonUpgrade(), nullptr);
    // Hit testing is asked for here because a press sent straight to the button would pass it by.
    // The lock stops the upgrade alone: the Use button beside it still takes touches.
    EXPECT_FALSE(panel->buttonUpgrade()->isHitTestable());
    EXPECT_NE(panel->markBlueprint(), nullptr);
    EXPECT_TRUE(panel->buttonShipUse()->isHitTestable());
    next.setBlueprintLockedNow(fLockedBefore);
    panel->removeFromParent(true);
    std::erase(Player::inst().rgship, ship.get());
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 10 and
// one from 10 to 20 are clear of each other.
bool fOverlap(const plat::Rect& a, const plat::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}
// Position first and then size, for the failure messages of the layout test.
std::string stRect(const plat::Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + " " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + "]";
}

TEST_F(SpriteBuildingDescriptionTest, TheNameStandsInsideThePanelClearOfEveryOtherPart) {
    const struct Case {
        const char* name;
        int maxCanBuild;
        std::vector<Placed> placed;  // at level 1
    } cases[] = {
        {"nothing placed: the costs", 1, {}},
        {"under construction: the costs paid", 1, {Placed::Unfinished}},
        {"finished: the info block", 1, {Placed::Collected}},
        {"stack at its limit: the max text", 2, {Placed::Collected, Placed::Collected}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kbuilding& kind = makeKind({{}, {}}, {.maxCanBuild = c.maxCanBuild});
        for (Placed placed : c.placed) place(kind, 1, placed);
        auto panel = makePanel(kind, 1);
        // Gives the panel half a second on the stage before its parts are measured.
        hud.world.advance(0.5);
        const plat::Rect inside{0, 0, 700, 900};
        // Measured in the panel's own coordinates, as are the parts below, so they can be compared
        // with each other and with the rectangle from 0, 0 to 700, 900.
        const plat::Rect name = panel->labelName()->getBounds(panel.get());
        EXPECT_GE(name.x, inside.x);
        EXPECT_GE(name.y, inside.y);
        EXPECT_LE(name.right(), inside.right());
        EXPECT_LE(name.bottom(), inside.bottom());
        std::vector<std::pair<const char*, std::shared_ptr<plat::DisplayObject>>> parts{
            {"picture", panel->picture()}, {"info", panel->spriteInfo()},     {"cost", panel->spriteCost()},
            {"benefits", panel->spriteBenefits()}, {"button", panel->buttonSingle()}};
        int cShown = 0;
        for (const auto& [what, part] : parts) {
            // A part can be missing in this state, or exist without being attached to anything.
            // Neither is on show, so neither can be covered.
            if (!part || !part->parent()) continue;
            ++cShown;
            const plat::Rect bounds = part->getBounds(panel.get());
            EXPECT_FALSE(fOverlap(name, bounds)) << "the name " << stRect(name) << " covers the " << what << " " << stRect(bounds);
        }
        // Without this count a panel that shows nothing would pass, as the loop would have
        // compared nothing.
        EXPECT_GE(cShown, 3) << "picture, a lower area and the button at least";
        panel->removeFromParent(true);
        buildings.clear();
    }
}

// Takes over the panel's helpers such as press and the close counter, and applies them to the page
// around the panel.
class SpriteBuildingDataTest : public SpriteBuildingDescriptionTest {};

TEST_F(SpriteBuildingDataTest, BuildingTheFirstFarmFromItsPageLeadsToItsConstruction) {
    Kbuildable& farm = *Kbuildable::fromName("Farm");
    // No farm may exist yet. Otherwise the panel could lead to that one instead of building the
    // first.
    ASSERT_EQ(Player::inst().findBuilding(farm, 0), nullptr);
    int cBack = 0;
    // No level is passed, so the page has to choose one. Back and close get separate counters to
    // show that each button calls its own callback.
    auto page = std::make_shared<SpriteBuildingData>(assetman, hud.context, &farm, 700, [&] { ++cBack; }, [this] { ++cClose; });
    hud.world.stage().addChild(page);
    ASSERT_NE(page->description(), nullptr) << "the list chose level 0 by itself";
    EXPECT_EQ(page->description()->level(), 0);
    EXPECT_FALSE(page->description()->fButtonUse());

    press(page->buttonBack());
    EXPECT_EQ(cBack, 1);
    EXPECT_EQ(cClose, 0);

    // Building closes the menu and must not go back as well, which is why cBack is still expected
    // to be 1 at the end.
    press(page->description()->buttonSingle());
    EXPECT_EQ(cClose, 1);
    Building* farm0 = Player::inst().findBuilding(farm, 0);
    ASSERT_NE(farm0, nullptr);
    EXPECT_FALSE(farm0->fPhaseFinished());
    EXPECT_DOUBLE_EQ(farm0->getValueResBuilt(), 0);
    EXPECT_EQ(panelShown(), "SpriteJobInfoBuild");
    EXPECT_EQ(SpriteUI::workableCurrent, farm0);
    EXPECT_EQ(cBack, 1);
}

TEST_F(SpriteBuildingDataTest, UpdateShowsTheNewKindAtTheGivenLevel) {
    Kbuilding& first = makeKind({{}, {}});
    // Level 2 exists in this kind but not in the first one, which ends at level 1. Kind and level
    // therefore have to change together.
    Kbuilding& second = makeKind({{}, {}, {}});
    auto page = std::make_shared<SpriteBuildingData>(assetman, hud.context, &first, 700, [] {}, [] {}, 1);
    hud.world.stage().addChild(page);
    ASSERT_NE(page->description(), nullptr);
    EXPECT_EQ(&page->description()->kbuildable(), &first);
    EXPECT_EQ(page->description()->level(), 1);
    // Keeps the old panel for the comparison, which would fail if update had made a new one.
    const auto panel = page->description();
    page->update(&second, 2);
    EXPECT_EQ(page->description(), panel) << "the same panel, retargeted";
    EXPECT_EQ(&page->description()->kbuildable(), &second);
    EXPECT_EQ(page->description()->level(), 2);
    EXPECT_TRUE(page->description()->visible());
    // The list of levels must follow to the new kind too, or it would offer the levels of the old
    // one.
    EXPECT_EQ(&page->listLevel()->kbuildable(), &second);
}

}  // namespace
