/*
 * Fills a list with the player's chests, grouped by kind and narrowed to one kind when the filter
 * names it. initData picks the chests, waits for the kinds' pictures and then adds one item per
 * chest; _fLoading marks that wait, and update does nothing during it. updateItem handles one
 * changed chest by replacing or removing its row, without a refill.
 */
#include "view/menu/ListTreasure.h"

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/treasure/Ktreasure.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/TextField.h"
#include "platform/ui/PickerList.h"
#include "view/PickerListVH.h"
#include "view/menu/ChestPictures.h"
#include "view/menu/ItemRendererListTreasure.h"

namespace {
double s() { return AssetScale::scale(); }

// An entry of the filter: a chest kind, or none for all.
struct ItemFilter : ItemVH {
    const Ktreasure* ktreasure = nullptr;
};

// Text without a space comes back whole, since find then gives npos: "Iron Chest" becomes "Iron",
// "Iron" stays "Iron".
std::string firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }
}  // namespace

ListTreasure::ListTreasure(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                           double height, std::function<void(Treasure&)> functionClickTreasure)
    : ListVH(assetman, context, width, height),
      _functionClickTreasure(std::move(functionClickTreasure)),
      _self(std::make_shared<ListTreasure*>(this)) {
    _label = DisplayH::makeTextFieldSmall(LS("treasure.none"), 64 / s(), Kfont::Korigan, 0xFFFFFF);
    _label->setName("treasureEmpty");
    _label->setPosition(50 / s(), 50 / s());
    setItemRendererFactory([this] { return std::make_shared<ItemRendererListTreasure>(_assetman, _functionClickTreasure); });
    // Needs _label and _self, so both are set before this call. The filter is still null here, so
    // the first fill takes every chest.
    initData();
    _pickerFilter = std::make_shared<PickerListVH>(
        LS("treasure.filter"),
        [](plat::ListCollection& collection) {
            auto all = std::make_shared<ItemFilter>();
            all->text = LS("treasure.filter_all");
            collection.add(all);
            for (const Ktreasure* ktreasure : Ktreasure::rg()) {
                auto entry = std::make_shared<ItemFilter>();
                entry->ktreasure = ktreasure;
                entry->text = firstWord(ktreasure->nameDisplay());
                collection.add(entry);
            }
        },
        [this](plat::PickerList& picker) {
            const auto* entry = dynamic_cast<const ItemFilter*>(picker.selectedItem().get());
            // With no usable selection the filter falls back to null, which stands for all kinds.
            _ktreasureFilter = entry ? entry->ktreasure : nullptr;
            update();
        });
}

ListTreasure::~ListTreasure() = default;

void ListTreasure::update(bool fRemoveAll) {
    if (_fLoading) return;
    ListVH::update(fRemoveAll);
}

std::vector<Treasure*> ListTreasure::getRgTreasureShow() const {
    std::vector<Treasure*> rgtreasure;
    for (const auto& treasure : Player::inst().rgtreasure)
        if (!_ktreasureFilter || &treasure->ktreasure == _ktreasureFilter) rgtreasure.push_back(treasure.get());
    // The stable sort keeps chests of the same kind in the order the player holds them.
    std::stable_sort(rgtreasure.begin(), rgtreasure.end(),
                     [](const Treasure* a, const Treasure* b) { return a->ktreasure.index() < b->ktreasure.index(); });
    return rgtreasure;
}

std::shared_ptr<ItemTreasure> ListTreasure::makeItem(Treasure& treasure) const {
    auto item = std::make_shared<ItemTreasure>();
    item->treasure = &treasure;
    item->text = treasure.ktreasure.nameDisplay();
    Treasure* shown = &treasure;
    item->functionDobIcon = [shown](ItemVH::Deliver deliver) {
        ChestPictures::getSprite(*shown, AssetScale::Medium,
                                 [deliver = std::move(deliver)](std::shared_ptr<plat::DisplayObject> picture) {
                                     // Multiplies the scale the picture came with instead of
                                     // replacing it: 0.5 becomes 0.75. A null picture is still
                                     // delivered.
                                     if (picture) picture->setScale(picture->scaleX() * scaleIcon);
                                     deliver(std::move(picture));
                                 });
    };
    return item;
}

void ListTreasure::initData() {
    const std::vector<Treasure*> rgtreasure = getRgTreasureShow();
    if (rgtreasure.empty()) {
        addChild(_label);
        return;
    }
    _label->removeFromParent();
    // Set before the load starts, so a callback that runs at once still leaves the flag cleared.
    _fLoading = true;
    std::weak_ptr<ListTreasure*> weak = _self;
    ChestPictures::loadAll(AssetScale::Medium, [weak, rgtreasure] {
        // The list owns _self, so the lock fails once the list is gone and late pictures touch
        // nothing.
        auto self = weak.lock();
        if (!self) return;
        ListTreasure& list = **self;
        list._fLoading = false;
        for (Treasure* treasure : rgtreasure) list._listcollection->add(list.makeItem(*treasure));
    });
}

void ListTreasure::updateItem(const Treasure& treasure) {
    const auto& items = _listcollection->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* item = dynamic_cast<const ItemTreasure*>(items[i].get());
        if (!item || item->treasure != &treasure) continue;
        const auto& held = Player::inst().rgtreasure;
        const bool fHeld = std::any_of(held.begin(), held.end(), [&](const auto& chest) { return chest.get() == &treasure; });
        // A new record, so the row builds again with the chest's picture and locks of now.
        if (fHeld && treasure.getcLockCurrent() > 0) _listcollection->setAt(makeItem(*item->treasure), i);
        else _listcollection->removeAt(i);
        // The change has replaced or removed the item that was found, so the loop must not go on
        // using it.
        break;
    }
    // items refers to the live collection, so it already reflects a removal; taking out the last
    // row brings up the empty text.
    if (items.empty() && !_fLoading) addChild(_label);
}
