/*
 * Sets up the "stones" picture set with moving parts on levels 9 to 11, and chooses between it and
 * a set named by the running event.
 */
#include "assets/AssetBlockStones.h"

#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"

AssetBlockStones::AssetBlockStones() : AssetBlock("stones", 14) {
    fLoadTextureAtlasForAllScales = true;
    fBuildFullSpriteWhenAdded = false;
    // Levels 9 and 10 point to this same list, so a change made through one shows in the other.
    auto common = std::make_shared<std::vector<AnimSubtextSpec>>(std::vector<AnimSubtextSpec>{
        spin("gear_1", -0.025), spin("gear_2", 0.025), spin("gear_3", -0.025)});
    mplevel_rganimFunc[9] = common;
    mplevel_rganimFunc[10] = common;
    mplevel_rganimFunc[11] = std::make_shared<std::vector<AnimSubtextSpec>>(std::vector<AnimSubtextSpec>{
        spin("gear_2", 0.025), spin("gear_1", 0.025), spin("gear_2", -0.025, "1"), spin("arm_1", 0.2),
        spin("arm_2", 0.03), spin("gear_3", -0.025), spin("gear_1", 0.04, "2"),
        orbit("gear_3", 160, 285, 0.025), orbit("gear_1", 160, 285, 0.025, "2")});
}

AssetBlockStones& AssetBlockStones::inst() {
    // Built on the first call and shared by all later ones.
    static AssetBlockStones block;
    return block;
}

AssetBlock& AssetBlockStones::current() {
    const Kspecialevent* event = Kspecialevent::current;
    const SpecialData* specialdata = event ? event->specialdata() : nullptr;
    // No event, an event without data and an empty folder name all fall back to the ordinary set.
    if (!specialdata || specialdata->stFolderStones.empty()) return inst();
    return AssetBlockFamily::forFolder(specialdata->stFolderStones, specialdata->cStones);
}

void AssetBlockStones::loadTextureLarge(const std::function<void()>& callback) {
    // Loads the ordinary set even while an event supplies its own. The callback is copied into the
    // closure, and an empty one is allowed.
    inst().getTextureBlockLevel(AssetScale::Large, -1, [callback](std::vector<std::shared_ptr<plat::Texture>>) {
        if (callback) callback();
    });
}
