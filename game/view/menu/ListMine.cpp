/*
 * Lists the player's mines, narrowed by the resource picked in the filter. A fill gathers the
 * matching mines, asks for a picture for each and holds all rows back until the last answer is in.
 * Each fill takes a new number from the counter in _generation, and a picture arriving late
 * compares its own number with it before touching the list.
 */
#include "view/menu/ListMine.h"

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/PickerList.h"
#include "view/PickerListVH.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/menu/ItemRendererListMine.h"

namespace {
double s() { return AssetScale::scale(); }

// An entry of the filter: a mined resource, or none for all.
struct ItemFilter : ItemVH {
    Kresource* kresource = nullptr;
};

void getPicture(const Kmine& kmine, ListMine::PictureCallback callback) {
    AssetBlock& pictures = SpriteBackgroundMine::pictures();
    if (ListMine::pictureSource) ListMine::pictureSource(pictures, kmine.valueAsset(), std::move(callback));
    else
        pictures.getImage(kmine.valueAsset(), AssetScale::Small, false,
                          [callback = std::move(callback)](std::shared_ptr<plat::Image> image) { callback(std::move(image)); });
}
}  // namespace

ListMine::ListMine(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                   std::function<void(Mine&)> functionClickMine)
    : ListVH(assetman, context, width, height), _functionClickMine(std::move(functionClickMine)) {
    // Made before initData runs, which adds this label or removes it.
    _labelEmpty = DisplayH::makeTextFieldSmall(LS("mines.none"), 64 / s(), Kfont::Korigan, 0xFFFFFF);
    _labelEmpty->setName("minesEmpty");
    _labelEmpty->setPosition(50 / s(), 50 / s());
    setItemRendererFactory([this] { return std::make_shared<ItemRendererListMine>(_assetman, _functionClickMine); });
    // No filter entry has been chosen yet, so this first fill takes every mine.
    initData();
    _pickerFilter = std::make_shared<PickerListVH>(
        LS("mines.filter"),
        [](plat::ListCollection& collection) {
            auto all = std::make_shared<ItemFilter>();
            all->text = LS("mines.filter_all");
            collection.add(all);
            for (Kresource* kresource : Kresource::rg()) {
                if (!kresource->fMined()) continue;
                auto entry = std::make_shared<ItemFilter>();
                entry->kresource = kresource;
                entry->text = kresource->getNameDisplay();
                collection.add(entry);
            }
        },
        [this](plat::PickerList& picker) {
            const auto* entry = dynamic_cast<const ItemFilter*>(picker.selectedItem().get());
            // The entry for all carries a null resource, and null means no filtering in
            // getRgMineShow.
            _kresourceSelected = entry ? entry->kresource : nullptr;
            update();
        });
}

ListMine::~ListMine() = default;

std::vector<Mine*> ListMine::getRgMineShow() const {
    std::vector<Mine*> rgmine;
    for (Workable* workable : Player::inst().rgmine) {
        auto* mine = dynamic_cast<Mine*>(workable);
        // Resources are compared by address, so the filter must hold the same Kresource object
        // that the mine refers to.
        if (mine && (!_kresourceSelected || &mine->getKresource() == _kresourceSelected)) rgmine.push_back(mine);
    }
    return rgmine;
}

void ListMine::initData() {
    // Raised before the test for an empty list, so that switching to a resource without mines also
    // voids the pictures under way; their rows would otherwise appear beside the empty label.
    const int generation = ++*_generation;
    const std::vector<Mine*> rgmine = getRgMineShow();
    if (rgmine.empty()) {
        addChild(_labelEmpty);
        return;
    }
    _labelEmpty->removeFromParent();
    // One picture per row, all asked for at once; the rows come when the last has answered.
    auto pending = std::make_shared<std::size_t>(rgmine.size());
    // Sized in advance, so picture i lands in slot i in whatever order the answers come.
    auto rgdobIcon = std::make_shared<std::vector<std::shared_ptr<plat::DisplayObject>>>(rgmine.size());
    // The list alone owns the counter for good, so a failed lock means the list is gone and the
    // captured this must not be used.
    std::weak_ptr<int> weakGeneration = _generation;
    for (std::size_t i = 0; i < rgmine.size(); ++i)
        getPicture(rgmine[i]->kmine(), [this, weakGeneration, generation, rgmine, pending, rgdobIcon,
                                        i](std::shared_ptr<plat::DisplayObject> picture) {
            const auto current = weakGeneration.lock();
            if (!current || *current != generation) return;
            (*rgdobIcon)[i] = std::move(picture);
            // With 3 mines answered in the order 2, 0, 1, the count goes 2, 1, 0 and the rows are
            // then added in mine order. A null picture counts as an answer too.
            if (--*pending == 0) addItems(rgmine, *rgdobIcon);
        });
}

// Both vectors must have the same length, as entry i of each makes up one row.
void ListMine::addItems(const std::vector<Mine*>& rgmine, const std::vector<std::shared_ptr<plat::DisplayObject>>& rgdobIcon) {
    for (std::size_t i = 0; i < rgmine.size(); ++i) {
        auto item = std::make_shared<ItemMine>();
        item->mine = rgmine[i];
        item->dobIcon = rgdobIcon[i];
        item->text = rgmine[i]->kmine().nameDisplay();
        _listcollection->add(std::move(item));
    }
}
