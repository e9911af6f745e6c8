/*
 * Places a ship's info block on the stage and checks what it shows for a ship not yet built,
 * resting, travelling or arrived. The block is given a kind of ship and, when there is one, the
 * ship itself; the ship's state decides between a list of costs, a resting label and a voyage with
 * time, bar and picture. The tests set a voyage's remaining time through the metres already
 * travelled, then let the world tick. Each block leaves the stage before its ship is cleared.
 */
#include "view/menu/SpriteShipInfoList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShipMenuFixture.h"
#include "helpers/TimeLeft.h"
#include "view/SpriteAttrCRes.h"
#include "view/SpriteFillbar.h"

namespace {

class SpriteShipInfoListTest : public ShipMenuTest {
protected:
    // A null ship stands for one whose building has not begun. The block receives a plain pointer,
    // so a test removes the block before it clears the ships.
    std::shared_ptr<SpriteShipInfoList> makeBlock(Kship& kship, Ship* ship, bool fHorizontal = false) {
        auto block = std::make_shared<SpriteShipInfoList>(600, 300, kship, ship, fHorizontal);
        hud.world.stage().addChild(block);
        return block;
    }
    // Looks at direct children only and keeps their order, so neighbours in the result are
    // neighbours in the layout.
    static std::vector<SpriteAttrCRes*> costs(const SpriteShipInfoList& block) {
        std::vector<SpriteAttrCRes*> found;
        for (const auto& child : block.children())
            if (auto* cost = dynamic_cast<SpriteAttrCRes*>(child.get())) found.push_back(cost);
        return found;
    }
};

TEST_F(SpriteShipInfoListTest, AShipNotYetBuiltListsItsLevelsCostsWithWhatHasBeenBuilt) {
    const struct Case {
        const char* name;
        bool fShip;
        bool fHorizontal;
    } cases[] = {{"no ship", false, false}, {"under construction", true, false}, {"side by side", false, true}};
    Kship& kship = *Kship::Clipper;
    const std::size_t cCost = kship.getBuildPhaseAt(0)->getRgAttrCRes().size();
    // The layout checks compare the first two costs, so there must be at least two.
    ASSERT_GE(cCost, 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ship* ship = c.fShip ? &makeShip(kship, State::Building) : nullptr;
        auto block = makeBlock(kship, ship, c.fHorizontal);
        const auto found = costs(*block);
        ASSERT_EQ(found.size(), cCost);
        // The bar showing what has been built needs a ship, so without one the costs stand alone.
        for (const SpriteAttrCRes* cost : found) EXPECT_EQ(cost->bar() != nullptr, c.fShip);
        if (c.fHorizontal) {
            // The second cost may begin exactly where the first ends; the small tolerance absorbs
            // rounding.
            EXPECT_GT(found[1]->x(), found[0]->x() + found[0]->width() - 1e-6);
            EXPECT_DOUBLE_EQ(found[1]->y(), found[0]->y());
        } else {
            EXPECT_GT(found[1]->y(), found[0]->y() + found[0]->dyHeight() - 1e-6);
        }
        EXPECT_EQ(block->labelResting(), nullptr);
        block->removeFromParent(true);
        ships.clear();
    }
}

TEST_F(SpriteShipInfoListTest, ABuiltShipTellsItRestsOrWhereItIsBound) {
    const struct Case {
        const char* name;
        ShipState state;
        double seconds;
        std::optional<std::string> resting, search, time;
    } cases[] = {
        {"at rest", ShipState::Resting, 0, "Resting...", std::nullopt, std::nullopt},
        {"a day and more", ShipState::Exploring, 90061, std::nullopt, "Searching for Elves", "01:01:01:01"},
        {"under an hour", ShipState::Exploring, 3599, std::nullopt, "Searching for Elves", "59:59"},
        {"arrived", ShipState::Arrived, 0, std::nullopt, "Searching for Elves", "Trip Complete!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kship& kship = *Kship::Clipper;
        // The extra half second keeps the time away from a whole second, where rounding could tip
        // the label to the next lower one.
        Ship& ship = makeShip(kship, c.state, metersFor(kship, c.seconds + 0.5));
        auto block = makeBlock(kship, &ship);
        // An absent label becomes nullopt, so one comparison checks both whether the label exists
        // and what it says.
        EXPECT_EQ(block->labelResting() ? std::optional(text(block->labelResting())) : std::nullopt, c.resting);
        EXPECT_EQ(block->labelSearch() ? std::optional(text(block->labelSearch())) : std::nullopt, c.search);
        EXPECT_EQ(block->labelTime() ? std::optional(text(block->labelTime())) : std::nullopt, c.time);
        EXPECT_TRUE(costs(*block).empty());
        if (c.state == ShipState::Arrived) {
            ASSERT_NE(block->fillbar(), nullptr);
            EXPECT_DOUBLE_EQ(block->fillbar()->valueCurrent(), block->fillbar()->valueMax());
            tick(2);
            EXPECT_EQ(text(block->labelTime()), "Trip Complete!") << "nothing ticks";
        }
        block->removeFromParent(true);
        ships.clear();
    }
}

TEST_F(SpriteShipInfoListTest, AVoyageFollowsTheShipUntilTheBlockLeavesTheStage) {
    Kship& kship = *Kship::Clipper;
    // With 60.5 seconds left the label reads 01:00, and after one tick 59.5 are left, which reads
    // 00:59.
    Ship& ship = makeShip(kship, State::Exploring, metersFor(kship, 60.5));
    auto block = makeBlock(kship, &ship);
    EXPECT_EQ(text(block->labelTime()), "01:00");
    ASSERT_NE(block->picture(), nullptr);
    const double xPicture = block->picture()->x();
    const double metersBefore = block->fillbar()->valueCurrent();

    tick();
    EXPECT_EQ(text(block->labelTime()), "00:59");
    EXPECT_GT(block->fillbar()->valueCurrent(), metersBefore);
    EXPECT_DOUBLE_EQ(block->fillbar()->valueCurrent(), ship.getMetersCurrentTravel());
    EXPECT_GT(block->picture()->x(), xPicture) << "the ship stands at the filled end";
    EXPECT_NE(text(block->fillbar()->textfieldLabel()).find("m"), std::string::npos);

    // Removed but not disposed, so its labels and bar can still be read while it is off the stage.
    block->removeFromParent(false);
    EXPECT_FALSE(block->fListening());
    ASSERT_NE(block->timeleft(), nullptr);
    EXPECT_TRUE(block->timeleft()->fPaused);
    const double metersOff = block->fillbar()->valueCurrent();
    // Three more seconds pass for the world, yet the block must keep the time and metres it had
    // when it was removed.
    tick(3);
    EXPECT_EQ(text(block->labelTime()), "00:59");
    EXPECT_DOUBLE_EQ(block->fillbar()->valueCurrent(), metersOff);
    // The removal above left this to the test.
    block->dispose();
}

}  // namespace
