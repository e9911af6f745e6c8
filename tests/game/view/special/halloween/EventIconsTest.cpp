// The resource icons and the stone pictures while the Halloween event runs come from the event's
// own sets, which serve the event's resources and candies; outside the event, and once it is gone,
// the base game's sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AssetBlockIcons.h"
#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "special/halloween/KstoneSpecial.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "special/halloween/HalloweenWorld.h"

namespace {

// Adds nothing to the shared event world; it gives these tests a suite name of their own.
class EventIconsTest : public HalloweenWorld {};

TEST_F(EventIconsTest, TheRunningEventsResourcesShowTheEventsIcons) {
    EXPECT_EQ(&AssetBlockIcons::current(), &AssetBlockIcons::base()) << "no event runs";
    startEvent();
    AssetBlockIcons& icons = AssetBlockIcons::current();
    // The sets are compared by address, so the event must supply an object of its own, not the
    // base set with another folder.
    ASSERT_NE(&icons, &AssetBlockIcons::base());
    EXPECT_EQ(icons.getFolder(AssetScale::Large), AssetBlock::getFolder("special_event/halloween/icons", AssetScale::Large));
    ASSERT_TRUE(icons.rgiassetIcon);
    // One picture index for each of the event's resources. The loop below checks that each index
    // lies under the number of icons.
    EXPECT_EQ(icons.rgiassetIcon->size(), data().rgkresource.size());
    for (const Kresource* kresource : data().rgkresource) {
        EXPECT_LT(kresource->iassetIcon(), SpecialDataHalloween::cIcon) << kresource->getName();
    }
    EXPECT_EQ(&AssetBlockIcons::current(), &icons) << "made once and kept";
    row().discard();
    EXPECT_EQ(&AssetBlockIcons::current(), &AssetBlockIcons::base()) << "the event is gone";
}

TEST_F(EventIconsTest, TheRunningEventsCandiesShowTheEventsCandyPictures) {
    EXPECT_EQ(&AssetBlockStones::current(), &AssetBlockStones::inst()) << "no event runs";
    startEvent();
    AssetBlock& candies = AssetBlockStones::current();
    ASSERT_NE(&candies, &AssetBlockStones::inst());
    EXPECT_EQ(candies.getFolder(AssetScale::Medium),
              AssetBlock::getFolder("special_event/halloween/stones", AssetScale::Medium));
    EXPECT_EQ(candies.cAssets(), 7);
    // With seven pictures the highest index a candy may have is 6.
    for (const KstoneSpecial* candy : data().rgcandy()) EXPECT_LT(candy->iasset(), candies.cAssets()) << candy->name();
    row().discard();
    EXPECT_EQ(&AssetBlockStones::current(), &AssetBlockStones::inst()) << "the event is gone";
}

TEST_F(EventIconsTest, ACandyDraggedOntoTheTradeOrThePortalShowsTheEventsCandyPicture) {
    startEvent();
    std::vector<std::string> folders;
    // Stands in for the picture loader: it notes the folder of the set it is asked for and leaves
    // the callback uncalled, so no picture is needed.
    SpriteKstoneDraggable::pictureSource = [&folders](AssetBlock& block, int, SpriteKstoneDraggable::PictureCallback) {
        folders.push_back(block.getFolder(AssetScale::Medium));
    };
    auto candy = std::make_shared<SpriteKstoneDraggable>(data().kstoneArmorBreak, std::weak_ptr<plat::DisplayObject>(), [] {});
    candy->load({});
    // The hook is static and holds a reference to the local folders, so it must be cleared before
    // this test returns; a later load would otherwise write to a vector that is gone.
    SpriteKstoneDraggable::pictureSource = {};
    // Comparing the whole list also proves that the picture was asked for exactly once.
    EXPECT_EQ(folders, std::vector<std::string>{AssetBlock::getFolder("special_event/halloween/stones", AssetScale::Medium)});
}

}  // namespace
