/*
 * Swaps the event's scenes and sets the matching panel on its HUD. Each switch builds a
 * background, hands it to the shared SpriteScreenBack layer and leaves the rest to a callback,
 * which finds the manager again through the context and passes the panel to addSpriteJob. That
 * method tells both HUDs which workable is on show before the panel goes up. Pausing goes straight
 * to the scene on the layer, so it reaches a fight without the manager keeping a pointer to one.
 */
#include "view/special/halloween/ScreenManHalloween.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/building/Building.h"
#include "platform/display/Button.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/backscreen/SpriteBackgroundLogo.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "special/halloween/Kmonster.h"
#include "view/jobinfo/SpriteJobInfoBuildFinished.h"
#include "view/topbar/SpriteLevelbar.h"
#include "view/special/halloween/HalloweenBackgrounds.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"
#include "view/special/halloween/SpriteBackgroundPortal.h"
#include "view/special/halloween/SpriteJobInfoHomeHalloween.h"
#include "view/special/halloween/SpriteJobInfoMonster.h"
#include "view/special/halloween/SpriteUIHalloween.h"

ScreenManHalloween::ScreenManHalloween(std::shared_ptr<ScreenContext> context, SpecialDataHalloween& specialdata,
                                       SpecialPlayerHalloween& specialplayer)
    : ScreenMan(std::move(context), dyBuildingUnits / AssetScale::scale()), _specialdata(specialdata),
      _specialplayer(specialplayer) {}

// The HUD holds the context: letting it go here breaks the ring, so the HUD goes with the screens.
ScreenManHalloween::~ScreenManHalloween() { _context->hudSpecial.reset(); }

// The cast gives null both for a missing HUD and for one of another type, so callers check the
// result before using it.
SpriteUIHalloween* ScreenManHalloween::hudHalloween() const {
    return dynamic_cast<SpriteUIHalloween*>(_context->hudSpecial.get());
}

void ScreenManHalloween::gotoHomeScreen(const std::function<void()>& callback, bool /*fOverride*/) {
    const auto& layer = SpriteScreenBack::inst();
    if (!layer->fCurrentScreenLoaded()) return;
    // The HUD lets go of its monster at once, before the home scene is handed over;
    // gotoMonsterScreen sets the new one only in its callback.
    if (SpriteUIHalloween* hud = hudHalloween()) hud->setKmonster(nullptr);
    auto scene = SpriteBackground::create<SpriteBackgroundLogo>(_context, HalloweenBackgrounds::row(_specialdata, 0),
                                                                dyLogoUnits / AssetScale::scale());
    // The callback holds the context rather than this manager. If context->screens is another kind
    // of manager or none by then, the cast fails and no panel is added.
    layer->setScreen(std::move(scene), [context = _context, callback] {
        auto* screens = dynamic_cast<ScreenManHalloween*>(context->screens);
        if (!screens) return;
        auto panel = std::make_shared<SpriteJobInfoHomeHalloween>(context, screens->dyBottom(), screens->_specialdata);
        screens->addSpriteJob(panel);
        // The panel is shared, not moved, into addSpriteJob, because it is shifted here after the
        // HUD has taken it. The shift adds to the y it has by then.
        panel->setY(panel->y() + SpriteJobInfoHomeHalloween::dyBelowUnits / AssetScale::scale());
        if (callback) callback();
    });
}

