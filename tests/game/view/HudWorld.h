#pragma once
#include <memory>

#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupH.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "view/support/StageWorld.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/DlgCheat.h"

// A headless stage as the running game leaves it for its dialogs: the menu pictures (placeholders
// of their real sizes) loaded, and a HUD with a top bar in the context of the current screen
// manager, so the UI-ready gate is open. A test that puts its own screen manager in makes it with
// this context.
class HudWorld {
public:
    explicit HudWorld(int viewWidth = 800, int viewHeight = 1280) : world(viewWidth, viewHeight) {
        DisplayH::setMenuTextures([](const std::string&) { return std::shared_ptr<plat::Texture>(); });
        SpriteUI::fLoaded = true;
        hud = std::make_shared<SpriteUI>(context);
        hud->setTopbar(std::make_shared<plat::Quad>(world.stage().stageWidth(), 50));
        context->engine = world.engine.get();
        context->hud = hud;
        ScreenMan::current = std::make_unique<ScreenMan>(context);
    }
    ~HudWorld() {
        ScreenMan::current.reset();
        context->hud.reset();
        SpriteUI::resetStatics();
        DisplayH::setMenuTextures({});
        PopupH::setPopupAlpha(0.4);
        DlgCheat::fSkipDlg = false;
    }
    HudWorld(const HudWorld&) = delete;
    HudWorld& operator=(const HudWorld&) = delete;

    StageWorld world;
    std::shared_ptr<SpriteUI> hud;
    std::shared_ptr<ScreenContext> context = std::make_shared<ScreenContext>();
};
