#include "view/special/halloween/MonsterViewHooks.h"

#include "special/Kspecialevent.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/special/SpriteUISpecial.h"
#include "view/special/halloween/AssetBlockSkeletonHalloween.h"
#include "view/special/halloween/DlgCompleteGame.h"

MonsterHooks monsterViewHooks() {
    MonsterHooks hooks;
    hooks.releaseFigure = [](const Kmonster& kmonster) {
        AssetBlockSkeletonHalloween::forMonster(kmonster).disposeFullSpriteAssets(0);
    };
    hooks.closeMenus = [] {
        if (!ScreenMan::current) return;
        const auto& context = ScreenMan::current->context();
        if (context && context->hudSpecial) context->hudSpecial->closeMenus();
        else ScreenMan::closeMenus();
    };
    // Told before the next game begins, so by the number of the game just won.
    hooks.showStory = [](const Kmonster&) {
        const auto* specialplayer = dynamic_cast<const SpecialPlayerHalloween*>(Kspecialevent::Halloween.specialplayer);
        DlgCompleteGame::show(specialplayer ? specialplayer->iNewGame : 0);
    };
    return hooks;
}
