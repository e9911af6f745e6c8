/*
 * Shows the found mines under a filter picker and turns a chosen row into a switch to that mine.
 * The list reports the choice to onChooseMine(), which switches the screen and then closes the
 * menu. The list exists from construction on, while the tab bar waits until the menu itself
 * reaches the stage.
 */
#include "view/menu/SpriteMenuMine.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "assets/KlabelTabbar.h"
#include "view/PickerListVH.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/menu/ListMine.h"

namespace {
double s() { return AssetScale::scale(); }
// Room above the list for the filter.
double dyFilter() { return 150 / s(); }
}  // namespace

SpriteMenuMine::SpriteMenuMine(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context) {
    _listMine = std::make_shared<ListMine>(_assetman, this->context(), widthMax(), heightMax() - dyFilter(),
                                           [this](Mine& mine) { onChooseMine(mine); });
    addSpriteToMain(_listMine, dyFilter());
    const auto& picker = _listMine->pickerFilter();
    // Left of the middle by the picker's own width, but at least 24 / s() in: a list 1000 wide
    // with a picker of 300 gives 1000 / 2 - 300 = 200.
    picker->setPosition(_listMine->x() + std::max(24 / s(), _listMine->viewWidth() / 2 - picker->width()),
                        _listMine->y() - 114 / s());
    _spriteMain->addChild(picker);
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        // The flag keeps a reopened menu from building a second tab bar.
        if (event.target() != this || _fTabbarBuilt) return;
        _fTabbarBuilt = true;
        buildTabbar({MenuTab{&KlabelTabbar::Mines}});
    });
}

void SpriteMenuMine::reinit() { _listMine->update(); }

void SpriteMenuMine::onChooseMine(Mine& mine) {
    if (auto shown = context(); shown && shown->screens) shown->screens->switchToMine(mine);
    close();
}
