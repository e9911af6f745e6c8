#include <gtest/gtest.h>

#include "app/Startup.h"
#include "assets/AssetScale.h"
#include "support/SaveWorld.h"

namespace {

using StartupAssetScaleTest = SaveWorld;

// A save made on a screen with other pictures sends every picture to be fetched again; a fresh
// device or a save of the same scale does not.
TEST_F(StartupAssetScaleTest, OnlyAStoredSaveOfAnotherScaleCountsAsAChange) {
    // 800 pixels wide in portrait: pictures of scale 2.
    AssetScale::init(true, 800, 1280);
    ASSERT_EQ(AssetScale::scale(), 2);
    struct Case {
        const char* name;
        nlohmann::json exists;
        nlohmann::json ascale;
        bool fChanged;
    };
    const Case cases[] = {
        {"fresh device", nullptr, nullptr, false},
        {"same scale", true, 2, false},
        {"other scale", true, 4, true},
        {"scale without a save", nullptr, 4, false},
        {"save without a scale", true, nullptr, false},
        {"scale that is no number", true, "4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::KeyValueStore* store = SaveHelper::getLocalSave();
        ASSERT_NE(store, nullptr);
        store->set("save", "exists", c.exists);
        store->set("save", "ascale", c.ascale);
        EXPECT_EQ(Startup::fAssetScaleChanged(), c.fChanged);
    }
}

}  // namespace
