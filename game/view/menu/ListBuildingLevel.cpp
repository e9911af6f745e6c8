/*
 * Lists the levels of one kind of building and reports the chosen one. initData makes an item per
 * level, tied either to the player's own building or to a silhouette, and showSelection brings the
 * tile to be selected into view. Tiles do not call the list directly: they send a select event
 * through the shared toggle group, and the constructor's listener passes it to one of two
 * callbacks. updateKbuildable runs the same filling steps for another kind.
 */
#include "view/menu/ListBuildingLevel.h"

#include <any>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "platform/ui/ToggleGroup.h"
#include "view/menu/BuildablePictures.h"
#include "view/menu/ItemRendererBuildLevel.h"

ListBuildingLevel::ListBuildingLevel(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                     Kbuildable& kbuildable, double height, double width,
                                     FunctionChooseLevel functionChooseBuilding,
                                     FunctionChooseBuilding functionChoosePlayerBuilding, int iitemDefault)
    : ListVH(assetman, context, width, height),
      _kbuildable(&kbuildable),
      _iitemDefault(iitemDefault),
      _functionChooseBuilding(std::move(functionChooseBuilding)),
      _functionChoosePlayerBuilding(std::move(functionChoosePlayerBuilding)),
      _toggleGroup(std::make_shared<plat::ToggleGroup>()) {
    // This flag is static and outlives a list, so it is reset before any tile of the new one is
    // drawn.
    ItemRendererBuildLevel::fSelected = false;
    setItemRendererFactory([] { return std::make_shared<ItemRendererBuildLevel>(); });
    _listenSelect = plat::ScopedListener(*_toggleGroup, ItemRendererBuildLevel::EVENT_SELECT, [this](plat::Event& e) {
        // The pointer form of any_cast gives null for other event data instead of throwing.
        const auto* choice = std::any_cast<LevelChoice>(&e.data());
        if (!choice) return;
        // A choice with a building goes to the building callback alone; the level callback serves
        // levels without one.
        if (choice->building) {
            if (_functionChoosePlayerBuilding) _functionChoosePlayerBuilding(*choice->building);
        } else if (_functionChooseBuilding) {
            _functionChooseBuilding(choice->level);
        }
    });
    // The pictures of the higher levels are only held while their list shows; the build list
    // holds level 0.
    _listenRemoved = plat::ScopedListener(*this, plat::events::kRemovedFromStage, [this](plat::Event&) {
        AssetBlock& block = BuildablePictures::assetblock(*_kbuildable);
        for (int level = 1; level < _kbuildable->levelMax; ++level) block.disposeTexture(level, AssetScale::Small);
    });
    initData();
    showSelection();
}

ListBuildingLevel::~ListBuildingLevel() {
    // Stopped first, so emptying the group cannot report a choice while the list is being
    // destroyed.
    _listenSelect.reset();
    _toggleGroup->removeAllItems();
}

void ListBuildingLevel::updateKbuildable(Kbuildable& kbuildable, int iitemDefault) {
    // The old items and toggles go before the kind changes, so none of them mixes with the new
    // levels.
    _listcollection->removeAll();
    _toggleGroup->removeAllItems();
    _kbuildable = &kbuildable;
    _iitemDefault = iitemDefault;
    ItemRendererBuildLevel::fSelected = false;
    initData();
    showSelection();
}

void ListBuildingLevel::initData() {
    Kbuildable& kbuildable = *_kbuildable;
    for (int level = 0; level < kbuildable.levelMax; ++level) {
        auto item = std::make_shared<ItemBuildLevel>();
        item->kbuildable = &kbuildable;
        item->level = level;
        item->iFirst = _iitemDefault;
        item->toggleGroup = _toggleGroup;
        if (Building* building = Player::inst().findBuilding(kbuildable, level)) {
            item->building = building;
            // Kind and level are read from the building itself, replacing the values set above.
            item->kbuildable = &building->getKbuildable();
            item->level = building->level();
            // Holds a plain pointer, so the building must live as long as the item can ask for its
            // picture.
            item->functionBuildSprite = [building](ItemBuildLevel::Deliver deliver) {
                BuildablePictures::getBuilding(*building, std::move(deliver));
            };
        } else {
            // Captures the Kbuildable object behind the local reference, so the function stays
            // usable after initData returns, as long as that object lives.
            item->functionBuildSprite = [&kbuildable, level](ItemBuildLevel::Deliver deliver) {
                BuildablePictures::getSilhouette(kbuildable, level, AssetScale::Small, std::move(deliver));
            };
        }
        _listcollection->add(std::move(item));
    }
}

void ListBuildingLevel::showSelection() {
    // The tile that ends selected is the last one drawn that asks for it; a list too short to show
    // it draws it by scrolling it into view.
    int iSelect = -1;
    const auto& items = _listcollection->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = static_cast<const ItemBuildLevel&>(*items[i]);
        // There is no break, so the last match wins: with default level 0 and an unfinished
        // building at level 2, the index ends at 2.
        if (item.level == item.iFirst || (item.building && !item.building->fPhaseFinished()))
            iSelect = static_cast<int>(i);
    }
    // Brings the rows up to date first, as rowsInView is read below.
    validate();
    if (iSelect < 0) return;
    for (const auto& row : rowsInView())
        if (row->index() == iSelect) return;
    scrollToDisplayIndex(static_cast<std::size_t>(iSelect), 0);
    // Draws the tile just scrolled to now, so its selection is in place when this returns.
    validate();
}
