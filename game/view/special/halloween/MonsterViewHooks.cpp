/*
 * Fills a MonsterHooks table with the functions through which the monster event reaches screens,
 * dialogs and the frame clock. The hooks look up the current screen, event data and engine when
 * they are called, not when the table is made, so the table can be built before those exist. Where
 * one is absent, a hook does nothing or falls back to a plain value such as 0.
 */
#include "view/special/halloween/MonsterViewHooks.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/MainUITester.h"
#include "assets/AssetStore.h"
#include "data/Kresource.h"
#include "data/ResVal.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/halloween/HalloweenShop.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/dialog/DlgOkay.h"
#include "view/special/DlgSpecialEvent.h"
#include "view/special/SpriteUISpecial.h"
#include "view/special/halloween/AssetBlockSkeletonHalloween.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/special/halloween/DlgCompleteGame.h"
#include "view/special/halloween/DlgLabelMonster.h"
#include "view/special/halloween/DlgMoonCookie.h"
#include "view/special/halloween/DlgWorkerReturn.h"

namespace {

// The event's own HUD closes the menus where there is one; otherwise the screen manager does.
void closeMenus() {
    if (!ScreenMan::current) return;
    const auto& context = ScreenMan::current->context();
    if (context && context->hudSpecial) context->hudSpecial->closeMenus();
    else ScreenMan::closeMenus();
}

// Gives the first resource of that name, or null when the event has no data or no such resource.
Kresource* eventResource(const std::string& name) {
    if (const SpecialData* data = Kspecialevent::Halloween.specialdata())
        for (Kresource* kresource : data->rgkresource)
            if (kresource->getName() == name) return kresource;
    return nullptr;
}

// The fighters' finds while away, in the order found, taken off the monsters' list.
std::vector<DlgWorkerReturn::Gathered> takeGathered() {
    // The exchange leaves the static list empty, so each find is handed out once and a second call
    // returns nothing. A find whose name matches no resource of the event is dropped.
    std::vector<DlgWorkerReturn::Gathered> rggathered;
    for (const ResVal& resval : std::exchange(Kmonster::rgresvalStatic(), {}))
        if (Kresource* kresource = eventResource(resval.stkresource))
            rggathered.push_back({kresource, resval.value, Kmonster::fKresourceSpecial(*kresource)});
    return rggathered;
}

// Its message, the ward's picture centred under the words.
void showWardBought() {
    auto dlg = std::make_shared<DlgOkay>(HalloweenShop::stWardBought, std::function<void()>{}, true);
    const AssetStore* pictures = Kspecialevent::Halloween.assetmanUI;
    // Without the picture the dialog shows its words alone. A picture 200 wide in a panel 600 wide
    // starts at 200.
    if (auto texture = pictures ? pictures->getTexture("evileye") : nullptr) {
        auto picture = std::make_shared<plat::Image>(texture);
        picture->setName("evileye");
        dlg->addDob(picture, 20, static_cast<int>((dlg->dxPanel() - picture->width()) / 2));
    }
    // Called once the picture is in and before the dialog shows, so that the height can take the
    // picture into account.
    dlg->updateHeight();
    dlg->showModal();
}

}  // namespace

MonsterHooks monsterViewHooks() {
    MonsterHooks hooks;
    hooks.releaseFigure = [](const Kmonster& kmonster) {
        AssetBlockSkeletonHalloween::forMonster(kmonster).disposeFullSpriteAssets(0);
    };
    hooks.closeMenus = closeMenus;
    // Told before the next game begins, so by the number of the game just won.
    hooks.showStory = [](const Kmonster&) {
        // A missing player, or one of another event, makes the cast null, and the story is then
        // shown for game 0.
        const auto* specialplayer = dynamic_cast<const SpecialPlayerHalloween*>(Kspecialevent::Halloween.specialplayer);
        DlgCompleteGame::show(specialplayer ? specialplayer->iNewGame : 0);
    };
    hooks.goHome = [] {
        closeMenus();
        if (ScreenMan::current) ScreenMan::current->gotoHomeScreen({}, true);
    };
    // Captures a copy of goHome because hooks is a local that is gone once the table is returned.
    // The data is checked before going home, so without it the player stays on the present screen.
    hooks.showMoonCookie = [goHome = hooks.goHome](int cCookie) {
        const auto* data = dynamic_cast<const SpecialDataHalloween*>(Kspecialevent::Halloween.specialdata());
        if (!data) return;
        goHome();
        DlgMoonCookie::show(data->kstoneFullMoon, cCookie);
    };
    // Showing the finds also takes them off the monsters' list, so the next welcome starts with
    // new ones.
    hooks.showWelcomeBack = [] { DlgWorkerReturn::show(takeGathered()); };
    // Reads 0 until there is an engine, so callers can ask at any time.
    hooks.secondsFrameClock = [] { return MainUITester::engine ? MainUITester::engine->juggler().elapsedTime() : 0.0; };
    // Important, with the tutorial's timing: it shows even during a tutorial and stays 4 s.
    hooks.showTaunt = [](const Kmonster& kmonster, const std::string& st) {
        DlgPopupBottom::show(DlgLabelMonster::make(kmonster, st), true, true);
    };
    hooks.showWardBought = showWardBought;
    hooks.showMascot = [](const std::vector<std::string>& lines) {
        std::make_shared<DlgSpecialEvent>(lines, DlgSpecialEvent::Options{})->start();
    };
    return hooks;
}
