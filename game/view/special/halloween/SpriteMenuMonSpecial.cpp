/*
 * Sets up the boss list at once but leaves the tab bar until the menu itself reaches the stage. A
 * tapped row comes back through onChoose, which asks the screen manager for a screen and then
 * closes the menu. A refused portal is the one outcome that leaves the menu open.
 */
#include "view/special/halloween/SpriteMenuMonSpecial.h"

#include <utility>

#include "assets/KlabelTabbar.h"
#include "data/building/Building.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/PortalCommands.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/ScreenContext.h"
#include "view/dialog/DlgOkay.h"
#include "view/special/halloween/ListMonSpecial.h"
#include "view/special/halloween/ScreenManHalloween.h"

SpriteMenuMonSpecial::SpriteMenuMonSpecial(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                           SpecialDataHalloween& specialdata,
                                           std::shared_ptr<plat::Texture> textureFighter,
                                           ListMonster::FigureSource figureSource)
    : SpriteMenuBackground(assetman, context), _specialdata(specialdata) {
    setName("bossMenu");
    _list = std::make_shared<ListMonSpecial>(_assetman, this->context(), widthMax(), heightMax(),
                                             [this](Kmonster& boss) { onChoose(boss); }, std::move(textureFighter),
                                             std::move(figureSource));
    _list->setName("bossList");
    addSpriteToMain(_list);
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        // Events whose target is another object are passed over, and the flag keeps a second
        // arrival on stage from building a second tab bar.
        if (event.target() != this || _fTabbarBuilt) return;
        _fTabbarBuilt = true;
        buildTabbar({MenuTab{&KlabelTabbar::Special}});
    });
}

// The Demon is fought only from its finished portal: its fight is never asked for here, where a
// portal scene whose pictures are at hand would stand for no more than a frame before it.
void SpriteMenuMonSpecial::onChoose(Kmonster& boss) {
    auto shown = context();
    // Null when there is no context or its screens are of another kind; a boss other than the
    // Demon then opens no screen, but the menu still closes.
    auto* screens = shown ? dynamic_cast<ScreenManHalloween*>(shown->screens) : nullptr;
    if (&boss != &KmonsterSolo::Demon()) {
        if (screens) screens->gotoMonsterScreen(boss);
    } else {
        const auto portal = PortalCommands::enterPortal(*_specialdata.kbuildingPortal);
        // The changed building is read only after this check, and returning here skips close(), so
        // the player can pick another boss.
        if (!portal.fDone) {
            DlgOkay::show(portal.refusal);
            return;
        }
        if (screens) screens->switchToWorkable(*portal.changed);
    }
    close();
}
