#include "view/special/halloween/ScreenManHalloween.h"

#include "assets/AssetScale.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/special/halloween/SpriteJobInfoHomeHalloween.h"
#include "view/special/halloween/SpriteUIHalloween.h"

ScreenManHalloween::ScreenManHalloween(std::shared_ptr<ScreenContext> context, SpecialDataHalloween& specialdata,
                                       SpecialPlayerHalloween& specialplayer)
    : ScreenMan(std::move(context), dyBuildingUnits / AssetScale::scale()), _specialdata(specialdata),
      _specialplayer(specialplayer) {}

// The HUD holds the context: letting it go here breaks the ring, so the HUD goes with the screens.
ScreenManHalloween::~ScreenManHalloween() { _context->hudSpecial.reset(); }

SpriteUIHalloween* ScreenManHalloween::hudHalloween() const {
    return dynamic_cast<SpriteUIHalloween*>(_context->hudSpecial.get());
}

void ScreenManHalloween::gotoHomeScreen(const std::function<void()>& callback, bool /*fOverride*/) {
    const auto& layer = SpriteScreenBack::inst();
    if (!layer->fCurrentScreenLoaded()) return;
    if (SpriteUIHalloween* hud = hudHalloween()) hud->setKmonster(nullptr);
    layer->addSpriteBackgroundLogo(_context, [context = _context, callback] {
        auto* screens = dynamic_cast<ScreenManHalloween*>(context->screens);
        if (!screens) return;
        auto panel = std::make_shared<SpriteJobInfoHomeHalloween>(context, screens->dyBottom(), screens->_specialdata);
        screens->addSpriteJob(panel);
        panel->setY(panel->y() + SpriteJobInfoHomeHalloween::dyBelowUnits / AssetScale::scale());
        if (callback) callback();
    });
}

void ScreenManHalloween::addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, Workable* workable, bool fAnimate) {
    if (const auto& hud = _context->hud) hud->switchToWorkable(workable);
    if (const auto& hud = _context->hudSpecial) {
        hud->setWorkable(workable);
        hud->addSpriteJob(std::move(spriteJob), fAnimate);
    }
    SpriteScreenBack::inst()->fCallbackCalled = true;
}