void ScreenManHalloween::gotoMonsterScreen(Kmonster& kmonster) {
    const auto& layer = SpriteScreenBack::inst();
    if (!layer->fCurrentScreenLoaded()) return;
    const auto* shown = dynamic_cast<const SpriteBackgroundMonster*>(layer->spriteMain().get());
    // Monsters are compared by address, so asking for the fight already on show keeps its scene
    // and panel.
    if (shown && &shown->kmonster() == &kmonster) return;
    if (kmonster.fDead() && !kmonster.fCanCollect()) return;
    auto popup = [](const Kresource& kresource, double valueAdd, plat::DisplayObjectContainer* spriteClickable) {
        SpriteScreenBack::inst()->popupMultiplier(kresource, valueAdd, spriteClickable);
    };
    auto scene = SpriteBackground::create<SpriteBackgroundMonster>(_context, kmonster, _specialdata, _specialplayer,
                                                                   std::move(popup));
    // The monster is captured by reference and must outlive the loading of the scene.
    layer->setScreen(std::move(scene), [context = _context, &kmonster] {
        auto* screens = dynamic_cast<ScreenManHalloween*>(context->screens);
        if (!screens) return;
        SpriteUIHalloween* hud = screens->hudHalloween();
        // Without the event's HUD the panel still comes up, but gets null for the auto click and
        // rotater sprites.
        auto panel = std::make_shared<SpriteJobInfoMonster>(context, kmonster, screens->_specialdata, screens->dyBottom(),
                                                            hud ? hud->spriteAutoClick() : nullptr,
                                                            hud ? hud->spriteRotater() : nullptr);
        screens->addSpriteJob(std::move(panel), &kmonster);
        if (hud) hud->setKmonster(&kmonster);
    });
}

// The building's scene takes _dyBuilding from the base class, and its panel carries the building
// as workable, which makes addSpriteJob lower it.
void ScreenManHalloween::switchToBuildFinished(Building& building, bool /*fAnimate*/) {
    const auto& layer = SpriteScreenBack::inst();
    if (!layer->fCurrentScreenLoaded()) return;
    auto popup = [](const Kresource& kresource, double valueAdd, plat::DisplayObjectContainer* spriteClickable) {
        SpriteScreenBack::inst()->popupMultiplier(kresource, valueAdd, spriteClickable);
    };
    auto scene = SpriteBackground::create<SpriteBackgroundPortal>(_context, building, std::move(popup), _dyBuilding);
    layer->setScreen(std::move(scene), [context = _context, &building] {
        auto* screens = dynamic_cast<ScreenManHalloween*>(context->screens);
        if (!screens) return;
        screens->addSpriteJob(std::make_shared<SpriteJobInfoBuildFinished>(context, &building, screens->dyBottom()),
                              &building);
    });
}

// The layer is asked for its scene on each call; when that scene is no fight, the cast gives null
// and nothing happens.
void ScreenManHalloween::pauseMonster() {
    if (auto* fight = dynamic_cast<SpriteBackgroundMonster*>(SpriteScreenBack::inst()->spriteMain().get()))
        fight->pauseMonster();
}

void ScreenManHalloween::unpauseMonster() {
    if (auto* fight = dynamic_cast<SpriteBackgroundMonster*>(SpriteScreenBack::inst()->spriteMain().get()))
        fight->unpauseMonster();
}

// The home panel comes with no workable, so both HUDs are then told null. The panel is moved into
// the event's HUD; without that HUD it is dropped.
void ScreenManHalloween::addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, Workable* workable, bool fAnimate) {
    if (const auto& hud = _context->hud) hud->switchToWorkable(workable);
    if (const auto& hud = _context->hudSpecial) {
        hud->setWorkable(workable);
        hud->addSpriteJob(std::move(spriteJob), fAnimate);
        // Lowering comes after the panel is added, since it works on hud.spriteJob(), and applies
        // to buildings only: the home and monster panels keep their own heights.
        if (dynamic_cast<Building*>(workable)) lowerUnderTheTop(*hud);
    }
    SpriteScreenBack::inst()->fCallbackCalled = true;
}

void ScreenManHalloween::lowerUnderTheTop(SpriteUISpecial& hud) {
    // The city's building panel, made for the city's HUD, stands below this HUD's level bar and
    // home button, where its title and count read.
    auto* halloween = dynamic_cast<SpriteUIHalloween*>(&hud);
    if (!halloween || !hud.spriteJob()) return;
    double yFree = 0;
    if (const auto& bar = halloween->spriteLevelbar()) yFree = bar->y() + bar->height();
    // The lower of the two bottom edges wins. With a bar from 0 to 80 and a home button from 60 to
    // 110, the panel goes to 110; with neither it goes to 0.
    if (const auto& home = hud.buttonHome()) yFree = std::max(yFree, home->y() + home->height());
    hud.spriteJob()->setY(yFree);
}
