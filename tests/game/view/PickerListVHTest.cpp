/*
 * Follows a titled picker from its making to a tap on one entry and records each call of its
 * listener. Chosen texts are collected in a vector, so an extra call shows as well as a missing
 * one. The taps go through the engine at stage positions, so the picker must be on the stage
 * first.
 */
#include "view/PickerListVH.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudWorld.h"
#include "assets/AssetScale.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/PickerList.h"
#include "view/menu/ItemVH.h"

namespace {

TEST(PickerListVHTest, BuildingCallsNothingAndEachChosenEntryCallsOnce) {
    HudWorld hud;
    std::vector<std::string> chosen;
    auto fill = [](plat::ListCollection& collection) {
        for (const char* text : {"All mines", "Stone", "Iron"}) {
            auto entry = std::make_shared<ItemVH>();
            entry->text = text;
            collection.add(entry);
        }
    };
    auto filter = std::make_shared<PickerListVH>("Show", fill, [&](plat::PickerList& picker) {
        // The cast holds because fill adds nothing but ItemVH entries.
        chosen.push_back(static_cast<const ItemVH&>(*picker.selectedItem()).text);
    });
    hud.world.stage().addChild(filter);
    const auto& picker = *filter->list();
    EXPECT_EQ(picker.selectedIndex(), 0);
    EXPECT_EQ(picker.button()->caption(), "All mines");
    EXPECT_TRUE(chosen.empty()) << "the first entry is selected before anyone listens";
    EXPECT_NEAR(filter->title()->x(), 40 / AssetScale::scale(), 1e-9);
    EXPECT_GE(picker.x(), filter->title()->x() + filter->title()->width());

    const plat::Rect button = picker.button()->getBounds(nullptr);
    hud.world.engine->tap({button.x + button.width / 2, button.y + button.height / 2});
    ASSERT_TRUE(picker.isOpen());
    // Lays the rows out now, without waiting for a frame, as the next line reads them.
    picker.dropDown()->validate();
    ASSERT_EQ(picker.dropDown()->rowsInView().size(), 2u) << "the button's own entry is not listed again";
    // "All mines" is left out, so row 0 is "Stone" and row 1 is "Iron".
    const plat::Rect iron = picker.dropDown()->rowsInView()[1]->getBounds(nullptr);
    hud.world.engine->tap({iron.x + iron.width / 2, iron.y + iron.height / 2});
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(chosen, (std::vector<std::string>{"Iron"}));
    filter->removeFromParent();
}

}  // namespace
