#include "view/SpriteUI.h"

#include "app/MainUITester.h"
#include "data/Kgame.h"
#include "helpers/DisplayH.h"
#include "platform/app/Engine.h"

std::shared_ptr<SpriteUI> SpriteUI::create(std::function<void()> onLoaded, std::function<void()> onBottombarReady) {
    auto hud = std::make_shared<SpriteUI>();
    hud->setVisible(!Kgame::fStandalone());
    DisplayH::loadMenuAssets();
    // The bottom bar reports 0.01 s after it is built; the HUD is loaded once it is.
    MainUITester::engine->juggler()
        .delayCall(0.01, [onLoaded = std::move(onLoaded), onBottombarReady = std::move(onBottombarReady)] {
            if (onBottombarReady) onBottombarReady();
            if (onLoaded) onLoaded();
        })
        ->setOwner(hud);
    return hud;
}
