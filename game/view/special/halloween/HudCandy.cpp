/*
 * Ties the candies and the candy menu to the event's HUD, which stays the one source of the
 * current monster.
 */
#include "view/special/halloween/HudCandy.h"

#include <vector>

#include "special/halloween/SpecialDataHalloween.h"
#include "view/special/halloween/SpriteMenuStonesHalloween.h"
#include "view/special/halloween/SpriteUIHalloween.h"

// The candies hold the HUD weakly, so they do not keep it alive. A HUD already gone clears their
// function; one that goes later makes it answer null.
void followMonsterWithCandies(SpecialDataHalloween& specialdata, std::weak_ptr<SpriteUIHalloween> hud) {
    for (KstoneSpecial* candy : specialdata.rgcandy()) {
        if (hud.expired()) candy->setFunctionKmonsterCurrent({});
        else
            candy->setFunctionKmonsterCurrent([hud]() -> Kmonster* {
                const auto shown = hud.lock();
                return shown ? shown->kmonsterCurrent() : nullptr;
            });
    }
}

void openMenuCandy(SpecialDataHalloween& specialdata, SpriteUIHalloween& hud, const std::shared_ptr<ScreenContext>& context,
                   std::shared_ptr<CandyUpsell> upsell) {
    std::vector<Kbuybag*> rgkbuybag;
    // Plain pointers: the event data goes on owning the bags.
    for (const auto& kbuybag : specialdata.rgkbuybag) rgkbuybag.push_back(kbuybag.get());
    hud.setupMenu(std::make_shared<SpriteMenuStonesHalloween>(hud.assetmanUI(), context, specialdata,
                                                              std::move(rgkbuybag), std::move(upsell)));
}
