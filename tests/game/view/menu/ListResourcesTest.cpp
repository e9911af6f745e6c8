#include "view/menu/ListResources.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../data/EconomyFixture.h"
#include "../HudWorld.h"
#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "data/Kresource.h"
#include "data/KresourceSupply.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/menu/SpriteMenuResources.h"

namespace {

class ListResourcesTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AssetHost::setJuggler(&hud.world.engine->juggler());
        ItemRendererVH::resetStandardSize();
    }
    void TearDown() override {
        AssetHost::setJuggler(nullptr);
        ItemRendererVH::resetStandardSize();
        EconomyTest::TearDown();
    }
    static std::string label(const plat::ListItemRenderer& row, const char* name) {
        const auto& sprite = static_cast<const ItemRendererVH&>(row).sprite();
        auto field = std::dynamic_pointer_cast<plat::TextField>(sprite->getChildByName(name));
        return field ? field->text() : "<none>";
    }

    HudWorld hud;
    AssetStore assetman;
};

TEST_F(ListResourcesTest, RowsNameEachMenuResourceAndFollowItsAmount) {
    auto menu = std::make_shared<SpriteMenuResources>(assetman);
    hud.world.stage().addChild(menu);
    hud.world.advance(0.1);
    const auto& list = *menu->listResources();
    ASSERT_EQ(list.listcollection()->length(), Kresource::rgMenu().size());
    ASSERT_FALSE(list.rowsInView().empty());
    const auto& first = *list.rowsInView().front();
    EXPECT_EQ(label(first, "resourceName"), KresourceSupply::Lumber.getNameDisplay());
    KresourceSupply::Lumber.setValue(7);
    EXPECT_EQ(label(first, "resourceValue"), KresourceSupply::Lumber.getValueString());
    KresourceSupply::Lumber.setValue(0);
    EXPECT_EQ(label(first, "resourceValue"), KresourceSupply::Lumber.getValueString());

    // Shortened above a bottom menu, the list keeps to the panel's visible part.
    const double dyFull = list.viewHeight();
    menu->moveUp(menu->y() + menu->spriteMain()->height() / 2);
    EXPECT_LT(list.viewHeight(), dyFull);
    EXPECT_LE(list.y() + list.viewHeight(), menu->spriteMain()->y() + menu->spriteMain()->height() + 1e-6);
    menu->moveDown();
    EXPECT_NEAR(list.viewHeight(), dyFull, 1e-6);
}

}  // namespace
