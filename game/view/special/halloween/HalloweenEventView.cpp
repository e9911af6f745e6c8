// The Halloween event's screens join the game wherever this library is linked, as the event's
// model does: a static object hands the registration to the event entry, which sets the view of
// the Halloween row at each install. At the event's start the view puts the event's own screen
// manager and the event's HUD in place and sends the player home, where the event's music starts.
#include <memory>

#include "app/Ktimespecial.h"
#include "assets/EventSounds.h"
#include "helpers/Dispatcher.h"
#include "platform/core/MainThreadQueue.h"
#include "special/Kspecialevent.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/ClickModifierTime.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/special/SpecialEventEntry.h"
#include "view/WorkerPicture.h"
#include "view/special/halloween/DlgHalloweenFinish.h"
#include "view/special/halloween/FighterPicture.h"
#include "view/special/halloween/MonsterViewHooks.h"
#include "view/special/halloween/ClickModifierTimeView.h"
#include "view/special/halloween/ScreenManHalloween.h"
#include "view/special/halloween/SpriteUIHalloween.h"

namespace {

std::shared_ptr<SpriteUISpecial> startHalloween(Kspecialevent& row, const std::shared_ptr<ScreenContext>& base) {
    auto& specialdata = static_cast<SpecialDataHalloween&>(*row.specialdata());
    auto& specialplayer = static_cast<SpecialPlayerHalloween&>(*row.specialplayer);
    // The home scene shows the event's logo, from the HUD's pictures once they are in.
    row.fHasLogo = specialdata.fHasLogo();
    auto context = std::make_shared<ScreenContext>(*base);
    context->screens = nullptr;
    context->hudSpecial = nullptr;
    ScreenMan::current = std::make_unique<ScreenManHalloween>(context, specialdata, specialplayer);
    // After the tap that bought the unlock is done with the menu the fight replaces.
    specialdata.upgrades->setGotoMonster([weak = std::weak_ptr<ScreenContext>(context)](Kmonster& kmonster) {
        plat::MainThreadQueue::instance().post([weak, &kmonster] {
            const auto shown = weak.lock();
            if (auto* screens = shown ? dynamic_cast<ScreenManHalloween*>(shown->screens) : nullptr)
                screens->gotoMonsterScreen(kmonster);
        });
    });
    ClickModifierTime::setFunctionOfferGenerator(&ClickModifierTimeView::offerMoonGenerator);
    // The HUD first: a home scene whose pictures are at hand places its panel at once, on the HUD.
    auto hud = std::make_shared<SpriteUIHalloween>(context, specialdata, specialplayer);
    hud->setName("hudHalloween");
    context->hudSpecial = hud;
    ScreenMan::current->gotoHomeScreen([] { EventSounds::play("Music"); });
    hud->start();
    return hud;
}

void showFinish(Kspecialevent&, const EventCommands::Finish& finish, std::function<void()> home) {
    DlgHalloweenFinish::show(finish, std::move(home));
}

// Krampus's season closing while the game runs sends the player home, off its fight.
plat::ScopedListener& listenKrampusEnd() {
    static plat::ScopedListener listener;
    return listener;
}

// The monsters are answered from the start on: the catch-up of a loaded record, before the HUD
// stands, already asks for the welcome back.
void registerHalloweenView() {
    Kmonster::setHooks(monsterViewHooks());
    WorkerPicture::eventSource = &FighterPicture::getForWorkable;
    SpecialEventEntry::setView(Kspecialevent::Halloween, {startHalloween, showFinish});
    listenKrampusEnd() = Dispatcher::listen(hub::timeSpecialEnd, {.ktimespecial = &Ktimespecial::Krampus}, [](const EventData&) {
        if (ScreenMan::current) ScreenMan::current->gotoHomeScreen();
    });
}

[[maybe_unused]] const bool fLinked = SpecialEventEntry::linkView(&registerHalloweenView);

}  // namespace
