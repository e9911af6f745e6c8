/*
 * Fills a list view with the event's achievements and handles their collection. The menu gathers
 * the manager's achievement pointers once, when built, and hands the list collect() as its action.
 * collect() puts the payment off to the juggler where there is an engine, and only a payment that
 * succeeds leads to the reward dialog.
 */
#include "view/special/halloween/SpriteMenuCheevo.h"

#include "app/MainUITester.h"
#include "assets/KlabelTabbar.h"
#include "platform/app/Engine.h"
#include "platform/display/Juggler.h"
#include "special/CheevoManSpecial.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "special/halloween/CheevoHalloween.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/dialog/DlgAttrBCollect.h"
#include "view/menu/ListCheevo.h"

SpriteMenuCheevo::SpriteMenuCheevo(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                   SpecialDataHalloween& data)
    : SpriteMenuBackground(assetman, context) {
    if (data.cheevoman)
        for (const auto& cheevo : data.cheevoman->rg()) _rgcheevo.push_back(cheevo.get());
    _list = std::make_shared<ListCheevo>(_assetman, context, widthMax(), heightMax(), &_rgcheevo, &SpriteMenuCheevo::collect);
    addSpriteToMain(_list);
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        // The event may come from a child, and the menu may be added to the stage more than once;
        // the tab bar is built once.
        if (event.target() != this || tabbar()) return;
        buildTabbar({MenuTab{&KlabelTabbar::Achievements}});
    });
}

void SpriteMenuCheevo::collect(Cheevo& cheevo) {
    const auto* tapped = dynamic_cast<const CheevoSpecial*>(&cheevo);
    if (!tapped) return;
    // Found again by id when it is due: a reset may have replaced the achievements by then.
    auto paid = [id = tapped->id()] {
        const Kspecialevent* event = Kspecialevent::current;
        SpecialData* data = event ? event->specialdata() : nullptr;
        auto* halloween = data && data->cheevoman ? dynamic_cast<CheevoSpecialHalloween*>(data->cheevoman->fromId(id)) : nullptr;
        if (!halloween) return;
        // Copied before collecting, because collecting starts the achievement over and the dialog
        // must show what was paid.
        const Cheevo::RgAttrB rewards = halloween->rgattrB();
        if (!collectCheevoHalloween(*halloween).fDone) return;
        // The close callback is made before the dialog it closes, so it gets a holder that is
        // filled afterwards. The holder is weak, or the dialog would own itself.
        auto weak = std::make_shared<std::weak_ptr<DlgAttrBCollect>>();
        auto dlg = std::make_shared<DlgAttrBCollect>(rewards, [weak] {
            if (auto shown = weak->lock()) shown->close();
        });
        *weak = dlg;
        dlg->showModal();
    };
    if (MainUITester::engine) MainUITester::engine->juggler().delayCall(0, paid);
    else paid();
}
