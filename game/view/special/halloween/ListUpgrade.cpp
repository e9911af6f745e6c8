/*
 * Lists the upgrades that may be shown now and keeps that choice current. The constructor keeps
 * the given upgrades and initData filters them with fShow, so an upgrade left out once can appear
 * at a later filling. The player's "update" event triggers update.
 */
#include "view/special/halloween/ListUpgrade.h"

#include <utility>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "platform/display/TextField.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "view/helpers/DisplayH.h"

namespace {
constexpr double sizeEmpty = 80;
constexpr plat::Color white = 0xFFFFFF;
}  // namespace

ListUpgrade::ListUpgrade(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                         double height, std::vector<UpgradeItemMonster*> rgupgradeitem, SpecialDataHalloween& specialdata,
                         ItemRendererUpgradeWeen::UpgradeCallback callbackUpgrade, const std::string& stEmpty)
    : ListVH(assetman, context, width, height), _rgupgradeitem(std::move(rgupgradeitem)) {
    // The factory holds specialdata by reference, so that object must outlive the list. Each
    // renderer receives a copy of the callback.
    setItemRendererFactory([this, &specialdata, callbackUpgrade = std::move(callbackUpgrade)] {
        return std::make_shared<ItemRendererUpgradeWeen>(_assetman, specialdata, callbackUpgrade);
    });
    if (_rgupgradeitem.empty() && !stEmpty.empty()) {
        _labelEmpty = DisplayH::makeTextFieldWrap(stEmpty, sizeEmpty / AssetScale::scale(), width, Kfont::KoriganBold, white);
        _labelEmpty->setName("upgradesEmpty");
        _labelEmpty->setHAlign(plat::HAlign::Center);
        addChild(_labelEmpty);
    }
    // Without a player there is nothing to follow, and the list is still filled below.
    if (SpecialPlayerHalloween* specialplayer = specialdata.player())
        _listenUpdate = plat::ScopedListener(specialplayer->events(), "update", [this](plat::Event&) { update(); });
    initData();
}

ListUpgrade::~ListUpgrade() = default;

// Keeps the given order and appends, so it expects an empty collection. The items borrow the
// upgrades, which must not be null.
void ListUpgrade::initData() {
    for (UpgradeItemMonster* upgradeitem : _rgupgradeitem) {
        if (!upgradeitem->fShow()) continue;
        auto item = std::make_shared<ItemUpgrade>();
        item->upgradeitem = upgradeitem;
        item->text = upgradeitem->name();
        _listcollection->add(std::move(item));
    }
}

// The listener calls update on this list, so it ends before the base disposes of the rows.
void ListUpgrade::dispose() {
    _listenUpdate.reset();
    ListVH::dispose();
}
