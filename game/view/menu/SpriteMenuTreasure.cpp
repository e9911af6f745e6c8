/*
 * Switches the menu's body between chests, maps and artifacts, and lays a chest view over that
 * choice when a chest is tapped. Each list is made when first shown and kept, while every tapped
 * chest gets a view of its own. Each method that shows a list first drops the open chest view, so
 * the two never share the body. Tab changes arrive through onTabChange(); reopening and map
 * picking also call the showing methods directly, because marking a tab already marked reports
 * nothing.
 */
#include "view/menu/SpriteMenuTreasure.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "assets/KlabelTabbar.h"
#include "data/Kability.h"
#include "platform/ui/TabBar.h"
#include "view/PickerListVH.h"
#include "view/menu/ListArtifacts.h"
#include "view/menu/ListMaps.h"
#include "view/menu/ListTreasure.h"
#include "view/menu/SpriteClickTreasure.h"

namespace {
double s() { return AssetScale::scale(); }
// Room above the chest list for the filter.
double dyFilter() { return 150 / s(); }
}  // namespace

SpriteMenuTreasure::SpriteMenuTreasure(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context) {
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() == this) ensureBuilt();
    });
}

SpriteMenuTreasure::~SpriteMenuTreasure() = default;

void SpriteMenuTreasure::ensureBuilt() {
    if (_fBuilt) return;
    _fBuilt = true;
    buildTabbar({MenuTab{&KlabelTabbar::Treasure}, MenuTab{&KlabelTabbar::Maps}, MenuTab{&KlabelTabbar::Artifacts}},
                [this] { onTabChange(); });
    showFirstTab();
}

void SpriteMenuTreasure::reinit() {
    ensureBuilt();
    // Dropped before the lists are refreshed, so a reopened menu doesn't return to a chest left
    // open.
    dropClickTreasure();
    if (_listTreasure) _listTreasure->update();
    if (_listMaps) _listMaps->update();
    // An artifact collected since the last showing turns to its colours.
    if (_listArtifacts) _listArtifacts->update();
    selectTab(KlabelTabbar::Treasure);
    // Needed even when the chests' tab was marked already: selectTab() then does nothing, and the
    // body has to get its list back after the chest view. Without the map ability this moves on to
    // the artifacts.
    showFirstTab();
}

void SpriteMenuTreasure::showFirstTab() {
    if (Kability::TreasureMap.fUnlocked()) showTreasure();
    else selectTab(KlabelTabbar::Artifacts);
}

void SpriteMenuTreasure::selectMapsMenu(MapCallback callback) {
    ensureBuilt();
    // Stored before any row is refreshed or made, as the rows look at it to decide on their check
    // button. A maps list that doesn't exist yet is first made by the showing below.
    callbackChooseMap = std::move(callback);
    // Rows made before the pick carry no check button.
    if (_listMaps) _listMaps->update();
    selectTab(KlabelTabbar::Maps);
    // Covers the case where the maps tab was marked already and selectTab() caused no change.
    showMaps();
}

void SpriteMenuTreasure::selectTab(const KlabelTabbar& klabel) {
    const auto& tabs = rgobject();
    // Tabs are found by the address of their label, so callers don't depend on the order. A label
    // without a tab leaves the selection as it is.
    const auto it = std::find_if(tabs.begin(), tabs.end(), [&](const MenuTab& tab) { return tab.klabel == &klabel; });
    if (it == tabs.end() || !tabbar()) return;
    const int index = static_cast<int>(it - tabs.begin());
    if (tabbar()->selectedIndex() != index) tabbar()->setSelectedIndex(index);
}

void SpriteMenuTreasure::onTabChange() {
    const int index = tabbar() ? tabbar()->selectedIndex() : 0;
    const auto& tabs = rgobject();
    // An index outside the tabs gives no label, which ends at the artifacts in the chain below.
    const KlabelTabbar* klabel = index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[static_cast<std::size_t>(index)].klabel : nullptr;
    if (klabel == &KlabelTabbar::Treasure) showTreasure();
    else if (klabel == &KlabelTabbar::Maps) showMaps();
    else showArtifacts();
}

void SpriteMenuTreasure::showTreasure() {
    dropClickTreasure();
    if (!_listTreasure) {
        _listTreasure = std::make_shared<ListTreasure>(_assetman, this->context(), widthMax(), heightMax() - dyFilter(),
                                                       [this](Treasure& treasure) { onClickTreasure(treasure); });
        // List and filter share one parent, so they enter and leave the body together.
        _spriteTreasureTab = std::make_shared<plat::Sprite>();
        _spriteTreasureTab->setName("treasureTab");
        _listTreasure->setY(dyFilter());
        _spriteTreasureTab->addChild(_listTreasure);
        const auto& picker = _listTreasure->pickerFilter();
        // With s() at 1 the picker sits at 150 - 114 = 36 from the top, inside the 150 kept free
        // above the list. Across, it ends at the list's middle unless that would bring it closer
        // than 24 to the left edge.
        picker->setPosition(std::max(24 / s(), _listTreasure->viewWidth() / 2 - picker->width()), dyFilter() - 114 / s());
        _spriteTreasureTab->addChild(picker);
    }
    // Skipped when the tab is already in the body; after a chest view it has to be added again.
    if (_spriteTreasureTab->parent() != _spriteMain.get()) addSpriteToMain(_spriteTreasureTab);
}

void SpriteMenuTreasure::showMaps() {
    dropClickTreasure();
    if (!_listMaps)
        _listMaps =
            std::make_shared<ListMaps>(_assetman, this->context(), widthMax(), heightMax(), [this] { close(); });
    if (_listMaps->parent() != _spriteMain.get()) addSpriteToMain(_listMaps);
}

void SpriteMenuTreasure::showArtifacts() {
    dropClickTreasure();
    if (!_listArtifacts) _listArtifacts = std::make_shared<ListArtifacts>(widthMax(), heightMax());
    if (_listArtifacts->parent() != _spriteMain.get()) addSpriteToMain(_listArtifacts);
}

void SpriteMenuTreasure::onClickTreasure(Treasure& treasure) {
    dropClickTreasure();
    // Made anew for each tap, since the view is bound to its chest. Its Back leads to
    // onBackTreasure(), its other callback closes the whole menu.
    _spriteClickTreasure = std::make_shared<SpriteClickTreasure>(
        treasure, widthMax(), heightMax(), [this](Treasure& back) { onBackTreasure(back); }, [this] { close(); });
    addSpriteToMain(_spriteClickTreasure);
}

void SpriteMenuTreasure::onBackTreasure(Treasure& treasure) {
    dropClickTreasure();
    // Only this chest's row is refreshed, before the list returns to the body, so the rest of the
    // list isn't rebuilt.
    if (_listTreasure) _listTreasure->updateItem(treasure);
    showTreasure();
}

void SpriteMenuTreasure::dropClickTreasure() {
    if (!_spriteClickTreasure) return;
    // Kept until the next one goes: the Back tap that drops it is still being handled by it.
    _spriteClickTreasureLeft = std::exchange(_spriteClickTreasure, nullptr);
    _spriteClickTreasureLeft->removeFromParent();
    _spriteClickTreasureLeft->dispose();
}
