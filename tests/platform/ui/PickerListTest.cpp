/*
 * Runs a picker on a stage with a real pop-up manager, opening it by touch or by code and choosing
 * entries from its drop-down. The drop-down leaves out the entry the button shows, so its row
 * numbers differ from the picker's indices, and several tests check that a touched row leads back
 * to the right entry. The fixture logs the selected index at each change event. After opening, a
 * frame must run before the rows can be touched or measured.
 */
#include "platform/ui/PickerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiStageFixture.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/ui/List.h"
#include "platform/ui/PopUpManager.h"

namespace {

struct Entry : plat::ListItem {
    explicit Entry(std::string text_) : text(std::move(text_)) {}
    std::string text;
};

// A 200 x 40 picker at (100, 50) over four entries, each row 40 high.
class PickerListTest : public UiStageFixture {
protected:
    void SetUp() override {
        UiStageFixture::SetUp();
        if (HasFatalFailure()) return;
        // The picker is handed a reference to this manager, so the manager is made first and
        // TearDown releases it last.
        popUps = std::make_unique<plat::PopUpManager>(engine->stage());
        // The style holds factories for two skins, the text format, and a function that reads an
        // entry's caption.
        plat::PickerList::Style style{
            [] { return std::make_shared<plat::Quad>(200, 40, 0x333333); },
            [] { return std::make_shared<plat::Quad>(200, 40, 0x444444); },
            plat::TextFormat{.size = 16},
            [](const plat::ListItem& item) { return static_cast<const Entry&>(item).text; }};
        picker = std::make_shared<plat::PickerList>(engine->juggler(), *popUps, engine->fonts(), style);
        picker->setPosition(100, 50);
        auto entries = std::make_shared<plat::ListCollection>();
        for (const char* text : {"All", "Stone", "Iron", "Gold"}) entries->add(std::make_shared<Entry>(text));
        picker->setDataProvider(entries);
        picker->addEventListener(plat::events::kChange, [this](plat::Event&) { changes.push_back(picker->selectedIndex()); });
        engine->stage().addChild(picker);
    }
    void TearDown() override {
        picker.reset();
        // The stage shares ownership of the picker, so resetting the fixture's pointer is not
        // enough. Emptying the stage lets go of it while the pop-up manager still exists.
        engine->stage().removeChildren();
        popUps.reset();
    }
    void frame() {
        engine->step(1.0 / 60);
        // Lays the drop-down out now, if one is open, so that bounds and taps meet finished rows.
        if (picker->dropDown()) picker->dropDown()->validate();
    }

    std::unique_ptr<plat::PopUpManager> popUps;
    std::shared_ptr<plat::PickerList> picker;
    std::vector<int> changes;
};

TEST_F(PickerListTest, SelectingByCodeShowsTheEntryAndTellsOnlyOfChanges) {
    EXPECT_EQ(picker->selectedIndex(), -1);
    EXPECT_EQ(picker->button()->caption(), "");
    picker->setSelectedIndex(1);
    picker->setSelectedIndex(1);
    // There are four entries, so 7 is out of range: the selection stays at 1 and nothing is told.
    picker->setSelectedIndex(7);
    EXPECT_EQ(picker->button()->caption(), "Stone");
    EXPECT_EQ(static_cast<const Entry&>(*picker->selectedItem()).text, "Stone");
    EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(PickerListTest, ATouchOnAnEntrySelectsItAndClosesTheDropDown) {
    picker->setSelectedIndex(0);
    // Drops the change told by the selection above, so that what remains comes from the touch.
    changes.clear();
    // The centre of the button, which covers 100 to 300 across and 50 to 90 down.
    engine->tap({200, 70});
    ASSERT_TRUE(picker->isOpen());
    frame();
    const plat::Rect list = picker->dropDown()->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(list.x, 100);
    EXPECT_DOUBLE_EQ(list.y, 90) << "right under the button";
    EXPECT_DOUBLE_EQ(list.height, 120) << "the entry the button shows is not listed again";
    // The second row, 40..80 of the list, is the third entry.
    engine->tap({200, 90 + 60});
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 2);
    EXPECT_EQ(picker->button()->caption(), "Iron");
    EXPECT_EQ(changes, (std::vector<int>{2}));
}

// Each opening lists every entry but the one the button shows, in their order.
TEST_F(PickerListTest, TheDropDownListsTheEntriesTheButtonDoesNotShow) {
    struct Case {
        int selected;
        std::vector<std::string> listed;
    };
    for (const Case& c : {Case{-1, {"All", "Stone", "Iron", "Gold"}}, Case{0, {"Stone", "Iron", "Gold"}},
                          Case{2, {"All", "Stone", "Gold"}}}) {
        SCOPED_TRACE(c.selected);
        picker->setSelectedIndex(c.selected);
        picker->open();
        ASSERT_TRUE(picker->isOpen());
        std::vector<std::string> listed;
        for (const auto& item : picker->dropDown()->dataProvider()->items()) listed.push_back(static_cast<const Entry&>(*item).text);
        EXPECT_EQ(listed, c.listed);
        // The list of entries is made at opening, so the picker has to close before the next case
        // can show its own.
        picker->close();
    }
    // After Iron (2), the last row is Gold (3).
    picker->setSelectedIndex(2);
    engine->tap({200, 70});
    frame();
    // The rows are All, Stone and Gold, 40 high each. 100 units down is the third row, at index 2
    // in the drop-down but 3 in the picker.
    engine->tap({200, 90 + 100});
    EXPECT_EQ(picker->selectedIndex(), 3);
}

TEST_F(PickerListTest, ATouchOutsideOrLeavingTheStageClosesWithoutChoosing) {
    engine->tap({200, 70});
    frame();
    ASSERT_TRUE(picker->isOpen());
    // This point is clear of both the button and the drop-down.
    engine->tap({20, 600});
    EXPECT_FALSE(picker->isOpen());
    engine->tap({200, 70});
    ASSERT_TRUE(picker->isOpen());
    engine->tap({200, 70});
    EXPECT_FALSE(picker->isOpen()) << "the button closes what it opened";
    engine->tap({200, 70});
    // Takes the picker off the stage while its drop-down is open.
    picker->removeFromParent();
    EXPECT_FALSE(picker->isOpen());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
