/*
 * Puts check boxes on a stage, joins them to a toggle group, and checks which box is ticked and
 * how often the group tells of a change. Taps go through the engine to the boxes, and the group
 * has to react by unticking the others or holding on to the one ticked. Both kinds of group are
 * covered: one that selects the first box to join, and one that starts with nothing selected.
 * Boxes stay on the stage when they leave a group, so they can still be tapped.
 */
#include "platform/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiStageFixture.h"
#include "platform/display/Quad.h"
#include "platform/ui/CheckBox.h"

namespace {

class ToggleGroupTest : public UiStageFixture {
protected:
    // A row of 40 x 40 boxes, 50 apart, on the stage.
    std::shared_ptr<plat::CheckBox> box(int i) {
        auto made = std::make_shared<plat::CheckBox>(std::make_shared<plat::Quad>(40, 40, 0x999999),
                                                     std::make_shared<plat::Quad>(40, 40, 0x00AA00));
        // Box i covers 50 * i to 50 * i + 40 across, so a tap at x = 20 meets box 0 and one at x =
        // 70 meets box 1.
        made->setPosition(50 * i, 0);
        engine->stage().addChild(made);
        return made;
    }
    std::vector<bool> states(const std::vector<std::shared_ptr<plat::CheckBox>>& boxes) const {
        std::vector<bool> selected;
        for (const auto& b : boxes) selected.push_back(b->isSelected());
        return selected;
    }
};

TEST_F(ToggleGroupTest, HoldsOneSelectionThatTapsMoveButNeverClear) {
    plat::ToggleGroup group;
    int cChange = 0;
    group.addEventListener(plat::events::kChange, [&](plat::Event&) { ++cChange; });
    std::vector boxes{box(0), box(1), box(2)};
    // The first box to join is selected and told as a change. The two after it change nothing,
    // which gives the count of 1 below.
    for (const auto& b : boxes) group.addItem(b);
    EXPECT_EQ(states(boxes), (std::vector{true, false, false})) << "the first to join is selected";
    EXPECT_EQ(cChange, 1);

    engine->tap({70, 20});
    EXPECT_EQ(states(boxes), (std::vector{false, true, false}));
    EXPECT_EQ(group.selectedItem(), boxes[1]);
    EXPECT_EQ(cChange, 2);

    // A check box on its own would flip off here; membership in the group is what keeps it ticked,
    // and no change is told.
    engine->tap({70, 20});
    EXPECT_TRUE(boxes[1]->isSelected()) << "a tap on the selected box leaves it selected";
    EXPECT_EQ(cChange, 2);

    group.setSelectedItem(*boxes[2]);
    EXPECT_EQ(states(boxes), (std::vector{false, false, true}));
    group.setSelectedItem(*boxes[2]);
    EXPECT_EQ(cChange, 3) << "selecting the selected box again is no change";
}

TEST_F(ToggleGroupTest, ABoxThatLeavesTakesTheSelectionWithItAndTheNextToJoinGetsIt) {
    plat::ToggleGroup group;
    auto first = box(0), second = box(1);
    group.addItem(first);
    // The group forgets its selection, but the box itself stays ticked.
    group.removeItem(*first);
    EXPECT_EQ(group.selectedItem(), nullptr);
    // The box no longer belongs to the group, so this tap unticks it and leaves the group alone.
    engine->tap({20, 20});
    group.addItem(second);
    EXPECT_EQ(group.selectedItem(), second);
    EXPECT_FALSE(first->isSelected()) << "a box out of the group flips as a plain check box";
    group.removeAllItems();
    EXPECT_EQ(group.cItem(), 0u);
    // Flips the first box back on. The group is empty by now and has no say in it.
    engine->tap({20, 20});
    EXPECT_TRUE(first->isSelected());
}

TEST_F(ToggleGroupTest, AGroupThatNeedsNoSelectionWaitsForAPick) {
    // With false the group may stand without a selection, so joining ticks no box and tells
    // nothing.
    plat::ToggleGroup group(false);
    int cChange = 0;
    group.addEventListener(plat::events::kChange, [&](plat::Event&) { ++cChange; });
    std::vector boxes{box(0), box(1)};
    for (const auto& b : boxes) group.addItem(b);
    EXPECT_EQ(states(boxes), (std::vector{false, false})) << "joining selects nothing";
    EXPECT_EQ(group.selectedItem(), nullptr);
    EXPECT_EQ(cChange, 0);

    engine->tap({70, 20});
    EXPECT_EQ(group.selectedItem(), boxes[1]);
    EXPECT_EQ(cChange, 1);
    engine->tap({20, 20});
    EXPECT_EQ(states(boxes), (std::vector{true, false})) << "still one at a time";

    group.removeAllItems();
    // Box 0 left the group still ticked. It is unticked by hand so that no ticked box joins when
    // the group is refilled.
    boxes[0]->setSelected(false);
    for (const auto& b : boxes) group.addItem(b);
    EXPECT_EQ(group.selectedItem(), nullptr) << "refilled, it is empty again";
}

TEST_F(ToggleGroupTest, ClearingTheSelectionUnticksItOnceAndATapPicksAgain) {
    plat::ToggleGroup group;
    int cChange = 0;
    group.addEventListener(plat::events::kChange, [&](plat::Event&) { ++cChange; });
    std::vector boxes{box(0), box(1)};
    for (const auto& b : boxes) group.addItem(b);
    // This change is the automatic selection of the first box, so the counts below start from 1.
    ASSERT_EQ(cChange, 1);

    // Even a group that selects its first member can be emptied by code, though a tap on the
    // selected box does not do it. The unticking tells one change, not one for the box and another
    // for the group.
    group.clearSelection();
    EXPECT_EQ(states(boxes), (std::vector{false, false}));
    EXPECT_EQ(group.selectedItem(), nullptr);
    EXPECT_EQ(cChange, 2);
    group.clearSelection();
    EXPECT_EQ(cChange, 2) << "an empty group has nothing to clear";

    // Both boxes are still members after the clearing, so one tap selects box 0 again and tells
    // the third change.
    engine->tap({20, 20});
    EXPECT_EQ(states(boxes), (std::vector{true, false})) << "the box it unticked is a member still";
    EXPECT_EQ(group.selectedItem(), boxes[0]);
    EXPECT_EQ(cChange, 3);
}

}  // namespace
