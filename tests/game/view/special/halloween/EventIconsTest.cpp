// The resource icons while the Halloween event runs come from the event's own icon set, which
// serves the event's resources; outside the event, and once it is gone, the base game's set.
#include <gtest/gtest.h>

#include <string>

#include "app/AssetBlockIcons.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "special/halloween/HalloweenWorld.h"

namespace {

class EventIconsTest : public HalloweenWorld {};

TEST_F(EventIconsTest, TheRunningEventsResourcesShowTheEventsIcons) {
    EXPECT_EQ(&AssetBlockIcons::current(), &AssetBlockIcons::base()) << "no event runs";
    startEvent();
    AssetBlockIcons& icons = AssetBlockIcons::current();
    ASSERT_NE(&icons, &AssetBlockIcons::base());
    EXPECT_EQ(icons.getFolder(AssetScale::Large), AssetBlock::getFolder("special_event/halloween/icons", AssetScale::Large));
    ASSERT_TRUE(icons.rgiassetIcon);
    EXPECT_EQ(icons.rgiassetIcon->size(), data().rgkresource.size());
    for (const Kresource* kresource : data().rgkresource) {
        EXPECT_LT(kresource->iassetIcon(), SpecialDataHalloween::cIcon) << kresource->getName();
    }
    EXPECT_EQ(&AssetBlockIcons::current(), &icons) << "made once and kept";
    row().discard();
    EXPECT_EQ(&AssetBlockIcons::current(), &AssetBlockIcons::base()) << "the event is gone";
}

}  // namespace
